# Real speech engines, as test_system_speech_engines.
quenza_add_test(test_system_default_voice
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DefaultVoiceTest.cpp
  LIBS quenza_system_linux
  ENVIRONMENT ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:intercept_strstr=0
  # flite (Qt 6.4) is fragile when two processes drive it at once.
  RESOURCE_LOCK flite
  TIMEOUT 90)
