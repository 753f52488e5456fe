/*
 * Turns the list of static tables into code: a caller defines a macro that takes a file name, a
 * field and a loader, passes it to VH_TABLES, and gets it expanded once for each table. The same
 * rows can so become declarations, initialisers, checks or statements, depending on the macro
 * passed in. The family headers come first because the file names double as struct names in
 * namespace table, and code built from the rows needs those types complete. Row order matters: a
 * load that walks the list stops at the first file it cannot take.
 */
#pragma once
// The catalogue of the 75 tables in load order: the file name (also the JSON source
// name and the rules struct `table::<name>`), the `GameData` field that holds the
// table and the name of its conversion loader. Everything that touches every table
// (construction, load, conversion, the tool) expands this one list.

#include "data/AttendanceTables.h"
#include "data/BoxTables.h"
#include "data/CollectionTables.h"
#include "data/CompanionTables.h"
#include "data/CostumeTables.h"
#include "data/DungeonTables.h"
#include "data/EquipTables.h"
#include "data/GlobalTables.h"
#include "data/GoodsTables.h"
#include "data/GuildTables.h"
#include "data/JewelTables.h"
#include "data/OptionTables.h"
#include "data/RankingTables.h"
#include "data/RelicTables.h"
#include "data/RewardTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "data/TextTables.h"
#include "data/UnitTables.h"
#include "data/UnlockTables.h"
#include "data/VipTables.h"
#include "data/ZoneTables.h"

// VH_TABLE(fileName, field, loader). The list is kept in five consecutive parts so
// the per-table codecs can be instantiated in several translation units
// (data/TableRead*.cpp, data/TableConvert*.cpp); VH_TABLES is the whole list, in load order.
#define VH_TABLES(VH_TABLE)                                                                                  \
    VH_TABLES_1(VH_TABLE) VH_TABLES_2(VH_TABLE) VH_TABLES_3(VH_TABLE) VH_TABLES_4(VH_TABLE) VH_TABLES_5(VH_TABLE)

// Rows stand side by side with no separator, so the macro passed in must bring its own comma or
// semicolon. The first column may be turned into a string as well as used as a type name, so it
// has to match both the JSON name and a struct in namespace table. The columns cannot be derived
// from one another: the OptionData row has the field dicOptionDB and the loader SetOptionDB, and
// the field of EquipSetData is spelled dicEuipSetDB.
#define VH_TABLES_1(VH_TABLE)                                                                                \
    VH_TABLE(RandomBoxDB, dicRandomBoxDB, SetRandomBoxDB)                                                    \
    VH_TABLE(AlchemyDB, dicAlchemyDB, SetAlchemyDB)                                                          \
    VH_TABLE(MysteryBoxDB, dicMysteryBoxDB, SetMysteryBoxDB)                                                 \
    VH_TABLE(OpenContentsDB, dicOpenContentsDB, SetOpenContentsDB)                                           \
    VH_TABLE(OptionData, dicOptionDB, SetOptionDB)                                                           \
    VH_TABLE(OptionDescDB, dicOptionDescDB, SetOptionDescDB)                                                 \
    VH_TABLE(NewEquipEnhanceData, dicNewEquipEnhanceDB, SetNewEquipEnhanceData)                              \
    VH_TABLE(NationDB, dicNationDB, SetNationDB)                                                             \
    VH_TABLE(CollectionDB, dicCollectionDB, SetCollectionDB)                                                 \
    VH_TABLE(TitleData, dicTitleDB, SetTitleData)                                                            \
    VH_TABLE(LanguageUI, languageUIDBDic, SetLanguageUI)                                                     \
    VH_TABLE(Global_Kor, GlobalTextDBList, SetGlobal_Kor)                                                    \
    VH_TABLE(Loading_Kor, LoadingTextDBList, SetLoading_Kor)                                                 \
    VH_TABLE(GlobalData, specGlobalData, SetGlobalData)                                                      \
    VH_TABLE(EquipSetData, dicEuipSetDB, SetEquipSetData)

// Rows 16 to 30 of the load order. Every line but the last ends in a backslash; a new last row
// needs one added to the line above it. Keep // comments out of the rows: lines are joined before
// comments are removed, so such a comment would swallow the rest of the part.
#define VH_TABLES_2(VH_TABLE)                                                                                \
    VH_TABLE(UnitFriendData, dicUnitFriendDB, SetUnitFriendData)                                             \
    VH_TABLE(HeroLevelData, dicHeroLevelDB, SetHeroLevelData)                                                \
    VH_TABLE(UnitMonData, unitMonDBList, SetUnitMonData)                                                     \
    VH_TABLE(NewShopData, dicNewShopDB, SetNewShopData)                                                      \
    VH_TABLE(PackageData, packageDBList, SetPackageData)                                                     \
    VH_TABLE(PackageUIData, packageUIDBList, SetPackageUIData)                                               \
    VH_TABLE(ExtraDungeonData, extraDungeonDBDic, SetExtraDungeonData)                                       \
    VH_TABLE(ExtraDungeonEntryData, dicExtraDungeonEntryDB, SetExtraDungeonEntryData)                        \
    VH_TABLE(BoxLockData, boxLockDBList, SetBoxLockData)                                                     \
    VH_TABLE(NewSkillDB, newSkillDBDic, SetNewSkillDB)                                                       \
    VH_TABLE(SkillEffectDB, skillEffectDBDic, SetSkillEffectDB)                                              \
    VH_TABLE(RewardData, rewardDBList, SetRewardData)                                                        \
    VH_TABLE(RelicData, relicDBList, SetRelicData)                                                           \
    VH_TABLE(RelicCollectionDB, dicRelicCollectionDB, SetRelicCollectionDB)                                  \
    VH_TABLE(RelicVehicleDB, dicRelicVehicleDB, SetRelicVehicleDB)

// Rows 31 to 45 of the load order. The position decides what a stopped load has seen: if the file
// of JewelData, row 36, cannot be taken, the 35 files before it have been taken and the 39 after
// it are not asked for.
#define VH_TABLES_3(VH_TABLE)                                                                                \
    VH_TABLE(VehicleData, vehicleDBDic, SetVehicleData)                                                      \
    VH_TABLE(OdinPowerData, dicOdinPowerDB, SetOdinPowerData)                                                \
    VH_TABLE(MatInfoData, dicMatInfoDB, SetMatInfoData)                                                      \
    VH_TABLE(VipRankData, dicVipRankDB, SetVipRankData)                                                      \
    VH_TABLE(ExtraDungeonCostData, listExtraDungeonCostDB, SetExtraDungeonCostData)                          \
    VH_TABLE(JewelData, jewelDBDic, SetJewelData)                                                            \
    VH_TABLE(JewelMakeData, jewelMakeDBDic, SetJewelMakeData)                                                \
    VH_TABLE(JewelHoleData, jewelHoleDBDic, SetJewelHoleData)                                                \
    VH_TABLE(NewGoldGoblinDB, dicNewGoldGoblinDB, SetNewGoldGoblinDB)                                        \
    VH_TABLE(FriendRankUpData, dicFriendRankUpDB, SetFriendRankUpData)                                       \
    VH_TABLE(OfflineData, dicOfflineDB, SetOfflineData)                                                      \
    VH_TABLE(AccumulateData, listAccumulateDB, SetAccumulateData)                                            \
    VH_TABLE(AttendanceData, listAttendanceDB, SetAttendanceData)                                            \
    VH_TABLE(GuildInfoData, dicGuildInfoDB, SetGuildInfoData)                                                \
    VH_TABLE(GuildEmblemData, dicGuildEmblemDB, SetGuildEmblemData)

// Rows 46 to 60 of the load order. A row can change parts without changing that order only across
// a border: FriendRebirthDB could become the first row of VH_TABLES_5. Moving EquipDB there
// instead would put it behind the six rows that now follow it. A moved row also takes its codecs
// to the translation unit that expands the other part.
#define VH_TABLES_4(VH_TABLE)                                                                                \
    VH_TABLE(GuildEmblemColorData, dicGuildEmblemColorDB, SetGuildEmblemColorData)                           \
    VH_TABLE(GuildMemberGrade, dicGuildMemberGradeDB, SetGuildMemberGrade)                                   \
    VH_TABLE(GuildHistoryData, dicGuildHistoryDB, SetGuildHistoryData)                                       \
    VH_TABLE(GuildLevelData, dicGuildLevelDB, SetGuildLevelData)                                             \
    VH_TABLE(MessageDB, dicMessageDB, SetMessageDB)                                                          \
    VH_TABLE(ConvertNameDB, dicConvertNameDB, SetConvertNameDB)                                              \
    VH_TABLE(AchievementData, achieveDBList, SetAchievementData)                                             \
    VH_TABLE(AvatarShopData, avatarShopDBList, SetAvatarShopData)                                            \
    VH_TABLE(EquipDB, dicEquipDB, SetEquipDB)                                                                \
    VH_TABLE(AvatarDB, dicAvatarDB, SetAvatarDB)                                                             \
    VH_TABLE(RankingRewardDB, dicRankingRewardDB, SetRankingRewardDB)                                        \
    VH_TABLE(ChallengeRankingReward, dicChallengeRankingRewardDB, SetChallengeRankingReward)                 \
    VH_TABLE(CustomMotionDB, listCustomMotionDB, SetCustomMotionDB)                                          \
    VH_TABLE(PassiveDB, dicPassiveDB, SetPassiveDB)                                                          \
    VH_TABLE(FriendRebirthDB, dicFriendRebirthDB, SetFriendRebirthDB)

// Rows 61 to 75 of the load order. A table appended here loads after the others and leaves their
// places unchanged. The last row runs over two lines, which still makes one macro call, because
// the backslash joins them first; commas separate the arguments, and each row must have exactly
// three.
#define VH_TABLES_5(VH_TABLE)                                                                                \
    VH_TABLE(NewRewardDB, dicNewRewardDB, SetNewRewardDB)                                                    \
    VH_TABLE(FriendAdventureDB, dicFriendAdventureDB, SetFriendAdventureDB)                                  \
    VH_TABLE(FriendAdventureGradeDB, listFriendAdventureGradeDB, SetFriendAdventureGradeDB)                  \
    VH_TABLE(EquipReforgeCostDB, dicEquipReforgeCostDB, SetEquipReforgeCostDB)                               \
    VH_TABLE(FriendReforgeCostDB, dicFriendReforgeCostDB, SetFriendReforgeCostDB)                            \
    VH_TABLE(HeroSkillDB, dicHeroSkillDB, SetHeroSkillDB)                                                    \
    VH_TABLE(ZoneDB, dicZoneDB, SetZoneDB)                                                                   \
    VH_TABLE(ZoneRewardDB, dicZoneRewardDB, SetZoneRewardDB)                                                 \
    VH_TABLE(PvpTierDB, dicPvpTierDB, SetPvpTierDB)                                                          \
    VH_TABLE(BackgroundColorDB, dicBackgroundColorDB, SetBackgroundColorDB)                                  \
    VH_TABLE(InvisibleTextDB, listInvisibleTextDB, SetInvisibleTextDB)                                       \
    VH_TABLE(LockSlotDB, dicLockSlotDB, SetLockSlotDB)                                                       \
    VH_TABLE(ShopBannerDB, listShopBannerDB, SetShopBannerDB)                                                \
    VH_TABLE(ChallengeTowerReenterCostDB, dicChallengeTowerReenterCostDB, SetChallengeTowerReenterCostDB)    \
    VH_TABLE(ChallengeTowerReenterRewardDB, dicChallengeTowerReenterRewardDB,                                \
             SetChallengeTowerReenterRewardDB)

namespace data {
// Written by hand and not derived from the list: five parts of 15 rows give 75. Adding or removing
// a row needs the same change here. To compare the two at compile time, a macro that expands each
// row to "+ 1" yields the real count. As an inline constexpr it can size arrays and serve in
// static_assert, and it stays one entity across translation units.
inline constexpr int kTableCount = 75;
} // namespace data
