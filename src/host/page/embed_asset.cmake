# Writes OUTPUT, a C++ file that builds files into the program. With INPUT,
# `std::string_view tarnwell::host::FUNCTION()` returns the bytes of INPUT; with FOLDER and FILES
# (paths under FOLDER, separated by "|"), `std::optional<std::string_view> FUNCTION(std::string_view
# path)` returns those of the file at that path, and none for any other. The build runs it
# (cmake -P) whenever an input changes.

# The bytes of a file as a C++ array's elements, and a 0 that keeps the array from being empty.
function(array_elements file variable)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  set(${variable} "${bytes}0x00" PARENT_SCOPE)
endfunction()

if(DEFINED INPUT)
  array_elements("${INPUT}" bytes)
  cmake_path(GET INPUT FILENAME made_from)
  set(arrays "constexpr unsigned char bytes[] = {\n    ${bytes}};\n")
  set(lookup "std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(bytes), sizeof bytes - 1}; }")
else()
  string(REPLACE "|" ";" files "${FILES}")
  string(REPLACE "|" ", " made_from "${FILES}")
  set(arrays "")
  set(cases "")
  set(index 0)
  foreach(file IN LISTS files)
    array_elements("${FOLDER}/${file}" bytes)
    string(APPEND arrays "constexpr unsigned char file${index}[] = {\n    ${bytes}};\n")
    string(APPEND cases "    if (path == \"${file}\") return std::string_view(reinterpret_cast<const char*>(file${index}), sizeof file${index} - 1);\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(lookup "std::optional<std::string_view> ${FUNCTION}(std::string_view path) {\n${cases}    return std::nullopt;\n}")
endif()

file(WRITE "${OUTPUT}" "// Made by embed_asset.cmake from ${made_from}: edit those files instead.
#include \"host/page/preview_assets.hpp\"

namespace tarnwell::host {

namespace {

${arrays}
}  // namespace

${lookup}

}  // namespace tarnwell::host
")
