#include "tools/icongen/GameArt.h"

#include <algorithm>
#include <cmath>

namespace icongen::art {

namespace {

const Rgba kNavy = Hex(0x1B2338);
const Rgba kInk = Hex(0x141A2A);
const Rgba kWhite = Hex(0xF4F6FB);
const Rgba kGold = Hex(0xF5C542);

// A body with its dark outline under it and a soft light on its upper left.
void Body(IconCanvas& c, const Sdf& shape, Rgba colour, float outline = 5) {
    c.Fill(Grow(shape, outline), Darker(colour, 0.62f));
    c.Fill(shape, colour);
    c.Fill(Subtract(Grow(shape, -6), Offset(Grow(shape, -6), 5, 6)), Lighter(colour, 0.35f));
}

// An eye looking ahead (down the picture): white with an ink rim, the pupil towards the front, a glint.
void EyeAt(IconCanvas& c, float x, float y, float r) {
    c.Fill(Circle(x, y, r + 2.5f), kInk);
    c.Fill(Circle(x, y, r), kWhite);
    c.Fill(Circle(x, y + r * 0.3f, r * 0.58f), kInk);
    c.Fill(Circle(x - r * 0.25f, y + r * 0.05f, r * 0.2f), kWhite);
}

void Slime(IconCanvas& c) {
    const Rgba green = Hex(0x7BD88F);
    Sdf blob =
        Union(Circle(64, 68, 40), Union(Circle(42, 34, 15), Union(Circle(70, 26, 12), Circle(90, 40, 10))));
    Body(c, blob, green);
    c.Fill(Circle(46, 50, 6), Lighter(green, 0.6f));
    EyeAt(c, 48, 82, 11);
    EyeAt(c, 80, 82, 11);
}

void Runner(IconCanvas& c) {
    const Rgba orange = Hex(0xFF9F43);
    Sdf fins = Union(Polygon({{40, 44}, {22, 6}, {60, 30}}), Polygon({{88, 44}, {106, 6}, {68, 30}}));
    Sdf body = Union(Circle(64, 58, 32), Polygon({{36, 72}, {92, 72}, {64, 120}}));
    c.Fill(Grow(fins, 5), Darker(orange, 0.62f));
    c.Fill(fins, Darker(orange, 0.25f));
    Body(c, body, orange);
    EyeAt(c, 52, 76, 9);
    EyeAt(c, 76, 76, 9);
    // Frowning brows: this one is in a hurry.
    c.Fill(Capsule(42, 60, 58, 66, 3.5f), kInk);
    c.Fill(Capsule(86, 60, 70, 66, 3.5f), kInk);
}

void Giant(IconCanvas& c) {
    const Rgba violet = Hex(0xB084F5);
    const Rgba bone = Hex(0xF1E6C8);
    Sdf horns = Union(Polygon({{30, 40}, {14, 4}, {50, 26}}), Polygon({{98, 40}, {114, 4}, {78, 26}}));
    c.Fill(Grow(horns, 5), Darker(bone, 0.6f));
    c.Fill(horns, bone);
    Body(c, Box(64, 68, 50, 46, 20), violet);
    EyeAt(c, 44, 74, 8);
    EyeAt(c, 84, 74, 8);
    c.Fill(Box(64, 100, 24, 8, 4), kInk);
    c.Fill(Box(52, 96, 4, 4, 1), kWhite);
    c.Fill(Box(76, 96, 4, 4, 1), kWhite);
}

void Crystal(IconCanvas& c) {
    const Rgba silver = Hex(0xC8D0DC);
    Sdf gem = Grow(Polygon({{64, 16}, {110, 64}, {64, 112}, {18, 64}}), 6);
    Body(c, gem, silver);
    // Facets: a darker right half and a bright ridge.
    c.Fill(Intersect(Grow(gem, -5), Polygon({{64, 0}, {128, 64}, {64, 128}})), Darker(silver, 0.18f));
    c.Fill(Capsule(64, 20, 64, 60, 2.5f), Lighter(silver, 0.6f));
    c.Fill(Capsule(24, 64, 56, 64, 2.5f), Lighter(silver, 0.5f));
    EyeAt(c, 52, 84, 8);
    EyeAt(c, 76, 84, 8);
}

void Beetle(IconCanvas& c) {
    const Rgba teal = Hex(0x4FD1C5);
    const Rgba dark = Darker(teal, 0.62f);
    for (float y : {44.f, 64.f, 84.f}) {
        c.Fill(Capsule(30, y, 10, y - 8, 5), dark);
        c.Fill(Capsule(98, y, 118, y - 8, 5), dark);
    }
    Sdf head = Circle(64, 100, 20);
    c.Fill(Grow(head, 5), dark);
    c.Fill(head, Darker(teal, 0.35f));
    Body(c, Box(64, 56, 40, 46, 36), teal);
    c.Fill(Capsule(64, 14, 64, 96, 3), dark);
    c.Fill(Circle(46, 40, 6), Lighter(teal, 0.5f));
    c.Fill(Circle(84, 56, 5), Lighter(teal, 0.3f));
    EyeAt(c, 55, 106, 6);
    EyeAt(c, 73, 106, 6);
}

void Hopper(IconCanvas& c) {
    const Rgba pink = Hex(0xFF6FA8);
    Sdf ears = Union(Capsule(48, 44, 34, 10, 11), Capsule(80, 44, 94, 10, 11));
    c.Fill(Grow(ears, 5), Darker(pink, 0.62f));
    c.Fill(ears, pink);
    c.Fill(Union(Capsule(46, 38, 37, 18, 4), Capsule(82, 38, 91, 18, 4)), Lighter(pink, 0.5f));
    Body(c, Circle(64, 72, 36), pink);
    EyeAt(c, 50, 82, 10);
    EyeAt(c, 78, 82, 10);
    c.Fill(Circle(38, 98, 6), Lighter(pink, 0.45f));
    c.Fill(Circle(90, 98, 6), Lighter(pink, 0.45f));
}

}  // namespace

void Logo(IconCanvas& c) {
    const float s = c.size() / 128.f;
    auto fill = [&](const Sdf& shape, Rgba colour) { c.Fill(Scaled(shape, s), colour); };
    fill(Circle(64, 66, 61), Rgba{0, 0, 0, 0.3f});
    fill(Circle(64, 64, 61), Darker(kGold, 0.45f));
    fill(Circle(64, 64, 58), kGold);
    fill(Circle(64, 64, 52), Hex(0x121828));
    // The circle of light on the grass, fog all around it.
    fill(Circle(64, 78, 40), Hex(0x2F5B35));
    fill(Circle(64, 78, 32), Hex(0x4E8A3E));
    fill(Circle(64, 78, 20), Hex(0x6FB255));
    // Speed lines behind the runner.
    fill(Capsule(18, 50, 38, 50, 3), Rgba{1, 1, 1, 0.75f});
    fill(Capsule(14, 62, 36, 62, 3), Rgba{1, 1, 1, 0.6f});
    fill(Capsule(22, 74, 40, 74, 3), Rgba{1, 1, 1, 0.45f});
    // The runner: a round blue body with a red scarf streaming back, looking ahead.
    fill(Box(64, 90, 20, 5, 5), Rgba{0, 0, 0, 0.3f});
    fill(Circle(66, 58, 25), kNavy);
    fill(Circle(66, 58, 22), Hex(0x4FC3F7));
    fill(Circle(58, 50, 7), Lighter(Hex(0x4FC3F7), 0.5f));
    Sdf scarfTail = Polygon({{48, 66}, {30, 58}, {34, 74}, {50, 74}});
    fill(Grow(scarfTail, 2.5f), kNavy);
    fill(scarfTail, Hex(0xE5484D));
    fill(Box(66, 70, 21, 5, 4), kNavy);
    fill(Box(66, 70, 19, 3.5f, 3), Hex(0xE5484D));
    fill(Box(70, 52, 3.2f, 5, 3), kNavy);
    fill(Box(81, 52, 3.2f, 5, 3), kNavy);
    // Gold sparks.
    fill(Star(96, 30, 9, 3.5f, 4), kGold);
    fill(Star(104, 92, 6, 2.5f, 4), kGold);
    fill(Star(28, 96, 5, 2, 4), Lighter(kGold, 0.4f));
}

void Hero(IconCanvas& c) {
    const float s = c.size() / 128.f;
    auto fill = [&](const Sdf& shape, Rgba colour) { c.Fill(Scaled(shape, s), colour); };
    const Rgba blue = Hex(0x4FC3F7);
    fill(Box(64, 116, 36, 7, 7), Rgba{0, 0, 0, 0.25f});
    fill(Circle(64, 64, 52), kNavy);
    fill(Circle(64, 64, 48), blue);
    fill(Subtract(Circle(64, 64, 44), Offset(Circle(64, 64, 44), 6, 7)), Lighter(blue, 0.35f));
    fill(Circle(44, 42, 9), Lighter(blue, 0.6f));
    fill(Box(50, 56, 6, 10, 6), kNavy);
    fill(Box(78, 56, 6, 10, 6), kNavy);
    fill(Circle(48, 52, 2.5f), kWhite);
    fill(Circle(76, 52, 2.5f), kWhite);
    Sdf scarf = Union(Box(64, 84, 46, 8, 6), Polygon({{84, 86}, {104, 112}, {90, 116}, {74, 90}}));
    fill(Grow(scarf, 3), kNavy);
    fill(scarf, Hex(0xE5484D));
}

void Monster(IconCanvas& c, int look) {
    switch (((look % kMonsterLooks) + kMonsterLooks) % kMonsterLooks) {
        case 0:
            Slime(c);
            break;
        case 1:
            Runner(c);
            break;
        case 2:
            Giant(c);
            break;
        case 3:
            Crystal(c);
            break;
        case 4:
            Beetle(c);
            break;
        default:
            Hopper(c);
            break;
    }
}

void Obstacle(IconCanvas& c, int type) {
    switch (type) {
        case 0: {
            // A wooden crate seen from above: the band 128 x 96, planks and a cross brace.
            const Rgba wood = Hex(0xC08A4E);
            Sdf lid = Box(64, 64, 59, 43, 8);
            Body(c, lid, wood);
            for (float y : {50.f, 64.f, 78.f}) c.Fill(Box(64, y, 52, 1.5f), Darker(wood, 0.35f));
            c.Fill(Capsule(16, 30, 112, 98, 5), Darker(wood, 0.15f));
            c.Fill(Subtract(Box(64, 64, 56, 40, 6), Box(64, 64, 48, 32, 2)), Darker(wood, 0.2f));
            for (float x : {14.f, 114.f})
                for (float y : {30.f, 98.f}) c.Fill(Circle(x, y, 2.5f), Darker(wood, 0.55f));
            break;
        }
        case 1: {
            // A boulder: a rough stone with a lit facet and a little moss.
            const Rgba stone = Hex(0x95A1B5);
            Sdf rock =
                Polygon({{36, 10}, {86, 8}, {116, 34}, {118, 84}, {92, 116}, {40, 118}, {10, 90}, {10, 40}});
            Body(c, rock, stone);
            c.Fill(Polygon({{38, 22}, {80, 18}, {96, 40}, {62, 54}, {28, 44}}), Lighter(stone, 0.3f));
            c.Fill(Polygon({{62, 54}, {96, 40}, {106, 82}, {78, 100}}), Darker(stone, 0.12f));
            c.Fill(Union(Circle(30, 96, 9), Union(Circle(42, 104, 7), Circle(22, 84, 6))), Hex(0x5E9C4C));
            break;
        }
        default: {
            // A fallen log: the band 128 x 48, bark with a cut end.
            const Rgba bark = Hex(0x8A5A34);
            Sdf log = Box(64, 64, 60, 20, 16);
            Body(c, log, bark, 4);
            for (float x : {26.f, 50.f, 72.f}) c.Fill(Capsule(x, 52, x + 8, 58, 2), Darker(bark, 0.35f));
            c.Fill(Capsule(36, 74, 62, 72, 2), Darker(bark, 0.35f));
            c.Fill(Box(108, 64, 12, 19, 11), Hex(0xE2B77A));
            c.Fill(Ring(108, 64, 8, 2.5f), Hex(0xB98A50));
            c.Fill(Circle(108, 64, 2.5f), Hex(0xB98A50));
            break;
        }
    }
}

void HitEdge(IconCanvas& c) {
    // Layers of faint red, each a little further in, so that the red fades towards the middle. The picture
    // is stretched over a 9:16 screen, so the rows step in less than the columns and the band comes out
    // as wide at the top as at the sides.
    const float n = static_cast<float>(c.size());
    const float rows = 720.f / 1280.f;
    for (int k = 0; k < 14; ++k) {
        float inset = 1.0f * static_cast<float>(k);
        Sdf edge = Subtract(Box(n / 2, n / 2, n, n), Box(n / 2, n / 2, n / 2 - inset, n / 2 - inset * rows,
                                                         std::max(3.f, n / 6 - inset)));
        c.Fill(edge, Rgba{0.95f, 0.18f, 0.22f, 0.06f});
    }
}

}  // namespace icongen::art
