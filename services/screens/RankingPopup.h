// The ranking by highest stage: the top 100 players and the player's own row. It reads the server once,
// when it first starts (two blocking reads), is not refreshed while open and destroys itself when hidden.
// The answers are checked before use: a failed read, a missing entry or a total of 0 show "-" in place
// of the place, and the top list never reaches past the rows the server sent.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "platform/BackendResult.h"

class RankingListSlot;

class RankingPopup : public engine::Component {
public:
    static constexpr int kTopCount = 100;

    engine::Ref<engine::GameObject> RankingList;
    engine::Ref<engine::GameObject> MyRanking;
    engine::Template RankingListSlot;
    std::optional<platform::BackendResult> rankListResult;
    std::optional<platform::BackendResult> myRankResult;

    void Start() override;
    void OnDisable() override;

    void GetRankingData();
    void ShowMyRanking();
    void ShowRankingList();

    static engine::Template Template();
};
