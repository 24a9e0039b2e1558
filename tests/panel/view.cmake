quenza_add_test(test_panel_view
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelViewTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SessionFixture.cpp
  LIBS quenza_panel quenza_test_support
  GUI)
