quenza_add_test(test_system_selection
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SelectionServiceTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TextInsertionServiceTest.cpp
  LIBS quenza_system quenza_test_support)
