# Tests of the singletons, pools, messages, texts, sound and resources.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SingletonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceTest.cpp
)
