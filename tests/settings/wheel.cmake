quenza_add_test(test_settings_wheel
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsWheelTest.cpp
  LIBS quenza_settings quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
