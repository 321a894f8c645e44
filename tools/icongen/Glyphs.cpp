/*
 * Composes each icon picture as a signed distance function, joining discs, bars, boxes and
 * polygons with Union and cutting holes and gaps with Subtract. The coordinates are grid units
 * with y growing downwards, so a smaller y is higher up. Calling a glyph paints nothing: it
 * returns a function which a canvas samples later, and a hole shows whatever was painted before
 * it. The nesting order matters, because a Subtract cuts only the parts already inside it and a
 * part joined afterwards stays whole.
 */
#include "tools/icongen/Glyphs.h"

#include <cmath>
#include <numbers>

namespace icongen::glyph {

Sdf Slingshot() {
    Sdf y = Union(Capsule(64, 104, 64, 72, 7), Union(Capsule(64, 74, 42, 40, 7), Capsule(64, 74, 86, 40, 7)));
    Sdf band = Capsule(42, 40, 86, 40, 2.5f);
    return Union(y, Union(band, Circle(64, 44, 8)));
}

Sdf Wand() {
    return Union(Capsule(38, 98, 74, 58, 6), Star(82, 46, 22, 10, 5));
}

Sdf Vest() {
    // The slit reaches from y 54 to 98, counting the capsule's round ends, so the two halves stay
    // joined below the neckline at 48 and above the hem at 100.
    return Subtract(Polygon({{40, 30},
                             {54, 30},
                             {64, 48},
                             {74, 30},
                             {88, 30},
                             {98, 50},
                             {90, 58},
                             {90, 100},
                             {38, 100},
                             {38, 58},
                             {30, 50}}),
                    Capsule(64, 56, 64, 96, 2));
}

Sdf Cloak() {
    return Union(Polygon({{64, 34}, {96, 102}, {32, 102}}), Circle(64, 40, 14));
}

Sdf Fairy() {
    Sdf wings =
        Union(Union(Circle(40, 58, 15), Circle(88, 58, 15)), Union(Circle(46, 84, 10), Circle(82, 84, 10)));
    Sdf body = Union(Circle(64, 42, 12), Polygon({{64, 54}, {78, 102}, {50, 102}}));
    // The wings are cut back to x 48 and 80 before the body is joined. The body is at most 28 wide
    // (50 to 78), so a gap of 2 or more stays on both sides.
    return Union(Subtract(wings, Box(64, 72, 16, 40)), body);
}

Sdf Drone() {
    Sdf body = Box(64, 70, 20, 14, 7);
    Sdf arms =
        Union(Capsule(34, 50, 94, 50, 3), Union(Capsule(44, 50, 52, 62, 3), Capsule(84, 50, 76, 62, 3)));
    Sdf rotors = Union(Box(34, 44, 14, 3, 3), Box(94, 44, 14, 3, 3));
    Sdf eye = Circle(64, 70, 6);
    return Subtract(Union(body, Union(arms, rotors)), eye);
}

Sdf RingJewel() {
    // The gem's lower tip at y 58 reaches past the band, whose top lies between 47.5 and 56.5, so
    // the two read as one piece.
    return Union(Ring(64, 76, 24, 9), Polygon({{64, 30}, {78, 46}, {64, 58}, {50, 46}}));
}

Sdf Charm() {
    Sdf chain = Ring(64, 34, 10, 4);
    return Union(chain, Union(Circle(64, 76, 22), Polygon({{64, 44}, {80, 62}, {48, 62}})));
}

Sdf Eye() {
    // Two discs of radius 50, their centres 64 apart, overlap in a lens from y 46 to 82.
    Sdf lens = Intersect(Circle(64, 96, 50), Circle(64, 32, 50));
    // The inner Subtract is a band between radii 7 and 15. Cutting that band out of the lens
    // leaves a solid pupil of radius 7 in a clear iris.
    return Subtract(lens, Subtract(Circle(64, 64, 15), Circle(64, 64, 7)));
}

// The offsets are multiplied by s, so the heart grows about (cx, cy). The triangle's upper
// corners, 30 out and 4 up, land on the outline of the lobes: 14 + sqrt(17² - 6²) is about 29.9.
// Changing one of these numbers alone leaves a notch or a spur at the sides.
Sdf Heart(float cx, float cy, float s) {
    Sdf lobes = Union(Circle(cx - 14 * s, cy - 10 * s, 17 * s), Circle(cx + 14 * s, cy - 10 * s, 17 * s));
    return Union(lobes, Polygon({{cx - 30 * s, cy - 4 * s}, {cx + 30 * s, cy - 4 * s}, {cx, cy + 32 * s}}));
}

Sdf Swoosh() {
    // A ball slipping aside, with the speed lines it leaves.
    Sdf lines =
        Union(Capsule(24, 46, 54, 46, 5), Union(Capsule(16, 64, 50, 64, 5), Capsule(24, 82, 54, 82, 5)));
    return Union(Circle(82, 64, 22), lines);
}

Sdf Bolt(float cx, float cy, float s) {
    return Polygon({{cx + 8 * s, cy - 42 * s},
                    {cx - 22 * s, cy + 6 * s},
                    {cx - 2 * s, cy + 6 * s},
                    {cx - 10 * s, cy + 42 * s},
                    {cx + 22 * s, cy - 8 * s},
                    {cx + 2 * s, cy - 8 * s}});
}

Sdf Crosshair() {
    // The ticks cross the ring and end 16 from the centre, which leaves a clear gap of 10 around
    // the dot of radius 6.
    Sdf lines = Union(Union(Capsule(64, 22, 64, 44, 4), Capsule(64, 84, 64, 106, 4)),
                      Union(Capsule(22, 64, 44, 64, 4), Capsule(84, 64, 106, 64, 4)));
    return Union(Ring(64, 64, 30, 8), Union(lines, Circle(64, 64, 6)));
}

Sdf Chevrons() {
    auto chevron = [](float x) {
        return Union(Capsule(x, 36, x + 24, 64, 7), Capsule(x + 24, 64, x, 92, 7));
    };
    // The two arrows are 28 apart and a stroke is about 18 wide measured across, so roughly 10
    // stays clear between them.
    return Union(chevron(34), chevron(62));
}

Sdf Skull() {
    Sdf head = Union(Circle(64, 56, 30), Box(64, 88, 18, 12, 5));
    Sdf holes = Union(Union(Circle(52, 58, 8), Circle(76, 58, 8)), Polygon({{64, 70}, {70, 80}, {58, 80}}));
    // These are the gaps between the teeth. They run down to y 102, past the jaw's edge at 100, so
    // that they open at the bottom.
    Sdf teeth = Union(Box(58, 96, 1.5f, 6), Box(70, 96, 1.5f, 6));
    return Subtract(head, Union(holes, teeth));
}

Sdf Magnet() {
    // The box keeps the ring's part above y 70 as an arch. Its arms are 18 wide, from x 27 to 45
    // and 83 to 101 at the ring's middle, which is just where the legs stand; the legs start at y
    // 62 so that they overlap the arch.
    Sdf u = Intersect(Ring(64, 62, 28, 18), Box(64, 44, 40, 26));
    Sdf legs = Union(Box(36, 80, 9, 18), Box(92, 80, 9, 18));
    return Union(u, legs);
}

Sdf Crown() {
    return Union(Polygon({{30, 92}, {30, 44}, {48, 66}, {64, 34}, {80, 66}, {98, 44}, {98, 92}}),
                 Box(64, 98, 34, 6, 3));
}

Sdf Thorns() {
    // The notches between the spikes lie 28 from the centre, so the hole of radius 16 leaves at
    // least 12 of solid rim.
    return Subtract(Star(64, 64, 44, 28, 12), Circle(64, 64, 16));
}

Sdf ShieldShape() {
    Sdf outer = Polygon({{64, 24}, {100, 36}, {96, 74}, {64, 106}, {32, 74}, {28, 36}});
    Sdf inner = Polygon({{64, 38}, {86, 46}, {83, 72}, {64, 92}});
    return Subtract(outer, inner);
}

Sdf Bomb() {
    Sdf body = Circle(58, 72, 30);
    Sdf fuse = Capsule(76, 46, 88, 32, 4);
    return Union(Subtract(body, Circle(48, 62, 7)), Union(fuse, Star(92, 28, 14, 6, 6)));
}

Sdf Cloud() {
    return Union(Union(Circle(44, 72, 18), Circle(66, 58, 24)),
                 Union(Circle(88, 72, 17), Box(66, 80, 38, 12, 10)));
}

Sdf Coin(float cx, float cy, float r) {
    // The groove is r * 0.14 wide around 0.62 r: a coin of radius 30 is cut between 16.5 and 20.7.
    return Subtract(Circle(cx, cy, r), Ring(cx, cy, r * 0.62f, r * 0.14f));
}

Sdf Gem(float cx, float cy, float s) {
    Sdf g = Polygon({{cx - 20 * s, cy - 12 * s},
                     {cx - 10 * s, cy - 24 * s},
                     {cx + 10 * s, cy - 24 * s},
                     {cx + 20 * s, cy - 12 * s},
                     {cx, cy + 24 * s}});
    return Subtract(g, Capsule(cx - 20 * s, cy - 12 * s, cx + 20 * s, cy - 12 * s, 1.5f * s));
}

Sdf Chest(float cx, float cy, float s) {
    Sdf base = Box(cx, cy + 10 * s, 30 * s, 18 * s, 4 * s);
    // The disc rounds the lid's top at cy - 26 * s, and the box trims its sides to the width of
    // the base.
    Sdf lid = Intersect(Circle(cx, cy + 6 * s, 32 * s), Box(cx, cy - 12 * s, 30 * s, 14 * s));
    // The seam is 32 * s to each side where the chest is 30 * s, so it cuts right through and
    // parts the lid from the base.
    Sdf seam = Box(cx, cy - 4 * s, 32 * s, 2 * s);
    return Subtract(Union(base, lid), Union(seam, Box(cx, cy + 2 * s, 5 * s, 7 * s, 2 * s)));
}

Sdf Gift() {
    Sdf box = Box(64, 78, 32, 26, 5);
    Sdf lid = Box(64, 48, 36, 8, 4);
    Sdf bow = Union(Circle(52, 32, 10), Circle(76, 32, 10));
    // The ribbon is a gap, not a painted part: an upright strip 10 wide and a slit 4 high. The
    // slit is wider than the lid (38 against 36 to each side), so it reaches both edges.
    Sdf ribbon = Union(Box(64, 70, 5, 34), Box(64, 48, 38, 2));
    return Subtract(Union(Union(box, lid), bow), ribbon);
}

Sdf Gear() {
    // This starts as the wheel itself; the loop adds eight teeth to it, 45 degrees apart. A tooth
    // begins at 30, inside the wheel's radius of 34, and ends at 42 + 9 = 51 from the centre.
    Sdf teeth = Circle(64, 64, 34);
    for (int k = 0; k < 8; ++k) {
        float a = k * std::numbers::pi_v<float> / 4;
        teeth = Union(teeth, Capsule(64 + 30 * std::cos(a), 64 + 30 * std::sin(a), 64 + 42 * std::cos(a),
                                     64 + 42 * std::sin(a), 9));
    }
    return Subtract(teeth, Circle(64, 64, 14));
}

Sdf Megaphone() {
    Sdf cone = Polygon({{30, 52}, {80, 28}, {80, 100}, {30, 76}});
    Sdf mouth = Box(26, 64, 8, 14, 4);
    Sdf handle = Capsule(48, 80, 54, 102, 6);
    // The box keeps only what lies right of x 94, turning the two rings into arcs in front of the
    // cone; whole rings would run back across it.
    Sdf waves = Intersect(Union(Ring(82, 64, 16, 6), Ring(82, 64, 30, 6)), Box(110, 64, 16, 34));
    return Union(Union(cone, mouth), Union(handle, waves));
}

Sdf Trophy() {
    // The box cuts the disc flat at y 28 for the rim, while the disc's own curve closes the cup at
    // y 70.
    Sdf cup = Intersect(Circle(64, 34, 36), Box(64, 50, 30, 22));
    Sdf handles = Subtract(Union(Ring(36, 48, 11, 6), Ring(92, 48, 11, 6)), Box(64, 48, 22, 20));
    Sdf stem = Union(Box(64, 80, 6, 10), Box(64, 92, 18, 5, 2));
    Sdf base = Box(64, 104, 26, 6, 3);
    return Subtract(Union(Union(cup, handles), Union(stem, base)), Star(64, 48, 11, 5, 5));
}

Sdf OpenBook() {
    Sdf left = Polygon({{18, 40}, {40, 34}, {60, 40}, {60, 100}, {40, 94}, {18, 98}});
    Sdf right = Polygon({{68, 40}, {88, 34}, {110, 40}, {110, 98}, {88, 94}, {68, 100}});
    Sdf lines = Union(Union(Capsule(28, 54, 50, 52, 2.5f), Capsule(28, 68, 50, 66, 2.5f)),
                      Union(Capsule(78, 52, 100, 54, 2.5f), Capsule(78, 66, 100, 68, 2.5f)));
    return Subtract(Union(left, right), lines);
}

Sdf Person() {
    Sdf head = Circle(64, 42, 20);
    // The disc's top at y 70 leaves 8 clear below the head, and the box ends the shoulders flat at
    // y 114.
    Sdf shoulders = Intersect(Circle(64, 112, 42), Box(64, 92, 44, 22));
    return Union(head, shoulders);
}

Sdf Sparkles() {
    return Union(Star(56, 70, 38, 10, 4), Union(Star(96, 34, 16, 5, 4), Star(98, 96, 11, 4, 4)));
}

Sdf Flame() {
    Sdf outer = Union(Circle(64, 80, 30), Polygon({{36, 72}, {58, 18}, {70, 44}, {82, 30}, {92, 72}}));
    Sdf inner = Union(Circle(64, 88, 13), Polygon({{52, 86}, {64, 56}, {76, 86}}));
    return Subtract(outer, inner);
}

Sdf Bag() {
    Sdf body = Box(64, 78, 36, 30, 8);
    // The handle's ends run down to y 52, below the body's top at 48, so no gap opens between
    // them.
    Sdf handle = Intersect(Ring(64, 48, 18, 7), Box(64, 38, 26, 14));
    return Subtract(Union(body, handle), Union(Circle(48, 64, 4), Circle(80, 64, 4)));
}

Sdf Cross() {
    return Union(Capsule(38, 38, 90, 90, 10), Capsule(90, 38, 38, 90, 10));
}

Sdf Bulb() {
    Sdf glass = Union(Circle(64, 52, 28), Polygon({{46, 66}, {82, 66}, {74, 86}, {54, 86}}));
    Sdf base = Union(Box(64, 94, 12, 4, 2), Box(64, 104, 9, 4, 3));
    // The filament is cut from the glass alone. The two base pieces stand clear of the glass and
    // of each other, by 4 and 2, and look like a screw cap.
    return Union(Subtract(glass, Capsule(56, 48, 64, 60, 3)), base);
}

}  // namespace icongen::glyph
