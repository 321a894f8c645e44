# Tests of the skills, the skill areas and the shield, and the artifact and awakening effects.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ArtifactEffectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AwakeningEffectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillAreaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillPlanTest.cpp
)
