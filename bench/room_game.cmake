# The room game's speed, run by hand: build/bench/room_game_bench (dealing a
# 288-tile level and a press on a tile, by the rules and through the view).
quilmar_add_benchmark(room_game_bench QT_MAIN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/room_game_bench.cpp
  LIBS quilmar_client_rooms_ui)
target_compile_definitions(room_game_bench PRIVATE QUILMAR_CLIENT_DATA_DIR="${QUILMAR_CLIENT_DIR}")
target_link_libraries(room_game_bench PRIVATE Qt6::Test)
