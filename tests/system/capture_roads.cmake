quenza_add_test(test_system_capture_roads
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CaptureRoadsTest.cpp
  LIBS quenza_system quenza_test_support)
