quenza_add_bench(history_window
  GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HistoryWindowBench.cpp ${PROJECT_SOURCE_DIR}/tests/history/HistoryDatabase.cpp
  LIBS quenza_history SQLite::SQLite3)
