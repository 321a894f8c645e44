/*
 * Checks how a material stores its named values and how renderers share one. Reads fall back when
 * a name is unset, and a clone keeps its own values. Renderers pointing at one shared material see
 * each change to it, until one calls material() and so gets a private copy.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

TEST(Material, FloatsAndColoursByName) {
    auto m = Material::Create("Map", MaterialKind::Fog);
    // HasFloat is the way to tell an unset name from a stored 0, since a plain GetFloat gives 0
    // for both.
    EXPECT_FALSE(m->HasFloat("_FogRadius"));
    EXPECT_FLOAT_EQ(m->GetFloat("_FogRadius"), 0);
    EXPECT_FLOAT_EQ(m->GetFloat("_FogRadius", 0.5f), 0.5f);
    m->SetFloat("_FogRadius", 0.3f);
    m->SetFloat("_Step1Distance", 70);
    EXPECT_TRUE(m->HasFloat("_FogRadius"));
    EXPECT_FLOAT_EQ(m->GetFloat("_FogRadius"), 0.3f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Step1Distance"), 70);
    m->SetColor("_Color", Color::Red());
    EXPECT_EQ(m->GetColor("_Color"), Color::Red());
    EXPECT_EQ(m->GetColor("_Other", Color::Black()), Color::Black());

    auto copy = m->Clone();
    copy->SetFloat("_FogRadius", 0.9f);
    EXPECT_FLOAT_EQ(m->GetFloat("_FogRadius"), 0.3f);
    EXPECT_EQ(copy->kind, MaterialKind::Fog);
}

TEST(Material, SharedUntilARendererAsksForItsOwn) {
    Engine e;
    auto shared = Material::Create("Fog", MaterialKind::Fog);
    shared->SetFloat("_FogRadius", 0.2f);
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;

    shared->SetFloat("_FogRadius", 0.25f);
    EXPECT_FLOAT_EQ(a->activeMaterial()->GetFloat("_FogRadius"), 0.25f);
    EXPECT_FLOAT_EQ(b->activeMaterial()->GetFloat("_FogRadius"), 0.25f);

    // From here a's activeMaterial() is the private copy, so 0.7 reaches neither the shared
    // material nor b.
    Material* own = a->material();
    EXPECT_EQ(own, a->material());  // made once
    own->SetFloat("_FogRadius", 0.7f);
    EXPECT_FLOAT_EQ(a->activeMaterial()->GetFloat("_FogRadius"), 0.7f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_FogRadius"), 0.25f);
    EXPECT_EQ(b->activeMaterial(), shared.get());
    EXPECT_EQ(own->kind, MaterialKind::Fog);

    // With no shared material nothing is active until material() makes one, of the Sprite kind.
    auto* plain = GameObject::Create("C")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(plain->activeMaterial(), nullptr);
    EXPECT_EQ(plain->material()->kind, MaterialKind::Sprite);
}
