#pragma once

#include "host/host_options.hpp"
#include "host/streams.hpp"
#include "platform/environment.hpp"

#include <optional>

namespace tarnwell::host {

// The world of one host call, from the global options, else from the process's own settings:
// the wall clock, TZ or the system's zone, LC_ALL or LANG, the bundle built beside the program,
// and, with neither --bundle nor --containers, a demonstration container (written beside the built
// bundle) that holds a plan around today. None, with the reason on the error stream, when an
// option names something that does not exist.
std::optional<platform::Environment> makeEnvironment(const HostOptions& options, Streams streams);

// The phone's locale: --locale, else from LC_ALL or LANG.
std::string phoneLocale(const HostOptions& options);

// The phone's locale from POSIX locale settings: "de_DE.UTF-8" gives "de_DE"; "C", "POSIX" and
// nothing give "en".
std::string localeFromPOSIX(const char* lcAll, const char* lang);

}  // namespace tarnwell::host
