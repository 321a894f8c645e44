// The game's scenes by build index: 0 loading, 1 hub, 2 battle. The app registers them with the engine
// before loading its first scene.
#pragma once

namespace engine {
class Engine;
}

void RegisterGameScenes(engine::Engine& engine);
