#include "host/cli/strings_export_import.hpp"

#include "host/io/input.hpp"
#include "host/io/output.hpp"
#include "host/io/write_file.hpp"
#include "host/phone/installed_paths.hpp"
#include "platform/file_read.hpp"
#include "platform/strings_table.hpp"
#include "text/strings_exchange.hpp"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

namespace tarnwell::host {

namespace {

std::filesystem::path bundleFolder(const HostOptions& options) {
    return options.bundle ? std::filesystem::path(*options.bundle) : defaultBundlePath();
}

std::filesystem::path tablePath(const std::filesystem::path& bundle, std::string_view language, std::string_view file) {
    return bundle / (std::string(language) + ".lproj") / std::string(file);
}

// The language's tables that the bundle has; a table that is there but does not read is an error.
std::optional<std::vector<NamedStringsTable>> readTables(const std::filesystem::path& bundle, std::string_view language,
                                                         Streams streams) {
    std::vector<NamedStringsTable> tables;
    for (const std::string_view file : translatedTables) {
        const std::filesystem::path path = tablePath(bundle, language, file);
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        const std::optional<std::string> text = platform::readWholeFile(path);
        std::optional<StringsDocument> document = text ? parseStringsDocument(*text) : std::nullopt;
        if (!document) {
            streams.err << path.string() << ": not a readable strings table\n";
            return std::nullopt;
        }
        tables.push_back({std::string(file), std::move(*document)});
    }
    return tables;
}

// Whole or not at all, so that a reader never sees half a table.
bool writeTable(const std::filesystem::path& path, const std::string& content, Streams streams) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (writeFile(path, content)) return true;
    streams.err << path.string() << ": cannot write\n";
    return false;
}

}  // namespace

int stringsExport(const HostOptions& options, const std::string& language, const std::string& output, Streams streams) {
    if (!isLanguageCode(language)) {
        streams.err << language << ": not a language code\n";
        return exitUsage;
    }
    const std::filesystem::path bundle = bundleFolder(options);
    const std::optional<std::vector<NamedStringsTable>> english = readTables(bundle, sourceLanguage, streams);
    if (!english) return exitNoResult;
    if (english->empty()) {
        streams.err << bundle.string() << ": no English tables in " << sourceLanguage << ".lproj\n";
        return exitNoResult;
    }
    const std::optional<std::vector<NamedStringsTable>> current = readTables(bundle, language, streams);
    if (!current) return exitNoResult;
    const Translation translation = translationFor(language, *english, *current);
    if (const std::optional<XliffError> error = textXMLCannotCarry(translation)) {
        streams.err << error->description() << '\n';
        return exitNoResult;
    }
    return writeOutput(output, xliffText(translation), streams);
}

int stringsImport(const HostOptions& options, const std::string& file, Streams streams) {
    const HostResult<std::string> document = readInput(file, streams.in);
    if (!document) return reportError(document.error(), streams.err);
    const platform::Result<Translation, XliffError> read = readXliff(*document);
    if (!read) {
        streams.err << file << ": " << read.error().description() << '\n';
        return exitNoResult;
    }
    const Translation& translation = *read;
    // The language names the folder written to.
    if (!isLanguageCode(translation.targetLanguage)) {
        streams.err << file << ": " << translation.targetLanguage << ": not a language code\n";
        return exitNoResult;
    }
    const std::filesystem::path bundle = bundleFolder(options);
    const std::optional<std::vector<NamedStringsTable>> english = readTables(bundle, sourceLanguage, streams);
    if (!english) return exitNoResult;
    const platform::Result<std::vector<NamedStringsTable>, ImportRefusal> tables = tablesFrom(translation, *english);
    if (!tables) {
        streams.err << tables.error().description() << '\n';
        return exitNoResult;
    }
    for (const NamedStringsTable& table : *tables) {
        const std::filesystem::path path = tablePath(bundle, translation.targetLanguage, table.file);
        if (!writeTable(path, stringsDocumentText(table.document), streams)) return exitNoResult;
        streams.out << path.string() << '\n';
    }
    return exitSuccess;
}

}  // namespace tarnwell::host
