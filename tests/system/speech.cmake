quenza_add_test(test_system_speech
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpeechServiceTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SpeechInputServiceTest.cpp
  LIBS quenza_system quenza_test_support)

# Qt's flite engine, the program's fallback, sounding into the session's null sink.
quenza_add_test(test_system_speech_engines
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtSpeechEngineTest.cpp
  LIBS quenza_system_linux quenza_system
  # libspeechd parses its voice list with strstr, which the sanitizer's check makes quadratic.
  ENVIRONMENT ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:intercept_strstr=0
  RESOURCE_LOCK flite
  TIMEOUT 90)
quenza_add_test(test_system_speech_dispatcher_voices
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpeechDispatcherVoiceReaderTest.cpp
  LIBS quenza_system_linux quenza_system)
# The program's read-aloud on speech-dispatcher, under the locales of its users: Qt's own
# speech-dispatcher engine failed to start under a Chinese one.
foreach(locale zh_CN ja_JP en_US)
  string(TOLOWER ${locale} suffix)
  quenza_add_test(test_system_speech_dispatcher_${suffix}
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpeechDispatcherEngineTest.cpp
    LIBS quenza_system_linux quenza_system
    ENVIRONMENT LANG=${locale}.UTF-8 LC_ALL=${locale}.UTF-8
    TIMEOUT 90)
endforeach()
