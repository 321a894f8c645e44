#include "common/SaveRefusedNotice.h"

#include "common/MessageTemplates.h"
#include "common/SplashMessage_Outgame_Info.h"
#include "core/LocManager.h"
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
}  // namespace

SaveRefusedNotice* SaveRefusedNotice::Create() {
    Canvas* c = UiFactory::CreateCanvas("SaveRefusedNotice", kNoticeOrder);
    DontDestroyOnLoad(c->gameObject());
    auto* notice = c->gameObject()->AddComponent<SaveRefusedNotice>();
    notice->canvas = c;
    notice->SplashMessage_Outgame_Info = MessageTemplates::SplashMessage_Outgame_Info();
    // The banner across the top of the screen, under the safe area, clear of the hub's currency bar.
    Image* banner = UiFactory::CreatePanel(&c->transform(), "Banner", {680, 200}, Palette::danger);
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
    if (backend.SavesAtRisk()) {
        shown = Format(loc->Translate("warning_progressnotsaved"), failure->GetMessage());
    } else {
        // A lasting fault once the player is past the start (the loading screen names it itself).
        UserData* user = UserData::Instance();
        const bool playing = user && !user->serverRowInDate().empty();
        if (playing && failure && failure->IsLasting() && !lastingShown_) {
            lastingShown_ = true;
            lastingUntil_ = Time::unscaledTime() + lastingFaultSeconds;
            Label_Banner->SetText(Format(loc->Translate("warning_serverfault"), failure->GetMessage()));
        }
        if (Time::unscaledTime() < lastingUntil_) shown = Label_Banner->text;
    }
    if (!shown.empty() && text->text != shown) text->SetText(shown);
    if (banner->activeSelf() != !shown.empty()) banner->SetActive(!shown.empty());
}

void SaveRefusedNotice::ShowRefusal() {
    UserData* user = UserData::Instance();
    Canvas* c = canvas.Get();
    if (!user || !c || user->refusedSaveCount == shownCount_) return;
    shownCount_ = user->refusedSaveCount;
    LocManager* loc = LocManager::Instance();
    GameObject* message = Instantiate(SplashMessage_Outgame_Info, &c->transform());
    auto* m = message ? message->GetComponent<::SplashMessage_Outgame_Info>() : nullptr;
    if (!m) return;
    if (Label* h = m->Header.Get()) h->SetText(loc->Translate("warning_savefailed"));
    if (Label* t = m->Message.Get())
        t->SetText(Format(loc->Translate("warning_savefailed_detail"), user->lastRefusedSave));
}
