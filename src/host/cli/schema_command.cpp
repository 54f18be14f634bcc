#include "contracts/document_schema.hpp"
#include "host/cli/command_table.hpp"
#include "host/cli/enum_choice.hpp"

#include <memory>
#include <ostream>

namespace tarnwell::host {

CommandRun defineSchema(CLI::App& command) {
    auto document = std::make_shared<contracts::ContractDocument>(contracts::ContractDocument::state);
    command.add_option("document", *document, "the document")->required()->transform(contractDocumentChoice());
    return [document](const HostOptions&, Streams streams) {
        streams.out << contracts::documentSchema(*document) << '\n';
        return exitSuccess;
    };
}

}  // namespace tarnwell::host
