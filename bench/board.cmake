quilmar_add_benchmark(board_bench QT_MAIN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_bench.cpp
  LIBS quilmar_shell quilmar_test_standins quilmar_test_doubles)
target_compile_definitions(board_bench PRIVATE QUILMAR_BENCH_DATA_DIR="${CMAKE_BINARY_DIR}/game")
target_link_libraries(board_bench PRIVATE Qt6::Test)
