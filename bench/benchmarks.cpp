// The cost of each call the phone makes into the extension, all in one run so that ratios hold on
// a noisy machine. The reference is simdjson reading the state's bytes: no decoder can be cheaper.
//
//   tarnwell_bench [--smoke] [Google Benchmark flags]
//
// --smoke runs every benchmark once at its smallest size, to keep them building and running.

#include "activity/workout_activity_intent.hpp"
#include "activity/workout_activity_widget.hpp"
#include "container/shared_container.hpp"
#include "host/cli/command_line.hpp"
#include "host/io/temporary_folder.hpp"
#include "host/page/render_options.hpp"
#include "host/present/activity_json.hpp"
#include "host/present/present.hpp"
#include "host/present/today_entry_json.hpp"
#include "host/preview/preview_gallery.hpp"
#include "links/workout_activity_address.hpp"
#include "model/activity_codec.hpp"
#include "platform/json/writer.hpp"
#include "platform/ui/element_json.hpp"
#include "today/today_provider.hpp"
#include "today/today_snapshot_codec.hpp"
#include "today/today_widget.hpp"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tarnwell;

std::string readSource(const std::string& relative) {
    std::ifstream stream(std::filesystem::path(TARNWELL_SOURCE_DIR) / relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

const std::string& exampleState() {
    static const std::string bytes = readSource("examples/states/rest-between-sets.json");
    return bytes;
}

void parseReference(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(exampleState()).get(root));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * exampleState().size()));
}

void decodeState(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(decode<WorkoutActivityState>(exampleState()).ok());
}

void decodeAttributes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(decode<NativeWorkoutActivityAttributes>(exampleState()).ok());
}

// The built bundle with a container of the group it names, holding an accent, at the moment the
// example states describe, in a folder of its own: two benchmark runs on one machine (a ctest's
// smoke run beside bench/ratios) removed each other's fixed folder, and the reads then failed fast.
struct ActivityFolders {
    host::TemporaryFolder folder;
    std::filesystem::path root = folder.path();
    platform::Environment environment;

    ActivityFolders() {
        environment.now = platform::Date{760001250};
        environment.mainBundlePath = TARNWELL_BUNDLE_DIR;
        environment.containers = platform::Containers(root);
        const std::optional<std::string> group = appGroupIdentifier(environment);
        if (!group) return;
        const std::filesystem::path shared = root / *group / "TarnwellNative";
        std::filesystem::create_directories(shared);
        std::ofstream(shared / "Accent.txt") << "gold";
    }
};

// What the host does for one published state: decode it, make the attributes from it, ask the
// extension through its entry for the lock screen and the four island presentations, and write
// them as JSON.
void liveActivityCall(benchmark::State& state) {
    const ActivityFolders folders;
    if (!appGroupIdentifier(folders.environment)) state.SkipWithError("the built bundle names no group");
    for (auto _ : state) {
        auto decoded = decode<WorkoutActivityState>(exampleState());
        if (!decoded) {
            state.SkipWithError("the example state does not decode");
            break;
        }
        const NativeWorkoutActivityAttributes attributes = NativeWorkoutActivityAttributes::from(decoded.value());
        const ActivityContext context{attributes, std::move(decoded.value()), false};
        platform::json::Writer writer(host::activityJSONSizeHint);
        host::writeActivity(writer, *host::presented(host::ActivityRequest{context}, folders.environment).activity);
        benchmark::DoNotOptimize(writer.text().data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * exampleState().size()));
}

// The example state with attributes made from it, decoded once.
ActivityContext exampleContext() {
    const WorkoutActivityState decoded = decode<WorkoutActivityState>(exampleState()).value();
    return {NativeWorkoutActivityAttributes::from(decoded), decoded, false};
}

// The views of the same call without writing them: the lock screen and the Dynamic Island, sharing
// what both show as the host's call does.
void activityViews(benchmark::State& state) {
    const ActivityFolders folders;
    const TarnwellWorkoutActivityWidget widget;
    const ActivityContext context = exampleContext();
    for (auto _ : state) {
        const TarnwellWorkoutActivityWidget::SharedTexts shared = widget.sharedTexts(context, folders.environment);
        benchmark::DoNotOptimize(widget.lockScreen(context, folders.environment, shared));
        benchmark::DoNotOptimize(widget.dynamicIsland(context, folders.environment, shared));
    }
}

// The second reference: simdjson reading what the call writes, the five presentations as JSON.
void parseOutputReference(benchmark::State& state) {
    const ActivityFolders folders;
    platform::json::Writer writer;
    host::writeActivity(writer,
                        *host::presented(host::ActivityRequest{exampleContext()}, folders.environment).activity);
    const std::string output(writer.text());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(output).get(root));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * output.size()));
}

// One read of the accent, as every view that draws in it makes: the file is read afresh each time.
void accentRead(benchmark::State& state) {
    const ActivityFolders folders;
    if (accentName(folders.environment) != "gold") state.SkipWithError("the accent file is not read");
    for (auto _ : state) benchmark::DoNotOptimize(accentColour(folders.environment));
}

// Parses `text` with simdjson: how fast the JSON that a writer wrote can be read back.
void parseText(benchmark::State& state, const std::string& text) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(text).get(root));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Writes `write`'s JSON again and again, without building anything: the writer's own speed, to be
// set against the parse of the same text. Each writer is sized from the last text's length, as a
// caller that knows about how long its text will be sizes it.
template <class Write>
void writeText(benchmark::State& state, const Write& write) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        platform::json::Writer writer(bytes);
        write(writer);
        bytes = writer.text().size();
        benchmark::DoNotOptimize(writer.text().data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The views of one activity call, built once, and a writer of them as one JSON document.
struct BuiltActivity {
    ui::Element lockScreen;
    DynamicIslandDescription island;

    BuiltActivity() {
        const ActivityFolders folders;
        const ActivityContext context = exampleContext();
        lockScreen = TarnwellWorkoutActivityWidget().lockScreen(context, folders.environment);
        island = TarnwellWorkoutActivityWidget().dynamicIsland(context, folders.environment);
    }

    void write(platform::json::Writer& writer) const {
        writer.beginObject().key("lockScreen");
        ui::write(writer, lockScreen);
        writer.key("dynamicIsland").beginObject();
        for (const ui::Element* element : {&island.leading.content, &island.trailing.content, &island.bottom.content,
                                           &island.compactLeading, &island.compactTrailing, &island.minimal}) {
            writer.key("region");
            ui::write(writer, *element);
        }
        writer.key("keylineTint");
        ui::write(writer, island.keylineTint);
        writer.endObject().endObject();
    }
};

void writeActivityViews(benchmark::State& state) {
    const BuiltActivity built;
    writeText(state, [&](platform::json::Writer& writer) { built.write(writer); });
}

void parseActivityViews(benchmark::State& state) {
    const BuiltActivity built;
    platform::json::Writer writer;
    built.write(writer);
    parseText(state, std::string(writer.text()));
}

// A container whose snapshot plans `days` days from 5 January 2026, with an extension bundle that
// names its group.
struct PlanFolders {
    host::TemporaryFolder folder;
    std::filesystem::path root = folder.path();
    platform::Environment environment;

    explicit PlanFolders(std::int64_t days) {
        const std::filesystem::path shared = root / "containers/group.com.tarnwell.app/TarnwellNative";
        std::filesystem::create_directories(shared);
        std::filesystem::create_directories(root / "bundle");
        std::ofstream(root / "bundle/Info.plist")
            << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>TarnwellAppGroup</key>)"
               R"(<string>group.com.tarnwell.app</string></dict></plist>)";
        TodayWidgetSnapshot snapshot;
        for (std::int64_t i = 0; i < days; ++i) {
            snapshot.days.push_back({platform::Date::fromUnixSeconds(1767571200.0 + 86400.0 * static_cast<double>(i)),
                                     TodayWidgetSnapshot::Day::Kind::workout, "WEEK 1 OF 8", "Upper body",
                                     "Est. 30 to 40 min · 3 exercises", "30 to 40 min", 0xFE9D33,
                                     TodayWidgetSnapshot::Day::Photo::chalk, 1, 3});
        }
        std::ofstream(shared / "TodayWidget.json") << *encode(snapshot);
        environment.now = platform::Date::fromUnixSeconds(1767571200.0 + 36000.0);
        environment.calendar = *platform::Calendar::inTimeZone("Europe/Berlin");
        environment.mainBundlePath = root / "bundle";
        environment.containers = platform::Containers(root / "containers");
    }
};

void todayTimeline(benchmark::State& state) {
    const PlanFolders folders(state.range(0));
    // A plan that cannot be read gives a short placeholder timeline, which would time nothing.
    const auto days = static_cast<std::size_t>(state.range(0));
    if (TodayProvider().timeline(folders.environment).entries.size() < days)
        state.SkipWithError("the plan is not read");
    for (auto _ : state) benchmark::DoNotOptimize(TodayProvider().timeline(folders.environment).entries.size());
    state.SetComplexityN(state.range(0));
}

// A timeline's entries and their views, built once, and a writer of them as the today command
// writes them. The command builds each entry's view just before it writes it, so the writer finds
// the view in the processor's caches. The views of 10,000 days held at once (about 64 MB) would
// be read from memory instead, which would measure the memory more than the writer: so at most
// `heldViews` views are held, and each entry past them is written with the view of the entry as
// many days before it (the same weekday when a week is held). The text has the timeline's shape
// and about its length; only the date labels repeat.
struct BuiltTimeline {
    std::vector<TodayEntry> entries;
    std::vector<ui::Element> views;

    BuiltTimeline(std::int64_t days, std::size_t heldViews) {
        const PlanFolders folders(days);
        entries = TodayProvider().timeline(folders.environment).entries;
        for (const TodayEntry& entry : entries) {
            if (views.size() == heldViews) break;
            views.push_back(TodayWidget().content(entry, platform::WidgetFamily::systemMedium, folders.environment));
        }
    }

    void write(platform::json::Writer& writer) const {
        writer.beginObject().key("entries").beginArray();
        for (std::size_t i = 0; i < entries.size(); ++i)
            host::writeTodayEntry(writer, entries[i], views[i % views.size()]);
        writer.endArray().key("policy").string("never").endObject();
    }
};

// Beyond a year a timeline's views are held a week at a time (above); a year's views (about 2.3 MB)
// stay in the caches and are all held.
std::size_t heldViews(std::int64_t days) {
    return days > 366 ? 7 : static_cast<std::size_t>(days);
}

// Standard output that takes every byte and keeps none, counting them.
class CountingSink : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
};

// The timeline written as the today command writes it: in chunks to standard output.
void writeTimeline(benchmark::State& state) {
    const BuiltTimeline built(state.range(0), heldViews(state.range(0)));
    CountingSink sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        platform::json::Writer writer(out);
        built.write(writer);
        benchmark::DoNotOptimize(writer.flush());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(sink.bytes));
}

void parseTimeline(benchmark::State& state) {
    const BuiltTimeline built(state.range(0), heldViews(state.range(0)));
    platform::json::Writer writer;
    built.write(writer);
    parseText(state, std::string(writer.text()));
}

// The drawings of the Today section of a plan of `days` days, as the preview's workbench answers
// an edited snapshot: `{"html": ...}` written into a writer that starts empty, with no idea of the
// text's length, as every preview route and the render command's control table do. Its growth is
// part of what it costs.
struct PreviewFrames {
    std::string html;

    explicit PreviewFrames(std::int64_t days) {
        const PlanFolders folders(days);
        html = host::previewItemsHTML(
            host::todayGallerySection(folders.environment, {}, host::servedRenderOptions(folders.environment.now))
                .items);
    }

    void write(platform::json::Writer& writer) const { writer.beginObject().key("html").string(html).endObject(); }
};

void writePreviewFrames(benchmark::State& state) {
    const PreviewFrames frames(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        platform::json::Writer writer;
        frames.write(writer);
        bytes = writer.text().size();
        benchmark::DoNotOptimize(writer.text().data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The same document in one writer cleared for each: the writer never grows, the reference that
// the growth of a writer made afresh is set against.
void writePreviewFramesReused(benchmark::State& state) {
    const PreviewFrames frames(state.range(0));
    platform::json::Writer writer;
    for (auto _ : state) {
        writer.clear();
        frames.write(writer);
        benchmark::DoNotOptimize(writer.text().data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * writer.text().size()));
}

void parsePreviewFrames(benchmark::State& state) {
    const PreviewFrames frames(state.range(0));
    platform::json::Writer writer;
    frames.write(writer);
    parseText(state, std::string(writer.text()));
}

// A whole command as a user runs it, its output written to memory.
void runCommand(benchmark::State& state, const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"tarnwell-widget"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    for (auto _ : state) {
        out.str("");
        if (host::run(static_cast<int>(argv.size()), argv.data(), {in, out, err}) != 0) state.SkipWithError("failed");
    }
}

// `today timeline` over the plan: the provider, the views, their labels and the JSON.
void todayTimelineCommand(benchmark::State& state) {
    const PlanFolders folders(state.range(0));
    runCommand(state,
               {"--bundle", (folders.root / "bundle").string(), "--containers", (folders.root / "containers").string(),
                "--now", "2026-01-05T10:00:00Z", "--time-zone", "Europe/Berlin", "today", "timeline"});
}

// Its yardstick: `validate snapshot` of the same file, which reads and decodes it.
void validateSnapshotCommand(benchmark::State& state) {
    const PlanFolders folders(state.range(0));
    runCommand(state, {"validate", "snapshot",
                       (folders.root / "containers/group.com.tarnwell.app/TarnwellNative/TodayWidget.json").string()});
}

// Ten thousand copies of the example state, one per line.
const std::string& stateLines() {
    static const std::string lines = [] {
        std::string one = exampleState();
        std::erase(one, '\n');
        std::string all;
        for (int i = 0; i < 10000; ++i) all += one + '\n';
        return all;
    }();
    return lines;
}

// Standard input that reads a text where it lies, as a pipe hands bytes over without a copy of
// the whole input.
class TextInput : public std::streambuf {
public:
    explicit TextInput(const std::string& text) {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

// `validate state --jsonl -` over the lines: decode each and print its answer.
void validateLines(benchmark::State& state) {
    std::ostringstream out;
    std::ostringstream err;
    for (auto _ : state) {
        TextInput text(stateLines());
        std::istream in(&text);
        out.str("");
        const char* const argv[] = {"tarnwell-widget", "validate", "state", "--jsonl", "-"};
        benchmark::DoNotOptimize(host::run(5, argv, {in, out, err}));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stateLines().size()));
}

// How many values `element` holds, itself included, each visited as a checker must at least visit
// it: its kind read, and a scalar's value.
std::size_t visit(simdjson::dom::element element) {
    switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: {
        std::size_t values = 1;
        const simdjson::dom::array array = element.get_array().value_unsafe();
        for (simdjson::dom::element item : array) values += visit(item);
        return values;
    }
    case simdjson::dom::element_type::OBJECT: {
        std::size_t values = 1;
        const simdjson::dom::object object = element.get_object().value_unsafe();
        for (simdjson::dom::key_value_pair member : object) {
            benchmark::DoNotOptimize(member.key.data());
            values += visit(member.value);
        }
        return values;
    }
    case simdjson::dom::element_type::STRING:
        benchmark::DoNotOptimize(element.get_string().value_unsafe().data());
        return 1;
    case simdjson::dom::element_type::DOUBLE:
        benchmark::DoNotOptimize(element.get_double().value_unsafe());
        return 1;
    default:
        benchmark::DoNotOptimize(element.is_null());
        return 1;
    }
}

// The reference for it: simdjson on this one thread parsing each line into its DOM and visiting every
// value. Its document stream would parse part of the input on a second thread, which the processor
// time of this one does not count.
void parseLinesReference(benchmark::State& state) {
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(stateLines());
    const std::string_view all(padded.data(), padded.size());
    for (auto _ : state) {
        std::size_t values = 0;
        for (std::size_t start = 0; start < all.size();) {
            const std::size_t end = std::min(all.find('\n', start), all.size());
            simdjson::dom::element root;
            // The rest of the padded input lies after each line, so it is parsed where it lies.
            if (end > start && parser.parse(all.data() + start, end - start, false).get(root) == simdjson::SUCCESS) {
                values += visit(root);
            } else if (end > start) {
                state.SkipWithError("a line does not parse");
                break;
            }
            start = end + 1;
        }
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stateLines().size()));
}

void performIntent(benchmark::State& state) {
    WorkoutActivityCommand command =
        decode<WorkoutActivityCommand>(
            R"({"action":"skipRest","draftFingerprint":"rev-17","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
            R"("exerciseID":"0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B","ownerID":"owner-5c2e","restDeadline":760001290.5,)"
            R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C","scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110"})")
            .value();
    // Pad the fingerprint so the payload is exactly as long as an intent may carry.
    const std::size_t base = TarnwellWorkoutActivityIntent(command).payload.size();
    command.draftFingerprint += std::string(TarnwellWorkoutActivityIntent::maximumPayloadBytes - base, 'x');
    const TarnwellWorkoutActivityIntent intent(command);
    if (intent.payload.size() != TarnwellWorkoutActivityIntent::maximumPayloadBytes) state.SkipWithError("size");
    for (auto _ : state) benchmark::DoNotOptimize(intent.perform());
}

void parseWorkoutURL(benchmark::State& state) {
    const platform::URL url{
        "tarnwell://workout?owner=Ann%20%26%20Bo&editor=9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B"
        "&scope=1F6E2D3C-4B5A-4968-8776-655443322110"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorkoutActivityAddress::fromURL(url, TarnwellLinkEnvironment::release).has_value());
    }
}

// The chosen report, which also keeps each benchmark that stopped with an error: such a run
// fails, so that a benchmark that no longer measures what it says cannot pass as one that does.
template <class Report>
class ErrorKeepingReport final : public Report {
public:
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const benchmark::BenchmarkReporter::Run& run : runs) {
            if (run.error_occurred) failures.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        Report::ReportRuns(runs);
    }

    std::vector<std::string> failures;
};

template <class Report>
int runAll() {
    ErrorKeepingReport<Report> report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    for (const std::string& failure : report.failures) std::fprintf(stderr, "benchmark failed: %s\n", failure.c_str());
    return report.failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool smoke = false;
    bool json = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            smoke = true;
        } else {
            json = json || std::strcmp(argv[i], "--benchmark_format=json") == 0;
            arguments.push_back(argv[i]);
        }
    }
    benchmark::RegisterBenchmark("parse_state_reference", parseReference);
    benchmark::RegisterBenchmark("decode_state", decodeState);
    benchmark::RegisterBenchmark("decode_attributes", decodeAttributes);
    benchmark::RegisterBenchmark("live_activity_call", liveActivityCall);
    benchmark::RegisterBenchmark("activity_views", activityViews);
    benchmark::RegisterBenchmark("accent_read", accentRead);
    benchmark::RegisterBenchmark("parse_output_reference", parseOutputReference);
    auto* timeline = benchmark::RegisterBenchmark("today_timeline", todayTimeline)->Unit(benchmark::kMicrosecond);
    for (const std::int64_t days : smoke ? std::vector<std::int64_t>{84} : std::vector<std::int64_t>{84, 365, 10000}) {
        timeline->Arg(days);
    }
    benchmark::RegisterBenchmark("write_activity_views", writeActivityViews);
    benchmark::RegisterBenchmark("parse_activity_views", parseActivityViews);
    for (const std::int64_t days : smoke ? std::vector<std::int64_t>{7} : std::vector<std::int64_t>{365, 10000}) {
        benchmark::RegisterBenchmark("write_timeline", writeTimeline)->Arg(days)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("parse_timeline", parseTimeline)->Arg(days)->Unit(benchmark::kMicrosecond);
    }
    const std::int64_t framesDays = smoke ? 7 : 365;
    benchmark::RegisterBenchmark("write_preview_frames", writePreviewFrames)->Arg(framesDays);
    benchmark::RegisterBenchmark("write_preview_frames_reused", writePreviewFramesReused)->Arg(framesDays);
    benchmark::RegisterBenchmark("parse_preview_frames", parsePreviewFrames)->Arg(framesDays);
    const std::int64_t commandDays = smoke ? 84 : 10000;
    benchmark::RegisterBenchmark("today_timeline_command", todayTimelineCommand)
        ->Arg(commandDays)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("validate_snapshot_command", validateSnapshotCommand)
        ->Arg(commandDays)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("validate_jsonl_10000", validateLines)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("parse_jsonl_reference", parseLinesReference)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("intent_perform_8192", performIntent);
    benchmark::RegisterBenchmark("parse_workout_url", parseWorkoutURL);
    if (smoke) arguments.push_back(const_cast<char*>("--benchmark_min_time=0"));

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    return json ? runAll<benchmark::JSONReporter>() : runAll<benchmark::ConsoleReporter>();
}
