quenza_add_test(test_app_packaging
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackagingTest.cpp
  LIBS quenza_system_linux quenza_system)
# Some cases install this build folder and make its package.
target_compile_definitions(test_app_packaging PRIVATE
  QUENZA_BUILD_DIR="${PROJECT_BINARY_DIR}" QUENZA_CMAKE="${CMAKE_COMMAND}" QUENZA_CPACK="${CMAKE_CPACK_COMMAND}")
add_dependencies(test_app_packaging quenza)
add_test(NAME packaging_desktop_file_valid
  COMMAND desktop-file-validate ${PROJECT_SOURCE_DIR}/packaging/quenza.desktop)
