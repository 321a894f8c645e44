# Tests of the battle's stage loop, result, screen and ads.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BattleRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BattleScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BossRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageLoopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageResultTest.cpp
)
