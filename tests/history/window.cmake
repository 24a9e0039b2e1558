quenza_add_test(test_history_window
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HistoryWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/HistoryDatabase.cpp
          ${CMAKE_CURRENT_LIST_DIR}/HistoryDatabase.h
  LIBS quenza_history quenza_test_support SQLite::SQLite3
  GUI)
