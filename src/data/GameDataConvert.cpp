// GameData's conversion side, run by the table tool: JSON sources in, table files out.
#include "data/GameData.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

// ---- conversion ------------------------------------------------------------------------

std::string GameData::ReadFile(std::string_view sourceFileName) const {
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
    nlohmann::json rows = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (rows.is_discarded())
        throw data::TableError(std::string(sourceFileName), -1, "", "source is not valid JSON");
    if (!rows.is_array())
        throw data::TableError(std::string(sourceFileName), -1, "", "source is not a JSON array");
    return rows;
}

template <class T>
void GameData::SaveToByteFile(std::string_view fileName, const DBdelegate& loader,
                              const data::ContainerOf<T>& container) {
    namespace fs = std::filesystem;
    const fs::path out = fs::path(outputFolder) / (std::string(fileName) + ".bytes");
    const nlohmann::json rows = GetJsonData(std::string(fileName) + ".json");
    loader(rows);
    if (!tableCipher) tableCipher = data::TableCipher::Default();
    const data::Bytes bytes = data::EncodeTable<T>(container, *tableCipher);
    // Write beside the old file, then replace it: a failed write never leaves a partial table.
    fs::create_directories(out.parent_path());
    const fs::path tmp = fs::path(out).concat(".tmp");
    {
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) throw data::TableError(std::string(fileName), -1, "", "cannot write " + tmp.string());
    }
    fs::rename(tmp, out);
}

void GameData::SaveDB_to_file(std::string_view only) {
    bool found = only.empty();
#define VH_SAVE_TABLE(name, field, loader)                                                                   \
    if (only.empty() || only == #name) {                                                                     \
        found = true;                                                                                        \
        SaveToByteFile<table::name>(                                                                         \
            #name, [this](const nlohmann::json& rows) { loader(rows); }, field);                             \
    }
    VH_TABLES(VH_SAVE_TABLE)
#undef VH_SAVE_TABLE
    if (!found) throw data::TableError(std::string(only), -1, "", "no such table");
}

#define VH_DEFINE_LOADER(name, field, loader)                                                                \
    void GameData::loader(const nlohmann::json& rows) {                                                      \
        data::FillTable<table::name>(#name, rows, field);                                                    \
    }
VH_TABLES(VH_DEFINE_LOADER)
#undef VH_DEFINE_LOADER

#define VH_INSTANTIATE(name, field, loader)                                                                  \
    template void GameData::SaveToByteFile<table::name>(std::string_view, const DBdelegate&,                 \
                                                        const data::ContainerOf<table::name>&);
VH_TABLES(VH_INSTANTIATE)
#undef VH_INSTANTIATE
