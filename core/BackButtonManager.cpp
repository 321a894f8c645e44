#include "core/BackButtonManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/PersistentManager.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"

using namespace engine;

namespace {

bool IsOpen(GameObject* popup) {
    return popup && !popup->IsDestroying() && popup->activeInHierarchy();
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A copy that lets presses through (a transient message) is no popup.
bool BlocksPresses(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

Transform* RootOf(Transform& t) {
    Transform* root = &t;
    while (root->parent()) root = root->parent();
    return root;
}

void CollectPopupCopies(Transform& t, std::vector<GameObject*>& out) {
    for (Transform* child : t.children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf() || go->IsDestroying()) continue;
        if (BackButtonManager::IsPopupCopy(*go))
            out.push_back(go);
        else
            CollectPopupCopies(*child, out);
    }
}

}  // namespace

void BackButtonManager::Awake() {
    persistent::Claim(instance, this);
}

void BackButtonManager::AddActivePopupList(GameObject* popup) {
    if (!popup) return;
    ActivePopupList.insert(ActivePopupList.begin(), Ref<GameObject>(popup));
    std::erase_if(listed_, [popup](const Listed& l) { return !l.popup || l.popup.Get() == popup; });
    Listed entry{popup, {}};
    for (GameObject* o : PopupCopiesOver(*popup)) entry.openBefore.emplace_back(o);
    listed_.push_back(std::move(entry));
}

std::vector<GameObject*> BackButtonManager::PopupsOpenedOver(GameObject& popup) const {
    std::vector<GameObject*> out = PopupCopiesOver(popup);
    for (const Listed& l : listed_)
        if (l.popup.Get() == &popup)
            std::erase_if(out, [&l](GameObject* o) {
                for (const auto& before : l.openBefore)
                    if (before.Get() == o) return true;
                return false;
            });
    return out;
}

bool BackButtonManager::IsPopupCopy(GameObject& object) {
    if (!IsOpen(&object) || !EndsWith(object.name, "(Clone)") || !BlocksPresses(object)) return false;
    RectTransform* rect = RectOf(&object);
    RectTransform* canvas = RectOf(RootOf(object.transform())->gameObject());
    if (!rect || !canvas) return false;
    Rect r = rect->GetWorldRect(), whole = canvas->GetWorldRect();
    constexpr float kSlack = 1;
    return r.x <= whole.x + kSlack && r.y <= whole.y + kSlack && r.x + r.w >= whole.x + whole.w - kSlack &&
           r.y + r.h >= whole.y + whole.h - kSlack;
}

std::vector<GameObject*> BackButtonManager::PopupCopiesOver(GameObject& popup) {
    // Every popup copy open on the popup's canvas but the popup itself and what holds it, topmost first: a
    // screen's own popups are not always drawn in its branch (the awakening screen opened from the
    // character screen lies in the hub's popup layer).
    std::vector<GameObject*> out;
    CollectPopupCopies(*RootOf(popup.transform()), out);
    std::erase_if(
        out, [&popup](GameObject* o) { return o == &popup || popup.transform().IsChildOf(&o->transform()); });
    std::reverse(out.begin(), out.end());
    return out;
}

void BackButtonManager::RemoveLastPopup() {
    if (ActivePopupList.empty()) return;
    GameObject* front = ActivePopupList.front().Get();
    // A popup opened over the newest one goes first; the listed popup stays for the next press.
    if (IsOpen(front)) {
        std::vector<GameObject*> over = PopupsOpenedOver(*front);
        if (!over.empty()) {
            over.front()->SetActive(false);
            return;
        }
    }
    if (front) front->SetActive(false);
    ActivePopupList.erase(ActivePopupList.begin());
}

void BackButtonManager::RemoveAllPopup() {
    Log::Info("여기 들어오나");
    Log::Info(std::to_string(ActivePopupList.size()));
    // Hiding a popup may make others close or register; walk a copy of the list.
    std::vector<Ref<GameObject>> popups = ActivePopupList;
    for (auto& ref : popups) {
        GameObject* popup = ref.Get();
        if (!IsOpen(popup)) continue;
        std::vector<Ref<GameObject>> over;
        for (GameObject* o : PopupsOpenedOver(*popup)) over.emplace_back(o);
        for (auto& o : over)
            if (GameObject* g = o.Get()) g->SetActive(false);
        if ((popup = ref.Get())) popup->SetActive(false);
    }
}

bool BackButtonManager::AnyPopupOpen(GameObject* root) const {
    for (const auto& ref : ActivePopupList)
        if (IsOpen(ref.Get())) return true;
    if (!root) return false;
    std::vector<GameObject*> copies;
    CollectPopupCopies(root->transform(), copies);
    return !copies.empty();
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
    std::erase_if(listed_, [](const Listed& l) { return !l.popup || !l.popup->activeSelf(); });
}
