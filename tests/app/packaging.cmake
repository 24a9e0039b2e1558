quenza_add_test(test_app_packaging
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackagingTest.cpp
  LIBS quenza_system_linux quenza_system)
add_test(NAME packaging_desktop_file_valid
  COMMAND desktop-file-validate ${PROJECT_SOURCE_DIR}/packaging/quenza.desktop)
