// Draws the canvases after the world: each canvas in sorting order, each object's graphics before its
// children, children in order, clipped by rect masks, faded by canvas groups, buttons tinted by their
// state. Draws nothing while no renderer is open.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Renderer;
class Selectable;
struct DrawState;

class UiRenderer : public EngineModule {
public:
    void Render() override;
    int Order() const override { return 1000; }

private:
    void DrawNode(Renderer& r, Transform& t, bool isRoot, DrawState state);
    std::vector<Selectable*> selectables_;  // on the path from the canvas to the object being drawn
};

}  // namespace engine
