// The shelter screen, a persistent object of the hub: the player bets gold in steps of the user level's
// base bet, three cards are dealt face down and turned one by one, and the gold cards set the win
// (ShelterRule). An automatic mode repeats flips, one second apart, until it is switched off or the gold
// runs out. A flip cannot be left half done: hiding the screen (the back key included) turns the automatic
// mode off and settles the flip under way at once — the win is paid, the record saved and the buttons
// unlocked; a cancel during the pause between automatic flips stops before the next paid flip. The
// player's balloon shows the result until the next deal; the info button opens the explanation.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class CardSlot;
class MainScene;
class UserData;

class ShelterPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> decoration;
    engine::Ref<engine::GameObject> EmotionPos;
    engine::Ref<engine::GameObject> CardList;
    std::array<engine::Ref<::CardSlot>, 3> PlayCardObject;
    std::array<int, 3> resultCardIndex{-1, -1, -1};
    engine::Ref<engine::Button> Button_Flip, Button_BetUp, Button_BetDown, Button_Close, Button_AutoFlip;
    engine::Ref<engine::Button> Button_CancelAutoFlip;
    bool isAutoFlip = false;
    engine::Ref<engine::GameObject> Image_ToggleOn;
    engine::Ref<engine::Label> Label_ResultGold, Label_BetGold;
    engine::Template GoldGetShow, CardSlot, ShelterInfoPopup;
    int shelterBet = 0;
    int shelterBaseBet = 0;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShelterBetInitialize();
    void SetBetData();
    void BetUp();
    void BetDown();
    void DoFlip();
    void ToggleAutoFlip();
    void CancelAutoFlip();
    void SetShelterButtonsInteractable(bool on);
    // The hub's talk (mode 0, `text`) or emotion (mode 1, `emotionType`) balloon at `EmotionPos`.
    void ShowPlayerEmotionInShelter(int mode, const std::string& text, const std::string& emotionType);
    // The explanation over the hub, the decoration hidden behind it.
    void ShowShelterInfoPopup();

    // A paid flip whose win is not yet settled.
    bool flipPending() const { return flipPending_; }

    static ShelterPopup* Build(MainScene& hub);

private:
    engine::Routine ShelterFlipRoutine();
    // Pays the win of the flip under way, saves and redraws; true when a flip was settled.
    bool SettleFlip(bool showEffects);
    void ShowHubParts(bool popupShown);
    void PlayFX(const std::string& name);

    void ClearEmotion();

    bool flipPending_ = false;
    engine::Ref<engine::GameObject> infoPopup_;
    int pendingBet_ = 0;
    engine::RoutineHandle flipRoutine_;
};
