quenza_add_test(test_update_notes_language
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/NotesLanguageTest.cpp
  LIBS quenza_update)
