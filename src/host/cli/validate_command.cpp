#include "host/cli/command_table.hpp"
#include "contracts/document_schema.hpp"
#include "host/cli/enum_choice.hpp"
#include "host/phone/input.hpp"
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"
#include "today/today_snapshot_codec.hpp"

#include <memory>
#include <ostream>

namespace tarnwell::host {

namespace {

struct ValidateArguments {
    contracts::ContractDocument kind = contracts::ContractDocument::state;
    std::string file;
};

template <class Record>
std::optional<platform::DecodeError> decodeError(const std::string& json) {
    auto result = decode<Record>(json);
    if (result) return std::nullopt;
    return result.error();
}

std::optional<platform::DecodeError> documentError(contracts::ContractDocument kind, const std::string& json) {
    switch (kind) {
    case contracts::ContractDocument::state:
        return decodeError<WorkoutActivityState>(json);
    case contracts::ContractDocument::attributes:
        return decodeError<NativeWorkoutActivityAttributes>(json);
    case contracts::ContractDocument::command:
        return decodeError<WorkoutActivityCommand>(json);
    case contracts::ContractDocument::snapshot:
        return decodeError<TodayWidgetSnapshot>(json);
    }
    return std::nullopt;
}

int validate(const ValidateArguments& arguments, Streams streams) {
    const HostResult<std::string> json = readInput(arguments.file, streams.in);
    if (!json) return reportError(json.error(), streams.err);
    if (const std::optional<platform::DecodeError> error = documentError(arguments.kind, *json)) {
        streams.err << error->description() << '\n';
        return exitNoResult;
    }
    streams.out << "ok\n";
    return exitSuccess;
}

}  // namespace

CommandRun defineValidate(CLI::App& command) {
    auto arguments = std::make_shared<ValidateArguments>();
    command.add_option("kind", arguments->kind, "what the file holds")
        ->required()
        ->transform(contractDocumentChoice());
    command.add_option("file", arguments->file, "the file, or - for standard input")->required();
    return [arguments](const HostOptions&, Streams streams) { return validate(*arguments, streams); };
}

}  // namespace tarnwell::host
