quenza_add_test(test_system_hotkey_mapping
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HotKeyMappingTest.cpp
  LIBS quenza_system_linux quenza_system quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
