// The world's opening layer on the software renderers, and the fog planned with it. The opaque unturned
// rectangles and ellipses that open the world (the ground) are drawn as one layer, each pixel once, over
// the background colour, so nothing is painted where they will cover it. When the world has a fog, the
// layer also stores the ground with the fog's dark already blended in wherever that dark (beyond the
// soft rim) lies over it and no sprite drawn between the two can reach (each row less the boxes of those
// sprites); the fog then blends only the rest, with the same bytes as blending all of it afterwards. The
// layer and the plan are worked out again only when something they depend on changed: the layer's
// shapes and colours, the fog, the boxes of the sprites between them, the clip.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ShapeRaster.h"

namespace engine {

class Camera;
class RenderWindow;
class SpriteRenderer;

class WorldLayer {
public:
    // One ring of the fog in output pixels: pixel centres at least `inner` and less than `outer` from the
    // centre (outer < 0: no outer limit), blended with `color`.
    struct FogRing {
        float inner = 0, outer = -1;
        SDL_Color color{};
    };
    struct FogPiece {
        int x0, x1, ring;
    };
    struct FogPlan {
        bool active = false;
        const SpriteRenderer* fog = nullptr;
        SDL_FPoint centre{};
        std::vector<FogRing> rings;
        std::vector<std::vector<std::pair<int, int>>> guard;  // per row: columns sprites may touch
        std::vector<std::vector<FogPiece>> prefogged;         // per row: columns darkened by the layer
        std::vector<std::vector<SDL_Rect>> left;              // per ring: the guarded columns the fog blends
                                                              // (only the dark beyond is planned)
        std::vector<std::vector<SDL_Rect>> rims;              // per ring of the soft rim: its pixel rows
        bool rimsValid = false;
    };
    // The layer's rows of one colour (a layer colour, or under a planned fog one with a ring blended in).
    struct Bucket {
        SDL_Color color;
        std::vector<SDL_Rect> rects;
    };

    // Takes the visible sprites (in draw order) that open the world into the layer over the opaque
    // background, plans the fog and works out the layer's rows (or keeps last frame's). Returns the
    // first sprite left to draw after the layer.
    size_t Build(const Camera& camera, const std::vector<SpriteRenderer*>& visible, SDL_Color background,
                 const RenderWindow& window, const SDL_Rect& clip);
    // The layer's rows by colour, to fill in order (each fill may clip its rows in place).
    std::vector<Bucket>& buckets() { return buckets_; }
    // The world was drawn without the layer (or the textures went): nothing kept is reused.
    void Invalidate() {
        lastWorldValid_ = false;
        plan_.active = false;
    }
    // Whether this sprite is the fog planned with the layer in this frame's world.
    bool Plans(const SpriteRenderer* sprite) const { return plan_.active && sprite == plan_.fog; }
    // The planned fog, its soft rim's rows worked out on first use.
    const FogPlan& PlannedFog(const RenderWindow& window);
    // The world is drawn: no fog is planned until the next Build.
    void EndWorld() { plan_.active = false; }

    // The fog a sprite draws (a fog material), in canvas units: false for any other sprite.
    static bool FogOf(const Camera& camera, SpriteRenderer& sr, Vec2& centre, float& radius, Color& color,
                      float& edge);
    // The fog's rings in output pixels: bands of rising opacity inside the circle's edge (the soft rim),
    // then the dark beyond.
    static void FogRings(float radius, Color color, float edge, float scale, std::vector<FogRing>& out);
    // The ring's pixels, one or two spans a row.
    static void RingRects(SDL_FPoint centre, const FogRing& ring, const RenderWindow& window,
                          std::vector<SDL_Rect>& out);

private:
    struct LayerRect {
        SDL_Rect px;  // the shape's bounds
        SDL_Color color;
        int ellipse = -1;  // an ellipse: its rows in ellipses_; else a rectangle
    };
    struct Segment {
        int x0, x1, colour;  // colour: index into colours_
    };

    static int RingRow(int row, SDL_FPoint c, const FogRing& ring, int width, std::pair<int, int> spans[2]);
    bool LayerShapeOf(const Camera& camera, SpriteRenderer& sr, const RenderWindow& window, LayerRect& out,
                      bool& drawsNothing);
    void AddLayerKey(const RenderWindow& window, const SDL_Rect& clip);
    bool PlanFog(const Camera& camera, const std::vector<SpriteRenderer*>& visible, size_t first,
                 const RenderWindow& window);
    void PlanFogRows(const RenderWindow& window);
    void LayerRows(const SDL_Rect& clip);
    void LayerBand(int y0, int y1);

    std::vector<LayerRect> layer_;
    std::vector<SpanRows> ellipses_;
    std::vector<Bucket> buckets_;  // per layer colour, then per colour and fog ring
    std::vector<SDL_Color> colours_;
    std::vector<int> colourOf_;
    std::vector<Segment> segments_;
    FogPlan plan_;
    std::vector<int> edges_;
    std::vector<uint32_t> worldKey_, lastWorldKey_;
    bool lastWorldValid_ = false;
    std::vector<SDL_Rect> guardBoxes_;
    std::vector<std::pair<int, int>> covered_;
};

}  // namespace engine
