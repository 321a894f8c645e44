# Tests of the pick-ups, labels, bosses, boss patterns and hazards.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BossTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HazardTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickUpTest.cpp
)
