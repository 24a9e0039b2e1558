quenza_add_test(test_panel_session_service_errors
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SessionServiceErrorTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SessionFixture.cpp
  LIBS quenza_panel quenza_history quenza_test_support)
