// The language popup: which languages the game speaks and where to switch. It has no behaviour of its
// own beyond hiding (and then destroying itself); its content is set in its template.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class LanguagePopup : public engine::Component {
public:
    void OnDisable() override;

    static engine::Template Template();
};
