quenza_add_test(test_app_permission_watcher
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AccessibilityPermissionWatcherTest.cpp
  LIBS quenza_app quenza_test_support
  GUI)
