pkg_check_modules(WINDOW_HINTS_TEST_XCB REQUIRED IMPORTED_TARGET xcb)
# Its windows show on the shared screen, where the screenshot tests take their pictures.
quenza_add_test(test_ui_window_hints
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowHintsTest.cpp
  LIBS quenza_panel PkgConfig::WINDOW_HINTS_TEST_XCB
  DISPLAY
  RESOURCE_LOCK display)
