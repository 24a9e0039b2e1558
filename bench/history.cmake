find_package(SQLite3 REQUIRED)
quenza_add_bench(history
  APP
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HistoryBench.cpp ${CMAKE_CURRENT_LIST_DIR}/StoredHistory.h ${PROJECT_SOURCE_DIR}/tests/history/HistoryDatabase.cpp
  LIBS quenza_history SQLite::SQLite3 Qt6::Core)
