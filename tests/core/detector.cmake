quenza_add_test(test_core_language_detector
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LanguageDetectorTest.cpp
  LIBS quenza_core)
