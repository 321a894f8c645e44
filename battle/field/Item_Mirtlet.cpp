#include "battle/field/Item_Mirtlet.h"

#include "battle/field/Item.h"
#include "battle/field/PickUpRules.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "engine/util/Random.h"

using namespace engine;

// The counters go through their setters, so a counter at its cap raises attack damage instead; the
// notice still names the kind that was drawn.
void Item_Mirtlet::ApplyEffect(Player& p, Item& item) {
    int k = PickUpRules::DrawMirtletKind(Random::Global());
    switch (k) {
        case 0:
            p.AttackDamageCount(p.AttackDamageCount() + 1);
            break;
        case 1:
            p.NormalMissileCount(p.NormalMissileCount() + 1);
            break;
        case 2:
            p.RotationMissileCount(p.RotationMissileCount() + 1);
            break;
        case 3:
            p.AttackSpeedCount(p.AttackSpeedCount() + 1);
            break;
        default:
            p.RotationSpeedCount(p.RotationSpeedCount() + 1);
            break;
    }
    if (GameScene* scene = GameScene::Instance()) {
        scene->ShowMirtletBuffIcon(k);
        scene->MirtletBuffStatusUpdate();
    }
    item.ItemDestroy();
}
