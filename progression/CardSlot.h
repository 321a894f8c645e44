// One card of the shelter: dealt face down, turned to show the gold or the trash face of its symbol. A
// turned card keeps its face while the shelter is closed and opened again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

class CardSlot : public engine::Component {
public:
    int symbolIndex = -1;
    engine::Ref<engine::GameObject> UnFlip, Flip_Gold, Flip_Trash;

    void OnEnable() override;
    // Shows the front of the symbol with a half-turn punch.
    void CardFlip();
    bool IsFlipped() const;

    static engine::Template Template();

private:
    bool dealt_ = false;
};
