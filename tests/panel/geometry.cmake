quenza_add_test(test_panel_geometry
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelGeometryTest.cpp
  LIBS quenza_panel)
