# Run by quilmar_forbid_includes (include_rules.cmake) with
#   TARGET      the library's name, for the message
#   SOURCE_ROOT the source tree
#   FILES       its sources, separated by |
#   FORBIDDEN   the folders it must not include from, separated by |
# Fails, naming every offending line, when a source includes a header under
# one of the folders, by its path from the source root or by a relative path.
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" folders "${FORBIDDEN}")
set(found "")
foreach(file ${files})
  if(NOT EXISTS ${file})
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  get_filename_component(here ${file} DIRECTORY)
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    # A relative include names the folder only once it is resolved.
    set(resolved "${header}")
    if(header MATCHES "^\\.")
      get_filename_component(absolute "${here}/${header}" ABSOLUTE)
      file(RELATIVE_PATH resolved ${SOURCE_ROOT} ${absolute})
    endif()
    foreach(folder ${folders})
      if(resolved MATCHES "^${folder}/")
        file(RELATIVE_PATH shown ${SOURCE_ROOT} ${file})
        string(APPEND found "  ${shown}: #include \"${header}\" (nothing from ${folder})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "${TARGET} includes what it must not:\n${found}")
endif()
