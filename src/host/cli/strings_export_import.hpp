#pragma once

#include "host/io/host_result.hpp"
#include "host/io/streams.hpp"
#include "host/phone/host_options.hpp"

#include <string>

namespace tarnwell::host {

// `strings export --language L --format xliff [--output FILE]`: the bundle's tables of L beside the
// English as XLIFF 1.2; FILE "-" is standard output.
int stringsExport(const HostOptions& options, const std::string& language, const std::string& output, Streams streams);

// `strings import FILE`: writes the tables of the file's target language into the bundle; refused,
// with nothing written, when a translation's placeholders differ from the English text's.
int stringsImport(const HostOptions& options, const std::string& file, Streams streams);

}  // namespace tarnwell::host
