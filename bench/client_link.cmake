quilmar_add_benchmark(client_link_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/client_link_bench.cpp
  LIBS quilmar_client_shell Qt6::Network)
