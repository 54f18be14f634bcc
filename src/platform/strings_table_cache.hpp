#pragma once

#include "platform/strings_table.hpp"

#include <filesystem>
#include <memory>

namespace tarnwell::platform {

// The parsed table in `file`, read once per process and then shared by every thread; none when
// the file is missing, unreadable or not a strings table. A later change to the file is not seen.
std::shared_ptr<const StringsTable> cachedStringsTable(const std::filesystem::path& file);

}  // namespace tarnwell::platform
