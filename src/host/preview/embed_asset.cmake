# Writes OUTPUT, a C++ file in which `std::string_view tarnwell::host::FUNCTION()` returns the bytes
# of INPUT, so that the program carries the file. The build runs it (cmake -P) whenever INPUT changes.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
cmake_path(GET INPUT FILENAME name)
file(WRITE "${OUTPUT}" "// Made by embed_asset.cmake from ${name}: edit that file instead.
#include \"host/preview/preview_assets.hpp\"

namespace tarnwell::host {

namespace {

// The file's bytes, and a 0 that keeps the array from being empty.
constexpr unsigned char bytes[] = {
    ${bytes}0x00};

}  // namespace

std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(bytes), sizeof bytes - 1}; }

}  // namespace tarnwell::host
")
