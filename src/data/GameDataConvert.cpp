// GameData's conversion side, run by the table tool: JSON sources in, table files out.
#include "data/GameData.h"
#include "data/TableLoad.h"
#include "data/TableRows.h"
#include "platform/JsonText.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

// ---- conversion ------------------------------------------------------------------------

std::string GameData::ReadFile(std::string_view sourceFileName) const {
    // Reads line by line and joins with a single newline, so CRLF and LF sources give the same
    // text and a final line break is dropped: "a\r\nb\r\n" comes back as "a\nb". A missing file
    // throws, while an empty one returns an empty string.
    const std::filesystem::path path = std::filesystem::path(jsonFolder) / std::string(sourceFileName);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw data::TableError(std::string(sourceFileName), -1, "",
                               "source file is missing: " + path.string());
    std::string text;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!first) text += '\n';
        text += line;
        first = false;
    }
    return text;
}

nlohmann::json GameData::GetJsonData(std::string_view sourceFileName) const {
    const std::string text = ReadFile(sourceFileName);
    // With exceptions off, a syntax error comes back as a discarded value, which has to be tested
    // before anything else touches the result.
    nlohmann::json rows = platform::ParseJson(text, /*allowExceptions=*/false);
    if (rows.is_discarded())
        throw data::TableError(std::string(sourceFileName), -1, "", "source is not valid JSON");
    if (!rows.is_array())
        throw data::TableError(std::string(sourceFileName), -1, "", "source is not a JSON array");
    return rows;
}

namespace {

/// Writes a table file beside the old one, then replaces it: a failed write never leaves a
/// partial table.
void WriteConvertedTable(const std::string& outputFolder, std::string_view fileName,
                         const data::Bytes& bytes) {
    namespace fs = std::filesystem;
    const fs::path out = fs::path(outputFolder) / (std::string(fileName) + ".bytes");
    fs::create_directories(out.parent_path());
    // The temporary file sits in the same folder as the target, so the rename stays within one
    // file system. The inner block closes the stream first, since Windows refuses to rename an
    // open file.
    const fs::path tmp = fs::path(out).concat(".tmp");
    {
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) throw data::TableError(std::string(fileName), -1, "", "cannot write " + tmp.string());
    }
    fs::rename(tmp, out);
}

} // namespace

// The container is a reference to the field that the loader fills, so it must be loaded before it
// is encoded. A loader that throws stops the run before the old output file is touched.
template <class Table, class Container>
void GameData::SaveToByteFile(std::string_view fileName, const DBdelegate& loader, const Container& container) {
    loader(GetJsonData(std::string(fileName) + ".json"));
    // The cipher is made for the first table saved and reused for the rest, unless one was set
    // beforehand.
    if (!tableCipher) tableCipher = data::TableCipher::Default();
    WriteConvertedTable(outputFolder, fileName, data::EncodeTable<Table>(container, *tableCipher));
}

// An empty name converts every table; otherwise the name must match a table's exactly, case
// included, or the call throws after writing nothing.
void GameData::SaveDB_to_file(std::string_view only) {
    bool found = only.empty();
// Expands to one block per entry of VH_TABLES, so a table added to that list is converted without
// a change here. The kind and record arguments are not used in this expansion.
#define VH_SAVE_TABLE(name, field, loader, kind, record)                                                     \
    if (only.empty() || only == #name) {                                                                     \
        found = true;                                                                                        \
        SaveToByteFile<table::name>(#name, [this](const nlohmann::json& rows) { loader(rows); }, field);      \
    }
    VH_TABLES(VH_SAVE_TABLE)
#undef VH_SAVE_TABLE
    if (!found) throw data::TableError(std::string(only), -1, "", "no such table");
}
