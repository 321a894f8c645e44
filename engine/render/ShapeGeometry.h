// The engine's flat shapes as triangles, in canvas units around their unturned rectangle: what SDL draws
// on a graphics card, and what the shape rasteriser cuts into rows where no row rule of its own fits
// (stars, radial fills, turned ellipses). Also the outlines those triangles are made from, and the cut
// of a partly filled sprite (progress bars, cool-down dials).
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFill.h"

namespace engine {

class ShapeGeometry {
public:
    // The triangles built so far (three vertices each); the renderer turns, maps and draws them.
    std::vector<SDL_Vertex>& verts() { return verts_; }

    // The sprite's shape filling the rectangle, mirrored about its centre as asked; `scale` (output
    // pixels per canvas unit) sets how finely curves are cut.
    void AddShape(const Sprite& sprite, const Rect& r, SDL_Color c, bool flipX, bool flipY, float scale);
    void AddFan(Vec2 centre, const std::vector<Vec2>& outline, SDL_Color c);
    // The band between two outlines of the same number of points.
    void AddRing(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, SDL_Color ci, SDL_Color co);
    void AddRoundedRect(const Rect& r, float radius, SDL_Color c);
    // Cuts the triangles to the part of the rectangle the fill keeps.
    void ApplyFill(const Rect& r, const FillSpec& fill);

    // Corner arcs, clockwise on screen from the top left; every call with the same rectangle kind gives
    // the same number of points, so an inner and an outer outline can be joined into a ring.
    static void RoundedOutline(const Rect& r, float radius, std::vector<Vec2>& out);
    // Segments by size on screen unless given (a ring's two edges need the same count).
    static void EllipseOutline(Vec2 centre, Vec2 radii, float scale, std::vector<Vec2>& out,
                               int segments = 0);

private:
    void ClipVerts(const std::vector<Vec2>& convex);

    std::vector<SDL_Vertex> verts_, scratch_, clipA_, clipB_;
    std::vector<Vec2> outline_, outline2_, clipPoly_;
};

}  // namespace engine
