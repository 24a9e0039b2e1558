quenza_add_test(test_panel_feedback
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FeedbackServiceTest.cpp
  LIBS quenza_panel quenza_test_support)
