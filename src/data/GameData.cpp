#include "data/GameData.h"

#include "data/LangMgr.h"
#include "data/PatchManager.h"
#include "state/VHGoblinHunterCooldownManager.h"
#include "data/PLogger.h"
#include "engine/Resources.h"
#include "platform/Log.h"
#include "skills/CSkillGameSpeedData.h"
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
    gameSpeedSkillData = std::make_shared<CSkillGameSpeedData>();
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

#define VH_INSTANTIATE(name, field, loader)                                                                  \
    template void GameData::LoadFromByteFile<table::name>(std::string_view, data::ContainerOf<table::name>&);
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
