quenza_add_test(test_update_checker
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UpdateCheckerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UpdateFeed.h
  LIBS quenza_update quenza_settings quenza_test_support
  GUI)
