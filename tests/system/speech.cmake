quenza_add_test(test_system_speech
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpeechServiceTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SpeechInputServiceTest.cpp
  LIBS quenza_system quenza_test_support)

# Real speech engines: speech-dispatcher (espeak-ng) and flite, sounding into the session's null sink.
quenza_add_test(test_system_speech_engines
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtSpeechEngineTest.cpp
  LIBS quenza_system_linux quenza_system
  # libspeechd parses its voice list with strstr, which the sanitizer's check makes quadratic.
  ENVIRONMENT ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:intercept_strstr=0
  TIMEOUT 90)
