quenza_add_test(test_core_reading
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReadingServiceTest.cpp
  LIBS quenza_core)
