# Loading and checking the room layouts at the client's start-up, every
# shipped level dealt and cleared by the simple player, and every level dealt
# ten times for the careful player who sees only the faces on screen (the
# share it clears without a Shuffle), run by hand:
# build/bench/client_rooms_bench.
quilmar_add_benchmark(client_rooms_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/client_rooms_bench.cpp
  LIBS quilmar_client_rooms)
target_compile_definitions(client_rooms_bench PRIVATE QUILMAR_CLIENT_DATA_DIR="${QUILMAR_CLIENT_DIR}")
