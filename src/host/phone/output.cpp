#include "host/phone/output.hpp"

#include "host/phone/host_result.hpp"

#include <fstream>

namespace tarnwell::host {

int writeOutput(const std::string& file, std::string_view text, Streams streams) {
    if (file == "-") {
        streams.out << text;
        return exitSuccess;
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    stream.close();
    if (!stream) return reportError({file + ": cannot write"}, streams.err);
    return exitSuccess;
}

}  // namespace tarnwell::host
