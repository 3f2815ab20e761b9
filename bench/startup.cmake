# The start-up benchmark runs the game and a bare Qt window as child processes.
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/probes/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
add_executable(game_probe ${CMAKE_CURRENT_LIST_DIR}/probes/game_probe.cpp)
target_link_libraries(game_probe PRIVATE quilmar_shell)

add_executable(client_probe ${CMAKE_CURRENT_LIST_DIR}/probes/client_probe.cpp)
target_link_libraries(client_probe PRIVATE quilmar_client_program quilmar_test_doubles)

quilmar_add_benchmark(startup_bench QT_MAIN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
add_dependencies(startup_bench bare_window game_probe client_probe)
target_compile_definitions(startup_bench PRIVATE
  QUILMAR_BENCH_DATA_DIR="${CMAKE_BINARY_DIR}/game"
  QUILMAR_BENCH_CLIENT_DIR="${QUILMAR_CLIENT_DIR}"
  BARE_WINDOW_PROBE="$<TARGET_FILE:bare_window>"
  GAME_PROBE="$<TARGET_FILE:game_probe>"
  CLIENT_PROBE="$<TARGET_FILE:client_probe>")
