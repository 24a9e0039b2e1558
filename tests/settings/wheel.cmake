quenza_add_test(test_settings_wheel
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsWheelTest.cpp
  LIBS quenza_settings
  DISPLAY
  RESOURCE_LOCK display)
