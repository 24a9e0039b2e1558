quenza_add_test(test_panel_text_view
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TranslationTextViewTest.cpp
  LIBS quenza_panel
  GUI)
