// The phone's back key (Escape on the desktop) and the stack of open hub popups. Openers register each
// popup they create; while the back key is held, one popup closes per frame, newest first. Popups that
// were closed some other way (their own button hides them) leave the list on the per-frame walk.
//
// The screens open their own popups over a listed one (an artifact opened from the character screen, a
// reward notice over the stage popup) without listing them: such a popup is a template copy laid over the
// whole screen, drawn over the listed popup and opened after it. The back key closes it before the popup
// it was opened over, so a screen never closes under a popup that would be left floating over the hub.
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
    // Closes the newest popup: one opened over the newest listed popup, else that listed popup, which
    // then leaves the list.
    void RemoveLastPopup();
    // Hides every listed popup and every popup opened over one; the entries leave the list on the next
    // per-frame walk.
    void RemoveAllPopup();

    // Whether a popup is open: a listed one, or a popup copy anywhere under `root` (a canvas).
    bool AnyPopupOpen(engine::GameObject* root) const;

    // Whether the object is a popup copy: shown, copied from a template, taking presses, and covering the
    // whole of its canvas.
    static bool IsPopupCopy(engine::GameObject& object);
    // The popup copies open on `popup`'s canvas, but `popup` and what holds it, topmost first.
    static std::vector<engine::GameObject*> PopupCopiesOver(engine::GameObject& popup);
    // Those of them opened after `popup` was listed, topmost first.
    std::vector<engine::GameObject*> PopupsOpenedOver(engine::GameObject& popup) const;

    void Awake() override;
    void Update() override;

private:
    // For each listed popup, the popup copies that were already drawn over it when it was listed (a
    // tutorial's talk, a notice opened just before): they were not opened from it.
    struct Listed {
        engine::Ref<engine::GameObject> popup;
        std::vector<engine::Ref<engine::GameObject>> openBefore;
    };
    std::vector<Listed> listed_;

    inline static engine::Ref<BackButtonManager> instance;
};
