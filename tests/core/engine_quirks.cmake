quenza_add_test(test_core_engine_quirks
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ServerStreamQuirksTest.cpp
  LIBS quenza_core quenza_test_support)
