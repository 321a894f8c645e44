#include "core/BackButtonManager.h"

#include <string>

#include "core/PersistentManager.h"
#include "engine/core/Input.h"
#include "engine/util/Log.h"

using namespace engine;

void BackButtonManager::Awake() { persistent::Claim(instance, this); }

void BackButtonManager::AddActivePopupList(GameObject* popup) {
    if (!popup) return;
    ActivePopupList.insert(ActivePopupList.begin(), Ref<GameObject>(popup));
}

void BackButtonManager::RemoveLastPopup() {
    if (ActivePopupList.empty()) return;
    if (GameObject* front = ActivePopupList.front().Get()) front->SetActive(false);
    ActivePopupList.erase(ActivePopupList.begin());
}

void BackButtonManager::RemoveAllPopup() {
    Log::Info("여기 들어오나");
    Log::Info(std::to_string(ActivePopupList.size()));
    // Hiding a popup may make others close or register; walk a copy of the list.
    std::vector<Ref<GameObject>> popups = ActivePopupList;
    for (auto& ref : popups)
        if (GameObject* popup = ref.Get()) popup->SetActive(false);
}

void BackButtonManager::Update() {
    // The key is tested as held, not as newly pressed: a key kept down closes one popup per frame.
    if (Input::GetKey("Escape") && !ActivePopupList.empty()) RemoveLastPopup();

    // One pass drops popups that are gone or hidden. The entry that slides into a removed one's place is
    // only looked at on the next frame.
    for (size_t i = 0; i < ActivePopupList.size(); ++i) {
        GameObject* popup = ActivePopupList[i].Get();
        if (!popup || popup->IsDestroying() || !popup->activeSelf())
            ActivePopupList.erase(ActivePopupList.begin() + static_cast<long>(i));
    }
}
