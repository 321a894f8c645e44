/*
 * Reads the sign of the player's movement on each axis and switches a pad when its state differs,
 * so a diagonal shows two pads; a missing player is looked up again each frame.
 */
#include "battle/screen/GamePadController.h"

#include "battle/player/Player.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& pad, bool on) {
    if (GameObject* p = pad.Get(); p && p->activeSelf() != on) p->SetActive(on);
}

}  // namespace

void GamePadController::Awake() {
    player = Player::Current();
}

void GamePadController::Update() {
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    Show(Pad_Right, p->movDir.x > 0);
    Show(Pad_Left, p->movDir.x < 0);
    Show(Pad_Up, p->movDir.y > 0);
    Show(Pad_Down, p->movDir.y < 0);
}
