quenza_add_bench(large_stream
  APP
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LargeStreamBench.cpp ${CMAKE_CURRENT_LIST_DIR}/ServerThread.h
    ${CMAKE_CURRENT_LIST_DIR}/EndlessEvents.h
    ${PROJECT_SOURCE_DIR}/tests/support/LocalHttpServer.cpp ${PROJECT_SOURCE_DIR}/tests/support/LocalHttpServer.h
  LIBS quenza_core Qt6::Core Qt6::Network Qt6::Test)
