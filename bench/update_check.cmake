# The update check's wait on an unreachable server, run by hand:
# build/bench/update_check_bench.
quilmar_add_benchmark(update_check_bench QT_MAIN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/update_check_bench.cpp
  LIBS quilmar_client_shell)
