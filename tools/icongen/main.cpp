// icongen: draws the game's icons from the design tables and writes them as PNG files.
// Usage: icongen <data folder>   (reads <data>/tables/*.json, writes <data>/sprites/...)
//   sprites/ArtifactIcon/<row>.png   one per artifact row: the part's picture on its grade's colour
//   sprites/AwakeningIcon/<row>.png  one per awakening ability
//   sprites/SkillIcon/<row>.png      one per skill
//   sprites/Grade/<grade-1>.png      the grade badges, 1 to 6 stars
//   sprites/ShopIcon/<icon_image>.png and sprites/ResIcon/<iconname>.png
//   sprites/UiIcon/<name>.png        the hub's menus, the books, the tip bulb, the close mark and the
//                                    loading screen's emblem
//   sprites/FieldArt/<name>.png      the monsters, the obstacles and the red edge of a hit
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "tools/icongen/GameArt.h"
#include "tools/icongen/Glyphs.h"
#include "tools/icongen/IconCanvas.h"

using namespace icongen;
namespace fs = std::filesystem;

namespace {

// The shape coordinates in this tool are literal pixels on a 128 grid with its centre at 64, so
// changing this number alone moves and crops the pictures instead of resizing them.
constexpr int kSize = 128;
const Rgba kWhite = Hex(0xF4F6FB);
const Rgba kNavy = Hex(0x1B2338);
const Rgba kSlate = Hex(0x2E3A55);
const Rgba kGold = Hex(0xF5C542);
const Rgba kGem = Hex(0x9D6BFF);
const Rgba kGreen = Hex(0x38C172);
const Rgba kRed = Hex(0xE5484D);

// Grades count from 1, so grade 3 reads colours[2]. A grade outside 1 to 6 gets white rather than
// an index past the table. The artifact tiles and the grade badges both take their colour from
// here.
Rgba GradeColour(int grade) {
    static const unsigned colours[6] = {0xB7B7B7, 0x31A47D, 0x6E6EA8, 0x9154A6, 0xEEB221, 0xD43338};
    return grade >= 1 && grade <= 6 ? Hex(colours[grade - 1]) : kWhite;
}

// A rounded tile with a flat darker lip at the bottom, the look of the game's buttons and panels.
void Tile(IconCanvas& c, Rgba colour) {
    // The dark box must be painted first. It spans y 12 to 124 and the face painted over it spans
    // 6 to 118, so just the lowest 6 pixels stay visible as the lip.
    c.Fill(Box(64, 68, 56, 56, 22), Darker(colour, 0.35f));
    c.Fill(Box(64, 62, 56, 56, 22), colour);
    // The sheen is the overlap of an inset rounded box (y 12 to 112) and a flat band (y 12 to 48),
    // which gives it rounded top corners and a straight lower edge.
    c.Fill(Intersect(Box(64, 62, 50, 50, 18), Box(64, 30, 50, 18)), Rgba{1, 1, 1, 0.10f});
}

// Counts unreadable tables and unwritten pictures. The run carries on after either, and main turns
// a count above zero into exit code 1.
int failures = 0;
// Makes the target folder on demand, so the sprites tree need not exist beforehand. A failed PNG
// is reported and counted, while a folder that cannot be created throws and ends the run.
void Save(const IconCanvas& c, const fs::path& path) {
    fs::create_directories(path.parent_path());
    if (!c.SavePng(path.string())) {
        std::fprintf(stderr, "icongen: cannot write %s\n", path.c_str());
        ++failures;
    }
}

// A missing table gives an empty array, so the caller's loop does nothing and the other icon sets
// are still drawn. Malformed JSON throws instead of being counted.
nlohmann::json Rows(const fs::path& data, const std::string& table) {
    std::ifstream in(data / "tables" / (table + ".json"));
    if (!in) {
        std::fprintf(stderr, "icongen: cannot read tables/%s.json\n", table.c_str());
        ++failures;
        return nlohmann::json::array();
    }
    // An object without "dataArray" yields null here, which iterates like an empty list and is not
    // counted as a failure.
    return nlohmann::json::parse(in)["dataArray"];
}

// Each part owns two neighbouring cases, picked by a variant of 0 or 1: part 2 with variant 1 is
// case 5, the drone. Case 7 and parts outside 0 to 3 land on the default charm.
Sdf ArtifactGlyph(int part, int variant) {
    using namespace glyph;
    switch (part * 2 + variant) {
        case 0:
            return Slingshot();
        case 1:
            return Wand();
        case 2:
            return Vest();
        case 3:
            return Cloak();
        case 4:
            return Fairy();
        case 5:
            return Drone();
        case 6:
            return RingJewel();
        default:
            return Charm();
    }
}

// Types are compared whole and case-sensitively. A type not listed, or an empty one, gets the
// crown, so a new table row still has a picture.
Sdf AwakeningGlyph(const std::string& type) {
    using namespace glyph;
    if (type == "Stats_CriticalChance") return Eye();
    if (type == "ItemBuff_Hp") return Heart();
    if (type == "Stats_Dodge") return Swoosh();
    if (type == "ItemBuff_Stamina") return Bolt();
    if (type == "Stats_CriticalDamage") return Crosshair();
    if (type == "Stats_MovementSpeed") return Chevrons();
    if (type == "InstantDeath") return Skull();
    if (type == "ItemGetRange") return Magnet();
    return Crown();
}

// Paints tile and glyph together because the tile colour depends on the type too. An unknown or
// empty type falls through to the gold bolt.
void SkillIcon(IconCanvas& c, const std::string& type) {
    using namespace glyph;
    if (type == "ElectricThorn") {
        Tile(c, Hex(0x2B6CB0));
        c.FillShadowed(Thorns(), Hex(0x7FDBFF));
    } else if (type == "Shield") {
        Tile(c, Hex(0x3E4C6B));
        c.FillShadowed(ShieldShape(), Hex(0x9BD1FF));
    } else if (type == "ElectricBomb") {
        Tile(c, Hex(0x553C9A));
        c.FillShadowed(Bomb(), kNavy);
        // Painted after the bomb so that the spark lies on top of it.
        c.Fill(Star(92, 28, 14, 6, 6), kGold);
    } else if (type == "PoisonFart") {
        Tile(c, Hex(0x276749));
        c.FillShadowed(Cloud(), Hex(0xA3E635));
    } else {
        Tile(c, Hex(0x2D3748));
        c.FillShadowed(Bolt(), kGold);
    }
}

// The kind is found by substring and the first match wins, so the order of the tests matters for a
// name that holds two of the words. A name with none of them becomes a gift on red.
void ShopIcon(IconCanvas& c, const std::string& name) {
    using namespace glyph;
    // Reads the amount after the last underscore: a name ending in "_50" gives 50. Without an
    // underscore, or when stoi throws because the tail is no number or too large, the caller's
    // fallback is used.
    auto count = [&](int fallback) {
        size_t u = name.rfind('_');
        try {
            return u == std::string::npos ? fallback : std::stoi(name.substr(u + 1));
        } catch (...) {
            return fallback;
        }
    };
    if (name.find("artifactchest") != std::string::npos) {
        Tile(c, kSlate);
        // For more than one chest a smaller, darker one goes down first. The front chest then
        // shrinks from 1.1 to 0.8 and moves down and right to leave it visible.
        if (count(1) > 1) c.FillShadowed(Chest(52, 58, 0.7f), Darker(kGold, 0.3f));
        c.FillShadowed(Chest(count(1) > 1 ? 72 : 64, count(1) > 1 ? 76 : 66, count(1) > 1 ? 0.8f : 1.1f),
                       kGold);
    } else if (name.find("gold") != std::string::npos) {
        Tile(c, kSlate);
        int n = count(10) >= 100 ? 6 : count(10) >= 50 ? 3 : 1;
        // Ordered bottom row, middle pair, top, so the first three entries form a row and all six
        // a pyramid. An amount of 50 uses three coins of size 16, and 100 uses six of size 12.
        const float pos[6][2] = {{40, 84}, {64, 84}, {88, 84}, {52, 60}, {76, 60}, {64, 36}};
        if (n == 1)
            c.FillShadowed(Coin(64, 64, 34), kGold);
        else
            for (int k = 0; k < n; ++k) c.FillShadowed(Coin(pos[k][0], pos[k][1], n == 3 ? 16 : 12), kGold);
    } else if (name.find("actionpoint") != std::string::npos) {
        Tile(c, kSlate);
        c.FillShadowed(Circle(64, 64, 40), kGreen);
        c.Fill(Bolt(64, 64, 0.75f), kWhite);
        // Amounts from 30 up get an extra gold disc in the upper right corner.
        if (count(10) >= 30) c.FillShadowed(Circle(96, 34, 14), kGold);
    } else if (name.find("gem") != std::string::npos) {
        Tile(c, kSlate);
        int n = count(100) >= 1200 ? 5 : count(100) >= 550 ? 3 : 1;
        // Each entry is x, y and scale, largest first. The loop below runs backwards so that the
        // big middle gem is painted last and overlaps its neighbours.
        const float pos[5][3] = {
            {64, 46, 0.9f}, {38, 84, 0.75f}, {90, 84, 0.75f}, {30, 40, 0.55f}, {98, 40, 0.55f}};
        if (n == 1)
            c.FillShadowed(Gem(64, 66, 1.6f), kGem);
        else
            for (int k = n - 1; k >= 0; --k) c.FillShadowed(Gem(pos[k][0], pos[k][1], pos[k][2]), kGem);
    } else {
        Tile(c, kRed);
        c.FillShadowed(Gift(), kWhite);
    }
}

// Uses the same substring tests as ShopIcon but paints no tile and ignores amounts, giving one
// bare picture per kind of resource. Anything unrecognised is a brown chest.
void ResIcon(IconCanvas& c, const std::string& name) {
    using namespace glyph;
    if (name.find("gold") != std::string::npos) {
        c.FillShadowed(Coin(64, 64, 46), kGold);
    } else if (name.find("actionpoint") != std::string::npos) {
        c.FillShadowed(Circle(64, 64, 46), kGreen);
        c.Fill(Bolt(64, 64, 0.85f), kWhite);
    } else if (name.find("gem") != std::string::npos) {
        c.FillShadowed(Gem(64, 64, 1.9f), kGem);
    } else {
        c.FillShadowed(Chest(64, 66, 1.3f), Hex(0xC58B3A));
    }
}

// The menu pictures, white on the coloured round buttons of the hub.
void UiIcons(const fs::path& out) {
    using namespace glyph;
    // Pairs of file name and shape. Another menu picture needs just another entry, since the loop
    // below takes both from here.
    const std::pair<const char*, Sdf> menus[] = {
        {"menu_settings", Gear()},    {"menu_announcement", Megaphone()},
        {"menu_ranking", Trophy()},   {"menu_book", OpenBook()},
        {"menu_character", Person()}, {"menu_skill", Sparkles()},
        {"menu_awakening", Flame()},  {"menu_shop", Bag()},
        {"close", Cross()},
    };
    for (const auto& [name, shape] : menus) {
        IconCanvas c(kSize);
        c.FillShadowed(shape, kWhite);
        Save(c, out / "UiIcon" / (std::string(name) + ".png"));
    }
    // The three books of the book screen, on tiles like the skill icons; the heart of hit points.
    const std::tuple<const char*, unsigned, Sdf> books[] = {{"book_artifact", 0xD9773A, Chest(64, 66, 1.1f)},
                                                            {"book_skill", 0x7B5CD6, Sparkles()},
                                                            {"book_tip", 0x2B8FC7, Bulb()}};
    for (const auto& [name, colour, shape] : books) {
        IconCanvas c(kSize);
        Tile(c, Hex(colour));
        c.FillShadowed(shape, kWhite);
        Save(c, out / "UiIcon" / (std::string(name) + ".png"));
    }
    // A tip of the tip book: a lit bulb, in its own colours so that a row can tint it down to a shadow.
    IconCanvas tip(kSize);
    tip.FillShadowed(Bulb(), kGold);
    Save(tip, out / "UiIcon" / "tip.png");
    IconCanvas heart(kSize);
    heart.FillShadowed(Heart(64, 62, 1.5f), kRed);
    Save(heart, out / "UiIcon" / "hp.png");
    // The awakening stone: a cut grey-blue stone with a bright facet.
    IconCanvas stone(kSize);
    const Rgba stoneBlue = Hex(0x8FA3BF);
    // The stone is built from back to front. This dark outline is 12 pixels wider than the facets
    // on each side at y 56 and 4 pixels deeper at the tip, which leaves a darker rim once they are
    // painted.
    stone.FillShadowed(Polygon({{40, 24}, {88, 24}, {112, 56}, {64, 108}, {16, 56}}),
                       Darker(stoneBlue, 0.1f));
    stone.Fill(Polygon({{40, 24}, {88, 24}, {100, 56}, {28, 56}}), Lighter(stoneBlue, 0.35f));
    stone.Fill(Polygon({{28, 56}, {100, 56}, {64, 104}}), stoneBlue);
    stone.Fill(Polygon({{50, 30}, {66, 30}, {58, 50}}), Rgba{1, 1, 1, 0.7f});
    Save(stone, out / "UiIcon" / "stone.png");
    // Hero and logo get 256 pixel canvases, twice the edge of the other pictures.
    IconCanvas hero(256);
    art::Hero(hero);
    Save(hero, out / "UiIcon" / "hero.png");
    IconCanvas logo(256);
    art::Logo(logo);
    Save(logo, out / "UiIcon" / "logo.png");
}

// The number in each file name is the index handed to the drawing function, counted from 0, so the
// constants in art decide how many files appear.
void FieldArt(const fs::path& out) {
    for (int k = 0; k < art::kMonsterLooks; ++k) {
        IconCanvas c(kSize);
        art::Monster(c, k);
        Save(c, out / "FieldArt" / ("monster_" + std::to_string(k) + ".png"));
    }
    for (int k = 0; k < art::kObstacleTypes; ++k) {
        IconCanvas c(kSize);
        art::Obstacle(c, k);
        Save(c, out / "FieldArt" / ("obstacle_" + std::to_string(k) + ".png"));
    }
    IconCanvas edge(kSize);
    art::HitEdge(edge);
    Save(edge, out / "FieldArt" / "hit_edge.png");
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 when something could not be read or written, 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen <data folder>\n");
        return 2;
    }
    fs::path data = argv[1];
    fs::path out = data / "sprites";
    // Tells SDL that the program supplies its own entry point, which has to happen before SDL is
    // initialised.
    SDL_SetMainReady();

    // The row's position in the table, not an id, names the file, so reordering a table renumbers
    // its icons.
    int i = 0;
    for (const auto& row : Rows(data, "ArtifactTable")) {
        IconCanvas c(kSize);
        int grade = row.value("grade", 1);
        Tile(c, GradeColour(grade));
        // Even rows take the first glyph of a part and odd rows the second. Row 5 with part 2
        // gives the drone in 5.png. The index is advanced later, in Save, so both uses see the
        // same row.
        c.FillShadowed(ArtifactGlyph(row.value("part", 0), i % 2), kWhite);
        Save(c, out / "ArtifactIcon" / (std::to_string(i++) + ".png"));
    }
    i = 0;
    for (const auto& row : Rows(data, "AwakeningTable")) {
        IconCanvas c(kSize);
        Tile(c, kGem);
        c.FillShadowed(AwakeningGlyph(row.value("type", "")), kWhite);
        Save(c, out / "AwakeningIcon" / (std::to_string(i++) + ".png"));
    }
    i = 0;
    for (const auto& row : Rows(data, "SkillTable")) {
        IconCanvas c(kSize);
        SkillIcon(c, row.value("type", ""));
        Save(c, out / "SkillIcon" / (std::to_string(i++) + ".png"));
    }
    // Badges show g stars but are filed from zero, so the six-star badge is 5.png.
    for (int g = 1; g <= 6; ++g) {
        IconCanvas c(kSize);
        c.Fill(Box(64, 68, 60, 30, 14), Darker(GradeColour(g), 0.35f));
        c.Fill(Box(64, 64, 60, 30, 14), GradeColour(g));
        // Centres the row of stars on x 64. For g = 4 the first star is at 35.5 and the last at
        // 92.5. With six stars the row spans 5.5 to 122.5, just inside the plate's 4 to 124.
        float step = 19, x0 = 64 - step * (g - 1) / 2;
        for (int k = 0; k < g; ++k) c.FillShadowed(Star(x0 + step * k, 64, 11, 5, 5), kWhite, 2);
        Save(c, out / "Grade" / (std::to_string(g - 1) + ".png"));
    }
    for (const auto& row : Rows(data, "ShopTable")) {
        std::string name = row.value("icon_image", "");
        // An empty name would produce a file called ".png". Rows that share a name write the same
        // file again with the same picture.
        if (name.empty()) continue;
        IconCanvas c(kSize);
        ShopIcon(c, name);
        Save(c, out / "ShopIcon" / (name + ".png"));
    }
    for (const auto& row : Rows(data, "InvestTable")) {
        std::string name = row.value("iconname", "");
        if (name.empty()) continue;
        IconCanvas c(kSize);
        ResIcon(c, name);
        Save(c, out / "ResIcon" / (name + ".png"));
    }
    UiIcons(out);
    FieldArt(out);
    std::printf("icongen: icons written under %s\n", out.c_str());
    return failures ? 1 : 0;
}
