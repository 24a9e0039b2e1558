find_package(SQLite3 REQUIRED)
quenza_add_test(test_app_theme_switch
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ThemeSwitchTest.cpp ${PROJECT_SOURCE_DIR}/tests/history/HistoryDatabase.cpp
  LIBS quenza_app quenza_test_support SQLite::SQLite3
  GUI)
