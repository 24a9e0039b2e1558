quenza_add_test(test_panel_widgets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelWidgetsTest.cpp
  LIBS quenza_panel
  GUI)
