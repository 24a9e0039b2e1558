quenza_add_bench(system_media
  GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemMediaBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FileAudioInput.cpp ${PROJECT_SOURCE_DIR}/tests/support/FileAudioInput.h
    ${PROJECT_SOURCE_DIR}/tests/support/TextImage.cpp
  LIBS quenza_system_linux quenza_system Qt6::Gui)
