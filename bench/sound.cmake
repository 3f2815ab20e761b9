# How long the music player's and the sound effects' calls hold the event loop without a sound
# device, run by hand: build/bench/sound_bench.
quilmar_add_benchmark(sound_bench QT_MAIN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sound_bench.cpp
  LIBS quilmar_platform_ui)
target_compile_definitions(sound_bench PRIVATE QUILMAR_BENCH_DATA_DIR="${CMAKE_BINARY_DIR}/game")
