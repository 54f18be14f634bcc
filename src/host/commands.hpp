#pragma once

// The host's commands, each a function of its parsed arguments.

#include "host/host_options.hpp"
#include "host/streams.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

// `validate state|attributes|command|snapshot FILE`: "ok", or the decode error on the error stream.
int validate(const std::string& kind, const std::string& file, Streams streams);

// `validate KIND FILE...`: one file as `validate`; several, one line each on the output,
// "FILE: ok" or "FILE: KEY.PATH: reason". Fails when any file fails.
int validateFiles(const std::string& kind, const std::vector<std::string>& files, Streams streams);

// `validate KIND --jsonl FILE`: one document per line of FILE ("-": standard input), one answer
// per document, "N: ok" or "N: KEY.PATH: reason" with N the line's number; blank lines only
// count. A damaged line fails only itself; fails when any line fails.
int validateLines(const std::string& kind, const std::string& file, Streams streams);

// `command --state FILE --action A`: the command a button for A carries at the host's now.
int command(const HostOptions& options, const std::string& stateFile, const std::string& action, Streams streams);

// `link build --owner O --editor E --scope S [--environment ENV]`: the workout URL; nothing when none.
int linkBuild(const std::string& owner, const std::string& editor, const std::string& scope,
              const std::string& environment, Streams streams);

// `link parse URL --environment ENV`: the address the URL names, as JSON; nothing when none.
int linkParse(const std::string& url, const std::string& environment, Streams streams);

// `strings [--display-locale ID]`: every text of CapturedOutputs as the display locale resolves it,
// with the language of the table it came from.
int strings(const HostOptions& options, const std::string& displayLocale, Streams streams);

// `intent --payload TEXT` or `intent --payload-file FILE`: performs the workout command intent with
// that payload and prints the error it ends in with its message in the phone's locale.
int intent(const HostOptions& options, const std::optional<std::string>& payload,
           const std::optional<std::string>& payloadFile, Streams streams);

// `activity --state FILE [--attributes FILE] [--stale] [--presentation P]`: the Live Activity's lock
// screen and Dynamic Island for the state, or the one presentation P; attributes made from the state
// when no file gives them.
int activity(const HostOptions& options, const std::string& stateFile, const std::optional<std::string>& attributesFile,
             bool stale, const std::string& presentation, Streams streams);

// `today placeholder|snapshot|timeline [--family F] [--preview]`: the Today widget's entries.
int today(const HostOptions& options, const std::string& request, const std::string& family, bool preview,
          Streams streams);

// `today demo-container DIR`: writes a container with a week of a plan around today into DIR.
int todayDemoContainer(const HostOptions& options, const std::string& folder, Streams streams);

// `widgets`: what the extension's bundle offers the host, and the intents it declares.
int widgets(const HostOptions& options, Streams streams);

// `preview [--port N] [--state FILE]... [FILE...]`: serves the gallery on 127.0.0.1 until SIGINT
// or SIGTERM; the example states when no state file is given.
int preview(const HostOptions& options, int port, const std::vector<std::string>& stateFiles, Streams streams);

// `render activity --state FILE [--attributes FILE] [--stale] [--presentation P] --format html
// [--output FILE]`: what `activity` prints, as one standalone HTML page; FILE "-" is standard output.
int renderActivity(const HostOptions& options, const std::string& stateFile,
                   const std::optional<std::string>& attributesFile, bool stale, const std::string& presentation,
                   const std::string& output, Streams streams);

// `render today placeholder|snapshot|timeline [--family F] [--preview] --format html [--output FILE]`:
// the entries that `today` prints, as one standalone HTML page; FILE "-" is standard output.
int renderToday(const HostOptions& options, const std::string& request, const std::string& family, bool preview,
                const std::string& output, Streams streams);

}  // namespace tarnwell::host
