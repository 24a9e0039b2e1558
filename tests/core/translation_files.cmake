quenza_add_test(test_core_translation_files
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TranslationFilesTest.cpp
  LIBS Qt6::Core)
