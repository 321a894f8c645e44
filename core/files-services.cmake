# Singletons and persistent managers, pools, messages, texts, sound and resources.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackButtonManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusSwitcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutgamePool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EffectReturn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectPoolManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransientMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageTemplates.cpp
)
