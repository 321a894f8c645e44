/*
 * Builds the notice popup and fills it from the announcement list that BackEndManager holds. The
 * template creates the card with empty labels and stores them in the component's references; Awake
 * fetches the manager, and Start writes the first row's strings into the labels. The list is read
 * once, in Start, so a list that arrives later does not change a popup already open.
 */
#include "hub/AnnouncementPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "platform/BackendResult.h"
#include "services/BackEndManager.h"

using namespace engine;

namespace {

// Reads a field wrapped in a type tag: for {"title": {"S": "Hello"}} and the field title it
// returns Hello. A bare string such as {"title": "Hello"} gives an empty result, because the value
// has to be an object holding a string S.
std::string StringValue(const nlohmann::json& row, const char* field) {
    if (!row.is_object()) return "";
    auto f = row.find(field);
    if (f == row.end() || !f->is_object()) return "";
    auto s = f->find("S");
    return s != f->end() && s->is_string() ? s->get<std::string>() : "";
}

}  // namespace

AnnouncementPopup::Notice AnnouncementPopup::FirstNotice(const std::optional<platform::BackendResult>& list) {
    if (!list) return {};
    const nlohmann::json& body = list->GetJson();
    if (!body.is_object()) return {};
    auto rows = body.find("rows");
    // The empty test has to come before the [0] below, since indexing a const json array past its
    // end is undefined.
    if (rows == body.end() || !rows->is_array() || rows->empty()) return {};
    const nlohmann::json& row = (*rows)[0];
    return {StringValue(row, "title"), StringValue(row, "postingDate"), StringValue(row, "content")};
}

void AnnouncementPopup::Awake() {
    backEndManager = BackEndManager::Instance();
}

void AnnouncementPopup::Start() {
    BackEndManager* server = backEndManager.Get();
    // Without a manager the labels are still written, with three empty strings.
    Notice notice = server ? FirstNotice(server->bro_Announcement) : Notice{};
    if (Label_Header) Label_Header->SetText(notice.title);
    if (Label_Date) Label_Date->SetText(notice.postingDate);
    if (Label_Contents) Label_Contents->SetText(notice.content);
}

void AnnouncementPopup::OnDisable() {
    // Engine shutdown and a destruction already under way are left alone; only a plain hide goes
    // on to Destroy.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template AnnouncementPopup::Template() {
    return engine::Template{
        "AnnouncementPopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<AnnouncementPopup>();
            PopupCard popupCard = PopupCard::On(root, {620, 880});
            Transform* c = popupCard.panel();
            popupCard.Title("menu_announcement", Theme::kTextTitle, {0, -385}, {400, 70});
            popupCard.Close({252, -388});
            popup->Label_Header = HubUi::Text(c, "Label_Header", "", Theme::kTextLarge, {0, -290}, {560, 60},
                                              Palette::gold, FontWeight::ExtraBold, Alignment::MiddleLeft);
            popup->Label_Date = HubUi::Text(c, "Label_Date", "", Theme::kTextCaption, {0, -245}, {560, 34},
                                            Palette::textMuted, FontWeight::Regular, Alignment::MiddleLeft);
            Image* body = UiFactory::CreateImage(c, "Body", {570, 600}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({570, 600}, 18));
            // Offsets count from the centre with y growing downward: 600 high at 90, the body
            // spans -210 to 390, just below the date line, which ends at -228.
            body->rectTransform()->SetAnchoredPosition({0, 90});
            body->raycastTarget = false;
            popup->Label_Contents =
                HubUi::Text(&body->transform(), "Label_Contents", "", Theme::kTextBody, {0, 0}, {530, 560},
                            Palette::text, FontWeight::Regular, Alignment::UpperLeft);
            // The server's texts are shown as written.
            for (Label* l : {popup->Label_Header.Get(), popup->Label_Date.Get(), popup->Label_Contents.Get()})
                l->richText = false;
            popupCard.ScaleIn();
        }};
}
