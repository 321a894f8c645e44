/*
 * Plays the hub between stages through its screens and checks that what they show agrees with the
 * saved row. Spend runs the screens in a fixed order, and the first mismatch ends the round with a
 * report in error_. A screen method mostly follows one pattern: open, read the figure shown, fetch
 * the row, press, dismiss the notices, fetch the row again and compare. Presses go through hands_,
 * and since frames run in between, objects are found again by name after steps that may rebuild or
 * close them. Counters in uses_, checked_ and layoutProblems_ record what was exercised, and a few
 * flags remember what has been done once.
 */
#include "tools/autopilot/ScreenSpender.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/LocManager.h"
#include "core/LocalizationStore.h"
#include "core/ScreenCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DeviceStore.h"
#include "hub/FocusFinger.h"
#include "hub/MainScene.h"
#include "platform/BackendClient.h"
#include "platform/Platform.h"

using namespace engine;

namespace {

// The player's row as the server holds it, once the saves queued so far have gone through.
nlohmann::json SavedRow(ScreenHands& hands) {
    // Fetching the row moves the game on by four frames, so text that shows only briefly has to be
    // read before this call.
    hands.Frames(4);
    platform::BackendResult r = platform::Platform::Current().backend().GetMyData("User", {}, 1);
    // A failed request gives a null value, as does an empty list of rows. Number then yields NaN
    // and Column an empty string, so a numeric comparison made with it does not pass as a match.
    if (!r.IsSuccess()) return {};
    nlohmann::json rows = r.GetJson()["rows"];
    return rows.empty() ? nlohmann::json{} : rows[0];
}

// Cells wrap their value in a type key, as in {"N": "452"}, with the number kept as text. A
// missing column or another type gives NaN, which is unequal to everything and so shows up in the
// callers' checks.
double Number(const nlohmann::json& row, const char* column) {
    // The key is tested first, because indexing a const json object with a key it lacks is
    // undefined.
    if (!row.contains(column) || !row[column].contains("N")) return std::nan("");
    return std::atof(row[column]["N"].get<std::string>().c_str());
}

// Gives the cell as text for before-and-after comparisons. Types other than S and N come back as
// their raw JSON, which is enough to see a change and for IntList to pick out the numbers.
std::string Column(const nlohmann::json& row, const char* column) {
    if (!row.contains(column)) return "";
    const nlohmann::json& v = row[column];
    if (v.contains("S")) return v["S"].get<std::string>();
    if (v.contains("N")) return v["N"].get<std::string>();
    return v.dump();
}

std::vector<int> IntList(const nlohmann::json& row, const char* column) {
    std::vector<int> out;
    std::string text = Column(row, column);
    // A list is stored as its entries joined by commas (or as a JSON array).
    std::string digits;
    // The added comma flushes the last entry: "3,-1,12" gives 3, -1 and 12. Without it the 12
    // would stay in the buffer. Empty text gives an empty list.
    for (char c : text + ",") {
        if ((c >= '0' && c <= '9') || c == '-') {
            digits += c;
        } else if (!digits.empty()) {
            out.push_back(std::atoi(digits.c_str()));
            digits.clear();
        }
    }
    return out;
}

// A figure as the screens show it: "452", "15.0K", "x1500", "Lv.25", "+20". NaN when there is none.
double Shown(const std::string& text) {
    // Skips everything before the first digit, so "x1500" reads as 1500 and "Lv.25" as 25. A sign
    // is skipped too, so the result is not negative.
    size_t i = 0;
    while (i < text.size() && !(text[i] >= '0' && text[i] <= '9')) ++i;
    if (i == text.size()) return std::nan("");
    char* end = nullptr;
    double v = std::strtod(text.c_str() + i, &end);
    // Parsing stops at the first character outside the number, and only a unit directly behind it
    // counts: "15.0K" stops at K and becomes 15000.
    if (end && *end) {
        if (*end == 'K') v *= 1e3;
        if (*end == 'M') v *= 1e6;
        if (*end == 'B') v *= 1e9;
    }
    return v;
}

// How far a shown figure may lie from the exact one: the one decimal of a K, M or B figure.
double Slack(const std::string& text) {
    // "15.0K" stands for values from 14950 to 15050, hence 50 either way. A figure without a unit
    // must match to the whole number, and 0.5 merely absorbs the fraction.
    if (text.find('K') != std::string::npos) return 50;
    if (text.find('M') != std::string::npos) return 5e4;
    if (text.find('B') != std::string::npos) return 5e7;
    return 0.5;
}

// False when either value or the slack is NaN, so a missing label or column counts as a mismatch.
bool Near(double a, double b, double slack) {
    return std::fabs(a - b) <= slack;
}

// Used for the figures in fault messages; it rounds to a whole number, so the text may hide a
// fraction that the comparison saw.
std::string Num(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.0f", v);
    return out;
}

// The figures of the row a fault report shows.
std::string RowSummary(const nlohmann::json& row) {
    std::string out = "    row:";
    for (const char* c : {"Gold", "Gem", "Stone", "UserLevel", "CharacterLevel", "QuestStep", "ArtifactUse",
                          "SkillLevel", "SkillUse", "AwakeningLevel", "ArtifactInventory"})
        out += std::string(" ") + c + "=" + Column(row, c);
    return out + "\n";
}

// The sprite a shown image child of `object` draws ("" when none).
std::string SpriteOf(GameObject* object, const char* child) {
    // A child that exists but is hidden is treated like a missing one, so a badge or mark that is
    // switched off is not read as if the player could see it.
    if (!object) return "";
    Transform* t = object->transform().Find(child);
    if (!t || !t->gameObject()->activeInHierarchy()) return "";
    Image* image = t->gameObject()->GetComponent<Image>();
    return image && image->sprite ? image->sprite->name : "";
}

// Takes the number behind the last underscore: "icon_a_12" gives 12. A name without an underscore,
// the empty one included, gives -1, which callers treat as no sprite.
int SpriteNumber(const std::string& name) {
    size_t at = name.rfind('_');
    return at == std::string::npos ? -1 : std::atoi(name.c_str() + at + 1);
}

// An artifact slot as it shows: the kind (its icon), its grade (the badge) and its part (the part mark).
struct ShownArtifact {
    // Points into the scene and is not owned; it is good only until the list rebuilds its slots.
    GameObject* slot = nullptr;
    // -1 when no icon is shown. This number is compared directly with the entries of the saved
    // ArtifactUse list.
    int kind = -1;
    // Counted from 1, with 0 for a slot without a badge, so an artifact of the lowest grade beats
    // an empty slot.
    int grade = 0;
    // From 0 to 3, or -1 when the part mark is missing or unknown. It serves as an array index, so
    // it has to be tested for -1 first.
    int part = -1;
};

ShownArtifact ReadArtifactSlot(GameObject* slot) {
    ShownArtifact a;
    a.slot = slot;
    a.kind = SpriteNumber(SpriteOf(slot, "Image_Icon"));
    int badge = SpriteNumber(SpriteOf(slot, "Image_Grade"));
    // Badge sprites count from 0, so badge 0 is grade 1 and badge 4 is grade 5.
    a.grade = badge >= 0 ? badge + 1 : 0;
    // The order matters: the position found here is also the index into the saved ArtifactUse
    // list.
    static const char* parts[] = {"PartWeapon", "PartArmor", "PartAssistant", "PartAccessory"};
    std::string part = SpriteOf(slot, "Image_Part");
    for (int p = 0; p < 4; ++p)
        if (part == parts[p]) a.part = p;
    return a;
}

// Climbs the given number of levels and gives nullptr when the hierarchy ends earlier. A null
// object is passed through as null.
GameObject* Parent(GameObject* o, int up = 1) {
    for (int i = 0; o && i < up; ++i) {
        Transform* p = o->transform().parent();
        o = p ? p->gameObject() : nullptr;
    }
    return o;
}

}  // namespace

// Does nothing for a null root, so a lookup can be passed in directly. Counts are kept per
// language, which is why the same screen is worth opening again after a language switch. A
// repeated problem raises its count instead of adding an entry.
void ScreenSpender::CheckLayout(const std::string& screen, GameObject* root) {
    if (!root) return;
    std::string language = LocManager::Store().language();
    ++checked_[language + " " + screen];
    for (const LayoutProblem& p : ScreenCheck::Check(*root))
        ++layoutProblems_["[" + language + "] " + screen + ": " + p.Describe()];
}

// Records the fault and returns false in every case, so that callers can write "return
// Fault(...)". A later call overwrites the earlier report, hence callers must leave at the first
// one.
bool ScreenSpender::Fault(const std::string& screen, const std::string& button, const std::string& what,
                          GameObject* root) {
    // Fetched before the screen is described, and since this runs a few frames, the description
    // shows the screen slightly after the moment of the failure.
    nlohmann::json row = SavedRow(hands_);
    error_ = screen + ": " + button + ": " + what + "\n" + hands_.Describe(root, 60) + RowSummary(row);
    return false;
}

// Turns a refused press into a fault that carries the reason from the hands. A null button is
// refused there as "not shown", so lookups need no test of their own before they are passed in.
bool ScreenSpender::Press(GameObject* button, const std::string& screen, const std::string& what) {
    std::string why;
    if (hands_.Press(button, why)) return true;
    return Fault(screen, what, why);
}

// Returns nullptr for two different reasons: the menu is not usable yet, which leaves error_
// empty, or something failed, which fills it. Callers tell them apart with "return
// error_.empty()", so error_ has to be clear when a round begins.
GameObject* ScreenSpender::Open(const std::string& button, const std::string& screen) {
    GameObject* b = hands_.Find(button);
    if (!b || !ScreenHands::Usable(b)) return nullptr;  // the menu is still closed at this user level
    if (!Press(b, "hub", button)) return nullptr;
    GameObject* root = nullptr;
    // The condition stores the object it finds as a side effect, so root is set exactly when the
    // wait succeeds. The same form is used for the popups further down.
    hands_.StepUntil([&] { return (root = hands_.Find(screen)) != nullptr; }, 2);
    if (!root) {
        Fault(screen, button, "the press did not open the screen");
        return nullptr;
    }
    hands_.Frames(10);  // the screen's opening tween
    // Looked up again after the tween frames, so that the pointer handed out is the current one.
    root = hands_.Find(screen);
    CheckLayout(screen, root);
    return root;
}

// The name is taken by value on purpose: a caller passes screen->name, and a reference to it would
// dangle once the screen is destroyed, while the name is still needed to wait for the closing and
// for the fault text.
bool ScreenSpender::Close(GameObject* screen, std::string name) {
    // Notices go first, since one lying over the screen would take the press meant for the close
    // button.
    DismissNotices();
    GameObject* close = hands_.Find("Button_Close", screen);
    // A popup the screen opened over itself hides the screen until it closes (the awakening screen from
    // the character screen's door, where the tutorial's finger leads): the back key closes it first.
    for (int i = 0; i < 3 && !close; ++i) {
        // One key press per round, with the screen and its button looked up again after it, so
        // that no more popups are closed than needed. Three rounds without a close button end in a
        // fault.
        hands_.Back();
        ++uses_["back key: a popup over the screen closed"];
        screen = hands_.Find(name);  // the key may have closed the screen itself, which is then gone
        if (!screen) return true;
        close = hands_.Find("Button_Close", screen);
    }
    if (!close) return Fault(name, "Button_Close", "no close button shown", screen);
    if (!Press(close, name, "Button_Close")) return false;
    // The button having taken the press is not enough: the screen must be gone from the active
    // hierarchy within two seconds.
    if (!hands_.StepUntil([&] { return hands_.Find(name) == nullptr; }, 2))
        return Fault(name, "Button_Close", "the screen stayed open");
    hands_.Frames(5);
    return true;
}

void ScreenSpender::DismissNotices() {
    static const char* notices[] = {"UserLevelUpPopup(Clone)",      "BookLevelUpPopup(Clone)",
                                    "RewardFrame_Small(Clone)",     "RewardFrame(Clone)",
                                    "AwakeningAbilityPopup(Clone)", "LanguagePopup(Clone)"};
    // Closing one notice can uncover or bring up another, so the passes repeat until one finds
    // nothing to do, eight at most. With stageTutorial_ set the loop does not run at all, which
    // leaves the stage popup alone.
    for (int round = 0; round < 8 && !stageTutorial_; ++round) {
        bool any = false;
        for (const char* n : notices) {
            GameObject* notice = hands_.Find(n);
            if (!notice) continue;
            // A user level-up pays gems of its own, on top of what the press promised.
            std::string gems =
                std::string(n) == "UserLevelUpPopup(Clone)" ? hands_.TextOf("Label_Gem", notice) : "";
            // The buttons are tried from the explicit to the general: confirm, then close, then
            // the backdrop behind the notice. A notice with none of them is left as it is.
            GameObject* ok = hands_.Find("Button_Confirm", notice);
            if (!ok) ok = hands_.Find("Button_Close", notice);
            if (!ok) ok = hands_.Find("Backdrop", notice);
            // Checked when it is the notice in front (another notice may lie over it for a while).
            if (ok && hands_.Reachable(ok)) CheckLayout(n, notice);
            std::string why;
            if (ok && hands_.Press(ok, why)) {
                // Added up only after the press succeeded. Callers set noticeGems_ to zero before
                // an action and then expect the row to change by the promised amount plus this
                // sum. The NaN test keeps other notices, which have no gem text, from spoiling it.
                if (!std::isnan(Shown(gems))) noticeGems_ += Shown(gems);
                ++uses_[std::string("notice: ") + n];
                any = true;
                hands_.Frames(10);
            }
        }
        // A feature tutorial: its talks are confirmed and the button its finger points at is pressed.
        if (GameObject* talk = hands_.Find("TutorialTalkPopup(Clone)")) {
            std::string why;
            // A talk without a confirm button gives a null object here, which Press refuses, so
            // the pass goes on without counting it.
            if (hands_.Press(hands_.Find("Button_Confirm", talk), why)) {
                ++uses_["tutorial: talk confirmed"];
                any = true;
            }
            hands_.Frames(10);
        }
        if (FocusFinger* finger = FindObjectOfType<FocusFinger>()) {
            hands_.Frames(30);  // the finger waits before it counts a press
            std::string why;
            // May be null when the finger points at nothing; both uses below test it.
            Button* target = finger->target.Get();
            // The first visit's tutorial ends in the stage popup's start: the stage starts from there.
            if (target && target->gameObject()->name == "Button_Start") {
                // Tells the callers that the tutorial has reached the stage popup. CloseLeftOpen
                // returns on it, and Spend then ends its round without buying.
                stageTutorial_ = true;
                break;
            }
            if (target && hands_.Press(target->gameObject(), why)) {
                ++uses_["tutorial: pointed button pressed"];
                any = true;
            } else if (finger->CatchArea && hands_.Press(finger->CatchArea->gameObject(), why)) {
                // The finger took the press its button could not (why names what covers the button).
                std::string covered = why;
                // Removes the coordinates, so "A at (120, 340) is covered by B" becomes "A is
                // covered by B". Otherwise the same cover at another position would get its own
                // entry in uses_. The text is still the first press's reason, as the successful
                // second press did not write to it.
                if (size_t at = covered.find(" at ("); at != std::string::npos)
                    covered.erase(at, covered.find(')', at) + 1 - at);
                ++uses_["tutorial: finger took the press: " + covered];
                any = true;
            }
            hands_.Frames(20);
        }
        // Nothing was pressed in this pass, so another one would see the same screen.
        if (!any) break;
    }
}

namespace {
// Roughly in order of opening: screens of the hub first, popups over them later. CloseLeftOpen
// goes through it backwards and NothingOpen forwards, so a new screen has to be entered here to be
// closed and noticed at all.
const char* const kScreens[] = {"CharacterPopup",
                                "ShopPopup",
                                "AchievementPopup",
                                "ShelterPopup",
                                "BookEntryPopup",
                                "InvestPopup",
                                "ArtifactPopup(Clone)",
                                "SkillPopup(Clone)",
                                "SkillInventoryPopup(Clone)",
                                "AwakeningPopup(Clone)",
                                "ArtifactMergePopup(Clone)",
                                "SettingsPopup(Clone)",
                                "NickNamePopup(Clone)",
                                "RankingPopup(Clone)",
                                "PurchaseConfirmPopup(Clone)",
                                "AdsConfirmPopup(Clone)",
                                "UserLevelUpPopup(Clone)",
                                "BookLevelUpPopup(Clone)",
                                "SkillUpgradePopup(Clone)",
                                "AwakeningResetPopup(Clone)",
                                "LanguagePopup(Clone)",
                                "SimpleTop"};
}  // namespace

bool ScreenSpender::CloseLeftOpen() {
    // Newest first: a screen opened over another closes before it.
    for (int round = 0; round < 6; ++round) {
        // Run again in each round, as closing a screen may bring up a notice or a tutorial step.
        DismissNotices();
        if (stageTutorial_) return true;
        bool closed = false;
        for (auto it = std::rbegin(kScreens); it != std::rend(kScreens); ++it) {
            GameObject* screen = hands_.Find(*it);
            if (!screen) continue;
            // A listed screen without a usable close button is passed over, and the rounds end
            // once none could be closed. Whether something stayed open is for NothingOpen to say;
            // the return value here is true either way.
            GameObject* close = hands_.Find("Button_Close", screen);
            std::string why;
            if (close && hands_.Press(close, why)) {
                ++uses_["tutorial: screen it opened closed"];
                closed = true;
                hands_.Frames(15);
            }
        }
        if (!closed) break;
    }
    return true;
}

// Reports the first open screen in list order, which is the lowest one when several lie over each
// other. The argument is written only when the result is false.
bool ScreenSpender::NothingOpen(std::string& open) const {
    for (const char* s : kScreens)
        if (hands_.Find(s)) {
            open = s;
            return false;
        }
    return true;
}

// --- the quest panel -------------------------------------------------------------------------------------

bool ScreenSpender::ClaimQuests() {
    // Twenty claims at most in one call. Ending at the limit is not a fault, since Spend comes
    // back here later in the same round.
    for (int i = 0; i < 20; ++i) {
        GameObject* claim = hands_.Find("Button_QuestClaimButton");
        if (!claim || !ScreenHands::Usable(claim)) return true;
        CloseLeftOpen();
        // Read before the press, because afterwards the panel may already show the next quest's
        // reward.
        std::string gems = hands_.TextOf("Label_QuestGemRewardCount");
        nlohmann::json before = SavedRow(hands_);
        // Reset after the clean-up above, which may itself have collected gems from a notice that
        // does not belong to this claim.
        noticeGems_ = 0;
        if (!Press(claim, "quest panel", "Button_QuestClaimButton")) return false;
        DismissNotices();
        nlohmann::json after = SavedRow(hands_);
        CloseLeftOpen();
        Used("quests: claim");
        // A quest step of NaN also lands here, as NaN is unequal to everything.
        if (Number(after, "QuestStep") != Number(before, "QuestStep") + 1)
            return Fault("quest panel", "Button_QuestClaimButton",
                         "the quest step was not saved one further");
        // With a reward of 50 shown and a level-up notice paying 30, the row must gain 80. Slack
        // follows the form of the reward text.
        if (!Near(Number(after, "Gem") - Number(before, "Gem"), Shown(gems) + noticeGems_, Slack(gems)))
            return Fault("quest panel", "Button_QuestClaimButton",
                         "the gems saved went from " + Column(before, "Gem") + " to " + Column(after, "Gem") +
                             ", the reward shown is " + gems + " and the level-ups' " + Num(noticeGems_));
    }
    return true;
}

// --- the character screen --------------------------------------------------------------------------------

bool ScreenSpender::EquipBestArtifacts(GameObject* screen, bool& changed) {
    // Equips one artifact at most per call and tells the caller so through this flag. The slots
    // are rebuilt by an equip, so the caller starts a fresh pass instead of this loop going on
    // with old pointers.
    changed = false;
    GameObject* useList = hands_.Find("ArtifactUseList", screen);
    GameObject* inventory = hands_.Find("ArtifactInventoryList", screen);
    if (!useList || !inventory) return Fault("character screen", "-", "no artifact lists shown", screen);
    // Grade per part, with 0 for a bare one. Slots whose part is unknown are left out, because -1
    // is no index.
    int equipped[4] = {0, 0, 0, 0};
    for (GameObject* s : hands_.FindAll("ArtifactSlot(Clone)", useList)) {
        ShownArtifact a = ReadArtifactSlot(s);
        if (a.part >= 0) equipped[a.part] = std::max(equipped[a.part], a.grade);
    }
    // The first inventory copy (the list puts the highest grade first) that beats its part's.
    for (GameObject* s : hands_.FindAll("ArtifactSlot(Clone)", inventory)) {
        ShownArtifact a = ReadArtifactSlot(s);
        // Strictly higher: an artifact of the same grade is not swapped in, which would otherwise
        // go back and forth without end.
        if (a.part < 0 || a.grade <= equipped[a.part]) continue;
        if (!Press(s, "character screen", "an inventory artifact")) return false;
        GameObject* popup = nullptr;
        hands_.StepUntil([&] { return (popup = hands_.Find("ArtifactPopup(Clone)")) != nullptr; }, 2);
        if (!popup)
            return Fault("character screen", "an inventory artifact", "the artifact popup did not open",
                         screen);
        hands_.Frames(10);
        CheckLayout("ArtifactPopup(Clone)", popup);
        GameObject* equip = hands_.Find("Button_SetUse", popup);
        if (!equip)
            return Fault("artifact popup", "Button_SetUse", "no equip button for an inventory copy", popup);
        if (!Press(equip, "artifact popup", "Button_SetUse")) return false;
        hands_.StepUntil([&] { return hands_.Find("ArtifactPopup(Clone)") == nullptr; }, 2);
        nlohmann::json after = SavedRow(hands_);
        std::vector<int> use = IntList(after, "ArtifactUse");
        Used("character: equip artifact");
        // The size is tested first, so that indexing by part stays in range. The saved list must
        // hold the icon's number at the part's position: part 2 with icon 7 needs use[2] to be 7.
        if (use.size() != 4 || use[static_cast<size_t>(a.part)] != a.kind)
            return Fault("artifact popup", "Button_SetUse",
                         "the part shown (" + std::to_string(a.part) + ") was not saved with the artifact " +
                             std::to_string(a.kind));
        // The part's slot on the stage shows the new artifact.
        bool shown = false;
        // The list is looked up again, since equipping may have rebuilt its slots. The row has
        // been checked already; this checks that the screen followed.
        for (GameObject* u : hands_.FindAll("ArtifactSlot(Clone)", hands_.Find("ArtifactUseList", screen))) {
            ShownArtifact e = ReadArtifactSlot(u);
            if (e.part == a.part && e.kind == a.kind) shown = true;
        }
        if (!shown)
            return Fault("character screen", "Button_SetUse",
                         "the equipped artifact is not shown on its part", screen);
        // Set only after both the saved row and the screen agreed.
        changed = true;
        return true;
    }
    return true;
}

bool ScreenSpender::Merge(GameObject* screen) {
    GameObject* open = hands_.Find("Button_Merge", screen);
    // A missing or disabled merge button counts as success: there is just nothing to merge yet.
    if (!open || !ScreenHands::Usable(open)) return true;
    if (!Press(open, "character screen", "Button_Merge")) return false;
    GameObject* popup = nullptr;
    hands_.StepUntil([&] { return (popup = hands_.Find("ArtifactMergePopup(Clone)")) != nullptr; }, 2);
    if (!popup) return Fault("character screen", "Button_Merge", "the merge screen did not open", screen);
    hands_.Frames(10);
    CheckLayout("ArtifactMergePopup(Clone)", popup);
    Used("character: merge screen");
    // From low to high, so that copies gained from one grade count towards the next tab.
    for (int grade = 1; grade <= 5; ++grade) {
        GameObject* tab = hands_.Find("Button_Grade" + std::to_string(grade), popup);
        if (!tab || !ScreenHands::Usable(tab)) continue;
        if (!Press(tab, "merge screen", "Button_Grade" + std::to_string(grade))) return false;
        for (int n = 0; n < 30; ++n) {
            // Both the list and its slots are looked up for each merge, because the last one used
            // up copies.
            GameObject* materials = hands_.Find("MaterialInventoryList", popup);
            size_t copies = materials ? hands_.FindAll("ArtifactSlot(Clone)", materials).size() : 0;
            // Three copies of a grade make one of the next; from the second grade up four stay for the skill
            // upgrades (one material of each part).
            if (copies < (grade >= 2 ? 7u : 3u)) break;
            GameObject* autoFill = hands_.Find("Button_Auto", popup);
            if (!Press(autoFill, "merge screen", "Button_Auto")) return false;
            hands_.Frames(5);
            // Fetched after the auto fill and right before the merge, so that the difference
            // belongs to this one press.
            nlohmann::json before = SavedRow(hands_);
            GameObject* merge = hands_.Find("Button_Merge", popup);
            if (!Press(merge, "merge screen", "Button_Merge")) return false;
            hands_.Frames(90);  // the merge's show
            DismissNotices();
            nlohmann::json after = SavedRow(hands_);
            // A press that the game did not count is no fault here; it merely ends this grade.
            // Only a counted merge goes on to the inventory check below.
            if (Number(after, "TotalArtifactMergeCount") == Number(before, "TotalArtifactMergeCount")) {
                // The materials were not enough for the auto choice (the grade's copies are equipped).
                break;
            }
            Used("character: merge");
            // Three copies go in and at most one comes out, so the list must be shorter than
            // before.
            if (IntList(after, "ArtifactInventory").size() >= IntList(before, "ArtifactInventory").size())
                return Fault("merge screen", "Button_Merge", "the merge was counted but no copy was taken",
                             popup);
            // The next round and the final close both use this pointer, so it is refreshed while
            // the screen is known to be shown.
            popup = hands_.Find("ArtifactMergePopup(Clone)");
            if (!popup) return Fault("merge screen", "Button_Merge", "the merge screen closed by itself");
        }
    }
    return Close(popup, "ArtifactMergePopup(Clone)");
}

bool ScreenSpender::CharacterScreen(bool merge) {
    GameObject* screen = Open("Button_Character", "CharacterPopup");
    // A character menu that is not usable yet is no failure; a fault recorded by Open is.
    if (!screen) return error_.empty();
    Used("character: open");
    // Each pass equips one artifact, so eight passes allow two for each of the four parts. The
    // loop normally ends earlier, on the first pass without a change.
    for (int i = 0; i < 8; ++i) {
        bool changed = false;
        if (!EquipBestArtifacts(screen, changed)) return false;
        if (!changed) break;
    }
    // The merge may yield a higher grade than what is worn, so the equipping is repeated after it.
    // Spend calls with merge off first, to leave the copies to the skill upgrades.
    if (merge) {
        if (!Merge(screen)) return false;
        for (int i = 0; i < 8; ++i) {
            bool changed = false;
            if (!EquipBestArtifacts(screen, changed)) return false;
            if (!changed) break;
        }
    }
    // The power shown on the screen is the hub's.
    std::string power = hands_.TextOf("Label_Power", screen);
    if (!Close(screen, "CharacterPopup")) return false;
    std::string hubPower = hands_.TextOf("Label_Power");
    // Compared as text, so both labels must use the same format as well as the same value.
    if (power != hubPower)
        return Fault("character screen", "Button_Close",
                     "the power shown (" + power + ") is not the hub's after closing (" + hubPower + ")");
    return true;
}

// --- the skill screens -----------------------------------------------------------------------------------

bool ScreenSpender::UpgradeSkill(GameObject* popup, bool& upgraded) {
    upgraded = false;
    GameObject* up = hands_.Find("Button_SkillLevelUp", popup);
    // Returning true with upgraded still false means there was nothing to do; false is kept for a
    // recorded fault.
    if (!up || !ScreenHands::Usable(up)) return true;
    if (!Press(up, "skill popup", "Button_SkillLevelUp")) return false;
    GameObject* screen = nullptr;
    hands_.StepUntil([&] { return (screen = hands_.Find("SkillUpgradePopup(Clone)")) != nullptr; }, 2);
    if (!screen) return true;  // the popup says why it cannot upgrade (a message)
    hands_.Frames(10);
    CheckLayout("SkillUpgradePopup(Clone)", screen);
    Used("skills: upgrade screen");
    GameObject* autoFill = hands_.Find("Button_Auto", screen);
    if (autoFill && !Press(autoFill, "skill upgrade", "Button_Auto")) return false;
    hands_.Frames(5);
    GameObject* upgrade = hands_.Find("Button_Upgrade", screen);
    // An upgrade button that stays off after the auto fill is not treated as a fault; the screen
    // is closed and the skill stays as it is.
    if (upgrade && ScreenHands::Usable(upgrade)) {
        nlohmann::json before = SavedRow(hands_);
        if (!Press(upgrade, "skill upgrade", "Button_Upgrade")) return false;
        hands_.Frames(30);
        DismissNotices();
        nlohmann::json after = SavedRow(hands_);
        // SkillScreen comes here only when the row showed its red dot, so an unchanged level
        // contradicts what the list promised.
        if (Column(after, "SkillLevel") == Column(before, "SkillLevel")) {
            return Fault("skill upgrade", "Button_Upgrade",
                         "the row's red dot promised the materials, the upgrade saved no level", screen);
        } else {
            Used("skills: upgrade");
            upgraded = true;
            // The materials are artifacts, so a paid upgrade has to leave a shorter inventory
            // list.
            if (IntList(after, "ArtifactInventory").size() >= IntList(before, "ArtifactInventory").size())
                return Fault("skill upgrade", "Button_Upgrade", "the level rose but no material was taken");
        }
    }
    // The upgrade screen may have closed by itself, so it is looked up before it is closed.
    if (GameObject* still = hands_.Find("SkillUpgradePopup(Clone)"))
        if (!Close(still, "SkillUpgradePopup(Clone)")) return false;
    return true;
}

// Works through the list by index and treats a row in up to three steps: buy, equip, upgrade. A
// step that closes the popup sends the loop back to the same row, where the finished step no
// longer applies and the next one gets its turn.
bool ScreenSpender::SkillScreen() {
    // The hub's skill button (the character screen's skill tab shows nothing yet).
    GameObject* screen = Open("Button_Skill", "SkillInventoryPopup(Clone)");
    if (!screen) return error_.empty();
    Used("skills: open");
    // Each row once: buy what is for sale, upgrade what can be, equip into a free slot.
    // A row is opened again after a purchase or an upgrade closed or changed its popup, a few times at most.
    int again = 0;
    auto openAgain = [&](size_t& row) {
        // Gives up on a row after six repeats and lets the loop move on, so a popup that keeps
        // closing cannot hold the run here.
        if (again >= 6) {
            again = 0;
            return;
        }
        ++again;
        // Cancels the loop's own increment: row 3 becomes 2 and then 3 again. For row 0 the
        // unsigned value wraps to its maximum and the increment brings it back to 0, which is well
        // defined.
        --row;
    };
    size_t lastRow = static_cast<size_t>(-1);
    for (size_t row = 0;; ++row) {
        // A new row starts with a fresh allowance of repeats. The starting value of lastRow is no
        // real row, so the first one counts as new too.
        if (row != lastRow) again = 0;
        lastRow = row;
        GameObject* list = hands_.Find("SkillInventoryList", screen);
        // Collected afresh for each row, as purchases and upgrades may rebuild the list. Its
        // current size also ends the loop.
        std::vector<GameObject*> rows =
            list ? hands_.FindAll("SkillListSlot(Clone)", list) : std::vector<GameObject*>{};
        if (row >= rows.size()) break;
        std::string name = hands_.TextOf("Label_Name", rows[row]);
        // The row's red dot: the four materials of the skill's next level are there.
        bool materials = hands_.Find("Noti", rows[row]) != nullptr;
        // The use slots as the screen shows them before its popup covers it.
        GameObject* useList = hands_.Find("SkillUseList", screen);
        // Serves twice: it decides whether a slot is free, and after equipping the screen must
        // show exactly one more.
        size_t inUse = useList ? hands_.FindAll("SkillSlot(Clone)", useList).size() : 0;
        if (!Press(rows[row], "skill screen", "the row of " + name)) return false;
        GameObject* popup = nullptr;
        hands_.StepUntil([&] { return (popup = hands_.Find("SkillPopup(Clone)")) != nullptr; }, 2);
        if (!popup)
            return Fault("skill screen", "the row of " + name, "the skill popup did not open", screen);
        hands_.Frames(10);
        CheckLayout("SkillPopup(Clone)", popup);
        GameObject* buy = hands_.Find("Button_Purchase", popup);
        if (buy && ScreenHands::Usable(buy)) {
            std::string price = hands_.TextOf("Label_Price", buy);
            // The price is read from the button if it carries one, otherwise from the popup's own
            // label. It has to be read before the press, which may close the popup.
            if (price.empty()) price = hands_.TextOf("Label_GemPrice", popup);
            nlohmann::json before = SavedRow(hands_);
            if (!Press(buy, "skill popup", "Button_Purchase")) return false;
            hands_.Frames(10);
            DismissNotices();
            nlohmann::json after = SavedRow(hands_);
            // An unchanged level is accepted as a refusal as long as the gems are unchanged too.
            // Only one of the two changing is a fault.
            if (Column(after, "SkillLevel") == Column(before, "SkillLevel")) {
                // Not enough gems: the popup says so and stays.
                if (Number(after, "Gem") != Number(before, "Gem"))
                    return Fault("skill popup", "Button_Purchase",
                                 "gems were taken but the skill was not saved");
            } else {
                Used("skills: buy");
                double paid = Number(before, "Gem") - Number(after, "Gem");
                // Compared only when a price was readable. A price of 300 with 1000 gems before
                // must leave 700.
                if (!std::isnan(Shown(price)) && !Near(paid, Shown(price), Slack(price)))
                    return Fault(
                        "skill popup", "Button_Purchase",
                        "the gems taken (" + Num(paid) + ") differ from the price shown (" + price + ")");
            }
            // Buying closes the popup; the row opens it again for the next steps.
            if (!hands_.Find("SkillPopup(Clone)")) {
                openAgain(row);
                continue;
            }
        }
        GameObject* equip = hands_.Find("Button_Using", popup);
        // With both slots taken the button is left alone, so a skill already in use is not
        // replaced.
        if (equip && ScreenHands::Usable(equip) && inUse < 2) {
            nlohmann::json before = SavedRow(hands_);
            if (!Press(equip, "skill popup", "Button_Using")) return false;
            hands_.Frames(10);
            nlohmann::json after = SavedRow(hands_);
            Used("skills: equip");
            // Only the number of entries is compared: one in use before must be two afterwards.
            if (IntList(after, "SkillUse").size() != IntList(before, "SkillUse").size() + 1)
                return Fault("skill popup", "Button_Using", "the equipped skill was not saved", screen);
            // The slots may take a moment to redraw, so they get up to a second, and the list is
            // looked up anew at each try.
            bool shown = hands_.StepUntil(
                [&] {
                    GameObject* l = hands_.Find("SkillUseList", screen);
                    return l && hands_.FindAll("SkillSlot(Clone)", l).size() == inUse + 1;
                },
                1);
            if (!shown)
                return Fault(
                    "skill screen", "Button_Using",
                    "the use slots do not show the equipped skill (" + std::to_string(inUse) + " before)",
                    screen);
            // Equipping closes the popup; the row opens it again for the upgrade.
            if (!hands_.Find("SkillPopup(Clone)")) {
                openAgain(row);
                continue;
            }
        }
        bool upgraded = false;
        // The dot was read before the popup opened over the row. Without it the upgrade button is
        // not tried at all.
        if (materials && !UpgradeSkill(popup, upgraded)) return false;
        popup = hands_.Find("SkillPopup(Clone)");
        if (upgraded && popup) {
            // Shown again with the new level: look at the row once more.
            if (!Close(popup, "SkillPopup(Clone)")) return false;
            // The next level may have its materials ready as well, so the row is looked at again
            // and its dot read anew.
            openAgain(row);
            continue;
        }
        // A step closed the popup without reporting an upgrade, so the row is opened again within
        // the same limit of repeats.
        if (!popup) {
            openAgain(row);
            continue;
        }
        if (GameObject* still = hands_.Find("SkillPopup(Clone)"))
            if (!Close(still, "SkillPopup(Clone)")) return false;
    }
    return Close(screen, "SkillInventoryPopup(Clone)");
}

// --- awakening ---------------------------------------------------------------------------------------------

bool ScreenSpender::Awakening(bool reset) {
    GameObject* screen = Open("Button_Awakening", "AwakeningPopup(Clone)");
    if (!screen) return error_.empty();
    Used("awakening: open");
    // Twenty awakenings at most in one visit. Reaching the limit is not a fault and the reset part
    // still follows.
    for (int i = 0; i < 20; ++i) {
        std::string points = hands_.TextOf("Label_RemainCount", screen);
        std::string price = hands_.TextOf("Label_GoldPrice", screen);
        GameObject* awaken = hands_.Find("Button_Awakening", screen);
        nlohmann::json before = SavedRow(hands_);
        // Written as a negated comparison so that a missing count, which reads as NaN, ends the
        // loop as well. The price allows for rounding: 15.0K may stand for 14950, so 14960 gold is
        // still worth a press.
        if (!(Shown(points) > 0) || !awaken || !ScreenHands::Usable(awaken) ||
            Number(before, "Gold") < Shown(price) - Slack(price))
            break;
        if (!Press(awaken, "awakening", "Button_Awakening")) return false;
        hands_.Frames(120);  // the draw's show
        DismissNotices();
        nlohmann::json after = SavedRow(hands_);
        Used("awakening: awaken");
        double paid = Number(before, "Gold") - Number(after, "Gold");
        // A press that took no gold fails here too, since the tests before it had promised that
        // the points and the gold were enough.
        if (!Near(paid, Shown(price), Slack(price)))
            return Fault("awakening", "Button_Awakening",
                         "the gold taken (" + Num(paid) + ") differs from the price shown (" + price + ")",
                         screen);
        if (Column(after, "AwakeningLevel") == Column(before, "AwakeningLevel"))
            return Fault("awakening", "Button_Awakening", "no awakening level was saved", screen);
        // The next round reads the points and the price from this pointer, so it is refreshed
        // after the draw.
        screen = hands_.Find("AwakeningPopup(Clone)");
        if (!screen) return Fault("awakening", "Button_Awakening", "the awakening screen closed");
    }
    if (reset) {
        GameObject* button = hands_.Find("Button_Reset", screen);
        if (button && ScreenHands::Usable(button)) {
            if (!Press(button, "awakening", "Button_Reset")) return false;
            GameObject* confirm = nullptr;
            hands_.StepUntil([&] { return (confirm = hands_.Find("AwakeningResetPopup(Clone)")) != nullptr; },
                             2);
            if (confirm) {
                hands_.Frames(10);
                CheckLayout("AwakeningResetPopup(Clone)", confirm);
                std::string gemPrice = hands_.TextOf("Label_Price", confirm);
                nlohmann::json before = SavedRow(hands_);
                // Set to zero right before the confirming press, so that it holds only gems paid
                // by notices this reset brings up.
                noticeGems_ = 0;
                GameObject* ok = hands_.Find("Button_Confirm", confirm);
                if (ok && ScreenHands::Usable(ok)) {
                    if (!Press(ok, "awakening reset", "Button_Confirm")) return false;
                    hands_.Frames(20);
                    DismissNotices();
                    nlohmann::json after = SavedRow(hands_);
                    Used("awakening: reset");
                    // Each entry of the saved list has to be back at 0; a single one left over is
                    // a fault.
                    for (int level : IntList(after, "AwakeningLevel"))
                        if (level != 0)
                            return Fault("awakening reset", "Button_Confirm",
                                         "a level stayed after the reset");
                    // Gems from a notice lower the net cost: with a price of 100 and a notice
                    // paying 30, the row may lose only 70.
                    if (!Near(Number(before, "Gem") - Number(after, "Gem"), Shown(gemPrice) - noticeGems_,
                              Slack(gemPrice)))
                        return Fault("awakening reset", "Button_Confirm",
                                     "the gems taken (" + Num(Number(before, "Gem") - Number(after, "Gem")) +
                                         ") differ from the price shown (" + gemPrice + ")");
                    // The refund's size is not shown to compare with, so a rise is enough. The
                    // negation makes an unreadable amount fail too.
                    if (!(Number(after, "Gold") > Number(before, "Gold")))
                        return Fault("awakening reset", "Button_Confirm", "no gold was refunded");
                }
                // Covers both a popup left open by the reset and one whose confirm button was off
                // because the reset cannot be paid.
                if (GameObject* still = hands_.Find("AwakeningResetPopup(Clone)"))
                    if (!Close(still, "AwakeningResetPopup(Clone)")) return false;
            }
        }
    }
    // Looked up again because the reset may have closed the screen; if it is gone there is nothing
    // left to close.
    screen = hands_.Find("AwakeningPopup(Clone)");
    return !screen || Close(screen, "AwakeningPopup(Clone)");
}

// --- achievements, investments, books, shelter -----------------------------------------------------------

bool ScreenSpender::Achievements() {
    GameObject* b = hands_.Find("Button_Achievement");
    // Tested here as well as in Open, so that a menu not usable yet returns without a further
    // step.
    if (!b || !ScreenHands::Usable(b)) return true;
    GameObject* screen = Open("Button_Achievement", "AchievementPopup");
    if (!screen) return error_.empty();
    Used("achievements: open");
    for (int i = 0; i < 40; ++i) {
        // Takes the first reward button found in each round, so claimed rows must drop out or lose
        // theirs for the loop to advance. No button left is the normal end.
        GameObject* claim = hands_.Find("Button_Reward", screen);
        if (!claim) break;
        // The claim may lie outside the visible part of the list, where a press at its centre
        // would be refused as covered.
        if (!hands_.BringIntoView(claim, hands_.Find("ScrollView", screen)))
            return Fault("achievements", "Button_Reward", "the list does not scroll to the claim", screen);
        // The reward label sits beside the button under the same parent, so the search is kept to
        // this row; a search of the whole screen would give the first row's reward.
        GameObject* row = Parent(claim);
        std::string reward = hands_.TextOf("Label_Reward", row);
        nlohmann::json before = SavedRow(hands_);
        noticeGems_ = 0;
        if (!Press(claim, "achievements", "Button_Reward")) return false;
        hands_.Frames(10);
        DismissNotices();
        nlohmann::json after = SavedRow(hands_);
        Used("achievements: claim");
        // Gems from level-up notices are taken out, which leaves the reward alone: a gain of 80
        // with 30 from a notice is a reward of 50.
        double got = Number(after, "Gem") - Number(before, "Gem") - noticeGems_;
        if (!Near(got, Shown(reward), Slack(reward)))
            return Fault("achievements", "Button_Reward",
                         "the gems saved (" + Num(got) + ") differ from the reward shown (" + reward + ")",
                         screen);
    }
    return Close(screen, "AchievementPopup");
}

bool ScreenSpender::Invest(int stage) {
    GameObject* b = hands_.Find("Button_Invest");
    if (!b || !ScreenHands::Usable(b)) return true;
    GameObject* screen = Open("Button_Invest", "InvestPopup");
    if (!screen) return error_.empty();
    Used("investments: open");
    std::vector<GameObject*> slots = hands_.FindAll("InvestSlot(Clone)", screen);
    // Every few stages the player waits for the first investment that is still running, as its slot
    // counts the time down (the hub's clock moves on by that much).
    if (waitFor_ && stage % 4 == 0) {
        // Stays -1 while no slot shows a running countdown, and then there is no waiting.
        int shortest = -1;
        for (GameObject* slot : slots) {
            std::string left = hands_.TextOf("Label_RequiredTime", slot);
            int h = 0, m = 0, sec = 0;
            // Only a full h:m:s text counts: "1:02:03" is 3723 seconds. Slots that show other
            // text, or a time of zero, are skipped.
            if (std::sscanf(left.c_str(), "%d:%d:%d", &h, &m, &sec) == 3) {
                int total = h * 3600 + m * 60 + sec;
                if (total > 0 && (shortest < 0 || total < shortest)) shortest = total;
            }
        }
        if (shortest > 0) {
            // One second more than shown, so that the countdown is over and not just at its end.
            // The 70 frames that follow span at least one of the once-a-second updates.
            waitFor_(shortest + 1);
            hands_.Frames(70);  // the slots count once a second
            Used("investments: waited for the clock");
        }
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        // Fetched again by index, since the last claim may have rebuilt the slots. at() throws if
        // the screen now shows fewer of them.
        GameObject* slot = hands_.FindAll("InvestSlot(Clone)", screen).at(i);
        GameObject* normal = hands_.Find("Button_NormalClaim", slot);
        GameObject* ad = hands_.Find("Button_AdsClaim", slot);
        // One slot a stage takes the ad's double, the others the plain claim.
        // (Not while the ad is still loading: the cover that says so shows over the ad button.)
        bool adReady = ad && ScreenHands::Usable(ad) && !hands_.Find("Button_AdsLoading", slot);
        // The slot for the ad moves on with the stage: with 4 slots, stage 5 picks slot 1 and
        // stage 6 slot 2. The division is reached only inside the loop, so there is at least one
        // slot.
        bool useAd = adReady && static_cast<int>(i) == stage % static_cast<int>(slots.size());
        GameObject* button = useAd ? ad : normal;
        if (!button || !ScreenHands::Usable(button)) continue;
        // Taken from the chosen button, because the two claims show different amounts.
        std::string amount = hands_.TextOf("Label", button);
        nlohmann::json before = SavedRow(hands_);
        if (!Press(button, "investments", useAd ? "Button_AdsClaim" : "Button_NormalClaim")) return false;
        hands_.Frames(10);
        // A refusal is told at once, in a message that goes by itself a moment later.
        const std::string refusal =
            hands_.TextOf("Message", hands_.Find("SplashMessage_Outgame_Large(Clone)"));
        if (useAd) {
            GameObject* offer = hands_.Find("AdsConfirmPopup(Clone)");
            // No offer but a message is a refusal and is accepted; no offer and no message is a
            // fault. The wait for the message to go keeps it from being read as the next slot's
            // refusal.
            if (!offer && !refusal.empty()) {
                Used("investments: claim refused with a message");
                hands_.StepUntil([&] { return hands_.Find("SplashMessage_Outgame_Large(Clone)") == nullptr; },
                                 5);
                continue;
            }
            if (!offer) return Fault("investments", "Button_AdsClaim", "the ad offer did not open", screen);
            CheckLayout("AdsConfirmPopup(Clone)", offer);
            GameObject* watch = hands_.Find("Button_AdsWatch", offer);
            if (!Press(watch, "ad offer", "Button_AdsWatch")) return false;
            // The ad's countdown runs, then it pays.
            for (int wait = 0; wait < 20; ++wait) {
                // Up to twenty rounds of one second and a little more, ended as soon as the
                // claim's time changes in the row. If it does not change at all, the checks below
                // decide what that means.
                hands_.Frames(60);
                if (Column(SavedRow(hands_), "InvestLastTime") != Column(before, "InvestLastTime")) break;
            }
        }
        DismissNotices();
        nlohmann::json after = SavedRow(hands_);
        Used(useAd ? "investments: ad-doubled claim" : "investments: claim");
        // An unsaved claim is excused only if the message was seen right after the press; without
        // one the next check makes it a fault.
        if (Column(after, "InvestLastTime") == Column(before, "InvestLastTime") && !refusal.empty()) {
            // Refused with a message the screen shows (the action points are full): nothing was promised.
            Used("investments: claim refused with a message");
            hands_.StepUntil([&] { return hands_.Find("SplashMessage_Outgame_Large(Clone)") == nullptr; }, 5);
            continue;
        }
        if (Column(after, "InvestLastTime") == Column(before, "InvestLastTime"))
            return Fault("investments", useAd ? "Button_AdsClaim" : "Button_NormalClaim",
                         "the claim's time was not saved", screen);
        // The label does not say which currency it pays, so the amount is looked for in several
        // columns, and one that grew by it is enough.
        double want = Shown(amount), slack = Slack(amount);
        bool paid = false;
        for (const char* c : {"Gold", "Gem", "Stone", "ActionPoint"})
            if (Near(Number(after, c) - Number(before, c), want, slack)) paid = true;
        // An investment may pay in artifacts instead, which shows as a longer inventory list. The
        // sizes are unsigned, so they are converted before subtracting.
        if (Near(static_cast<double>(IntList(after, "ArtifactInventory").size()) -
                     static_cast<double>(IntList(before, "ArtifactInventory").size()),
                 want, slack))
            paid = true;
        if (!paid)
            return Fault("investments", useAd ? "Button_AdsClaim" : "Button_NormalClaim",
                         "nothing saved grew by the amount shown (" + amount + ")", screen);
    }
    return Close(screen, "InvestPopup");
}

bool ScreenSpender::Books() {
    GameObject* entry = Open("Button_Book", "BookEntryPopup");
    if (!entry) return error_.empty();
    Used("books: open");
    std::vector<GameObject*> books = hands_.FindAll("Button_Book", entry);
    static const char* names[] = {"artifact book", "skill book", "tip book"};
    static const char* columns[] = {"ArtifactBookList", "SkillBookList", "TipBookList"};
    // At most three books, because names and columns have three entries, which are matched to the
    // buttons by their order on the screen.
    for (size_t b = 0; b < books.size() && b < 3; ++b) {
        // The entry screen was covered and shown again since the last book, so its buttons are
        // fetched anew.
        GameObject* button = hands_.FindAll("Button_Book", hands_.Find("BookEntryPopup")).at(b);
        std::vector<GameObject*> before = hands_.FindAll("Panel");
        if (!Press(button, "books", std::string("Button_Book (") + names[b] + ")")) return false;
        hands_.Frames(15);
        // The book screen is the newest popup over the entry.
        GameObject* screen = nullptr;
        for (const char* n : {"BookArtifactPopup(Clone)", "BookSkillPopup(Clone)", "BookTipPopup(Clone)"})
            if (GameObject* s = hands_.Find(n)) screen = s;
        if (!screen) return Fault("books", names[b], "the book did not open", hands_.Find("BookEntryPopup"));
        Used(std::string("books: open ") + names[b]);
        CheckLayout(screen->name, screen);
        std::vector<GameObject*> tabs = hands_.FindAll("Button_Tab", screen);
        // A book without tabs still has its one page, hence at least 1; the tab press is then
        // skipped.
        size_t pages = std::max<size_t>(1, tabs.size());
        for (size_t page = 0; page < pages; ++page) {
            if (!tabs.empty()) {
                GameObject* tab = hands_.FindAll("Button_Tab", screen).at(page);
                if (!Press(tab, names[b], "Button_Tab")) return false;
                hands_.Frames(5);
            }
            // A dot on an unbought skill opens its popup rather than registering: it is looked at once.
            std::vector<std::string> looked;
            for (int n = 0; n < 60; ++n) {
                GameObject* dot = nullptr;
                std::string key;
                int at = 0;
                for (GameObject* d : hands_.FindAll("Noti", screen)) {
                    GameObject* holder = Parent(d);
                    ++at;
                    // Dots on the tabs only point to other pages, and a dot whose parent cannot be
                    // pressed leads nowhere, so both are passed over.
                    if (!holder || holder->name == "Button_Tab" || !ScreenHands::Usable(holder)) continue;
                    // The position is part of the key, as in "3:Name", so two entries with the
                    // same name or with none stay distinct. It is counted before the skips above,
                    // so skipped dots take up numbers as well.
                    key = std::to_string(at) + ":" + hands_.TextOf("Label_Name", holder);
                    if (std::find(looked.begin(), looked.end(), key) != looked.end()) continue;
                    dot = holder;
                    break;
                }
                if (!dot) break;
                // The entry's grandparent is the list's content, and one level further up is the
                // view that scrolls. An entry placed differently is taken to need no scrolling.
                GameObject* view = Parent(dot, 2);
                if (view && view->name == "Content") hands_.BringIntoView(dot, Parent(view));
                nlohmann::json rowBefore = SavedRow(hands_);
                if (!Press(dot, names[b], "an entry with a red dot")) return false;
                hands_.Frames(15);
                // An opened skill popup means nothing was registered, so its key is remembered and
                // the dot, which stays, is not chosen again.
                if (GameObject* info = hands_.Find("SkillPopup(Clone)")) {
                    looked.push_back(key);
                    Used(std::string("books: look at an unbought entry in the ") + names[b]);
                    if (!Close(info, "SkillPopup(Clone)")) return false;
                    continue;
                }
                DismissNotices();
                nlohmann::json rowAfter = SavedRow(hands_);
                Used(std::string("books: register in the ") + names[b]);
                // The column belongs to the book by index, so a registration saved in another
                // book's list is noticed too.
                if (Column(rowAfter, columns[b]) == Column(rowBefore, columns[b]))
                    return Fault(names[b], "an entry with a red dot", "the registration was not saved",
                                 screen);
                // The payment is not compared with a shown figure; the gems merely have to rise.
                if (!(Number(rowAfter, "Gem") > Number(rowBefore, "Gem")))
                    return Fault(names[b], "an entry with a red dot", "the registration paid no gems",
                                 screen);
            }
        }
        // The name comes from the object that is about to vanish, which is why Close copies it.
        if (!Close(screen, screen->name)) return false;
    }
    return Close(hands_.Find("BookEntryPopup"), "BookEntryPopup");
}

bool ScreenSpender::Shelter(bool automatic) {
    GameObject* b = hands_.Find("Button_Shelter");
    if (!b || !ScreenHands::Usable(b)) return true;
    GameObject* screen = Open("Button_Shelter", "ShelterPopup");
    if (!screen) return error_.empty();
    Used("shelter: open");
    std::string bet = hands_.TextOf("Label_BetGold", screen);
    nlohmann::json before = SavedRow(hands_);
    // Gold for at least three bets is required: with a bet of 1000, less than 3000 closes the
    // screen again. The done flags then stay unset, so a later stage tries once more.
    if (Number(before, "Gold") < Shown(bet) * 3) return Close(screen, "ShelterPopup");
    if (automatic) {
        GameObject* autoFlip = hands_.Find("Button_AutoFlip", screen);
        if (!Press(autoFlip, "shelter", "Button_AutoFlip")) return false;
        hands_.Frames(30);
        GameObject* flip = hands_.Find("Button_Flip", screen);
        if (!Press(flip, "shelter", "Button_Flip")) return false;
        // At one flip a second these 240 frames leave room for more than the two flips asked for
        // below.
        hands_.Frames(60 * 4);  // a few flips, one second apart
        GameObject* cancel = hands_.Find("Button_CancelAutoFlip", screen);
        // The cancel button may already be gone if the mode ended by itself, which is accepted.
        // The three seconds after it let a flip still running be finished and saved.
        if (cancel && !Press(cancel, "shelter", "Button_CancelAutoFlip")) return false;
        hands_.Frames(60 * 3);
        nlohmann::json after = SavedRow(hands_);
        int flips = static_cast<int>(Number(after, "TotalSpinCount") - Number(before, "TotalSpinCount"));
        Used("shelter: auto mode");
        // Set before the result is judged, so the mode counts as tried even when the check below
        // fails.
        autoFlipped_ = true;
        if (flips < 2)
            return Fault("shelter", "Button_AutoFlip",
                         "the automatic mode flipped " + std::to_string(flips) + " times", screen);
    } else {
        GameObject* flip = hands_.Find("Button_Flip", screen);
        if (!Press(flip, "shelter", "Button_Flip")) return false;
        hands_.Frames(60 * 3);
        nlohmann::json after = SavedRow(hands_);
        Used("shelter: flip");
        flipped_ = true;
        // A single press must raise the counter by exactly one; neither a lost nor a doubled flip
        // passes.
        if (Number(after, "TotalSpinCount") != Number(before, "TotalSpinCount") + 1)
            return Fault("shelter", "Button_Flip", "the flip was not counted", screen);
        std::string won = hands_.TextOf("Label_ResultGold", screen);
        // No readable win counts as zero, so a lost flip has to cost exactly the bet.
        double win = std::isnan(Shown(won)) ? 0 : Shown(won);
        double change = Number(after, "Gold") - Number(before, "Gold");
        // A bet of 1000 and a win of 2500 must raise the gold by 1500. Both figures may be rounded
        // on the screen, so their slacks are added.
        if (!Near(change, win - Shown(bet), Slack(won) + Slack(bet)))
            return Fault("shelter", "Button_Flip",
                         "the gold saved changed by " + Num(change) + ", the screen showed a bet of " + bet +
                             " and a win of " + won,
                         screen);
    }
    return Close(screen, "ShelterPopup");
}

// --- the shop ----------------------------------------------------------------------------------------------

bool ScreenSpender::Shop(int product_, double reserve) {
    // Everything but gold is an artifact chest; this choice also decides below whether artifacts
    // or gold have to arrive.
    bool chest = product_ != kGold;
    GameObject* screen = Open("Button_Shop", "ShopPopup");
    if (!screen) return error_.empty();
    Used("shop: open");
    GameObject* normal = hands_.Find("Button_Normal", screen);
    if (normal && !Press(normal, "shop", "Button_Normal")) return false;
    hands_.Frames(5);
    // The cheapest gold pack, the single artifact chest or the pack of ten.
    std::vector<GameObject*> slots =
        hands_.FindAll(chest ? "ArtifactChestSlot(Clone)" : "GoldSlot(Clone)", screen);
    // The single chest is the first slot and the pack of ten the second, so this depends on the
    // order the shop shows them in. The range is checked before the access.
    size_t which = product_ == kChestTen ? 1 : 0;
    GameObject* slot = which < slots.size() ? slots[which] : nullptr;
    GameObject* buy = slot ? hands_.Find("Button_Purchase", slot) : nullptr;
    if (!buy) return Fault("shop", chest ? "the artifact chest" : "a gold pack", "not shown", screen);
    std::string price = hands_.TextOf("Label_Price", buy);
    std::string product = hands_.TextOf("Label_Name", slot);
    nlohmann::json before = SavedRow(hands_);
    // The reserve must remain after paying: at a price of 900 and a reserve of 300, fewer than
    // 1200 gems close the shop again without a fault and without setting a bought flag.
    if (Number(before, "Gem") < Shown(price) + reserve) return Close(screen, "ShopPopup");
    if (!Press(buy, "shop", "Button_Purchase of " + product)) return false;
    GameObject* confirm = nullptr;
    hands_.StepUntil([&] { return (confirm = hands_.Find("PurchaseConfirmPopup(Clone)")) != nullptr; }, 2);
    if (!confirm) return Fault("shop", "Button_Purchase", "no purchase confirmation", screen);
    hands_.Frames(10);
    CheckLayout("PurchaseConfirmPopup(Clone)", confirm);
    if (!Press(hands_.Find("Button_Purchase", confirm), "purchase confirmation", "Button_Purchase"))
        return false;
    hands_.Frames(120);  // the chest's opening
    DismissNotices();
    // What the purchase shows must be confirmed before the shop can be closed. The notices
    // dismissed above may have dealt with the second of these already, so a missing one is fine.
    for (const char* shown : {"ArtifactChestInfo(Clone)", "RewardFrame(Clone)"})
        if (GameObject* info = hands_.Find(shown)) {
            GameObject* ok = hands_.Find("Button_Confirm", info);
            if (!ok) ok = hands_.Find("Button_Close", info);
            if (ok && !Press(ok, shown, "its confirm button")) return false;
            hands_.Frames(10);
        }
    nlohmann::json after = SavedRow(hands_);
    double paid = Number(before, "Gem") - Number(after, "Gem");
    Used(product_ == kGold    ? "shop: gold buy"
         : product_ == kChest ? "shop: artifact chest"
                              : "shop: ten artifact chests");
    // Set once the purchase has gone through its popups, so Spend does not repeat it at the next
    // stage. The pack of ten has no such flag and is bought again whenever the gems allow.
    if (product_ == kGold) boughtGold_ = true;
    if (product_ == kChest) boughtChest_ = true;
    if (!Near(paid, Shown(price), Slack(price)))
        return Fault("shop", "Button_Purchase of " + product,
                     "the gems taken (" + Num(paid) + ") differ from the price shown (" + price + ")");
    if (chest) {
        // The pack must add exactly ten entries to the inventory list and the single chest exactly
        // one.
        size_t count = product_ == kChestTen ? 10 : 1;
        if (IntList(after, "ArtifactInventory").size() != IntList(before, "ArtifactInventory").size() + count)
            return Fault("shop", "Button_Purchase of " + product, "the chest's artifacts were not saved");
    } else {
        // The gold pack's name is its amount, so the label of the product is also the figure to
        // check against.
        double got = Number(after, "Gold") - Number(before, "Gold");
        if (!Near(got, Shown(product), Slack(product)))
            return Fault("shop", "Button_Purchase of " + product,
                         "the gold saved (" + Num(got) + ") differs from the pack shown (" + product + ")");
    }
    if (GameObject* still = hands_.Find("PurchaseConfirmPopup(Clone)"))
        if (!Close(still, "PurchaseConfirmPopup(Clone)")) return false;
    // Looked up again because the purchase ran many frames since the shop was opened.
    return Close(hands_.Find("ShopPopup"), "ShopPopup");
}

// --- nickname, ranking, settings -------------------------------------------------------------------------

bool ScreenSpender::Nickname() {
    GameObject* settings = Open("Button_Settings", "SettingsPopup(Clone)");
    if (!settings) return error_.empty();
    GameObject* open = hands_.Find("Button_NickName", settings);
    if (!Press(open, "settings", "Button_NickName")) return false;
    GameObject* popup = nullptr;
    hands_.StepUntil([&] { return (popup = hands_.Find("NickNamePopup(Clone)")) != nullptr; }, 2);
    if (!popup) return Fault("settings", "Button_NickName", "the nickname popup did not open", settings);
    hands_.Frames(10);
    CheckLayout("NickNamePopup(Clone)", popup);
    // The field must be pressed first, since typed text goes to the field that has the focus.
    if (!Press(hands_.Find("NameInput", popup), "nickname", "NameInput")) return false;
    const std::string name = "Pilot7";
    hands_.Type(name);
    std::string typed = hands_.TextOf("Label_Text", popup);
    // Searched for within the label and not compared for equality, so further characters in the
    // field do no harm.
    if (typed.find(name) == std::string::npos)
        return Fault("nickname", "NameInput", "typed " + name + ", the field shows \"" + typed + "\"", popup);
    if (!Press(hands_.Find("Button_Confirm", popup), "nickname", "Button_Confirm")) return false;
    hands_.StepUntil([&] { return hands_.Find("NickNamePopup(Clone)") == nullptr; }, 3);
    hands_.Frames(10);
    nlohmann::json row = SavedRow(hands_);
    Used("nickname: set");
    // Saved text has to be exactly the typed name. Ranking looks for the same name later, so the
    // two must be changed together.
    if (Column(row, "NickName") != name)
        return Fault("nickname", "Button_Confirm", "the row holds \"" + Column(row, "NickName") + "\"");
    settings = hands_.Find("SettingsPopup(Clone)");
    if (settings && hands_.TextOf("Label_Nickname", settings) != name)
        return Fault("settings", "Button_Confirm", "the settings do not show the new nickname", settings);
    // The settings screen may have closed along with the popup, which counts as done.
    return !settings || Close(settings, "SettingsPopup(Clone)");
}

bool ScreenSpender::RankingAsksForName() {
    // Does not use Open, because that would wait for the ranking screen and report a fault when it
    // stays away, and staying away is what is expected here.
    GameObject* button = hands_.Find("Button_Ranking");
    if (!Press(button, "hub", "Button_Ranking")) return false;
    GameObject* popup = nullptr;
    hands_.StepUntil([&] { return (popup = hands_.Find("NickNamePopup(Clone)")) != nullptr; }, 2);
    // Both conditions matter: the nickname popup has to appear, and the ranking must not have
    // opened along with it.
    if (!popup || hands_.Find("RankingPopup(Clone)"))
        return Fault("hub", "Button_Ranking", "a player without a nickname was not asked for one first");
    hands_.Frames(10);
    CheckLayout("NickNamePopup(Clone)", popup);
    Used("ranking: asks for a nickname first");
    return Close(popup, "NickNamePopup(Clone)");
}

bool ScreenSpender::Ranking() {
    GameObject* screen = Open("Button_Ranking", "RankingPopup(Clone)");
    if (!screen) {
        // Elsewhere a screen that does not open without an error means a menu still closed; here
        // the player has a name, so it is a fault of its own.
        if (!error_.empty()) return false;
        return Fault("ranking", "Button_Ranking", "the ranking did not open for a named player");
    }
    hands_.Frames(30);
    Used("ranking: open");
    bool me = false;
    // First the labels meant for names, compared exactly. Only if none matches does the broader
    // search through the described screen follow.
    for (GameObject* l : hands_.FindAll("Label_NickName", screen))
        if (ScreenHands::Text(l) == "Pilot7") me = true;
    if (!me) {
        // The ranking names the players it lists; the player is among them once named.
        std::string all = hands_.Describe(screen, 200);
        if (all.find("Pilot7") == std::string::npos)
            return Fault("ranking", "Button_Ranking", "the player's name is not listed", screen);
    }
    return Close(screen, "RankingPopup(Clone)");
}

bool ScreenSpender::Settings(bool language, bool sound) {
    GameObject* screen = Open("Button_Settings", "SettingsPopup(Clone)");
    if (!screen) return error_.empty();
    Used("settings: open");
    // Each switch's press changes what its button says and what the device store keeps.
    auto flip = [&](const char* rowName, const char* what, const char* key) {
        // The buttons share the name "Button", so the search is limited to the switch's own row.
        GameObject* row = hands_.Find(rowName, hands_.Find("SettingsPopup(Clone)"));
        GameObject* button = row ? hands_.Find("Button", row) : nullptr;
        std::string before = hands_.TextOf("Label", button);
        // Asks for a string first and falls back to the integer under the same key, then to -1, so
        // one comparison covers both ways a setting may be kept.
        std::string keptBefore =
            engine::DeviceStore::GetString(key, std::to_string(engine::DeviceStore::GetInt(key, -1)));
        if (!Press(button, "settings", std::string(rowName) + "/Button")) return false;
        hands_.Frames(10);
        DismissNotices();
        // Found again after the press, because switching the language may rebuild the screen.
        row = hands_.Find(rowName, hands_.Find("SettingsPopup(Clone)"));
        button = row ? hands_.Find("Button", row) : nullptr;
        std::string after = hands_.TextOf("Label", button);
        std::string keptAfter =
            engine::DeviceStore::GetString(key, std::to_string(engine::DeviceStore::GetInt(key, -1)));
        Used(std::string("settings: ") + what);
        // Two separate checks: the label must change, and so must the stored value. A switch that
        // only redraws itself would pass the first and fail the second.
        if (after == before)
            return Fault("settings", std::string(rowName) + "/Button",
                         "the press left it showing \"" + after + "\"", hands_.Find("SettingsPopup(Clone)"));
        if (keptAfter == keptBefore)
            return Fault(
                "settings", std::string(rowName) + "/Button",
                "the button now says \"" + after + "\" but the device keeps " + key + " = " + keptAfter,
                hands_.Find("SettingsPopup(Clone)"));
        return true;
    };
    // Music and effects are flipped once per call, so Spend needs two calls, at stages 3 and 4, to
    // bring them back to where they were.
    if (sound && (!flip("Row_BGM", "music switched", "BGM") || !flip("Row_FX", "effects switched", "FX")))
        return false;
    if (language) {
        std::string title = hands_.TextOf("Label_Title", screen);
        if (!flip("Row_Language", "language switched", "Language")) return false;
        hands_.Frames(10);
        DismissNotices();
        screen = hands_.Find("SettingsPopup(Clone)");
        // The title stands for the whole screen: if it reads the same after the switch, the new
        // language did not reach the texts already shown.
        if (screen && hands_.TextOf("Label_Title", screen) == title)
            return Fault("settings", "Row_Language/Button", "the title stayed \"" + title + "\"", screen);
    }
    screen = hands_.Find("SettingsPopup(Clone)");
    return !screen || Close(screen, "SettingsPopup(Clone)");
}

// --- character levels --------------------------------------------------------------------------------------

bool ScreenSpender::LevelUp() {
    // Up to 400 levels in one call. The usual end is a price above the saved gold or a button that
    // is off, and both return true.
    for (int i = 0; i < 400; ++i) {
        GameObject* button = hands_.Find("Button_LevelUp");
        if (!button || !ScreenHands::Usable(button)) return true;
        // Price and level are read before the press, as the labels move on to the next level right
        // after it.
        std::string price = hands_.TextOf("Label_LevelUpGoldPrice");
        std::string level = hands_.TextOf("Label_Level");
        nlohmann::json before = SavedRow(hands_);
        if (Number(before, "Gold") < Shown(price) - Slack(price)) return true;
        if (!Press(button, "hub", "Button_LevelUp")) return false;
        hands_.Frames(2);
        // A new level may bring up a notice or a tutorial step, which would cover the button in
        // the next round.
        CloseLeftOpen();
        nlohmann::json after = SavedRow(hands_);
        Used("hub: character level-up");
        double paid = Number(before, "Gold") - Number(after, "Gold");
        // Exactly one level per press, so a press counted twice is a fault as well.
        if (Number(after, "CharacterLevel") != Number(before, "CharacterLevel") + 1)
            return Fault("hub", "Button_LevelUp", "the level was not saved one higher (price " + price + ")");
        if (!Near(paid, Shown(price), Slack(price)))
            return Fault("hub", "Button_LevelUp",
                         "the gold taken (" + Num(paid) + ") differs from the price shown (" + price + ")");
        std::string shown = hands_.TextOf("Label_Level");
        // The label must already show the saved level once the popups are gone. It is an exact
        // comparison, so an unreadable label fails too.
        if (Shown(shown) != Number(after, "CharacterLevel"))
            return Fault("hub", "Button_LevelUp",
                         "the level shown (" + shown + ") is not the level saved (" +
                             Column(after, "CharacterLevel") + "), before " + level);
    }
    return true;
}

bool ScreenSpender::HubAgrees(const std::string& after) {
    GameObject* top = hands_.Find("Top");
    // The argument only names the step just finished for the report; it takes no part in the
    // comparison.
    if (!top) return true;  // a full-screen popup shows its own bar
    nlohmann::json row = SavedRow(hands_);
    std::string gold = hands_.TextOf("Label_GoldAmount", top), gems = hands_.TextOf("Label_GemAmount", top);
    std::string level = hands_.TextOf("Labal_UserLevel", top), exp = hands_.TextOf("Label_UserLevelExp", top);
    std::string what;
    // The chain stops at the first difference, so the report names one figure even when several
    // are off.
    if (!Near(Shown(gold), Number(row, "Gold"), Slack(gold)))
        what = "the gold shown (" + gold + ")";
    else if (!Near(Shown(gems), Number(row, "Gem"), Slack(gems)))
        what = "the gems shown (" + gems + ")";
    else if (Shown(level) != Number(row, "UserLevel"))
        what = "the user level shown (" + level + ")";
    int have = -1, need = -1;
    // Checked only when the other figures agree and the text has the form "30/100", which gives 30
    // and 100. Text of another form is skipped.
    if (what.empty() && std::sscanf(exp.c_str(), "%d/%d", &have, &need) == 2) {
        // Besides matching the row, the experience must lie below what the level needs: 100/100
        // would mean a level-up that has not happened.
        if (have != Number(row, "UserExp"))
            what = "the experience shown (" + exp + ")";
        else if (need > 0 && have >= need)
            what = "a full experience bar (" + exp + ") without the level-up";
    }
    if (what.empty()) return true;
    return Fault("hub", after,
                 what + " differs from the saved row (Gold " + Column(row, "Gold") + ", Gem " +
                     Column(row, "Gem") + ", UserLevel " + Column(row, "UserLevel") + ", UserExp " +
                     Column(row, "UserExp") + ")");
}

bool ScreenSpender::LookAround() {
    // The screens a run opens once, opened again so that the layout check sees them in the other language.
    if (GameObject* shelter = Open("Button_Shelter", "ShelterPopup")) {
        Used("shelter: looked at");
        if (!Close(shelter, "ShelterPopup")) return false;
    } else if (!error_.empty()) {
        // Open gave no screen: with an error recorded this is a failure, with none the menu is
        // merely closed and the tour goes on.
        return false;
    }
    // The awakening reset's confirmation and a purchase's, each closed unconfirmed.
    struct Look {
        // A way to a confirmation: the hub button, the screen it opens, the button pressed there,
        // and the popup that must be closed without confirming.
        const char* hub;
        const char* screen;
        const char* button;
        const char* confirmation;
    } looks[] = {{"Button_Awakening", "AwakeningPopup(Clone)", "Button_Reset", "AwakeningResetPopup(Clone)"},
                 {"Button_Shop", "ShopPopup", "Button_Purchase", "PurchaseConfirmPopup(Clone)"}};
    for (const Look& look : looks) {
        GameObject* screen = Open(look.hub, look.screen);
        if (!screen) {
            if (!error_.empty()) return false;
            continue;
        }
        GameObject* button = hands_.Find(look.button, screen);
        // Reachable is asked first because a refused Press would record a fault, while on this
        // tour a button that is off or covered is simply passed over.
        if (button && hands_.Reachable(button) && Press(button, look.screen, look.button)) {
            GameObject* confirm = nullptr;
            hands_.StepUntil([&] { return (confirm = hands_.Find(look.confirmation)) != nullptr; }, 2);
            if (confirm) {
                hands_.Frames(10);
                CheckLayout(look.confirmation, confirm);
                Used(std::string("looked at ") + look.confirmation);
                if (!Close(confirm, look.confirmation)) return false;
            }
        }
        // Looked up again, since it may have closed together with its confirmation.
        screen = hands_.Find(look.screen);
        if (screen && !Close(screen, look.screen)) return false;
    }
    GameObject* settings = Open("Button_Settings", "SettingsPopup(Clone)");
    if (!settings) return error_.empty();
    // The nickname is chosen once: its button is off after that.
    GameObject* nickname = hands_.Find("Button_NickName", settings);
    // Also true for a missing button, so that case ends here before the press below.
    if (!ScreenHands::Usable(nickname)) {
        Used("nickname: button off once chosen");
        return Close(settings, "SettingsPopup(Clone)");
    }
    if (!Press(nickname, "settings", "Button_NickName")) return false;
    GameObject* popup = nullptr;
    hands_.StepUntil([&] { return (popup = hands_.Find("NickNamePopup(Clone)")) != nullptr; }, 2);
    if (!popup) return Fault("settings", "Button_NickName", "the nickname popup did not open", settings);
    hands_.Frames(10);
    CheckLayout("NickNamePopup(Clone)", popup);
    Used("nickname: looked at");
    if (!Close(popup, "NickNamePopup(Clone)")) return false;
    settings = hands_.Find("SettingsPopup(Clone)");
    return !settings || Close(settings, "SettingsPopup(Clone)");
}

// Clears the hub without spending: it dismisses the notices and closes the screens that are open.
bool ScreenSpender::Settle(std::string& error) {
    error_.clear();
    // Must be reset before the clean-up, because DismissNotices does nothing while it is set.
    stageTutorial_ = false;
    CloseLeftOpen();
    error = error_;
    return error_.empty();
}

// Runs one round for the given stage. The steps are joined so that the first failure skips the
// rest, which keeps its report from being overwritten. Purchases that were not affordable are no
// failures and are tried again at a later stage.
bool ScreenSpender::Spend(int stage, std::string& error) {
    error_.clear();
    stageTutorial_ = false;
    CloseLeftOpen();
    // The tutorial holds the stage popup open, so the round ends as a success without spending;
    // closing popups now would undo the way into the stage.
    if (stageTutorial_) {
        Used("tutorial: led into the stage popup");
        error = error_;
        return true;
    }
    for (const char* part : {"Main", "Top", "Bottom"})
        CheckLayout(std::string("hub ") + part, hands_.Find(part));
    // As the old habits had it: equip, raise skills with the spare artifacts, then merge what is left.
    bool ok = HubAgrees("the return from the stage") && ClaimQuests() && HubAgrees("the quest claims") &&
              Achievements() && HubAgrees("the achievements") && Invest(stage) &&
              HubAgrees("the investments") && Books() && HubAgrees("the books") && CharacterScreen(false) &&
              SkillScreen() && HubAgrees("the skills") && CharacterScreen(true) && Awakening(stage == 28) &&
              HubAgrees("the awakening");
    // The shop once for gold and once for a chest, the shelter once by hand and once automatic.
    if (ok && !boughtGold_) ok = Shop(kGold, 0);
    // Asks for the gold pack to have been bought first, so gems go to that before a chest. Both
    // may happen in the same round if the gems suffice.
    if (ok && !boughtChest_ && boughtGold_) ok = Shop(kChest, 0);
    // From stage 10 on, spare gems (beyond what the next skills may cost) go into ten artifact chests, the
    // materials of merges and skill upgrades.
    if (ok && stage >= 10) ok = Shop(kChestTen, 300);
    // Once in the run: the nickname and the ranking, the sound switches off and on, English for a few stages.
    // The ranking asks a player without a nickname for one first (stage 3, in Korean); the nickname is
    // set and the ranking seen in English (stage 7) and in Korean (stage 10).
    if (ok && stage == 3) ok = RankingAsksForName() && Settings(false, true);
    // Comes before the ranking by design: Ranking looks for the name that Nickname sets.
    if (ok && stage == 7) ok = Nickname() && Ranking();
    if (ok && stage == 10) ok = Ranking();
    if (ok && stage == 4) ok = Settings(false, true);
    // English for stages 6-8, and again for 24-26 once the shelter is open too.
    if (ok && (stage == 6 || stage == 9 || stage == 24 || stage == 27)) ok = Settings(true, false);
    // The flag doubles as the argument: false on the first visit asks for a flip by hand, true
    // afterwards for the automatic mode. Once both flags are set the shelter is not visited here
    // again.
    if (ok && (!flipped_ || !autoFlipped_)) ok = Shelter(flipped_);
    if (ok && stage == 25) ok = LookAround();
    // Quests are claimed before the levels and again after them, since the purchases and the
    // level-ups can each finish a quest.
    if (ok)
        ok = HubAgrees("the shop, the shelter and the settings") && ClaimQuests() && LevelUp() &&
             ClaimQuests() && HubAgrees("the character levels");
    std::string open;
    // The next step is a stage started from the hub, so a screen still lying over it is reported
    // here by name.
    if (ok && !NothingOpen(open)) ok = Fault(open, "-", "left open before the stage");
    error = error_;
    return ok;
}
