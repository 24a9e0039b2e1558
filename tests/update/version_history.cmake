quenza_add_test(test_update_version_history
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VersionHistoryTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UpdateFeed.h
  LIBS quenza_update quenza_test_support
  GUI)
