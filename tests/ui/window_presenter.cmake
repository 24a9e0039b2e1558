quenza_add_test(test_ui_window_presenter
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowPresenterTest.cpp
  LIBS quenza_ui
  GUI
  ENVIRONMENT ${QUENZA_TWO_SCREENS})
