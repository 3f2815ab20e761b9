# Which headers a library may include. Every target takes the whole source
# tree (and Qt's include root) as its include path, so linking alone cannot
# keep a library from a header of a part above it or of a Qt module it does
# not link: a header-only struct, an inline function or <QtWidgets/QWidget>
# compiles without a link. So the build checks every file the compiler read
# for each of a library's objects, as the compiler itself recorded it (its
# dependency file, kept by the library's compiler launcher
# keep_read_headers.sh), however the include was written:
#   - nothing under the folders its rule names (the layering of the parts),
#     see quilmar_forbid_includes;
#   - a header that belongs to another of the project's libraries (listed in
#     its sources) only when the library links that one, directly or not;
#   - a Qt header only of a Qt module the library links, whether it is named
#     by its module (<QtWidgets/QWidget>, <QtWidgets>) or by its class (<QWidget>).
# The check runs once the library's objects are compiled, and again whenever
# one is compiled again; whatever links the library waits for it. A failing
# check fails the build, naming each header it refuses and the chain of
# includes that led there.
set(QUILMAR_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)
set(QUILMAR_KEEP_READ_HEADERS ${CMAKE_CURRENT_LIST_DIR}/keep_read_headers.sh)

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

  set(checks)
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

    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(folders ${target} QUILMAR_FORBIDDEN_FOLDERS)
    if(NOT folders)
      set(folders "")
    endif()

    set(rules ${binary_dir}/${target}.include_rules.cmake)
    file(CONFIGURE OUTPUT ${rules} CONTENT [[
set(TARGET "@target@")
set(SOURCE_ROOT "@CMAKE_SOURCE_DIR@")
set(BINARY_ROOT "@CMAKE_BINARY_DIR@")
set(QT_ROOT "@qt_root@")
set(FORBIDDEN "@folders@")
set(QT_ALLOWED "@allowed_modules@")
set(FOREIGN "@foreign@")
]] @ONLY)
    # The launcher keeps what each compile read; one set before it (ccache)
    # still runs the compile.
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(NOT launcher)
      set(launcher "")
    endif()
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER sh ${QUILMAR_KEEP_READ_HEADERS} ${launcher})
    set(stamp ${binary_dir}/${target}.include_rules)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DRULES=${rules} "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${target}>,|>"
              -P ${QUILMAR_CHECK_INCLUDES}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS $<TARGET_OBJECTS:${target}> ${rules} ${QUILMAR_CHECK_INCLUDES}
      COMMENT "Checking what ${target} read"
      VERBATIM)
    add_custom_target(${target}_include_rules ALL DEPENDS ${stamp})
    list(APPEND checks ${target})
  endforeach()

  # What links a library waits for its check, so building any one target
  # checks every library it links.
  foreach(t ${all_targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC|SHARED|MODULE)_LIBRARY|EXECUTABLE$")
      continue()
    endif()
    _quilmar_link_closure(${t} closure)
    foreach(checked ${checks})
      if(checked IN_LIST closure AND NOT checked STREQUAL t)
        add_dependencies(${t} ${checked}_include_rules)
      endif()
    endforeach()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quilmar_set_up_include_checks)
