quenza_add_test(test_panel_screenshots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelScreenshotTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SessionFixture.cpp
  LIBS quenza_panel quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
