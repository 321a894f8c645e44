# The stage loop, result, screen and popups of the battle, with the ad manager, its offer popup and the
# ranking calls that the result uses.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BattleSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameOverPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameStartPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../services/AdsConfirmPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../services/AdsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../services/BackEndRanking.cpp
)
