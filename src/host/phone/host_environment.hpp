#pragma once

#include "host/io/host_result.hpp"
#include "host/phone/host_options.hpp"
#include "platform/environment.hpp"

#include <string>

namespace tarnwell::host {

// The world of one host call, from the global options, else from the process's own settings:
// the wall clock, TZ or the system's zone, LC_ALL or LANG, the bundle the program brings and, with
// neither --bundle nor --containers, the example containers. Reads and writes nothing. A usage
// error naming the option when an option names something that does not exist.
HostResult<platform::Environment> makeEnvironment(const HostOptions& options);

// The phone's locale: --locale, else from LC_ALL or LANG.
std::string phoneLocale(const HostOptions& options);

// The phone's locale from POSIX locale settings: "de_DE.UTF-8" gives "de_DE"; "C", "POSIX" and
// nothing give "en".
std::string localeFromPOSIX(const char* lcAll, const char* lang);

}  // namespace tarnwell::host
