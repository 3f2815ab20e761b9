# The deal's board build and a set's table load, run by hand: build/bench/layouts_bench.
quilmar_add_benchmark(layouts_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/layouts_bench.cpp
  LIBS quilmar_layouts)
