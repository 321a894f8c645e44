# Tests of the hub: its rules, its scene and the whole loop through the battle and back.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HubRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubSceneTest.cpp
)
