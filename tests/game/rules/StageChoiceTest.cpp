/*
 * Checks the stored stage choice, its fallback and its clamp over an in-memory store, reset at
 * both ends so the 7 written here cannot reach another test.
 */
#include <gtest/gtest.h>

#include "engine/util/DeviceStore.h"
#include "rules/StageChoice.h"

TEST(StageChoice, OneReadWithItsFallbackAndOneClamp) {
    engine::DeviceStore::ResetInMemory();
    EXPECT_EQ(StageChoice::Read(4, 9), 4) << "nothing stored: the fallback";
    EXPECT_EQ(StageChoice::Read(12, 9), 9) << "the fallback is held within the bound too";
    StageChoice::Write(7);
    EXPECT_EQ(engine::DeviceStore::GetInt("EnterStage", 0), 7);
    EXPECT_EQ(StageChoice::Read(1, 9), 7);
    // Only the returned value is clamped; the store keeps 7.
    EXPECT_EQ(StageChoice::Read(1, 5), 5);
    EXPECT_EQ(StageChoice::Stored(1), 7) << "the hub's reading is not bounded";
    EXPECT_EQ(StageChoice::Clamp(-3, 5), 1);
    EXPECT_EQ(StageChoice::Clamp(3, 0), 1) << "no stages: stage 1";
    engine::DeviceStore::ResetInMemory();
}
