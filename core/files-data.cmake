# The design tables, the player record and its save, the player stats and the formats.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesignTableReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesignTableChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesignTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesignData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordListCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserDataTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Temp_PlayerStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BigIntConverter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeConverter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredTimeText.cpp
)
