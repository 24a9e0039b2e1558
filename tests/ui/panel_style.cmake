quenza_add_test(test_ui_panel_style
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelStyleTest.cpp
  LIBS quenza_ui
  GUI)
