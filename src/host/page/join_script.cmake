# Writes OUTPUT, the page script as one classic script for a page that stands alone (opened from a
# file, an import has nowhere to load from): the modules of FOLDER named in MODULES (separated by
# "|"), each after every module it imports, then ENTRY, in one function's scope, without their
# import lines and export keywords. Only what that keeps meaning the same is taken: one-line imports
# of named bindings from a module joined before, and exports of declarations.
# The build runs it (cmake -P) whenever one of them changes.
cmake_policy(VERSION 3.25)

string(ASCII 1 semicolon)
string(REPLACE "|" ";" modules "${MODULES}")
set(joined "")
set(done "")

function(join file)
  file(READ "${file}" text)
  # CMake's lists split at semicolons; the script's own stand aside until the end.
  string(REPLACE ";" "${semicolon}" text "\n${text}")
  string(REGEX MATCHALL "\n[ \t]*import[^\n]*" imports "${text}")
  foreach(line IN LISTS imports)
    if(NOT line MATCHES "^\nimport \\{ [A-Za-z0-9_, ]+ \\} from \"\\./(modules/)?([a-z_]+)\\.js\"${semicolon}$")
      string(REPLACE "${semicolon}" ";" line "${line}")
      message(FATAL_ERROR "${file}: cannot join an import of this form:${line}")
    endif()
    if(NOT CMAKE_MATCH_2 IN_LIST done)
      message(FATAL_ERROR "${file} imports ${CMAKE_MATCH_2}.js, which is not joined before it")
    endif()
  endforeach()
  string(REGEX REPLACE "\nimport [^\n]*" "" text "${text}")
  string(REGEX REPLACE "\nexport ((async )?function|const|let) " "\n\\1 " text "${text}")
  if(text MATCHES "\n[ \t]*export[ \t{*][^\n]*")
    string(REPLACE "${semicolon}" ";" line "${CMAKE_MATCH_0}")
    message(FATAL_ERROR "${file}: cannot join an export of this form:${line}")
  endif()
  string(REPLACE "${semicolon}" ";" text "${text}")
  set(joined "${joined}${text}" PARENT_SCOPE)
endfunction()

foreach(module IN LISTS modules)
  join("${FOLDER}/${module}.js")
  list(APPEND done ${module})
endforeach()
join("${ENTRY}")

file(WRITE "${OUTPUT}" "// Made by join_script.cmake from preview.js and its modules: edit those files instead.
\"use strict\";
(() => {${joined}})();
")
