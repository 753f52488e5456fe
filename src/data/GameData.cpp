#include "data/GameData.h"

#include "app/LangMgr.h"
#include "app/PatchManager.h"
#include "app/VHGoblinHunterCooldownManager.h"
#include "devtools/PLogger.h"
#include "engine/Resources.h"
#include "platform/Log.h"
#include "state/PersistData.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

std::unique_ptr<GameData>& Slot() {
    static std::unique_ptr<GameData> instance;
    return instance;
}

/// Reads a built-in resource; nothing when it is absent.
std::optional<data::Bytes> ReadResourceFile(const std::string& path) {
    return engine::Resources().LoadBytes(path);
}

} // namespace

GameData::GameData()
    : jsonFolder(std::string(VH_SOURCE_DIR) + "/Data/Json"),
      outputFolder(std::string(VH_SOURCE_DIR) + "/Assets/Resources/Data") {
    builtinResources = ReadResourceFile;
}

GameData::~GameData() = default;

GameData& GameData::GetInstance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<GameData>();
    return *slot;
}

void GameData::ResetInstance() {
    Slot() = std::make_unique<GameData>();
}

bool GameData::IsNewFriend(const std::shared_ptr<FriendData>& item) const {
    return IsNewFriend(item.get());
}

bool GameData::IsNewFriend(const FriendData* item) const {
    if (item == nullptr) return false;
    for (const auto& marked : newFriendItemList)
        if (marked.get() == item) return true;
    return false;
}

// ---- loading ---------------------------------------------------------------------------

template <class T>
void GameData::ReadTable(std::string_view fileName, data::ContainerOf<T>& container) {
    if (!tableCipher) tableCipher = data::TableCipher::Default();
    if (isPatch) {
        // The patched source replaces the table: it is emptied first and stays empty on failure.
        container = {};
        auto& files = PatchManager::Instance().dicPatchDataFile;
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

void GameData::LoadDB_from_file() {
#define VH_LOAD_TABLE(name, field, loader) LoadFromByteFile<table::name>(#name, field);
    VH_TABLES(VH_LOAD_TABLE)
#undef VH_LOAD_TABLE
}

bool GameData::LoadDB() {
    if (isLoaded) return true;
    try {
        LoadDB_from_file();
    } catch (const std::exception& e) {
        lastLoadError = e.what();
        platform::Log::Error(std::string("LoadDataBase failed: ") + e.what());
        return false;
    }
    InitJewelKeys();
    InitExtraDungeonMaxLevel();
    lastLoadError.clear();
    isLoaded = true;
    platform::Log::Message("LoadDataBase completed");
    VHGoblinHunterCooldownManager::Instance().LoadMaxCooldown();
    PersistData::GetInstance().sfxVolume = GetGlobalFloat(22);
    return true;
}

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
    template void GameData::LoadFromByteFile<table::name>(std::string_view,                                  \
                                                          data::ContainerOf<table::name>&);                  \
    template void GameData::SaveToByteFile<table::name>(std::string_view, const DBdelegate&,                 \
                                                        const data::ContainerOf<table::name>&);
VH_TABLES(VH_INSTANTIATE)
#undef VH_INSTANTIATE

// ---- texts -----------------------------------------------------------------------------

std::string GameData::GetTxt(std::string_view key) const {
    const std::string* text = GlobalTextDBList.Find(key);
    return text ? *text : std::string();
}

std::string GameData::ChangeLanguage(const std::string& text, bool noAt) const {
    if (!noAt && (text.empty() || text.front() != '@')) return text;
    const LanguageUIDB* label = languageUIDBDic.Find(text);
    if (label == nullptr) {
        PLogger::Log("changeLanguage no key: " + text);
        return text;
    }
    return LangMgr::Instance().eLan == LangMgr::E_Lan::CHI ? label->Chi : label->Kor;
}
