// The phone's back key (Escape on the desktop) and the stack of open hub popups. Openers register each
// popup they create; while the back key is held, one popup closes per frame, newest first. Popups that
// were closed some other way (their own button hides them) leave the list on the per-frame walk.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class BackButtonManager : public engine::Component {
public:
    static BackButtonManager* Instance() { return instance.Get(); }

    // Open popups, newest first.
    std::vector<engine::Ref<engine::GameObject>> ActivePopupList;

    void AddActivePopupList(engine::GameObject* popup);
    // Hides the newest popup and drops it from the list.
    void RemoveLastPopup();
    // Hides every listed popup; the entries leave the list on the next per-frame walk.
    void RemoveAllPopup();

    void Awake() override;
    void Update() override;

private:
    inline static engine::Ref<BackButtonManager> instance;
};
