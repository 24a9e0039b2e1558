quenza_add_test(test_system_hotkeys
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HotKeyMonitorTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RawKeyTranslatorTest.cpp
  LIBS quenza_system_linux quenza_system)
