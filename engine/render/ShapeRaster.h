// Solid shapes cut into pixel rows, for the software renderers (headless, or a window without a graphics
// card): SDL's software renderer snaps triangle corners to whole pixels and drops thin slivers, which
// shows as flat circles and seams. Here a pixel is inside a shape when its centre is: triangles from
// their edges, convex outlines from their crossings with each row's centre line, ellipses from their
// equation. The rows come out as rectangles one pixel high, in output pixels, for the renderer to fill.
#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RenderWindow;

// A filled shape as pixel rows, in output pixels: row top + i covers columns [left[i], right[i]).
struct SpanRows {
    int top = 0;
    std::vector<int> left, right;
    int bottom() const { return top + static_cast<int>(left.size()); }
    void Reset(int firstRow, int rowCount);
};

class ShapeRaster {
public:
    // Triangles (three vertices each, in output pixels) as rows: edges shared by two triangles give each
    // pixel to exactly one of them, and the spans of a row are merged so that a translucent shape
    // blends once.
    void Triangles(const std::vector<SDL_Vertex>& verts, const RenderWindow& window,
                   std::vector<SDL_Rect>& out);
    // A convex outline in canvas units, turned about the pivot, as rows (the same pixels as its
    // triangles would cover).
    void TurnOutline(const std::vector<Vec2>& outline, Vec2 pivot, float rotationDeg,
                     const RenderWindow& window);
    void ConvexRows(const RenderWindow& window, SpanRows& out);  // of the outline last turned
    // The pixels whose centres lie inside the axis-aligned ellipse (output pixels).
    static void EllipseRows(SDL_FPoint centre, float rx, float ry, const RenderWindow& window, SpanRows& out);
    // Each row of the shape less the hole's row (a ring) and less the cover's row (what an opaque shape
    // drawn next will paint over anyway).
    void RowRects(const SpanRows& shape, const SpanRows* hole, const SpanRows* cover,
                  std::vector<SDL_Rect>& out);

    // Rows of one colour from `from` on (disjoint, rows in rising order, a few pieces a row) joined into
    // taller rectangles wherever a piece continues the same columns of a piece of the row above: the same
    // pixels in fewer fills.
    static void JoinRows(std::vector<SDL_Rect>& rects, size_t from);

private:
    std::vector<std::vector<std::pair<int, int>>> rowSpans_;
    std::vector<int> touchedRows_;
    std::vector<SDL_FPoint> turned_;
    std::vector<float> rowLeft_, rowRight_;
    std::vector<std::pair<int, int>> pieces_;
};

}  // namespace engine
