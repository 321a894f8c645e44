# Tests of the player, its missiles, the monsters, the spawner and the field objects.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlayerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldTest.cpp
)
