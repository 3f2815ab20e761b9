# Which headers a library may include. Every target takes the whole source
# tree (and Qt's include root) as its include path, so linking alone cannot
# keep a library from a header of a part above it or of a Qt module it does
# not link: a header-only struct, an inline function or <QtWidgets/QWidget>
# compiles without a link. So the build checks what each library's sources
# include, and what the project headers they include include in turn, as far
# as the compiler reads them:
#   - nothing under the folders its rule names (the layering of the parts),
#     see quilmar_forbid_includes;
#   - a header that belongs to another of the project's libraries (listed in
#     its sources) only when the library links that one, directly or not;
#   - a Qt header only of a Qt module the library links, whether it is named
#     by its module (<QtWidgets/QWidget>, <QtWidgets>) or by its class (<QWidget>).
# A failing check fails the library's build, naming each offending line and
# the chain of includes that led there. It runs again whenever a file it read
# changes.
set(QUILMAR_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

# quilmar_forbid_includes(TARGET [FOLDER...]): the library's layering rule,
# folders as paths from the source root (game/layouts). Every library of the
# tree gets the linking rules whether it calls this or not.
function(quilmar_forbid_includes target)
  set_property(TARGET ${target} PROPERTY QUILMAR_FORBIDDEN_FOLDERS "${ARGN}")
endfunction()

# The project's targets under `dir`, every folder deep.
function(_quilmar_targets_under dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _quilmar_targets_under(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The targets `target` links, directly or through others, Qt's among them.
function(_quilmar_link_closure target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      # $<LINK_ONLY:Qt6::Core> and the like: the target inside counts.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      if(TARGET ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The headers a target lists among its sources, as absolute paths.
function(_quilmar_headers_of target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(headers)
  foreach(source ${sources})
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    if(source MATCHES "\\.h$")
      list(APPEND headers ${source})
    endif()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Sets up every library's check once all targets exist (called deferred from
# the top-level list, below).
function(quilmar_set_up_include_checks)
  # Qt's include root: the folder that holds QtCore/.
  get_target_property(qt_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(qt_root "")
  foreach(dir ${qt_dirs})
    if(IS_DIRECTORY ${dir}/QtCore)
      set(qt_root ${dir})
    endif()
  endforeach()

  _quilmar_targets_under(${CMAKE_SOURCE_DIR} all_targets)
  set(libraries)
  foreach(t ${all_targets})
    get_target_property(type ${t} TYPE)
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    # The programs' own libraries; tests, benchmarks and tools may reach anywhere.
    if(type MATCHES "^(STATIC|SHARED|MODULE)_LIBRARY$" AND NOT rel MATCHES "^(tests|bench|tools)(/|$)")
      list(APPEND libraries ${t})
    endif()
  endforeach()

  foreach(target ${libraries})
    _quilmar_link_closure(${target} closure)
    set(allowed_modules)
    foreach(linked ${closure})
      # Qt's modules with headers (not its helper targets such as Qt6::Platform).
      if(linked MATCHES "^Qt6::(.+)$")
        set(module Qt${CMAKE_MATCH_1})
        if(IS_DIRECTORY ${qt_root}/${module})
          list(APPEND allowed_modules ${module})
        endif()
      endif()
    endforeach()
    # Headers of the project's libraries that this one does not link.
    set(foreign)
    foreach(other ${libraries})
      if(NOT other IN_LIST closure)
        _quilmar_headers_of(${other} headers)
        list(APPEND foreign ${headers})
      endif()
    endforeach()
    # A header listed by a library it links is no foreign one (a header two
    # libraries share, as the audio module's interface is).
    foreach(linked ${closure})
      if(linked IN_LIST libraries)
        _quilmar_headers_of(${linked} own)
        if(own)
          list(REMOVE_ITEM foreign ${own})
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES foreign)

    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(files)
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      if(source MATCHES "\\.(h|cpp)$")
        list(APPEND files ${source})
      endif()
    endforeach()
    get_target_property(folders ${target} QUILMAR_FORBIDDEN_FOLDERS)
    if(NOT folders)
      set(folders "")
    endif()

    set(rules ${binary_dir}/${target}.include_rules.cmake)
    set(stamp ${binary_dir}/${target}.include_rules)
    file(CONFIGURE OUTPUT ${rules} CONTENT [[
set(TARGET "@target@")
set(SOURCE_ROOT "@CMAKE_SOURCE_DIR@")
set(QT_ROOT "@qt_root@")
set(FILES "@files@")
set(FORBIDDEN "@folders@")
set(QT_ALLOWED "@allowed_modules@")
set(FOREIGN "@foreign@")
]] @ONLY)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DSTAMP=${stamp} -P ${QUILMAR_CHECK_INCLUDES}
      DEPENDS ${files} ${rules} ${QUILMAR_CHECK_INCLUDES}
      DEPFILE ${stamp}.d
      COMMENT "Checking what ${target} includes"
      VERBATIM)
    add_custom_target(${target}_include_rules DEPENDS ${stamp})
    add_dependencies(${target} ${target}_include_rules)
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quilmar_set_up_include_checks)
