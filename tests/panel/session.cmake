quenza_add_test(test_panel_session
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TranslationSessionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SessionVoiceCopyFeedbackTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SessionFixture.cpp
  LIBS quenza_panel quenza_history quenza_test_support)
