#pragma once
// The static-data holder: the 75 table containers, the configuration read at boot,
// the flags of the play in progress, lobby marks and unlock notices, the working
// containers the stat rules and skill appliers fill, and the lookups and services
// built on them. One instance per process (`GameData::GetInstance`, `GX::gd`).
//
// The tables are held apart (data::GameTables, in GameData.cpp) and reached through
// reference members of the catalogue's field names, so this header declares their
// records without the table families: a user of a table's records includes its family
// (data/EquipTables.h, ...).

#include "data/CatalogueList.h"
#include "data/GameType.h"
#include "data/TableFile.h"
#include "engine/Object.h"
#include "rules/GameDataRules.h"
#include "rules/display/GameDataDisplay.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class EquipData;
class FriendData;
class AvatarData;
class CTimeStatData;
class CSkillGameSpeedData;
class CShotData;
class BaseUnit;
class HeroUnit;
class UIDungeonResult;
class UIManager;
class MainScene;
namespace engine {
class GameObject;
}
class TitleScene;
class GameManager;
class PVPGameManager;
struct T_WEB_SERVER_DUNGEON_LIMIT;
struct T_WEB_USER_FRIEND_ADVENTURE;
struct T_WEB_USER_OPTION_SET_USER_OPTION;
namespace data {
struct GameTables;
}

/// A global row that a typed reader needs is missing or does not parse.
class GlobalValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameData : public GameDataRules, public GameDataDisplay {
public:
    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    /// The one instance, created on first use.
    static GameData& GetInstance();
    /// Replaces the instance with a fresh one (tests only; the game never does this).
    static void ResetInstance();

    // ---- records of the package results ---------------------------------------------
    /// One money reward of a package: the money kind and the amount.
    struct RewardMoney {
        std::string type;
        std::int64_t count = 0;
    };
    /// One entry of a package result list: an item, a companion or a money reward.
    struct BunchReward {
        std::shared_ptr<EquipData> equip;
        std::shared_ptr<FriendData> friend_; ///< the companion; "friend" is a C++ keyword
        std::optional<RewardMoney> money;
    };

private:
    /// The containers the table fields below refer to (made first, so the references bind to them).
    std::unique_ptr<data::GameTables> tables_;

public:
    // ---- the tables, in catalogue order --------------------------------------------
#define VH_TABLE_FIELD(name, field, loader, kind, record) VH_TABLE_CONTAINER(kind, record)& field;
    VH_TABLES(VH_TABLE_FIELD)
#undef VH_TABLE_FIELD

    // ---- configuration (SetSystemSettingInfo) ----------------------------------------
    GameType::PlatformType platformType = GameType::PlatformType::GOOGLE;
    bool isLive = true;
    std::optional<std::string> strClientVersion;
    bool isPatch = false;

    // ---- load state ------------------------------------------------------------------
    bool isLoaded = false;
    /// Why the last `LoadDB` stopped (empty after a complete load).
    std::string lastLoadError;

    // ---- flags of the current play ---------------------------------------------------
    GameType::E_SceneType curScene = GameType::E_SceneType::INTRO;
    bool isDefeat = false;
    GameType::E_StageMode stageMode = GameType::E_StageMode::NORMAL;
    bool isTutor = false;
    std::int32_t startDungeonIndex = 0;
    bool isFixedLevel = false;
    bool isResultMode = false;
    bool isChallengeTowerResultMode = false;
    std::optional<std::string> ChallengeTower_Key;
    float playDungeonSecTime = 0.0f;
    std::int32_t dungeonType = 0;
    std::optional<std::string> extra_dungeon_key;
    std::shared_ptr<T_WEB_SERVER_DUNGEON_LIMIT> dungeonRule;
    bool isPreLoader = false;
    std::int32_t dungeonEnteringCount = 0;
    const ExtraDungeonDB* dungeonEnteringDB = nullptr;
    bool isDungeonRegRank = false;
    std::shared_ptr<UIDungeonResult> ui_dungeonResult;
    std::vector<std::vector<std::string>> list_dungeonResult;

    // ---- lobby marks and unlock notices ----------------------------------------------
    bool isGuestSuggestionShow = true;
    std::vector<std::shared_ptr<EquipData>> newEquipItemList;
    std::vector<std::shared_ptr<FriendData>> newFriendItemList;
    std::vector<std::shared_ptr<AvatarData>> newAvatarItemList;
    std::vector<const RelicDB*> newEdgeorPortraitList;
    bool bNewNotiCollection = false;
    std::vector<std::string> relicNewList;
    std::vector<std::string> relicObtainedList;
    std::vector<std::string> skillObtainedList;
    std::vector<std::string> dungeonOpenedList;
    std::vector<std::string> vipRankRaisedList;
    std::array<std::int32_t, 3> saveTweenInOutSlot{};
    std::shared_ptr<T_WEB_USER_FRIEND_ADVENTURE> AdvatureData;

    // ---- options and small settings --------------------------------------------------
    bool isShotQuake = true;
    bool _isSkillAuto = false;
    std::int32_t addColorValue = -1;
    GameType::E_MonthState eMonthState = GameType::E_MonthState::CHECK_IN_STORE;
    std::int32_t tutorFlags = 0;
    std::string sb;
    std::array<std::string, 8> gradeList{"일반", "레어", "전설", "고대", "신성", "초신성", "지옥", "불멸"};
    bool bReceivedAllInfo = false;
    engine::Handle<MainScene> cachedMainscene;
    engine::Handle<GameManager> cachedGamemanager;
    engine::Handle<PVPGameManager> cachedPVPGamemanager;

    // ---- working containers of the stat rules and skill appliers ---------------------
    std::vector<float> array_stat_option = std::vector<float>(1016, 0.0f);
    std::vector<std::shared_ptr<CTimeStatData>> use_potion_effectList;
    std::vector<std::shared_ptr<CTimeStatData>> use_guard_effectList;
    std::vector<std::shared_ptr<CTimeStatData>> use_skill_effectList;
    std::vector<std::shared_ptr<CTimeStatData>> use_kill_mon_effectList;
    std::vector<std::shared_ptr<CTimeStatData>> summon_skill_effectList;
    std::vector<std::shared_ptr<CTimeStatData>> use_dash_hit_effectList;
    data::OrderedMap<std::string, std::int32_t> goods_skill_effectList;
    std::shared_ptr<CSkillGameSpeedData> gameSpeedSkillData;
    data::OrderedMap<std::string, float> dicVehiclceHeroStatData;
    data::OrderedMap<std::string, float> dicVehiclceAllStatData;
    data::OrderedMap<std::string, std::int32_t> dicFriendHeroStatData;
    data::OrderedMap<std::string, std::int32_t> dicFriendAllStatData;
    std::vector<std::string> friendEvolutionList;
    std::vector<std::string> listSkillEffectId_equip_set;
    std::optional<std::string> fifthSkillName;
    std::optional<std::string> vehicleGameSpeedSkillName;
    std::optional<std::string> vehicleJumpSkillName;
    /// The jewel key grid, 4 rows by 10 columns; an empty optional is an unset cell.
    std::array<std::array<std::optional<std::string>, 10>, 4> initJewelKeys{};
    data::OrderedMap<std::string, std::int32_t> dicExtraDungeonMaxLevel;

    // ---- properties and predicates ---------------------------------------------------
    [[nodiscard]] std::int32_t AddColorValue() const {
        return addColorValue;
    }
    [[nodiscard]] bool IsStage() const {
        return stageMode == GameType::E_StageMode::NORMAL;
    }
    [[nodiscard]] bool IsExtraDungeon_prefab() const {
        return stageMode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB;
    }
    [[nodiscard]] bool IsChallengeTower() const {
        return stageMode == GameType::E_StageMode::CHALLENGE_TOWER;
    }
    /// True when that very companion object is marked new (identity, not equal ids).
    [[nodiscard]] bool IsNewFriend(const std::shared_ptr<FriendData>& item) const;
    [[nodiscard]] bool IsNewFriend(const FriendData* item) const;
    /// A jump or drop tween's duration: as given, or 1 when zero or negative.
    [[nodiscard]] static float GetDurationJumpTween(float duration) {
        return duration <= 0.0f ? 1.0f : duration;
    }

    // ---- loading (table catalogue) ---------------------------------------------------
    /// Loads every table once; true once everything is loaded. A failure stops at
    /// the failing table, logs it, leaves `isLoaded` false and returns false, so a
    /// later call starts over.
    bool LoadDB();
    /// The 75 tables in catalogue order: their files are taken one after another, then
    /// deciphered and decoded on several threads, and each table is put in place in
    /// catalogue order. Throws data::TableFormatError naming the first failing table; the
    /// tables after it stay as they were.
    void LoadDB_from_file();
    /// Reads the built-in text table alone when no texts are loaded yet, so the texts shown
    /// before the whole load (the boot's permission line, the title's terms toast) are
    /// there; the whole load replaces it. False when the file cannot be read (logged).
    bool LoadBuiltInTexts();

    /// Where the built-in table files come from: given "Data/<name>.bytes", the
    /// file's bytes, or nothing when there is no such resource.
    using ResourceReader = std::function<std::optional<data::Bytes>(const std::string& path)>;
    ResourceReader builtinResources;
    /// The table-file cipher; the deployment settings' by default.
    std::shared_ptr<const data::TableCipher> tableCipher;

    // ---- conversion (the table tool) -------------------------------------------------
    /// Folder of the JSON sources ("<project>/Data/Json" by default).
    std::string jsonFolder;
    /// Folder the table files are written to ("<project>/Assets/Resources/Data" by default).
    std::string outputFolder;
    /// Converts every table (or only `only`, when given): each table's source rows through
    /// its loader, then its file (the old file is replaced only after the loader succeeded).
    /// Stops at the first failing table with data::TableError; tables converted before keep
    /// their new files.
    void SaveDB_to_file(std::string_view only = {});
    /// A table's loader, given its source rows.
    using DBdelegate = std::function<void(const nlohmann::json&)>;
    /// Converts one table: its source rows through `loader`, then the container's file
    /// (written only after the loader succeeded). Compiled for the catalogue's tables.
    template <class Table, class Container>
    void SaveToByteFile(std::string_view fileName, const DBdelegate& loader, const Container& container);
    /// The table-file option text: enciphering on, its kind and the table password.
    std::string encryptOption;
    /// The rows of a JSON source ("<name>.json").
    [[nodiscard]] nlohmann::json GetJsonData(std::string_view sourceFileName) const;
    /// The text of a source file, its lines joined with "\n".
    [[nodiscard]] std::string ReadFile(std::string_view sourceFileName) const;

    // The conversion loaders, one a table (data/TableConvert*.cpp).
#define VH_TABLE_LOADER(name, field, loader, kind, record) void loader(const nlohmann::json& rows);
    VH_TABLES(VH_TABLE_LOADER)
#undef VH_TABLE_LOADER

    // ---- equipment, option, jewel and costume tables (data/tables/*Lookups.cpp) ----
    /// The row of an item kind; null for a null id, and null with an error line for an absent one.
    [[nodiscard]] const EquipDB* GetEquipDB(std::optional<std::string_view> equip_id) const;
    /// The basic-look weapon row of a weapon's `weapon_type` ("W_BASE" for other families).
    [[nodiscard]] const EquipDB* GetBasicWeaponDB(const EquipDB& equip) const;
    /// True when the kind's grade index is at least 2 and `option_base_max` is below the init value.
    [[nodiscard]] bool IsTrans_equip(std::string_view equip_id, std::int32_t initValue) const;
    /// `E_GRADE` of a 1-based table grade: grade - 1 for grades 2 to 8, else NORMAL.
    [[nodiscard]] static GameType::E_GRADE GetGrade(std::int32_t grade);
    [[nodiscard]] const EquipSetDB* GetEquipSetDB(std::optional<std::string_view> setId) const;
    [[nodiscard]] const NewEquipEnhanceDB* GetNewEquipEnhanceDB(std::int32_t level, std::int32_t grade) const;
    [[nodiscard]] const NewEquipEnhanceDB* GetNewEquipEnhanceDB_current(const EquipData& item) const;
    [[nodiscard]] const NewEquipEnhanceDB* GetNewEquipEnhanceDB_next(const EquipData& item) const;
    [[nodiscard]] const EquipReforgeCostDB* GetEquipReforgeCostDB(std::int32_t grade,
                                                                  std::int32_t count) const;
    /// The lock-slot key: the type followed by the index ("Equip3").
    [[nodiscard]] static std::string GetKeyLockSlotDB(std::string_view lockType, std::int32_t index);
    [[nodiscard]] const LockSlotDB* GetLockSlotDB(std::string_view lockType, std::int32_t index) const;
    [[nodiscard]] const OptionDB* GetOptionDB(std::int32_t optionTableIndex) const;
    [[nodiscard]] const OptionDescDB* GetOptionDescDB(std::int32_t optionType) const;
    /// The display name of a stat-option type; the empty text for a type without a row.
    [[nodiscard]] std::string GetUIStatOptionName(std::int32_t optionType) const;
    [[nodiscard]] const AvatarDB* GetAvatarDB(std::optional<std::string_view> avatar_id) const;
    [[nodiscard]] static bool IsAvatarShopPackage(const AvatarShopDB* row);
    [[nodiscard]] const BackgroundColorDB* GetBackgroundColorDB(std::string_view chapter) const;

    // ---- jewels and sockets --------------------------------------------------------
    [[nodiscard]] bool IsJewel(std::optional<std::string_view> key) const;
    [[nodiscard]] const JewelDB* GetJewelDB(std::string_view key) const;
    [[nodiscard]] const JewelMakeDB* GetJewelMakeDB(std::string_view key) const;
    /// The jewel's sprite: its `JewelID`, or the key itself when the table has no such row.
    [[nodiscard]] std::string GetJewelIconId(std::string_view key) const;
    /// Family of the first jewel that gives an option in an equipment type (0 to 8); -1 when none.
    [[nodiscard]] std::int32_t GetEquipJewelType(std::int32_t equipType) const;
    [[nodiscard]] static GameType::E_JewelStatus GetJewelStatus(const EquipData& item, std::int32_t socket);
    [[nodiscard]] static std::string GetJewelKey(const EquipData& item, std::int32_t socket);
    [[nodiscard]] static bool IsJewelEquipped(const EquipData& item);
    [[nodiscard]] static bool IsJewelhole(const EquipData& item);
    static void SetEquipJewelValue(EquipData& item, std::int32_t count);
    static void AddJewelHall(EquipData& item, std::int32_t socket);
    static void AddJewelToEquipment(EquipData& item, std::string_view jewelKey, std::int32_t socket);
    /// Shows an item's sockets on the socket icons under `icons` (child i for socket i): every child
    /// is hidden, then an empty socket shows its child with an empty "spr_icon" sprite, a jewel
    /// shows it with the jewel's sprite; the icons' grid is laid out again. Nothing without `icons`.
    static void SetUIIconJewel_equip_new(engine::GameObject* icons, const EquipData* item);

    // ---- goods strings and money (data/tables/GoodsLookups.cpp) ----------------------
    [[nodiscard]] static bool IsSingleItemEquip(std::string_view text);
    [[nodiscard]] static bool IsSingleItemAvatar(std::string_view text);
    [[nodiscard]] static bool IsSingleItemFriend(std::string_view text);
    [[nodiscard]] static bool IsSingleItemBox(std::string_view text);
    [[nodiscard]] static bool IsSingleItemVIP(std::string_view text);
    [[nodiscard]] static bool IsSingleItemMonth(std::string_view text);
    [[nodiscard]] static bool IsSingleItemVehicle(std::string_view text);
    [[nodiscard]] static bool IsSingleItemJewel(std::string_view text);
    [[nodiscard]] static bool IsSingleItemAlchemy(std::string_view text);
    [[nodiscard]] static bool IsSingleItemEquipRand(std::string_view text);
    [[nodiscard]] static bool IsSingleItemBpRand(std::string_view text);
    [[nodiscard]] static bool IsSingleItemJewelRand(std::string_view text);
    [[nodiscard]] static bool IsType_equip(std::string_view text);
    [[nodiscard]] static bool IsType_friend(std::string_view text);
    [[nodiscard]] static bool IsType_avatar(std::string_view text);
    [[nodiscard]] static bool IsType_box(std::string_view text);
    [[nodiscard]] bool IsType_jewel(std::string_view text) const;
    [[nodiscard]] static bool IsMultiItems(std::string_view text);
    [[nodiscard]] static bool IsOneOfPiece(std::string_view text);
    [[nodiscard]] static bool IsEquip(std::string_view text);
    [[nodiscard]] static bool IsAvatar(std::string_view text);
    [[nodiscard]] static bool IsFriend(std::string_view text);
    /// The second ":" piece of a text; nothing when the text has no ":".
    [[nodiscard]] static std::optional<std::string> GetType_index(std::string_view text);
    /// The `name` of a code's row, the key taken as given; null without a row.
    [[nodiscard]] const std::string* GetConvertName_name(std::string_view key) const;
    [[nodiscard]] const std::string* GetUIMoney_sprite_name(std::string_view kind) const;
    /// The name of a money kind (lower-cased first); the empty text without a row.
    [[nodiscard]] std::string GetUIMoney_name(std::string_view kind) const;
    [[nodiscard]] std::string GetDesc_not_enough_money(std::string_view kind) const;
    [[nodiscard]] std::int64_t GetMaxMoneyFromMatInfo(std::string_view key) const;
    [[nodiscard]] std::int64_t GetMaxMoney(std::string_view kind) const;
    [[nodiscard]] const MatInfoDB* GetMatInfoDB(std::string_view key) const;
    /// Shows the not-enough-money text of a kind on the battle HUD's toast for 1 s; nothing without a HUD.
    void ShowMessage_not_enough_money(std::string_view kind, UIManager* hud) const;
    /// The same on the lobby's toast; nothing without a lobby root.
    void ShowMessage_not_enough_money(std::string_view kind, MainScene* lobby) const;
    [[nodiscard]] const MysteryBoxDB* GetMysteryBoxDB(std::int32_t mysteryId) const;
    /// True when the mystery box is paid by a rewarded advert (its `mystery_type` contains "_ad").
    [[nodiscard]] bool IsMysterBox_ad(std::int32_t mysteryId) const;

    // ---- units, skills and companion progression (data/tables/UnitLookups.cpp) -------
    [[nodiscard]] const FriendDB* GetUnitFriendDB(std::optional<std::string_view> unit_id) const;
    [[nodiscard]] const MonDB* GetUnitMonDB(std::optional<std::string_view> unit_id) const;
    [[nodiscard]] const HeroLevelDB* GetHeroLevelDB(std::int32_t level) const;
    [[nodiscard]] const NewSkillDB* GetNewSkillDB(std::string_view skill_id) const;
    /// Null for a null id; null with an error line for an unknown one.
    [[nodiscard]] const SkillEffectDB* GetSkillEffectDB(std::optional<std::string_view> effect_id) const;
    [[nodiscard]] const HeroSkillDB* GetHeroSkillDB(std::string_view skill_id) const;
    [[nodiscard]] const PassiveDB* GetPassiveDB(std::int32_t heroClass) const;
    [[nodiscard]] const FriendRankUpDB* GetFriendRankUpDB(std::int32_t grade, std::int32_t rank) const;
    [[nodiscard]] const FriendRebirthDB* GetFriendRebirthData(std::int32_t rebirthLevel,
                                                              std::int32_t grade) const;
    [[nodiscard]] const FriendRebirthDB* GetNextFriendRebirthData(std::int32_t rebirthLevel,
                                                                  std::int32_t grade) const;
    [[nodiscard]] const FriendReforgeCostDB* GetFriendReforgeCostDB(std::int32_t grade,
                                                                    std::int32_t count) const;
    [[nodiscard]] const FriendAdventureDB* GetFriendAdventureDB(std::string_view adventure_id) const;
    /// The grade row at place `grade` - 1 of the grade list; null outside the list.
    [[nodiscard]] const FriendAdventureGradeDB* GetFriendAdventureGradeDB(std::int32_t grade) const;
    /// Tab 0 holds grades 1 to 3; tab t (t >= 1) holds grade t + 3 alone.
    [[nodiscard]] static bool IsSameFriendGradeTab(std::int32_t tab, std::int32_t grade);
    [[nodiscard]] bool isAdvetureData() const;
    /// The companion is one of the four of a board slot whose expedition runs (state 1).
    [[nodiscard]] bool isInAdventureFriend(std::int64_t unit_uid) const;

    // ---- skill-effect appliers (skills/SkillEffectAppliers.cpp, skills/ShotOptionAppliers.cpp;
    // the hero stat options rules/stats/SetStatOptions.cpp)
    // A value above 0 replaces a row's option_value_1; 0 or less (callers pass -1) keeps it.
    // A null row, unit or shot changes nothing.
    void SetStatOption_HeroSkillEffect(const SkillEffectDB* db, float value);
    void SetStatOption_FriendSkillEffect(const SkillEffectDB* db, BaseUnit* unit, float value);
    /// Does nothing: companion stat rows aimed at the hero are summed into the bonus maps instead.
    void SetStatOption_SkillEffect(const SkillEffectDB* db, float value);
    void SetUnitOption_SkillEffect(const SkillEffectDB* db, BaseUnit* unit, float value);
    void UnitOptionRush(const SkillEffectDB* db, BaseUnit* unit);
    void UnitOptionRush(const SkillEffectDB* db, BaseUnit* unit, std::string_view templateName);
    void UnitOptionSuicide(const SkillEffectDB* db, BaseUnit* unit);
    void UnitOptionSuicide(const SkillEffectDB* db, BaseUnit* unit, std::string_view templateName);
    void SetUseOption_SkillEffect(const SkillEffectDB* db);
    /// Empties the per-stage skill-effect lists and the goods sums and resets the game-speed data.
    void ClearSkillEffectList();
    /// The equip-set rows of apply type "stat_option" as hero stat options; part of every
    /// rebuild of the stat-option sums.
    void SetSkillEffect_stat_option();
    /// The equip-set unit, enemy-hit and use options on a unit.
    void SetSkillEffect_unit_option(BaseUnit* bUnit);
    /// The equip-set special skills (skills/EquipSetSkillFactory.cpp): every "equip_set_option"
    /// row of the equip-set list, one row, or the rows of a PVP hero's stored list.
    void SetEquipSpecialOption(HeroUnit* hero);
    void SetEquipSpecialOption(const SkillEffectDB* db, HeroUnit* hero);
    void SetEquipSpecialOption_Pvp(HeroUnit* hero, const std::vector<std::string>* list_skill_effect_id);
    void SetShotOption_SkillEffect(std::optional<std::string_view> skill_Id, const SkillEffectDB* db,
                                   CShotData* cShot, float value);
    void SetHitOption_SkillEffect(std::optional<std::string_view> skill_Id, const SkillEffectDB* db,
                                  CShotData* cShot);
    /// An equipment row aimed at a hero skill, on the skill's shots.
    void SetSkillEffect_equip_exOption(const SkillEffectDB* sEDB, std::string_view skillId,
                                       const std::vector<std::shared_ptr<CShotData>>& shotList, float value);
    /// Every equip-set row on a hero skill's shots; "cooldown" rows shorten slot skillIndex instead.
    void SetSkillEffect_equip_exOption(std::string_view skillId,
                                       const std::vector<std::shared_ptr<CShotData>>& shotList, GameManager* gm,
                                       std::int32_t skillIndex);
    /// The fifth skill's active (first) or inactive (second) effect row; null when missing.
    [[nodiscard]] const SkillEffectDB* GetSkillEffectDB_fifth_skill(std::string_view new_skill_db_id,
                                                                     bool active) const;
    [[nodiscard]] bool IsFifthSkillActivated_weapon() const;
    [[nodiscard]] bool IsFifthSkillActivated_armor() const;
    /// The folder of a hero skill template by class (0 shared, 1 to 3) and kind (1 to 5); empty for none.
    [[nodiscard]] static std::string_view HeroSkillFolder(std::int32_t heroClass, std::int32_t skillType);
    /// The hero skill template "<folder>/<id>/<id>", or null.
    [[nodiscard]] engine::GameObject* GetHeroSkillPrefab(std::string_view skillID, std::int32_t heroClass,
                                                        std::int32_t skillType) const;

    // ---- relics, vehicles and power-ups (data/tables/RelicLookups.cpp) ---------------
    [[nodiscard]] const RelicDB* GetRelicDB(std::string_view relic_id) const;
    [[nodiscard]] const RelicCollectionDB* GetRelicCollectionDB(std::string_view relic_id) const;
    [[nodiscard]] static std::string GetRelicVehicleId(std::int32_t type, std::int32_t rank);
    [[nodiscard]] const RelicVehicleDB* GetRelicVehicleDB(std::int32_t type, std::int32_t rank) const;
    [[nodiscard]] const VehicleDB* GetVehicleDB(std::optional<std::string_view> vehicle_id) const;
    [[nodiscard]] static std::string GetOdinPowerDBKey(std::int32_t grade, std::int32_t rebirthLevel);
    [[nodiscard]] const OdinPowerDB* GetOdinPowerDB(std::int32_t grade, std::int32_t rebirthLevel) const;
    // ---- scene components (answered by the installed data::SceneLinks; null without) --
    /// The lobby root: the cached one while it lives, else (only in the scene
    /// "MainScene") the component of the object "MainScene", then cached.
    [[nodiscard]] MainScene* GetMainSceneComponent();
    /// The title root of the object "TitleScene", only in the scene "TitleScene".
    [[nodiscard]] TitleScene* GetTitleSceneComponent() const;
    /// The stage manager of the object "GameManager" in any scene (cached whenever
    /// the object is found).
    [[nodiscard]] GameManager* GetGameManagerComponent();
    /// The PVP manager: the cached one while it lives, else (only in "PVPGameScene"
    /// or "PVPSimScene") the component of the object "PVPGameManager", then cached.
    [[nodiscard]] PVPGameManager* GetPVPGameManagerComponent();
    /// The community page: in a beta-test build a toast on the lobby's (else the
    /// battle HUD's) toast line; otherwise, in the editor and when not shown at
    /// first, opens the "community_url" setting; on a device, nothing.
    void ShowCafeHome(bool shownAtFirst);
    /// Stores the component of type T of the child at `path` under `parent` into
    /// `field`, with a warning when the child or its component is missing
    /// (defined in data/GameDataSetLink.h).
    template <class T>
    void Set_Link(engine::GameObject* parent, std::string_view path, engine::Handle<T>& field) const;

    // ---- global constants ------------------------------------------------------------
    /// The value text of a global row; null (and an error log line) when absent.
    [[nodiscard]] const std::string* GetGlobalDB(std::int32_t row) const;
    /// Typed readers of a global row; they have no default: a missing row or a value
    /// that does not parse throws `GlobalValueError`.
    [[nodiscard]] std::int32_t GetGlobalInt(std::int32_t row) const;
    [[nodiscard]] std::int64_t GetGlobalLong(std::int32_t row) const;
    [[nodiscard]] float GetGlobalFloat(std::int32_t row) const;
    [[nodiscard]] std::string GetGlobalText(std::int32_t row) const;

    // ---- texts -----------------------------------------------------------------------
    /// The text of a key, or the empty text when the key is absent.
    [[nodiscard]] std::string GetTxt(std::string_view key) const;
    /// A label in the current language: texts not starting with "@" pass unchanged
    /// unless `noAt`; unknown keys are logged and returned unchanged.
    [[nodiscard]] std::string ChangeLanguage(const std::string& text, bool noAt = false) const;

    // ---- configuration, login, restart and busy test --------------------------------
    /// The deployment setting that names the built-in settings text a run reads, and the
    /// texts shipped: the store build's and the patching build's (tables from the patch download).
    static constexpr const char* kSettingsTextKey = "system_settings";
    static constexpr const char* kStoreSettingsText = "systemSettingInfo";
    static constexpr const char* kPatchingSettingsText = "systemSettingInfoPatch";
    /// Reads the built-in settings text the deployment names (`kSettingsTextKey`, by default
    /// "systemSettingInfo"; items "key=value" separated by ",").
    void SetSystemSettingInfo();
    /// The same from a given settings text.
    void SetSystemSettingInfo(std::string_view settingsText);
    /// The editor's development login id: the resource "EditorLoginID", else the
    /// deployment setting "editor_login_id".
    [[nodiscard]] std::string GetEditorLoginID() const;
    /// The hero's name.
    [[nodiscard]] std::string GetIdentity() const;
    /// Ends the login chain: raises `bReceivedAllInfo`, then builds the relic list,
    /// sends the first portrait and rebuilds the locked contents.
    void SetReceivedAllInfoAndInitialize();
    /// Empties the four unlock-notice lists.
    void ClearListUnlock();
    /// Back to the title scene: notices and requests in flight dropped, tables kept.
    void ReStart();
    /// How `ReStart` loads a scene: empty means the running engine's scene manager
    /// (tests may put a recorder here).
    std::function<void(const std::string&)> loadScene;
    /// True while input must wait: the network overlay, a blocking request, a
    /// popup animation or the tutorial dialogue.
    [[nodiscard]] bool IsConnecting() const;

    // ---- tutorial flags --------------------------------------------------------------
    static constexpr int kTutorialSteps = 12;
    /// Flags from the tutorial text (item i "1" sets bit i); no text gives 0.
    void SetTutorFlag(const std::optional<std::string>& tutorialText);
    /// The tutorial text of the flags: 12 items "0" or "1", each followed by "/".
    [[nodiscard]] std::string GetTutorFlag();
    [[nodiscard]] bool IsClearTutor(std::int32_t step) const;
    /// Marks a tutorial step done; when it was not done yet and `send` is true,
    /// sends the user option "tutorial_data" with the new tutorial text, its reply
    /// handled by `CallBackTutoricalClear`.
    void ClearTutorial(std::int32_t step, bool send);
    /// The reply of the tutorial's user option: applies its change bundle, then its
    /// option record, then takes the tutorial flags from the player state's text.
    void CallBackTutoricalClear(const T_WEB_USER_OPTION_SET_USER_OPTION& reply);
    void ResetTutorial() {
        tutorFlags = 0;
    }

    // ---- stored options and the settings store ---------------------------------------
    [[nodiscard]] bool IsSkillAuto() const {
        return _isSkillAuto;
    }
    /// Reads "skillAuto" (default 0) into the flag.
    void GetSkillAuto();
    /// Stores "skillAuto", saves the settings store and sets the flag.
    void SetSkillAuto(bool on);
    /// Reads "shotquake_option" (default 1) into `isShotQuake`.
    void GetShotQuakeOption();
    [[nodiscard]] std::string SettingsGetString(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] std::int32_t SettingsGetInt(std::string_view key, std::int32_t fallback) const;
    void SettingsSetString(std::string_view key, std::string_view value);
    void SettingsSetInt(std::string_view key, std::int32_t value);

    // ---- numbers ---------------------------------------------------------------------
    /// Gold bonus percent: stat-option sum 10 plus the power of relic "R_1014".
    [[nodiscard]] std::int32_t GetGoldPercent() const;
    /// Experience bonus percent: stat-option sum 9 plus the power of relic "R_1701".
    [[nodiscard]] std::int32_t GetExpPercent() const;
    /// Whole days in a number of seconds (cut toward zero).
    [[nodiscard]] static std::int64_t GetDaysFromSeconds(std::int64_t seconds) {
        return seconds / 86400;
    }
    /// `offline_time` of the first offline row (table order) whose stage range holds
    /// the zone number; 0 when none does.
    [[nodiscard]] std::int32_t GetOfflineTime(std::int32_t zoneNumber) const;

    /// Derived containers filled right after the tables load (by the jewel and
    /// dungeon table families).
    void InitJewelKeys();
    void InitExtraDungeonMaxLevel();

    // ---- zone, dungeon and tower tables ----------------------------------------------
    /// The zone or tower-floor row of an id, or null.
    [[nodiscard]] const ZoneDB* GetZoneDB(std::string_view zone_id) const;
    /// The reward row of a zone or floor, or null.
    [[nodiscard]] const ZoneRewardDB* GetZoneRewardDB(std::string_view zone_id) const;
    /// The dungeon key: the id immediately followed by the level in decimal.
    [[nodiscard]] static std::string GetKeyExtraDungeonDB(std::string_view dungeon_id, std::int32_t level);
    [[nodiscard]] const ExtraDungeonDB* GetExtraDungeonDB(std::string_view key) const;
    [[nodiscard]] const ExtraDungeonDB* GetExtraDungeonDB(std::string_view dungeon_id,
                                                          std::int32_t level) const;
    /// The stage-entry row of `startDungeonIndex`; null (and an error line) when absent.
    [[nodiscard]] const StageEntryDB* GetExtraDungeonEntry() const;
    /// Either dungeon stage mode (the challenge tower is not a dungeon here).
    [[nodiscard]] bool IsExtraDungeon() const;
    /// Music of the stage: the dungeon entry's in a dungeon, else the current zone's.
    /// "~" when the row is missing (no music change for the boss, silence otherwise).
    [[nodiscard]] std::string GetStageEntry_bgm_normal() const;
    [[nodiscard]] std::string GetStageEntry_bgm_boss() const;
    /// -1 outside dungeons (and for a missing entry row), else the entry's wave-entry type.
    [[nodiscard]] std::int32_t GetStageEntry_wave_entry_type() const;
    /// -1 in a dungeon, else the current zone's boss time; 0 (no limit) without a zone row.
    [[nodiscard]] float GetStageTime_stage_time() const;
    /// The highest `ResetCount` of a dungeon's cost rows (0 without rows).
    [[nodiscard]] std::int32_t GetMaxResetCount(std::string_view dungeon_id) const;
    /// The fee row of the n-th entry of the day: the last row of the dungeon whose
    /// `ResetCount` is min(n, highest count); null for n = 0 or without a row. The
    /// second form also gives the entries above the highest priced one.
    [[nodiscard]] const ExtraDungeonCostDB* GetExtraDungeonCostDB(std::string_view dungeon_id,
                                                                  std::int32_t enter_count) const;
    [[nodiscard]] const ExtraDungeonCostDB* GetExtraDungeonCostDB(std::string_view dungeon_id,
                                                                  std::int32_t enter_count,
                                                                  std::int32_t& exceedCount) const;
    /// The re-entry price of a tower floor cleared `clear_count` times: the row of the
    /// greatest count from 0 to `clear_count` that the floor has; null when none (the
    /// price then comes from the global constants).
    [[nodiscard]] const ChallengeTowerReenterCostDB*
    GetChallengeTowerReenterCostDB(std::string_view tower_id, std::int32_t clear_count) const;

    // ---- reward, ranking, achievement and title tables -------------------------------
    /// The box sprite of a reward id, or the empty text.
    [[nodiscard]] std::string GetSpriteNameOfBoxInRewardList(std::string_view reward_id) const;
    /// The box grade of a reward id, or 0.
    [[nodiscard]] std::int32_t GetGradeOfBox(std::string_view reward_id) const;
    /// The tier row, or null with a warning line.
    [[nodiscard]] const PvpTierDB* GetPvpTierDB(std::int32_t tier_id) const;
    /// The smallest tier id of a grade, or -1.
    [[nodiscard]] std::int32_t GetPvpTierGradeMinId(std::int32_t tier_grade) const;
    /// The tier at a step of a grade, or -1 when that row is absent or of another grade.
    [[nodiscard]] std::int32_t GetPvpTierId(std::int32_t tier_grade, std::int32_t step) const;
    [[nodiscard]] const RankingRewardDB* GetRankingRewardDB(std::int32_t num_id) const;
    [[nodiscard]] std::int32_t GetRankingRewardDBCount() const;
    [[nodiscard]] const TitleDB* GetTitleDB(std::int32_t title_id) const;

    // ---- shop, VIP and box tables ----------------------------------------------------
    /// The shop offer of an index, or null.
    [[nodiscard]] const NewShopDB* GetNewShopDB(std::int32_t newshop_index) const;
    /// The package of a goods id; null for no id or an id without a row.
    [[nodiscard]] const PackageDB* GetPackageDB(std::optional<std::string_view> goods_id) const;
    /// The first offer, in table order, whose `data_ref` contains the text.
    [[nodiscard]] const NewShopDB* GetNewShopDBByRefContains(std::string_view text) const;
    /// The VIP rank of the player's VIP points (1 below every threshold).
    [[nodiscard]] std::int32_t GetVipRank() const;
    [[nodiscard]] const VipRankDB* GetVipRankDB(std::int32_t vip_rank) const;
    /// The row of the current rank; null (and an error line) when the table lacks it.
    [[nodiscard]] const VipRankDB* GetVipRankDB_current() const;
    /// The rank of the first row with that equipment (or companion) slot bonus, else 1.
    [[nodiscard]] std::int32_t GetVipRank_target_equipment_inven(std::int32_t target_equipment_inven) const;
    [[nodiscard]] std::int32_t GetVipRank_target_friend_inven(std::int32_t target_friend_inven) const;
    /// Clears the inventory-bonus watch (on connecting to the game server).
    void InitVipRank_inven();
    /// Flags each inventory whose VIP bonus changed since the previous check.
    void CheckVipRank_inven();
    /// The price row of the next box-storage extension for the slots open, or null
    /// below six slots and past the last row.
    [[nodiscard]] const BoxLockDB* GetBoxLockDB(std::int32_t openedBoxSlots) const;

    bool bVIPRank_loginAtFirst = false;
    std::int32_t nVipRank_boxInven = 0;
    std::int32_t nVipRank_friendInven = 0;
    std::int32_t nVipRank_equipmentInven = 0;
    bool bVipRank_boxInven = false;
    bool bVipRank_friendInven = false;
    bool bVipRank_equipmentInven = false;

    // ---- alchemy and guild tables ----------------------------------------------------
    /// The alchemy key: the slot, "_", the sub-slot, both in decimal.
    [[nodiscard]] static std::string GetKeyAlchemyDB(std::int32_t alchemy_id, std::int32_t alchemy_sub_id);
    [[nodiscard]] const AlchemyDB* GetAlchemyDB(std::int32_t alchemy_id, std::int32_t alchemy_sub_id) const;
    /// The guild constant of a code, or null.
    [[nodiscard]] const GuildInfoDB* GetGuildInfoDB(std::string_view guild_code) const;
    [[nodiscard]] const GuildEmblemDB* GetGuildEmblemDB(std::int32_t guildemblem_id) const;
    [[nodiscard]] const GuildEmblemColorDB* GetGuildEmblemColorDB(std::int32_t guildemblem_id) const;
    /// True when both the shape row and the colour row exist.
    [[nodiscard]] bool IsGuildEmblem(std::int32_t mark_id, std::int32_t color_id) const;
};

