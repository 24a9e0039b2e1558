quenza_add_test(test_system_speech
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpeechServiceTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SpeechInputServiceTest.cpp
  LIBS quenza_system quenza_test_support)
