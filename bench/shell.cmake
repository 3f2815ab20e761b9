quilmar_add_benchmark(shell_bench QT_MAIN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp
  LIBS quilmar_shell)
target_compile_definitions(shell_bench PRIVATE QUILMAR_BENCH_DATA_DIR="${CMAKE_BINARY_DIR}/game")
