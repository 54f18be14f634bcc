#include "contracts/document_schema.hpp"
#include "host/commands.hpp"

#include <ostream>

namespace tarnwell::host {

int schema(const std::string& document, Streams streams) {
    const std::optional<contracts::ContractDocument> kind = contracts::contractDocumentNamed(document);
    if (!kind) {
        streams.err << document << ": no such document\n";
        return exitUsage;
    }
    streams.out << contracts::documentSchema(*kind) << '\n';
    return exitSuccess;
}

}  // namespace tarnwell::host
