// The notice popup: the latest server notice (title, posting date and text) from the notice list the
// game-server client loaded at sign-in. With no list loaded, or a list without rows, it shows an empty
// notice. The server's texts are shown as plain text, never read as markup. Hidden, it destroys itself.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}  // namespace engine

namespace platform {
class BackendResult;
}  // namespace platform

class BackEndManager;

class AnnouncementPopup : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Header, Label_Date, Label_Contents;
    engine::Ref<BackEndManager> backEndManager;

    struct Notice {
        std::string title, postingDate, content;
    };
    // The first row of a notice list, each field's string value ("S"); empty fields for a missing list,
    // an empty list or a field that is not a string.
    static Notice FirstNotice(const std::optional<platform::BackendResult>& list);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    static engine::Template Template();
};
