quenza_add_test(test_app_window_controllers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowControllersTest.cpp
  LIBS quenza_app quenza_test_support
  GUI
  ENVIRONMENT ${QUENZA_TWO_SCREENS})
