/*
 * Lends the highlighted object another layer and keeps its own layer in savedLayer. That value
 * belongs to whatever focusedObject refers to, so the two must change together.
 */
#include "core/FocusSwitcher.h"

#include "engine/util/Log.h"

using namespace engine;

void FocusSwitcher::SetFocused(GameObject* target) {
    Log::Info("여기를 안오는 듯? " + gameObject()->name);
    if (GameObject* cam = FocusCamera.Get()) cam->SetActive(true);
    // Comes before the new target's layer is saved: focusing the same object twice would otherwise
    // record the highlight layer as its own.
    if (GameObject* old = focusedObject.Get()) old->layer = savedLayer;
    focusedObject = target;
    if (target) {
        savedLayer = target->layer;
        int layer = LayerMask::NameToLayer(FocusedLayer);
        if (layer < 0) {
            Log::Warning("no layer named " + FocusedLayer + "; the focus stays on layer " +
                         std::to_string(savedLayer));
            layer = savedLayer;
        }
        target->layer = layer;
    } else {
        if (GameObject* cam = FocusCamera.Get()) cam->SetActive(false);
        Log::Info("여기를 /232 듯?");
    }
}

void FocusSwitcher::OnDisable() {
    if (GameObject* obj = focusedObject.Get()) obj->layer = savedLayer;
    focusedObject.Reset();
}
