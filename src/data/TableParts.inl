// The per-table parts of GameData: reading a table file (VH_TABLE_READ) or
// converting a JSON source and writing its file (VH_TABLE_CONVERT). Included by
// data/TableRead*.cpp and data/TableConvert*.cpp, each of which instantiates one
// side for one part of the catalogue (VH_TABLE_PART), so no one unit compiles
// every table's codec.
#include "data/GameData.h"

#if defined(VH_TABLE_READ)
#include "data/PatchDataFiles.h"

template <class T>
void GameData::ReadTable(std::string_view fileName, data::ContainerOf<T>& container) {
    if (!tableCipher) tableCipher = data::TableCipher::Default();
    if (isPatch) {
        // The patched source replaces the table: it is emptied first and stays empty on failure.
        container = {};
        auto& files = data::PatchFiles();
        const auto it = files.find(fileName);
        if (it == files.end()) throw data::TableFormatError("not among the downloaded table files");
        container = data::DecodeTable<T>(it->second, *tableCipher);
        return;
    }
    const auto bytes = builtinResources("Data/" + std::string(fileName) + ".bytes");
    if (!bytes) return; // an absent built-in table stays as it was
    container = data::DecodeTable<T>(*bytes, *tableCipher);
}

template <class T>
void GameData::LoadFromByteFile(std::string_view fileName, data::ContainerOf<T>& container) {
    try {
        ReadTable<T>(fileName, container);
    } catch (const data::TableFormatError& e) {
        throw data::TableFormatError("table " + std::string(fileName) + ": " + e.what());
    }
}

#define VH_TABLE_INSTANCES(name, field, loader)                                                              \
    template void GameData::LoadFromByteFile<table::name>(std::string_view, data::ContainerOf<table::name>&);
#elif defined(VH_TABLE_CONVERT)
#include "data/TableLoad.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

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

#define VH_TABLE_INSTANCES(name, field, loader)                                                              \
    void GameData::loader(const nlohmann::json& rows) {                                                      \
        data::FillTable<table::name>(#name, rows, field);                                                    \
    }                                                                                                        \
    template void GameData::SaveToByteFile<table::name>(std::string_view, const DBdelegate&,                 \
                                                        const data::ContainerOf<table::name>&);       \
    template void data::FillTable<table::name>(std::string_view, const nlohmann::json&,                    \
                                               data::ContainerOf<table::name>&);
#endif

VH_TABLE_PART(VH_TABLE_INSTANCES)
#undef VH_TABLE_INSTANCES
