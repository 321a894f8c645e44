# The skills of the battle: the skill runner, its plans and looks, the skill areas and the shield, and
# the cooldown slot.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ElectricThorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoisonFart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillDamage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillPlan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillSlot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillTemplates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Thunder.cpp
)
