#pragma once
// Every request of each area as one list, for the dispatcher's reply table (net/replies/*.cpp
// register an area's list) and the request tests. Kept out of the area headers: a list is a
// std::tuple of the area's descriptions, costly to build in every unit that includes them.
// A new request is described in its area's header and named in its area's list here.

#include "net/AccountRequests.h"
#include "net/ApiRequests.h"
#include "net/AvatarRequests.h"
#include "net/DevRequests.h"
#include "net/FriendRequests.h"
#include "net/GuildRequests.h"
#include "net/ItemRequests.h"
#include "net/LoginRequests.h"
#include "net/PvpRequests.h"
#include "net/RelicRequests.h"
#include "net/ShopRequests.h"
#include "net/StageRequests.h"
#include "net/UserOptionRequests.h"

#include <tuple>

namespace VHRequests {

/// Every request of the area, for the dispatcher's reply table.
inline constexpr std::tuple Account{AccountCreateHeroName, AccountRebirth,       AccountHeroNameChange,
                                    AccountOtherUserInfo,  AccountChangeCountry, AccountEquipUserTitle,
                                    AccountRefreshLobby,   AccountSelectKingdom, AccountTotalRankingReward,
                                    AccountPreRebirth,     AccountSetMacroUser,  AccountMyRefundList};

/// Every request of the area, for the dispatcher's reply table.
inline constexpr std::tuple Api{ApiInsertClientLog};

/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Avatar{AvatarEquipUserAvatar,
                                   AvatarSetMagicOptionAvatar,
                                   AvatarExtractMagicOption,
                                   AvatarEquipAvatarOption,
                                   AvatarSellAvatarMagicOption,
                                   AvatarShapeTransAvatar,
                                   AvatarSeason3AvatarOptionExtract,
                                   VehicleVehicleEquip,
                                   VehicleVehicleBuy,
                                   VehiecleShapeTransVehicle};

#if defined(VH_DEVELOPER_REQUESTS)
inline constexpr std::tuple Dev{VHTest, AccountTestLogin, TestStageClear};
#else
inline constexpr std::tuple<> Dev{};
#endif

/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Friend{FriendDisassemble,
                                   FriendUnpartyAll,
                                   FriendSetEquip,
                                   FriendLevelUp,
                                   FriendRankUp,
                                   FriendRefreshPub,
                                   FriendBuyPub,
                                   FriendBuyPubAll,
                                   FriendSetLock,
                                   FriendGetPubVipReward,
                                   FriendRebirthUserFriend,
                                   FriendSetReforgeUserFriend,
                                   FriendConfirmReforgeUserFriend,
                                   FriendAdventureGetUserFriendAdventure,
                                   FriendAdventureRefreshFriendAdventure,
                                   FriendAdventureEnterFriendAdventure,
                                   FriendAdventureFinishFriendAdventure};

/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Guild{GuildGetGuildList,
                                  GuildGuildCreate,
                                  GuildGuildLobby,
                                  GuildGuildRquestJoin,
                                  GuildGuildRquestCancelJoin,
                                  GuildGetGuildRequestJoinUserList,
                                  GuildLeft,
                                  GuildDestroy,
                                  GuildGetGuildMemberList,
                                  GuildRequestJoinUserProcessing,
                                  GuildGetGuildHistory,
                                  GuildModifyGuildJoinType,
                                  GuildModifyMemberGrade,
                                  GuildModifyNotice,
                                  GuildModifyGuildName,
                                  GuildModifyGuildEmblem,
                                  GuildGuildAttendReward,
                                  GuildSearchGuildList,
                                  GuildGetGuildChattingList,
                                  GuildInsertGuildChatting,
                                  GuildGetGuildLastChattingIndex};

/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Item{ItemEquipUserItem,
                                 ItemEnhanceUserItem,
                                 ItemOpenJewelSlot,
                                 ItemLockItem,
                                 ItemDisassembleItem,
                                 ItemReforgeItem,
                                 ItemReforgeItemApply,
                                 ItemEquipJewel,
                                 ItemUnEquipJewel,
                                 ItemRecoveryItem,
                                 ItemSellJewel,
                                 ItemRetransUserItem,
                                 ItemEnhanceUserItemLevel,
                                 ItemRebirthUserItem,
                                 ItemSetReforgeUserItem,
                                 ItemConfirmReforgeUserItem,
                                 OdinShard,
                                 OdinJewelMake,
                                 OdinPower,
                                 OdinCreate};

/// Every request of the login and the account load, for the dispatcher's reply table.
inline constexpr std::tuple Login{ServerGetServerInformation,
                                  GetServerList,
                                  ServerGetServerNotice,
                                  AccountLogin,
                                  ItemGetUserItemList,
                                  AvatarGetUserAvatarList,
                                  FriendGetUserFriendList,
                                  RelicGetUserRelicList,
                                  UserOptionGetUserOption,
                                  SpeechGetUserSpeechList,
                                  PartyGetUserPartyList,
                                  CollectionGetUserCollectionList,
                                  BoxGetUserBoxList,
                                  JewelGetUserJewelList,
                                  AvatarGetUserAvatarOptionList,
                                  AlchemyGetUserAlchemy,
                                  AccountGetPastRankingList,
                                  VehicleGetUserVehicleList,
                                  AccountInitLobbyData,
                                  ZoneGetUserZoneList,
                                  AccountOfflineReward,
                                  AccountOfflineCheck,
                                  ServerAccountSwitching};

/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Pvp{PvpGetPvpData,    PvpRefreshList,       PvpFinishPvp, PvpGetPvpRecord,
                                PvpGetPvpRanking, PvpTodayReward,       PvpStartPvp,  PvpBuyPvpTicket,
                                PvpSeasonReward,  PvpGetPvpTotalRanking};

/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Relic{RelicRelicUpgrade,
                                  RelicRelicUpdate,
                                  RelicSetRelic,
                                  CollectionRewardCollection,
                                  AchievementGetUserAchievementList,
                                  AchievementSetAchievement,
                                  AchievementRewardAchievement,
                                  AlchemyCreateOption,
                                  AlchemyAlchemySelectSlot,
                                  AlchemyAlchemyOpenSlot};

/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Shop{BoxBoxReward,
                                 BoxAllBoxReward,
                                 BankMakeGoldbar,
                                 BankOpenSlot,
                                 BankShopRefresh,
                                 BankShopBuy,
                                 MailGetUserMailList,
                                 MailRewardMail,
                                 MailRewardMailAll,
                                 ShopGetEventShopList,
                                 ShopGetEventShopListQuiet,
                                 ShopBuyShopItem,
                                 ShopGetMonthlyProductList,
                                 ShopRewardMonthlyProduct,
                                 ShopBuyShopAvatar,
                                 ShopRefreshGuildShop,
                                 CouponReward,
                                 RandomBoxBuyRandomBox,
                                 RandomBoxGetEventRandomBoxList};

/// Every request of the areas, for the dispatcher's reply table (the zone list is a link of
/// the account load and registered with it).
inline constexpr std::tuple Stage{StageNormalStageClear,
                                  StageSetStageTier,
                                  StageGetDungeonInfoList,
                                  StageEnterDungeon,
                                  StageDungeonClear,
                                  StageGetDungeonInfoLimit,
                                  StageDungeonRevive,
                                  StageGetDungeonRankingList,
                                  StageDungeonMopup,
                                  StageGetSpecialReward,
                                  StageGetTotalRankingList,
                                  ZoneEnterZone,
                                  ZoneClearZone,
                                  ChallengeTowerGetUserChallengeTower,
                                  ChallengeTowerEnterChallengeTower,
                                  ChallengeTowerClearChallengeTower,
                                  ChallengeTowerRankRewardChallengeTower};

/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple UserOption{
    UserOptionSetUserSkill,        UserOptionAddBoxdInven,       UserOptionAddEquipInven,
    UserOptionAddFriendInven,      UserOptionSetUserOption,      UserOptionSetUserStatHero,
    UserOptionSetUserStatPvp,      UserOptionSetUserStatNone,    UserOptionGetAttendReward,
    UserOptionGetAccumulateReward, UserOptionUpdateClientOption, SpeechInsertUserSpeech,
    HeroSkillGetHeroSkillList,     HeroSkillBuyHeroSkill};

} // namespace VHRequests
