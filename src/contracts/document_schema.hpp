#pragma once

// The JSON documents that the extension exchanges with the application, and their JSON Schemas.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::contracts {

enum class ContractDocument { state, attributes, command, snapshot };

// The names the command line uses: "state", "attributes", "command", "snapshot".
inline constexpr std::array<std::string_view, 4> contractDocumentNames{"state", "attributes", "command", "snapshot"};

std::optional<ContractDocument> contractDocumentNamed(std::string_view name);

// The JSON Schema (draft 2020-12) of the document, compact, written from the same member lists
// that its decoder reads.
std::string documentSchema(ContractDocument document);

}  // namespace tarnwell::contracts
