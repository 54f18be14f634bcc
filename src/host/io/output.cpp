#include "host/io/output.hpp"

#include "host/io/host_result.hpp"
#include "host/io/write_file.hpp"

namespace tarnwell::host {

int writeOutput(const std::string& file, std::string_view text, Streams streams) {
    if (file == "-") {
        streams.out << text;
        return exitSuccess;
    }
    if (!writeFile(file, text)) return reportError({file + ": cannot write"}, streams.err);
    return exitSuccess;
}

}  // namespace tarnwell::host
