/*
 * Uses the object's name as the sign that a balloon is on screen: `Start` looks for that name,
 * gives way if another object has it, and otherwise takes it and sets its own end. Only then does
 * it turn the emotion key into a picture through `IconIndex`.
 */
#include "common/EmotionBalloon.h"

#include <map>

#include "core/Palette.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

using namespace engine;

// `IconIndex` returns positions in this list, so a new picture belongs at the end. No key leads to
// entry 2, but it keeps the later ones in place.
std::vector<SpritePtr> EmotionBalloon::Icons() {
    return {
        MakeShapeSprite("emotion_artifact", SpriteShape::Star, Palette::gold),
        MakeShapeSprite("emotion_trash", SpriteShape::RoundedRect, Palette::emotionTrash),
        MakeShapeSprite("emotion_unused", SpriteShape::Circle, Color::White()),
        MakeShapeSprite("emotion_rainbow", SpriteShape::Star, Palette::gem),
        MakeShapeSprite("emotion_die", SpriteShape::Triangle, Palette::danger),
        MakeShapeSprite("emotion_gold", SpriteShape::Circle, Palette::gold),
        MakeShapeSprite("emotion_tired", SpriteShape::Ring, Palette::experience),
        MakeShapeSprite("emotion_relief", SpriteShape::Diamond, Palette::confirm),
    };
}

int EmotionBalloon::IconIndex(const std::string& emotionType) {
    static const std::map<std::string, int> kIcons = {
        {"game_getArtifact", 0}, {"shelter_trash", 1}, {"game_rainBowItem", 3},
        {"shelter_gold3", 3},    {"game_die", 4},      {"shelter_gold1", 5},
        {"game_nostamina", 6},   {"game_release", 7},  {"shelter_gold2", 7},
    };
    auto it = kIcons.find(emotionType);
    return it == kIcons.end() ? 0 : it->second;
}

// One balloon at a time: a balloon asked for while another shows is dropped.
void EmotionBalloon::Start() {
    // The search can find this very object if it already bears the name, hence the second test.
    if (GameObject* shown = FindGameObject("EmotionBalloon"); shown && shown != gameObject()) {
        Destroy(gameObject());
        return;
    }
    // Taken only after the search; without the name, the next balloon would not find this one.
    gameObject()->name = "EmotionBalloon";
    Destroy(gameObject(), 1.5f);
    if (emotionType.empty()) return;
    size_t index = static_cast<size_t>(IconIndex(emotionType));
    if (Image* image = Image_Emotion.Get(); image && index < EmotionIcon.size())
        image->sprite = EmotionIcon[index];
}
