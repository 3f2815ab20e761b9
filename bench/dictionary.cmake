# Opening the shipped word file and checking words against it.
quilmar_add_benchmark(dictionary_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dictionary_bench.cpp
  LIBS quilmar_dictionary)
target_compile_definitions(dictionary_bench PRIVATE QUILMAR_GAME_DIR="${QUILMAR_GAME_DIR}")
add_dependencies(dictionary_bench quilmar-wordfile-data)
