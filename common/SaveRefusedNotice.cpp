#include "common/SaveRefusedNotice.h"

#include "common/MessageTemplates.h"
#include "common/SplashMessage_Outgame_Info.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/UserData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"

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
    return notice;
}

void SaveRefusedNotice::Update() {
    UserData* user = UserData::Instance();
    Canvas* c = canvas.Get();
    if (!user || !c || user->refusedSaveCount == shownCount_) return;
    shownCount_ = user->refusedSaveCount;
    GameObject* message = Instantiate(SplashMessage_Outgame_Info, &c->transform());
    auto* m = message ? message->GetComponent<::SplashMessage_Outgame_Info>() : nullptr;
    if (!m) return;
    if (Label* h = m->Header.Get()) LocalizedText::Bind(h, "warning_savefailed");
    if (Label* t = m->Message.Get())
        LocalizedText::Bind(t, "warning_savefailed_detail", LocalizedText::Formatted(user->lastRefusedSave));
}
