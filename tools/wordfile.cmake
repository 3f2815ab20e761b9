# The game's word file "\DATA\AS0001", built from Debian's word list (package
# wamerican) by our own tool, which checks its output with the engine. Part of
# ALL on its own, beside the data generator.
set(QUILMAR_WORD_LIST /usr/share/dict/american-english CACHE FILEPATH "Word list the game's word file is built from")
if(NOT EXISTS ${QUILMAR_WORD_LIST})
  message(FATAL_ERROR "The word list ${QUILMAR_WORD_LIST} is missing: install the package wamerican "
                      "(scripts/setup.sh does) or set QUILMAR_WORD_LIST.")
endif()

add_executable(quilmar-wordfile ${CMAKE_CURRENT_SOURCE_DIR}/wordfile/main.cpp)
target_link_libraries(quilmar-wordfile PRIVATE quilmar_dictionary)

set(wordfile_output ${QUILMAR_GAME_DIR}/DATA/AS0001)
add_custom_command(
  OUTPUT ${wordfile_output}
  COMMAND $<TARGET_FILE:quilmar-wordfile> ${QUILMAR_WORD_LIST} ${wordfile_output}
  DEPENDS quilmar-wordfile ${QUILMAR_WORD_LIST}
  COMMENT "Building and checking the word file DATA/AS0001"
  VERBATIM)
add_custom_target(quilmar-wordfile-data ALL DEPENDS ${wordfile_output})
