# Which parts of the tree a library may include. Every target takes the whole
# source tree as its include root, so linking alone cannot keep a library from
# the headers of a part above it (a header-only struct compiles without a
# link). quilmar_forbid_includes(TARGET FOLDER...) makes the target's build
# fail when one of its own sources includes a header under one of the folders
# (paths from the source root, such as game/layouts); the check runs again
# whenever one of those sources changes.
set(QUILMAR_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

function(quilmar_forbid_includes target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files)
  foreach(source ${sources})
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    if(source MATCHES "\\.(h|cpp)$")
      list(APPEND files ${source})
    endif()
  endforeach()
  # Lists travel to the script with | between their items.
  string(REPLACE ";" "|" file_list "${files}")
  string(REPLACE ";" "|" folder_list "${ARGN}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.include_rules)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTARGET=${target} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -DFILES=${file_list}
            -DFORBIDDEN=${folder_list} -P ${QUILMAR_CHECK_INCLUDES}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${QUILMAR_CHECK_INCLUDES}
    COMMENT "Checking what ${target} includes"
    VERBATIM)
  add_custom_target(${target}_include_rules DEPENDS ${stamp})
  add_dependencies(${target} ${target}_include_rules)
endfunction()
