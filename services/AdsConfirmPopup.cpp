#include "services/AdsConfirmPopup.h"

#include "engine/core/Engine.h"

using namespace engine;

void AdsConfirmPopup::OnDisable() {
    if (gameObject()->IsDestroying() || Engine::Current().IsUnloading()) return;
    if (!isGameSceneScene)
        if (GameObject* d = hubDecoration.Get()) d->SetActive(true);
    Destroy(gameObject());
}
