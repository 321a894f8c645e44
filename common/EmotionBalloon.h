// The talk or emotion balloon over a character (the battle's player, the hub's and the shelter's
// characters). Its creator fills it right after creating it; on its first frame it discards itself when
// another balloon is already shown, names itself "EmotionBalloon" and goes 1.5 s later. A talk balloon
// shows `Label_Talk`; an emotion balloon shows the icon of its `emotionType`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Label;
class Image;
}  // namespace engine

class EmotionBalloon : public engine::Component {
public:
    engine::Ref<engine::GameObject> Talk;
    engine::Ref<engine::Label> Label_Talk;
    engine::Ref<engine::GameObject> Emotion;
    // Empty for a talk balloon.
    std::string emotionType;
    std::vector<engine::SpritePtr> EmotionIcon;
    engine::Ref<engine::Image> Image_Emotion;

    void Start() override;

    // The icon shown for an emotion key (0 for any key the table does not list).
    static int IconIndex(const std::string& emotionType);
    // The emotion pictures every balloon template carries, in `IconIndex` order.
    static std::vector<engine::SpritePtr> Icons();
};
