#include "host/phone/input.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace tarnwell::host {

std::optional<std::string> readInput(const std::string& file, Streams streams) {
    if (file == "-") {
        std::ostringstream buffer;
        buffer << streams.in.rdbuf();
        return buffer.str();
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        streams.err << file << ": cannot read: " << std::strerror(errno) << '\n';
        return std::nullopt;
    }
    std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        streams.err << file << ": cannot read\n";
        return std::nullopt;
    }
    return content;
}

}  // namespace tarnwell::host
