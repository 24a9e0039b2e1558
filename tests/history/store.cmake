find_package(SQLite3 REQUIRED)
quenza_add_test(test_history_store
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HistoryStoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/HistoryCrashTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/HistoryDatabase.cpp ${CMAKE_CURRENT_LIST_DIR}/HistoryDatabase.h
  LIBS quenza_history quenza_test_support SQLite::SQLite3)
