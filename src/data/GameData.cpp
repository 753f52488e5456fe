/*
 * Owns the single GameData object, loads its tables and answers text lookups on them. The
 * containers live in a GameTables struct defined here, and the object's fields are bound to them
 * by expanding the catalogue. LoadDB drives the load: files are taken one by one in catalogue
 * order, the read jobs run on up to eight threads, and only then do the derived containers and the
 * steps that need global values follow.
 */
#include "data/GameData.h"
#include "data/Catalogue.h"
#include "data/GameDataCreated.h"

#include "data/LangMgr.h"
#include "platform/SourceDir.h"
#include "state/VHGoblinHunterCooldownManager.h"
#include "data/PLogger.h"
#include "data/UIDungeonResult.h"
#include "platform/DeploymentSettings.h"
#include "data/TableReadJob.h"
#include "engine/Resources.h"
#include "platform/Log.h"
#include "data/CSkillGameSpeedData.h"
#include "state/PersistData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <type_traits>

/// The 75 table containers, each the rules' container of its table.
struct data::GameTables {
#define VH_TABLE_CONTAINER_FIELD(name, field, loader, kind, record) ContainerOf<table::name> field;
    VH_TABLES(VH_TABLE_CONTAINER_FIELD)
#undef VH_TABLE_CONTAINER_FIELD
};

// The catalogue's kind and record spell each field's type in GameData.h; they must name the rules' container.
#define VH_CHECK_TABLE_FIELD(name, field, loader, kind, record)                                              \
    static_assert(std::is_same_v<VH_TABLE_CONTAINER(kind, record), data::ContainerOf<table::name>>,          \
                  "the catalogue's kind or record of " #name " does not match table::" #name);
// A row that disagrees with its rules struct stops the build, with the table's name in the
// message.
VH_TABLES(VH_CHECK_TABLE_FIELD)
#undef VH_CHECK_TABLE_FIELD

namespace {

// Inlined: the holder is asked for many times a frame.
[[gnu::always_inline]] inline std::unique_ptr<GameData>& Slot() {
    static std::unique_ptr<GameData> instance;
    return instance;
}

/// Reads a built-in resource; nothing when it is absent.
std::optional<data::Bytes> ReadResourceFile(const std::string& path) {
    return engine::Resources().LoadBytes(path);
}

} // namespace

// Each row ends in a comma, so the list runs straight on into jsonFolder. The initialisers read
// through tables_, so the class must declare tables_ before these fields.
#define VH_BIND_TABLE(name, field, loader, kind, record) field(tables_->field),
GameData::GameData()
    : tables_(std::make_unique<data::GameTables>()),
      VH_TABLES(VH_BIND_TABLE) jsonFolder(std::string(platform::SourceDir()) + "/Data/Json"),
      outputFolder(std::string(platform::SourceDir()) + "/Assets/Resources/Data") {
    builtinResources = ReadResourceFile;
    gameSpeedSkillData = std::make_shared<CSkillGameSpeedData>();
    ui_dungeonResult = std::make_shared<UIDungeonResult>();
    encryptOption = "?encrypt=true&encryptiontype=AES128&password=" +
                    platform::DeploymentSettings::Instance().Find("table_password").value_or(std::string());
}
#undef VH_BIND_TABLE

// Defined here because deleting tables_ needs GameTables to be complete.
GameData::~GameData() = default;

std::function<void(GameData&)>& data::GameDataCreated() {
    static std::function<void(GameData&)> hook;
    return hook;
}

GameData& GameData::GetInstance() {
    auto& slot = Slot();
    if (!slot) {
        // The slot is filled before the hook runs, so a hook that calls GetInstance gets this same
        // object.
        slot = std::make_unique<GameData>();
        if (const auto& hook = data::GameDataCreated()) hook(*slot);
    }
    return *slot;
}

void GameData::ResetInstance() {
    // The new object is built first, then the old one is destroyed; references taken from
    // GetInstance earlier must not be used afterwards.
    Slot() = std::make_unique<GameData>();
    if (const auto& hook = data::GameDataCreated()) hook(*Slot());
}

bool GameData::IsNewFriend(const std::shared_ptr<FriendData>& item) const {
    return IsNewFriend(item.get());
}

bool GameData::IsNewFriend(const FriendData* item) const {
    if (item == nullptr) return false;
    // Compares addresses, not contents: a copy of a marked friend does not count as new.
    for (const auto& marked : newFriendItemList)
        if (marked.get() == item) return true;
    return false;
}

// ---- loading (the per-table readers are in data/TableRead*.cpp) -------------------------

void GameData::LoadDB_from_file() {
    if (!tableCipher) tableCipher = data::TableCipher::Default();
    // The files are taken in catalogue order, up to the first that cannot be taken.
    std::vector<std::unique_ptr<data::TableReadJob>> jobs;
    bool stopped = false;
    // Takes a table's file; true when that failed (the load stops there).
    auto take = [&](std::unique_ptr<data::TableReadJob> job) {
        job->TakeFile(isPatch, builtinResources);
        // A failed job is kept as well, so RunTableReads receives it last. If the third file
        // fails, jobs holds three and the other 72 are not asked for.
        return jobs.emplace_back(std::move(job))->Failed();
    };
#define VH_READ_TABLE(name, field, loader, kind, record)                                                     \
    if (!stopped) stopped = take(data::MakeTableReadJob<table::name>(#name, field, *tableCipher));
    VH_TABLES(VH_READ_TABLE)
#undef VH_READ_TABLE
    constexpr unsigned kMaxLoadThreads = 8;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 thread; 16
    // becomes 8.
    data::RunTableReads(jobs, std::clamp(std::thread::hardware_concurrency(), 1u, kMaxLoadThreads));
}

bool GameData::LoadBuiltInTexts() {
    // Texts already present, from here or from a full load, are kept.
    if (!GlobalTextDBList.empty()) return true;
    if (!tableCipher) tableCipher = data::TableCipher::Default();
    try {
        std::vector<std::unique_ptr<data::TableReadJob>> jobs;
        jobs.push_back(data::MakeTableReadJob<table::Global_Kor>("Global_Kor", GlobalTextDBList, *tableCipher));
        jobs.back()->TakeFile(false, builtinResources);
        data::RunTableReads(jobs, 1);
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("the built-in texts could not be read: ") + e.what());
        return false;
    }
    return true;
}

bool GameData::LoadDB() {
    // isLoaded stays false after a failed file load, so a later call tries again.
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
    // These steps run on loaded tables: a missing global row fails them, and the load
    // reports the failure though the tables stay loaded.
    try {
        VHGoblinHunterCooldownManager::Instance().LoadMaxCooldown();
        PersistData::GetInstance().sfxVolume = GetGlobalFloat(22);
    } catch (const GlobalValueError& e) {
        // isLoaded is already true here, so the next LoadDB call returns true without repeating
        // these steps.
        lastLoadError = e.what();
        platform::Log::Error(std::string("LoadDataBase failed: ") + e.what());
        return false;
    }
    return true;
}

// ---- texts -----------------------------------------------------------------------------

std::string GameData::GetTxt(std::string_view key) const {
    const std::string* text = GlobalTextDBList.Find(key);
    // An unknown key gives an empty string and no log line.
    return text ? *text : std::string();
}

std::string GameData::ChangeLanguage(const std::string& text, bool noAt) const {
    // Only text starting with '@' is a key unless noAt is set, and the '@' stays part of the key
    // looked up.
    if (!noAt && (text.empty() || text.front() != '@')) return text;
    const LanguageUIDB* label = languageUIDBDic.Find(text);
    if (label == nullptr) {
        PLogger::Log("changeLanguage no key: " + text);
        return text;
    }
    // Any language other than CHI gets the Kor text.
    return LangMgr::Instance().eLan == LangMgr::E_Lan::CHI ? label->Chi : label->Kor;
}
