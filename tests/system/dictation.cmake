# PocketSphinx on the recordings of pocketsphinx-testdata, through a file and through the
# session's microphone.
quenza_add_test(test_system_dictation
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DictationRecognitionTest.cpp
  LIBS quenza_system_linux quenza_system quenza_test_support
  TIMEOUT 120)
