# The profile panel's figures over full high-score lists, run by hand: build/bench/profile_bench.
quilmar_add_benchmark(profile_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_bench.cpp
  LIBS quilmar_records)
