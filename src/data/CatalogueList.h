/*
 * Lists the static tables with enough detail to spell each field's container type while the row
 * types are only declared, so naming the fields does not need the family headers. A caller passes
 * a five-argument macro to VH_TABLES and may hand the last two arguments on to VH_TABLE_CONTAINER,
 * which picks a map keyed by number, a map keyed by text, or a vector. Kind and record repeat what
 * the rules structs in namespace table state, so a change to either has to be made in both places.
 */
#pragma once
// The catalogue of the 75 tables in load order, without the table families: the file
// name (also the JSON source name and the rules struct `table::<name>`), the `GameData`
// field that holds the table, the name of its conversion loader, and the container
// kind and record that spell the field's type. Everything that touches every table
// (construction, load, conversion, the tool) expands this one list; data/Catalogue.h
// adds the families' records and rules.

#include "data/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

// The records of the tables (defined by the families, data/*Tables.h).
struct AccumulateDB;
// There are 71 row types for 75 tables; the other four, Global_Kor, Loading_Kor, InvisibleTextDB
// and ShopBannerDB, have std::string rows. The types are incomplete here, which is enough to name
// a container or a reference to one; code that builds a container or reads a row needs the family
// header as well. These are global types: ::AlchemyDB is the row, while table::AlchemyDB is the
// rules struct.
struct AchieveDB;
struct AlchemyDB;
struct AttendanceDB;
struct AvatarDB;
struct AvatarShopDB;
struct BackgroundColorDB;
struct BoxLockDB;
struct ChallengeRankingRewardDB;
struct ChallengeTowerReenterCostDB;
struct ChallengeTowerReenterRewardDB;
struct CollectionDB;
struct ConvertNameDB;
struct CustomMotionDB;
struct EquipDB;
struct EquipReforgeCostDB;
struct EquipSetDB;
struct ExtraDungeonCostDB;
struct ExtraDungeonDB;
struct FriendAdventureDB;
struct FriendAdventureGradeDB;
struct FriendDB;
struct FriendRankUpDB;
struct FriendRebirthDB;
struct FriendReforgeCostDB;
struct GuildEmblemColorDB;
struct GuildEmblemDB;
struct GuildHistoryDB;
struct GuildInfoDB;
struct GuildLevelDB;
struct GuildMemberGradeDB;
struct HeroLevelDB;
struct HeroSkillDB;
struct JewelDB;
struct JewelHoleDB;
struct JewelMakeDB;
struct LanguageUIDB;
struct LockSlotDB;
struct MatInfoDB;
struct MessageDB;
struct MonDB;
struct MysteryBoxDB;
struct NationDB;
struct NewEquipEnhanceDB;
struct NewGoldGoblinDB;
struct NewRewardDB;
struct NewShopDB;
struct NewSkillDB;
struct OdinPowerDB;
struct OfflineDB;
struct OpenContentsDB;
struct OptionDB;
struct OptionDescDB;
struct PackageDB;
struct PackageUIDB;
struct PassiveDB;
struct PvpTierDB;
struct RandomBoxDB;
struct RankingRewardDB;
struct RelicCollectionDB;
struct RelicDB;
struct RelicVehicleDB;
struct RewardDB;
// Row type of the GlobalData table, held in the field specGlobalData; neither follows the naming
// of the other records.
struct SPEC_GLOBALDATA;
struct SkillEffectDB;
// Row type of ExtraDungeonEntryData; the table's name gives no hint of it.
struct StageEntryDB;
struct TitleDB;
struct VehicleDB;
struct VipRankDB;
struct ZoneDB;
struct ZoneRewardDB;

// VH_TABLE(fileName, field, loader, kind, record): `kind` is the table's data::TableKind
// (MapInt, MapText or List) and `record` its row type. The list is kept in five consecutive
// parts so the per-table codecs can be instantiated in several translation units
// (data/TableRead*.cpp, data/TableConvert*.cpp); VH_TABLES is the whole list, in load order.
#define VH_TABLES(VH_TABLE)                                                                                  \
    VH_TABLES_1(VH_TABLE) VH_TABLES_2(VH_TABLE) VH_TABLES_3(VH_TABLE) VH_TABLES_4(VH_TABLE) VH_TABLES_5(VH_TABLE)

// The kind may be pasted onto a macro name, so it must be the bare word MapInt, MapText or List,
// without data::TableKind in front. Field names do not tell the kind: GlobalTextDBList is a map
// keyed by text, while LoadingTextDBList is a vector. File and record names can differ too, as
// with OptionData and its OptionDB rows.
#define VH_TABLES_1(VH_TABLE)                                                                                \
    VH_TABLE(RandomBoxDB, dicRandomBoxDB, SetRandomBoxDB, MapText, RandomBoxDB)                              \
    VH_TABLE(AlchemyDB, dicAlchemyDB, SetAlchemyDB, MapText, AlchemyDB)                                      \
    VH_TABLE(MysteryBoxDB, dicMysteryBoxDB, SetMysteryBoxDB, MapInt, MysteryBoxDB)                           \
    VH_TABLE(OpenContentsDB, dicOpenContentsDB, SetOpenContentsDB, MapInt, OpenContentsDB)                   \
    VH_TABLE(OptionData, dicOptionDB, SetOptionDB, MapInt, OptionDB)                                         \
    VH_TABLE(OptionDescDB, dicOptionDescDB, SetOptionDescDB, MapInt, OptionDescDB)                           \
    VH_TABLE(NewEquipEnhanceData, dicNewEquipEnhanceDB, SetNewEquipEnhanceData, MapText, NewEquipEnhanceDB)  \
    VH_TABLE(NationDB, dicNationDB, SetNationDB, MapText, NationDB)                                          \
    VH_TABLE(CollectionDB, dicCollectionDB, SetCollectionDB, MapText, CollectionDB)                          \
    VH_TABLE(TitleData, dicTitleDB, SetTitleData, MapInt, TitleDB)                                           \
    VH_TABLE(LanguageUI, languageUIDBDic, SetLanguageUI, MapText, LanguageUIDB)                              \
    VH_TABLE(Global_Kor, GlobalTextDBList, SetGlobal_Kor, MapText, std::string)                              \
    VH_TABLE(Loading_Kor, LoadingTextDBList, SetLoading_Kor, List, std::string)                              \
    VH_TABLE(GlobalData, specGlobalData, SetGlobalData, MapInt, SPEC_GLOBALDATA)                             \
    VH_TABLE(EquipSetData, dicEuipSetDB, SetEquipSetData, MapText, EquipSetDB)

// Go by the kind column before looking up or walking a table: unitMonDBList, packageDBList,
// rewardDBList and relicDBList are maps keyed by text in spite of their names, while
// packageUIDBList and boxLockDBList are vectors. Records can differ from the file name as well,
// such as FriendDB for UnitFriendData and MonDB for UnitMonData.
#define VH_TABLES_2(VH_TABLE)                                                                                \
    VH_TABLE(UnitFriendData, dicUnitFriendDB, SetUnitFriendData, MapText, FriendDB)                          \
    VH_TABLE(HeroLevelData, dicHeroLevelDB, SetHeroLevelData, MapInt, HeroLevelDB)                           \
    VH_TABLE(UnitMonData, unitMonDBList, SetUnitMonData, MapText, MonDB)                                     \
    VH_TABLE(NewShopData, dicNewShopDB, SetNewShopData, MapInt, NewShopDB)                                   \
    VH_TABLE(PackageData, packageDBList, SetPackageData, MapText, PackageDB)                                 \
    VH_TABLE(PackageUIData, packageUIDBList, SetPackageUIData, List, PackageUIDB)                            \
    VH_TABLE(ExtraDungeonData, extraDungeonDBDic, SetExtraDungeonData, MapText, ExtraDungeonDB)              \
    VH_TABLE(ExtraDungeonEntryData, dicExtraDungeonEntryDB, SetExtraDungeonEntryData, MapInt, StageEntryDB)  \
    VH_TABLE(BoxLockData, boxLockDBList, SetBoxLockData, List, BoxLockDB)                                    \
    VH_TABLE(NewSkillDB, newSkillDBDic, SetNewSkillDB, MapText, NewSkillDB)                                  \
    VH_TABLE(SkillEffectDB, skillEffectDBDic, SetSkillEffectDB, MapText, SkillEffectDB)                      \
    VH_TABLE(RewardData, rewardDBList, SetRewardData, MapText, RewardDB)                                     \
    VH_TABLE(RelicData, relicDBList, SetRelicData, MapText, RelicDB)                                         \
    VH_TABLE(RelicCollectionDB, dicRelicCollectionDB, SetRelicCollectionDB, MapText, RelicCollectionDB)      \
    VH_TABLE(RelicVehicleDB, dicRelicVehicleDB, SetRelicVehicleDB, MapText, RelicVehicleDB)

// Here the three fields that start with "list" are the vectors, and the other twelve are maps.
// Related tables need not share a key type: JewelData and JewelMakeData are keyed by text but
// JewelHoleData by number, and GuildInfoData by text but GuildEmblemData by number.
#define VH_TABLES_3(VH_TABLE)                                                                                \
    VH_TABLE(VehicleData, vehicleDBDic, SetVehicleData, MapText, VehicleDB)                                  \
    VH_TABLE(OdinPowerData, dicOdinPowerDB, SetOdinPowerData, MapText, OdinPowerDB)                          \
    VH_TABLE(MatInfoData, dicMatInfoDB, SetMatInfoData, MapText, MatInfoDB)                                  \
    VH_TABLE(VipRankData, dicVipRankDB, SetVipRankData, MapInt, VipRankDB)                                   \
    VH_TABLE(ExtraDungeonCostData, listExtraDungeonCostDB, SetExtraDungeonCostData, List,                    \
             ExtraDungeonCostDB)                                                                             \
    VH_TABLE(JewelData, jewelDBDic, SetJewelData, MapText, JewelDB)                                          \
    VH_TABLE(JewelMakeData, jewelMakeDBDic, SetJewelMakeData, MapText, JewelMakeDB)                          \
    VH_TABLE(JewelHoleData, jewelHoleDBDic, SetJewelHoleData, MapInt, JewelHoleDB)                           \
    VH_TABLE(NewGoldGoblinDB, dicNewGoldGoblinDB, SetNewGoldGoblinDB, MapInt, NewGoldGoblinDB)               \
    VH_TABLE(FriendRankUpData, dicFriendRankUpDB, SetFriendRankUpData, MapText, FriendRankUpDB)              \
    VH_TABLE(OfflineData, dicOfflineDB, SetOfflineData, MapInt, OfflineDB)                                   \
    VH_TABLE(AccumulateData, listAccumulateDB, SetAccumulateData, List, AccumulateDB)                        \
    VH_TABLE(AttendanceData, listAttendanceDB, SetAttendanceData, List, AttendanceDB)                        \
    VH_TABLE(GuildInfoData, dicGuildInfoDB, SetGuildInfoData, MapText, GuildInfoDB)                          \
    VH_TABLE(GuildEmblemData, dicGuildEmblemDB, SetGuildEmblemData, MapInt, GuildEmblemDB)

// Eight tables of this part are keyed by number, among them the four guild tables. The ending
// DBList again settles nothing: achieveDBList is a map keyed by text and avatarShopDBList is a
// vector. ChallengeRankingReward is the file name; its record is ChallengeRankingRewardDB.
#define VH_TABLES_4(VH_TABLE)                                                                                \
    VH_TABLE(GuildEmblemColorData, dicGuildEmblemColorDB, SetGuildEmblemColorData, MapInt,                   \
             GuildEmblemColorDB)                                                                             \
    VH_TABLE(GuildMemberGrade, dicGuildMemberGradeDB, SetGuildMemberGrade, MapInt, GuildMemberGradeDB)       \
    VH_TABLE(GuildHistoryData, dicGuildHistoryDB, SetGuildHistoryData, MapInt, GuildHistoryDB)               \
    VH_TABLE(GuildLevelData, dicGuildLevelDB, SetGuildLevelData, MapInt, GuildLevelDB)                       \
    VH_TABLE(MessageDB, dicMessageDB, SetMessageDB, MapInt, MessageDB)                                       \
    VH_TABLE(ConvertNameDB, dicConvertNameDB, SetConvertNameDB, MapText, ConvertNameDB)                      \
    VH_TABLE(AchievementData, achieveDBList, SetAchievementData, MapText, AchieveDB)                         \
    VH_TABLE(AvatarShopData, avatarShopDBList, SetAvatarShopData, List, AvatarShopDB)                        \
    VH_TABLE(EquipDB, dicEquipDB, SetEquipDB, MapText, EquipDB)                                              \
    VH_TABLE(AvatarDB, dicAvatarDB, SetAvatarDB, MapText, AvatarDB)                                          \
    VH_TABLE(RankingRewardDB, dicRankingRewardDB, SetRankingRewardDB, MapInt, RankingRewardDB)               \
    VH_TABLE(ChallengeRankingReward, dicChallengeRankingRewardDB, SetChallengeRankingReward, MapInt,         \
             ChallengeRankingRewardDB)                                                                       \
    VH_TABLE(CustomMotionDB, listCustomMotionDB, SetCustomMotionDB, List, CustomMotionDB)                    \
    VH_TABLE(PassiveDB, dicPassiveDB, SetPassiveDB, MapInt, PassiveDB)                                       \
    VH_TABLE(FriendRebirthDB, dicFriendRebirthDB, SetFriendRebirthDB, MapText, FriendRebirthDB)

// InvisibleTextDB and ShopBannerDB look like record names but are only file names and rules
// structs; their rows are plain strings. PvpTierDB is the one table of this part keyed by number,
// next to eleven keyed by text and three vectors.
#define VH_TABLES_5(VH_TABLE)                                                                                \
    VH_TABLE(NewRewardDB, dicNewRewardDB, SetNewRewardDB, MapText, NewRewardDB)                              \
    VH_TABLE(FriendAdventureDB, dicFriendAdventureDB, SetFriendAdventureDB, MapText, FriendAdventureDB)      \
    VH_TABLE(FriendAdventureGradeDB, listFriendAdventureGradeDB, SetFriendAdventureGradeDB, List,            \
             FriendAdventureGradeDB)                                                                         \
    VH_TABLE(EquipReforgeCostDB, dicEquipReforgeCostDB, SetEquipReforgeCostDB, MapText, EquipReforgeCostDB)  \
    VH_TABLE(FriendReforgeCostDB, dicFriendReforgeCostDB, SetFriendReforgeCostDB, MapText,                   \
             FriendReforgeCostDB)                                                                            \
    VH_TABLE(HeroSkillDB, dicHeroSkillDB, SetHeroSkillDB, MapText, HeroSkillDB)                              \
    VH_TABLE(ZoneDB, dicZoneDB, SetZoneDB, MapText, ZoneDB)                                                  \
    VH_TABLE(ZoneRewardDB, dicZoneRewardDB, SetZoneRewardDB, MapText, ZoneRewardDB)                          \
    VH_TABLE(PvpTierDB, dicPvpTierDB, SetPvpTierDB, MapInt, PvpTierDB)                                       \
    VH_TABLE(BackgroundColorDB, dicBackgroundColorDB, SetBackgroundColorDB, MapText, BackgroundColorDB)      \
    VH_TABLE(InvisibleTextDB, listInvisibleTextDB, SetInvisibleTextDB, List, std::string)                    \
    VH_TABLE(LockSlotDB, dicLockSlotDB, SetLockSlotDB, MapText, LockSlotDB)                                  \
    VH_TABLE(ShopBannerDB, listShopBannerDB, SetShopBannerDB, List, std::string)                             \
    VH_TABLE(ChallengeTowerReenterCostDB, dicChallengeTowerReenterCostDB, SetChallengeTowerReenterCostDB,    \
             MapText, ChallengeTowerReenterCostDB)                                                           \
    VH_TABLE(ChallengeTowerReenterRewardDB, dicChallengeTowerReenterRewardDB,                                \
             SetChallengeTowerReenterRewardDB, MapText, ChallengeTowerReenterRewardDB)

// The container of a table of that kind and record, as data::ContainerOf spells it (GameData.cpp
// checks the two agree for every table).
#define VH_TABLE_CONTAINER(kind, record) VH_TABLE_CONTAINER_##kind(record)
// VH_TABLE_CONTAINER(MapInt, TitleDB) pastes the kind onto the prefix and becomes
// data::OrderedMap<std::int32_t, TitleDB>. A kind without such a macro leaves an unknown name and
// fails to compile. The record is looked up where the macro is expanded, so expand it outside
// namespace table, where AlchemyDB would mean the rules struct.
#define VH_TABLE_CONTAINER_MapInt(record) data::OrderedMap<std::int32_t, record>
// The comma in the two map types is bare to the preprocessor: an expanded type that is forwarded
// through a further macro splits into two arguments.
#define VH_TABLE_CONTAINER_MapText(record) data::OrderedMap<std::string, record>
// Rows have a position instead of a key, so the container itself does not rule out duplicates. The
// vector type can be named with an incomplete record, but the record must be complete before any
// member of the vector is used.
#define VH_TABLE_CONTAINER_List(record) std::vector<record>

namespace data {
// Must follow the list by hand. By kind, the rows are 41 MapText, 23 MapInt and 11 List, which add
// up to 75.
inline constexpr int kTableCount = 75;
} // namespace data
