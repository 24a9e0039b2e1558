pkg_check_modules(COMPOSITING_TEST_XCB REQUIRED IMPORTED_TARGET xcb)
quenza_add_test(test_system_compositing
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowCompositingTest.cpp
  LIBS quenza_system PkgConfig::COMPOSITING_TEST_XCB
  DISPLAY
  RESOURCE_LOCK display)
