#include "core/GameScenes.h"

#include "engine/core/Engine.h"

using namespace engine;

// Until the loading, hub and battle scenes exist, each index builds an empty scene with a named root.
void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(0, [] { GameObject::Create("LoadingScene"); });
    engine.RegisterScene(1, [] { GameObject::Create("MainScene"); });
    engine.RegisterScene(2, [] { GameObject::Create("GameScene"); });
}
