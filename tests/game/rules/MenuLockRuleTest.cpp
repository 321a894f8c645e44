/*
 * Checks which menus MenuLockRule opens at a user level, with one table row per level. Each case
 * compares the whole set of flags at once, so a menu that opens too early fails just like one that
 * opens too late.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "rules/MenuLockRule.h"

namespace {

// The flags fill Menus by position, so reordering its members would silently change the meaning of
// every row below.
struct LockCase {
    int level;
    MenuLockRule::Menus open;
};
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class MenuLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(MenuLocks, OpenByUserLevel) {
    // Menus never close again as the level rises: 7 adds nothing to 6, 8 opens the last one, and 9
    // and 50 stay fully open.
    EXPECT_EQ(MenuLockRule::OpenAt(GetParam().level), GetParam().open);
}

//                     character shop  invest achievement skill awakening shelter
INSTANTIATE_TEST_SUITE_P(Levels, MenuLocks,
                         ::testing::Values(LockCase{1, {false, false, false, false, false, false, false}},
                                           LockCase{2, {true, true, false, false, false, false, false}},
                                           LockCase{3, {true, true, true, false, false, false, false}},
                                           LockCase{4, {true, true, true, true, false, false, false}},
                                           LockCase{5, {true, true, true, true, true, false, false}},
                                           LockCase{6, {true, true, true, true, true, true, false}},
                                           LockCase{7, {true, true, true, true, true, true, false}},
                                           LockCase{8, {true, true, true, true, true, true, true}},
                                           LockCase{9, {true, true, true, true, true, true, true}},
                                           LockCase{50, {true, true, true, true, true, true, true}}),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             // Test names must be unique within the suite, so each level may
                             // appear only once in the table.
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
