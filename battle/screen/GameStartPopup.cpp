/*
 * Fills the stage's opening popup whenever it is enabled. OnEnable relies on the user record and
 * tables that Awake caches: it writes the stage number, decides on the artifact note, picks a tip
 * and starts the bar routine. Without a user record the note stays hidden and the text of tip 0 is
 * shown.
 */
#include "battle/screen/GameStartPopup.h"

#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"

using namespace engine;

void GameStartPopup::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
}

void GameStartPopup::OnEnable() {
    int stage = GameManager::stage;
    if (Label* l = Label_Stage.Get())
        l->SetText(Format(LocManager::Instance()->Translate("popup_gamestart_stage"), stage));
    UserData* user = userData.Get();
    // Stages count from 1 and the list from 0, so stage 3 reads entry 2. An entry of 0 means the
    // artifact is still to be found; a stage outside the list hides the note.
    bool artifactLeft = user && stage >= 1 && stage - 1 < static_cast<int>(user->stageArtifactGet.size()) &&
                        user->stageArtifactGet[static_cast<size_t>(stage - 1)] == 0;
    if (GameObject* g = Label_GetArtifact.Get()) g->SetActive(artifactLeft);
    ShowRandomTip();
    StartRoutine(StartingBarRoutine());
}

int GameStartPopup::PickTip(const DesignTables& tables, int userLevel, Rng& rng) {
    std::vector<int> eligible;
    // Both level bounds are inclusive. The draw picks a position in the eligible list, not a tip
    // number: with tips 2, 5 and 9 eligible, position 1 gives tip 5.
    for (const TipTableData& t : tables.tipTable.dataArray)
        if (t.minuserlevel <= userLevel && userLevel <= t.maxuserlevel) eligible.push_back(t.index);
    if (eligible.empty()) return 0;
    return eligible[static_cast<size_t>(rng.Range(0, static_cast<int>(eligible.size())))];
}

void GameStartPopup::ShowRandomTip() {
    UserData* user = userData.Get();
    int t = tables && user ? PickTip(*tables, user->userLevel, Random::Global()) : 0;
    // An entry of -1 means the tip was never shown. It becomes 0 and is saved at once, so the mark
    // appears a single time per tip.
    bool isNew = user && t >= 0 && t < static_cast<int>(user->tip_BookList.size()) &&
                 user->tip_BookList[static_cast<size_t>(t)] == -1;
    if (isNew) {
        user->tip_BookList[static_cast<size_t>(t)] = 0;
        user->UpdateServerData({"tip_BookList"});
    }
    if (GameObject* n = NewTip.Get()) n->SetActive(isNew);
    if (Label* l = Label_Tip.Get())
        l->SetText(Format(LocManager::Instance()->Translate("Tip/tip_" + std::to_string(t))));
}

// 150 steps of 0.01 s; every wait lasts at least a frame, so the bar fills over about 2.5 s at 60 frames.
Routine GameStartPopup::StartingBarRoutine() {
    // startingTime itself is counted down, so m keeps the full length for the ratio: with 1.5 in
    // all and 0.75 left, the bar stands at 0.5.
    float m = startingTime;
    int n = static_cast<int>(m / 0.01f);
    for (int i = 0; i < n; ++i) {
        startingTime -= 0.01f;
        if (Slider* s = LoadingBar.Get()) s->SetValue(1 - startingTime / m);
        co_await WaitSeconds(0.01);
    }
}
