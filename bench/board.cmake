quilmar_add_benchmark(board_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_bench.cpp
  LIBS quilmar_shell quilmar_test_standins quilmar_test_doubles)
