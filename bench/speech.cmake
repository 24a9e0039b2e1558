# Read-aloud on speech-dispatcher; needs the daemon (scripts/bench runs it in the desktop test
# environment's audio session).
quenza_add_bench(speech
  APP
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpeechBench.cpp
  LIBS quenza_system_linux quenza_system)
