quenza_add_test(test_update_window_screenshots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowScreenshotTest.cpp ${PROJECT_SOURCE_DIR}/tests/history/HistoryDatabase.cpp
  LIBS quenza_update quenza_history quenza_settings quenza_test_support SQLite::SQLite3
  DISPLAY
  RESOURCE_LOCK display)
