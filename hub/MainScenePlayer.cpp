/*
 * Builds the hub character out of plain shapes and switches its animation by state name. Create
 * assembles the object tree, registers the animation states and stores the references on the
 * component; SetCharacterAnimation then looks names up among those states. Create plays no state
 * itself, so the first pose is left to the caller.
 */
#include "hub/MainScenePlayer.h"

#include "core/Palette.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "hub/HubEffect.h"

using namespace engine;

void MainScenePlayer::SetCharacterAnimation(const std::string& name) {
    // The requested name is kept even if there is no animator or no such state, so current_ can
    // differ from what plays: an unknown name is stored as given while "idle" runs.
    current_ = name;
    if (Animator* a = animator.Get()) {
        if (a->HasState(name))
            a->Play(name);
        else
            a->Play("idle");
    }
}

MainScenePlayer* MainScenePlayer::Create(Transform* parent) {
    GameObject* player = GameObject::Create("Player", parent);
    auto* self = player->AddComponent<MainScenePlayer>();

    // The visual: a round body with a scarf and a face, drawn at scale 2 (the sign of x faces it).
    GameObject* character = GameObject::Create("Character", &player->transform());
    character->transform().SetLocalScale({2, 2, 2});
    GameObject* body = GameObject::Create("Body", &character->transform());
    SpriteRenderer::AddShapeChild(*body, "Shadow", SpriteShape::Circle, Palette::runnerShadow, {0.34f, 0.1f},
                                  20, {0, -0.16f, 0});
    SpriteRenderer::AddShapeChild(*body, "Torso", SpriteShape::Circle, Palette::runner, {0.3f, 0.3f}, 21,
                                  {0, 0, 0});
    SpriteRenderer::AddShapeChild(*body, "Scarf", SpriteShape::RoundedRect, Palette::danger, {0.26f, 0.06f},
                                  22, {0, -0.05f, 0});
    SpriteRenderer::AddShapeChild(*body, "Eye", SpriteShape::Circle, Palette::textDark, {0.045f, 0.06f}, 23,
                                  {0.065f, 0.04f, 0});
    // Both eyes sit at x >= 0 (0.065 and 0.0), so the face looks right while the x scale is
    // positive and left once it is negated.
    SpriteRenderer::AddShapeChild(*body, "Eye2", SpriteShape::Circle, Palette::textDark, {0.045f, 0.06f}, 23,
                                  {0.0f, 0.04f, 0});

    // The animator sits on Body, one level below Character, whose scale holds the facing.
    auto* animator = body->AddComponent<Animator>();
    animator->AddState("idle", Animator::Bob(0.015f, 1.2f));
    animator->AddState("initiate", Animator::Still());
    animator->AddState("look", Animator::Bob(0.008f, 2.0f));
    // Both run states use the same motion; the direction shows only through the sign of
    // Character's x scale.
    animator->AddState("run_left", Animator::Wobble(8, 0.02f, 0.35f));
    animator->AddState("run_right", Animator::Wobble(8, 0.02f, 0.35f));
    animator->AddState("jump", Animator::Squash(0.25f, 0.3f));
    // The first pulse argument grows with the index, 0.12, 0.16, 0.20, while the second stays 0.3.
    for (int i = 0; i < 3; ++i)
        animator->AddState("attack_loop_" + std::to_string(i), Animator::Pulse(0.12f + 0.04f * i, 0.3f));

    self->Character = character;
    self->animator = animator;
    // The builder captures nothing, so it stays valid after Create returns.
    self->LandingEffect = Template{"LandingEffect", [](GameObject& root) {
                                       auto* ring = root.AddComponent<SpriteRenderer>();
                                       ring->sprite = MakeShapeSprite("LandingRing", SpriteShape::Ring);
                                       ring->color = Palette::ringWhite;
                                       ring->size = {0.8f, 0.3f};
                                       // One below the shadow's 20, which keeps the ring behind
                                       // the whole character.
                                       ring->sortingOrder = 19;
                                       auto* fx = root.AddComponent<HubEffect>();
                                       fx->life = 0.4f;
                                       fx->endScale = 2.2f;
                                   }};
    return self;
}
