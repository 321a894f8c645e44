#include "progression/AwakeningInfoPopup.h"

#include "core/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "progression/ProgressionUi.h"

using namespace engine;

void AwakeningInfoPopup::OnDisable() {
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template AwakeningInfoPopup::Template() {
    return engine::Template{
        "AwakeningInfoPopup", [](GameObject& root) {
            root.AddComponent<AwakeningInfoPopup>();
            Image* card = ProgressionUi::Card(root, "popup_awakeninginfo_title", {600, 640});
            HubUi::Text(&card->transform(), "Label_Info", ProgressionUi::T("popup_awakeninginfo_text"),
                        Theme::kTextBody, {0, 40}, {520, 480}, Palette::text, FontWeight::Regular);
        }};
}
