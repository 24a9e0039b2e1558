quenza_add_test(test_ui_panel_icon
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelIconTest.cpp
  LIBS quenza_ui
  GUI)
