# Tests of the design tables, the player record and its save, the player stats and the formats. The
# table test runs the generator, so it is built first.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesignTablesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerStatsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatsTest.cpp
)
add_dependencies(game_tests tablegen)
target_compile_definitions(game_tests PRIVATE TABLEGEN_EXE="$<TARGET_FILE:tablegen>")
