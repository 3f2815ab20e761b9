# The online client under a chat flood through its real window, against the
# stand-in game server on its own thread: build/bench/client_flood_bench
# [--flood_mb=50]. Its own main takes the flood's size before the benchmark
# flags.
add_executable(client_flood_bench ${CMAKE_CURRENT_LIST_DIR}/client_flood_bench.cpp)
target_link_libraries(client_flood_bench PRIVATE quilmar_client_program quilmar_client_test_support
  quilmar_test_doubles Qt6::Test Qt6::Widgets benchmark::benchmark)
target_compile_definitions(client_flood_bench PRIVATE QUILMAR_CLIENT_DATA_DIR="${QUILMAR_CLIENT_DIR}")
add_dependencies(client_flood_bench quilmar-data)
