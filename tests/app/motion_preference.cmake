quenza_add_test(test_app_motion_preference
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PortalMotionPreferenceTest.cpp
  LIBS quenza_system quenza_test_support Qt6::DBus)
