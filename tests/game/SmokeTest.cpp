#include <gtest/gtest.h>

#include "engine/core/Engine.h"

TEST(GameSmoke, EngineStartsAndSteps) {
    engine::Engine e;
    e.Step(1.f / 60);
    EXPECT_EQ(engine::Time::frameCount(), 1);
}
