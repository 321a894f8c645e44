/*
 * Each frame compares the player record and the backend with what has already been shown, and
 * turns a difference into a splash message or a banner. Create builds the canvas, the hidden
 * banner and the message template that Update relies on. A refusal travels from the record's field
 * names through PartTerm and InPlayersWords into the message text. The banner's text is worked out
 * afresh on every frame, and the banner object is active only while that text is not empty. The
 * refusal count and the lasting-fault flag are remembered, so one event is not announced again on
 * the next frame.
 */
#include "common/SaveRefusedNotice.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "common/MessageTemplates.h"
#include "common/SplashMessage_Outgame_Info.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "platform/Platform.h"

using namespace engine;

namespace {
// Over every screen's own canvas and popups, under the platform's overlay (the ad video).
constexpr int kNoticeOrder = 20000;

// The part of the player's progress each saved field belongs to, as a term.
const char* PartTerm(const std::string& field) {
    // Built on the first call and reused afterwards. Several fields share a term on purpose:
    // InPlayersWords removes repeats by term, so a save of userLevel and userExp names the level
    // once.
    static const std::unordered_map<std::string, const char*> parts = {
        {"gold", "word_progress_gold"},
        {"gem", "word_progress_gem"},
        {"stone", "word_progress_stone"},
        {"actionPoint", "word_progress_actionpoint"},
        {"actionPointLastTime", "word_progress_actionpoint"},
        {"userLevel", "word_progress_level"},
        {"userExp", "word_progress_level"},
        {"characterLevel", "word_progress_level"},
        {"maxStage", "word_progress_stage"},
        {"missionClear", "word_progress_stage"},
        {"stageArtifactGet", "word_progress_stage"},
        {"questStep", "word_progress_quest"},
        {"artifact_Inventory", "word_progress_artifact"},
        {"artifact_Use", "word_progress_artifact"},
        {"skill_Level", "word_progress_skill"},
        {"skill_Use", "word_progress_skill"},
        {"awakening_Level", "word_progress_awakening"},
        {"artifactBookLevel", "word_progress_book"},
        {"artifactBookExp", "word_progress_book"},
        {"skillBookLevel", "word_progress_book"},
        {"skillBookExp", "word_progress_book"},
        {"tipBookLevel", "word_progress_book"},
        {"tipBookExp", "word_progress_book"},
        {"artifact_BookList", "word_progress_book"},
        {"skill_BookList", "word_progress_book"},
        {"tip_BookList", "word_progress_book"},
        {"achievementRewardStep", "word_progress_achievement"},
        {"investLastTime", "word_progress_invest"},
        {"tutorialStatus", "word_progress_tutorial"},
        {"nickName", "word_progress_nickname"},
    };
    // An exact name is tried before the prefix rule. The search with position 0 can match only at
    // the start of the name, so "totalGemSpent" becomes a play record while a name with "total"
    // further along does not.
    if (auto it = parts.find(field); it != parts.end()) return it->second;
    // The lifetime counters (totalKillCount, totalGemSpent, ...) are the player's play records.
    if (field.rfind("total", 0) == 0) return "word_progress_record";
    // A field that is missing from the table still gets a general term, so the raw field name does
    // not reach the player.
    return "word_progress_other";
}
}  // namespace

// For example, "userLevel userExp gem saveCount" becomes the level term and the gem term: userExp
// repeats the level and saveCount is dropped. The linear search keeps the order of first
// appearance.
std::string SaveRefusedNotice::InPlayersWords(const std::string& fieldNames) {
    std::vector<std::string> terms;
    std::istringstream in(fieldNames);
    for (std::string field; in >> field;) {
        if (field == "saveCount") continue;
        const std::string term = PartTerm(field);
        if (std::find(terms.begin(), terms.end(), term) == terms.end()) terms.push_back(term);
    }
    // An empty input, or one that holds only saveCount, leaves no term, so the general one keeps
    // the message from having a blank list.
    if (terms.empty()) terms.push_back("word_progress_other");
    LocManager* loc = LocManager::Instance();
    std::string out;
    for (const std::string& term : terms) {
        if (!out.empty()) out += ", ";
        // Without a LocManager the term keys themselves are joined.
        out += loc ? loc->Translate(term) : term;
    }
    return out;
}

SaveRefusedNotice* SaveRefusedNotice::Create() {
    Canvas* c = UiFactory::CreateCanvas("SaveRefusedNotice", kNoticeOrder);
    // The component, the banner and the messages created later all hang on this canvas object, so
    // keeping it across scene loads keeps them too.
    DontDestroyOnLoad(c->gameObject());
    auto* notice = c->gameObject()->AddComponent<SaveRefusedNotice>();
    notice->canvas = c;
    notice->SplashMessage_Outgame_Info = MessageTemplates::SplashMessage_Outgame_Info();
    // The banner across the top of the screen, under the safe area, clear of the hub's currency bar.
    Image* banner = UiFactory::CreatePanel(&c->transform(), "Banner", {680, 200}, Palette::danger);
    // The banner and its label let presses through to the screen beneath them.
    banner->raycastTarget = false;
    banner->GetComponent<RectTransform>()->SetAnchoredPosition({0, -420});
    Label* text = UiFactory::CreateLabel(&banner->transform(), "Label_Banner", "", Theme::kTextSmall,
                                         Palette::text, Alignment::MiddleCenter, {640, 180});
    text->raycastTarget = false;
    banner->gameObject()->SetActive(false);
    notice->Banner = banner->gameObject();
    notice->Label_Banner = text;
    return notice;
}

void SaveRefusedNotice::Update() {
    ShowRefusal();
    ShowBanner();
}

void SaveRefusedNotice::ShowBanner() {
    GameObject* banner = Banner.Get();
    Label* text = Label_Banner.Get();
    if (!banner || !text || !platform::Platform::HasCurrent()) return;
    platform::BackendClient& backend = platform::Platform::Current().backend();
    const std::optional<platform::BackendResult>& failure = backend.headFailure();
    LocManager* loc = LocManager::Instance();
    std::string shown;
    // Saves at risk take precedence over a lasting fault. The one-time flag is left alone in this
    // branch, so a fault that is present at the same time can still be announced once the risk has
    // passed.
    if (backend.SavesAtRisk()) {
        shown = Format(loc->Translate("warning_progressnotsaved"), failure->GetMessage());
    } else {
        // A lasting fault once the player is past the start (the loading screen names it itself).
        UserData* user = UserData::Instance();
        const bool playing = user && !user->serverRowInDate().empty();
        if (playing && failure && failure->IsLasting() && !lastingShown_) {
            // The flag is not cleared again, so a notice object announces a lasting fault once.
            // The end is measured in unscaled time, so a paused game does not hold the banner:
            // shown at 100 s with the default of 8, it ends at 108 s.
            lastingShown_ = true;
            lastingUntil_ = Time::unscaledTime() + lastingFaultSeconds;
            Label_Banner->SetText(Format(loc->Translate("warning_serverfault"), failure->GetMessage()));
        }
        if (Time::unscaledTime() < lastingUntil_) shown = Label_Banner->text;
    }
    // The label and the active state are written only when they differ from what is wanted, since
    // this runs on every frame. With an empty text the label keeps its old words and only the
    // object is hidden.
    if (!shown.empty() && text->text != shown) text->SetText(shown);
    if (banner->activeSelf() != !shown.empty()) banner->SetActive(!shown.empty());
}

void SaveRefusedNotice::ShowRefusal() {
    UserData* user = UserData::Instance();
    Canvas* c = canvas.Get();
    // The counts are compared for difference, so several refusals between two frames give one
    // message, with the latest field list. As shownCount_ starts at 0, refusals counted before
    // this object existed are reported as well.
    if (!user || !c || user->refusedSaveCount == shownCount_) return;
    // Recorded before the message is made, so a failed instantiation is not repeated on every
    // frame.
    shownCount_ = user->refusedSaveCount;
    GameObject* message = Instantiate(SplashMessage_Outgame_Info, &c->transform());
    // The leading :: is needed because the template member of the same name hides the class inside
    // this scope.
    auto* m = message ? message->GetComponent<::SplashMessage_Outgame_Info>() : nullptr;
    if (!m) return;
    // A long list shrinks to its box rather than run out of the message.
    for (Label* l : {m->Header.Get(), m->Message.Get()})
        if (l) l->overflow = Label::Overflow::Shrink;
    if (Label* h = m->Header.Get()) LocalizedText::Bind(h, "warning_savefailed");
    if (Label* t = m->Message.Get()) {
        // The closure holds its own copy of the list, so a later refusal that overwrites
        // lastRefusedSave cannot change what this message names when its text is formatted again.
        const std::string fields = user->lastRefusedSave;
        LocalizedText::Bind(t, "warning_savefailed_detail", [fields](const std::string& text) {
            return Format(text, InPlayersWords(fields));
        });
    }
}
