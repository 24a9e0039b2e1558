quenza_add_test(test_system_log
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LogTest.cpp
  LIBS quenza_system_linux quenza_system quenza_test_support)
