quenza_add_test(test_app_motion_preference
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PortalMotionPreferenceTest.cpp
  LIBS quenza_system Qt6::DBus)
