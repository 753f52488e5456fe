#pragma once
// The client's local copy of the player's account: identity, currencies, owned
// items, costumes, companions, boxes, relics, vehicles, loadout pages, timers and
// passes, progress of zones, tower and dungeons, and a few options kept on the
// device. One instance per process (`PersistData::GetInstance`, `GX::pd`); the
// login chain fills it, every reply's change bundle updates it, and screens, the
// battle and the request senders read it. Only the frame loop touches it.
//
// Records held here are shared (std::shared_ptr) with the screens and loadout
// cells that show them, never copied. A loadout cell keeps the record it refers
// to alive until the next option record refills the pages, even after the record
// left the inventory.

#include "state/UnitData.h"
#include "data/OrderedMap.h"
#include "rules/RuleTypes.h"
#include "state/AccountRecords.h"
#include "state/AvatarAddingOption.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/InventoryRecords.h"
#include "state/PStageClear.h"
#include "state/ProgressRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct T_WEB_SERVER_LIST;
struct T_WEB_USER;
struct T_WEB_SERVER_INFORMATION;
struct T_WEB_SERVER_NOTICE;
struct T_WEB_SERVER_SHOP_LIMIT;
struct T_WEB_SERVER_MESSAGE;
struct T_WEB_SERVER_DUNGEON_OPEN;
struct T_WEB_SERVER_USER_DUNGEON;
struct T_WEB_SERVER_USER_MONTHLY_PRODUCT;
struct T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER;
struct T_WEB_ACCOUNT_TOTAL_RANKING_REWARD;
struct T_WEB_ACCOUNT_MYREFUNDLIST;
struct T_WEB_GUILD_MEMBER;
struct T_WEB_GUILD_INFO;
struct T_WEB_GLOBAL_GUILD_CHATTING;
struct T_WEB_USER_HERO_SKILL;
struct T_WEB_USER;
struct T_WEB_USER_OPTION;
struct T_WEB_USER_OPTION_SKILL;
struct T_WEB_USER_ITEM;
struct T_WEB_USER_FRIEND;
struct T_WEB_USER_RELIC;
struct T_WEB_USER_PARTY;
struct T_WEB_USER_COLLECTION;
struct T_WEB_USER_BOX;
struct T_WEB_USER_JEWEL;
struct T_WEB_USER_ALCHEMY;
struct T_WEB_USER_VEHICLE;
struct T_WEB_USER_SPEECH;
struct T_WEB_USER_MAIL;
struct T_WEB_USER_ACHIEVEMENT;
struct CollectionDB;
struct T_WEB_ACCOUNT_INIT_LOBBY;
struct T_WEB_ACCOUNT_REFRESH_LOBBY;
struct T_WEB_OFFLINE_DATA;
struct T_WEB_GOODS_DATA;
struct T_WEB_USER_STAGE_CLEAR;
struct T_WEB_USER_OPTION_STAGE_CLEAR;
struct T_WEB_USER_AVATAR;
struct T_WEB_USER_AVATAR_OPTION;
struct T_WEB_USER_ZONE;
struct T_WEB_USER_CHALLENGE_TOWER;
struct T_WEB_PVP_RECORD;
struct T_WEB_PVP_GET_PVP_RECORD;
struct T_WEB_PVP_GET_PVP_DATA;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;
struct PackageDB;
struct NewShopDB;
struct ExtraDungeonDB;
class OtherUserInfo;
class SubOtherOption;
class PvpUserRankingInfo;
struct T_WEB_PVP_RANKING_LIST;
class MoneyTogether;
class MainScene;

namespace GameType {
/// Indexes of `PersistData::gamePlayInfo`.
enum class E_GamePlayInfo : std::int32_t {
    TICKET = 0,
    COUNTER_ATTACK = 1,
    MAX_STAGE = 2,
    BOSS_KILLED = 3,
    KEY_USED = 4,
    RELIC_TOTAL_LEVEL = 5,
    BOX_DIVINE = 6,
    MAX = 7
};
/// Indexes of `PersistData::potionTime`.
enum class E_PotionTime : std::int32_t { GOBLIN_HUNTER_ADS = 0, AMPLI_TIME = 1, GOBLIN_HUNTER_MONTH = 2 };
/// Which floating damage numbers the battle shows.
enum class E_DamageLabelOption : std::int32_t { ALL = 0, ONLY_HERO = 1, SIMPLE = 2, DONT_SEE = 3 };
} // namespace GameType

class PersistData {
public:
    static constexpr int kPages = 5;
    static constexpr int kEquipSlots = 11;
    static constexpr int kFriendSlots = 6;
    static constexpr int kSkillRows = 3;
    static constexpr int kSkillSlots = 5;
    static constexpr int kBuffSlots = 15;
    static constexpr int kServerMessages = 30;

    template <class T, std::size_t N>
    using Page = std::array<std::shared_ptr<T>, N>;
    using SkillGrid = std::array<std::array<std::string, kSkillSlots>, kSkillRows>;

    PersistData();
    ~PersistData();
    PersistData(const PersistData&) = delete;
    PersistData& operator=(const PersistData&) = delete;

    /// The one instance, created on first use.
    static PersistData& GetInstance();
    /// Replaces the instance with a fresh one (tests only; the game never does this).
    static void ResetInstance();

    // ---- field map, in declared order ----------------------------------------------
    bool bMultiLogin = true;
    std::vector<std::shared_ptr<T_WEB_SERVER_LIST>> tServerList;
    std::shared_ptr<T_WEB_SERVER_INFORMATION> m_tServerInformation;
    std::shared_ptr<T_WEB_SERVER_LIST> tConnectServer;
    /// The first server notice of the last notice list; none after an empty list.
    std::shared_ptr<T_WEB_SERVER_NOTICE> m_tServerNotice; ///< an empty record at start, none after an empty list
    std::string strRefreshSession;
    bool mLoaded = false;
    float mGlobalVolume = 1.0f;
    float sfxVolume = 1.0f;
    /// Plays a sound clip once at `sfxVolume` on the running engine; an empty clip plays nothing.
    void PlaySound(const std::string& clip) const;
    bool bGameFrameLoaded = false;
    std::int32_t m_nGameFrame = 60;
    std::int32_t current_ui_slot_page_equip = 0;
    std::array<Page<EquipData, kEquipSlots>, kPages> equipped_slot_equip{};
    Page<EquipData, kEquipSlots> equipped_pvp_equip{};
    std::array<Page<AvatarData, kEquipSlots>, kPages> equipped_slot_avatar{};
    Page<AvatarData, kEquipSlots> equipped_pvp_avatar{};
    std::int32_t current_ui_slot_page_friend = 0;
    std::array<Page<FriendData, kFriendSlots>, kPages> equipped_slot_friend{};
    Page<FriendData, kFriendSlots> equipped_pvp_friend{};
    bool isVerWarn = false;
    std::string login_id;
    /// The mails by uid, in the order the mailbox shows them.
    data::OrderedMap<std::int64_t, std::shared_ptr<MailData>> dicServerMailList;
    std::map<std::string, std::shared_ptr<DungeonInfo>, std::less<>> listDungeonInfo;
    std::map<std::int32_t, std::shared_ptr<T_WEB_SERVER_SHOP_LIMIT>> dicShopLimit;
    std::int32_t dieCount = 0;
    std::int32_t user_index = 0;
    std::string heroName;
    std::string herokingdom;
    std::string heroSex;
    std::string user_nation;
    std::int32_t intro = 0;
    std::string platform;
    std::string current_zone_id;
    bool isJoinedZone = false;
    bool isJoinedDungeon = false;
    bool goblinHunter = false;
    std::string stage_otp;
    std::vector<std::shared_ptr<EquipData>> equipItemList;
    std::map<std::string, std::shared_ptr<CollectEquiptData>, std::less<>> collectEquipDataList;
    std::int32_t openEquipInvenNum = 0;
    std::map<std::int64_t, std::shared_ptr<BoxData>> dicServerBoxList;
    std::vector<std::shared_ptr<BoxData>> obtainedStageBoxList;
    std::int32_t openBoxInvenNum = 0;
    std::array<std::int32_t, kBuffSlots> mysterybox_bufftime{};
    std::int32_t aloneMode = 0;
    std::int32_t openBankSlotCount = 0;
    std::int32_t bankRefreshCount = 0;
    std::int32_t bankRefreshMaxCount = 0;
    std::int32_t free_repair_used_count = 0;
    std::string free_repair_refresh_datetime;
    bool isBossKingClear = false;
    std::int32_t vipPoint = 0;
    std::int32_t vipUsePoint = 0;
    std::map<std::string, std::int32_t, std::less<>> collectFriendDataList;
    std::vector<std::shared_ptr<AvatarData>> avatarItemList;
    /// Owned costumes by the icon id of their costume row (one per icon).
    std::map<std::string, std::shared_ptr<AvatarData>, std::less<>> avatarItemOwnDic;
    std::map<std::string, std::int32_t> avatarAttackEffDic;
    std::int32_t openFriendInvenNum = 0;
    std::vector<std::shared_ptr<FriendData>> friendItemList;
    std::array<float, 3> potionTime{};
    std::int64_t remainCountRelic09 = 0;
    std::string cVersion;
    std::map<std::int64_t, std::shared_ptr<EquipData>> dicServerEquipList;
    std::map<std::int64_t, std::shared_ptr<FriendData>> dicServerFriendList;
    std::string serverTime;
    std::map<std::string, std::shared_ptr<RelicData>, std::less<>> relicDic;
    std::map<std::string, std::shared_ptr<AlchemyData>, std::less<>> dicAlchemy;
    /// The keys of `dicAlchemy` in the order their slots were first stored.
    std::vector<std::string> alchemyStoredOrder;
    std::map<std::string, std::shared_ptr<AchieveData>, std::less<>> achieveDic;
    std::vector<std::shared_ptr<AvatarAddingOption>> avatarOptionList;
    std::map<std::int64_t, std::shared_ptr<AvatarAddingOption>> dicServerAvatarOptionList;
    /// Jewel counts by jewel key, in jewel-table order.
    data::OrderedMap<std::string, std::int32_t> jewelDic;
    std::int32_t attendGroup = 0;
    std::int32_t attendDay = 0;
    bool isAttendReward = false;
    std::int32_t attendAccumulate = 0;
    std::int32_t attendAccumulateReward = 0;
    bool isChallengeTowerReward = false;
    std::shared_ptr<T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER> ChallengeSeasonRewardData;
    /// 0 means a total-ranking reward waits.
    std::int32_t nTotalRewardFlag = 1;
    std::shared_ptr<T_WEB_ACCOUNT_TOTAL_RANKING_REWARD> DungeonRewardData;
    std::int32_t user_macro_flag = 0;
    std::int32_t free_dungeon_count = 0;
    std::int64_t next_reset_dungeon_time = 0;
    std::int32_t free_challenge_tower_count = 0;
    std::map<std::string, std::shared_ptr<SMonth>, std::less<>> dicMonth;
    std::shared_ptr<PStageClear> pStageClear;
    std::array<std::string, kPages> idleCustomClips{};
    std::array<std::string, kPages> moveCustomClips{};
    std::int32_t nAdsGamespeed_on = 0;
    std::int32_t nAdsGamespeed_remain_time = 0;
    bool bGuestLogined = false;
    std::shared_ptr<T_WEB_ACCOUNT_MYREFUNDLIST> refund_info;
    std::map<std::string, std::shared_ptr<VehicleData>, std::less<>> vehicleInvenData;
    std::string VehicleEquipSlot;
    float vehicleGameSpeedTime = 0.0f;
    /// Hero class 1 to 3; selects the skill-loadout row (class - 1).
    std::int32_t selectClassType = 1;
    SkillGrid equippedHeroSkills;
    std::map<std::string, std::shared_ptr<T_WEB_USER_HERO_SKILL>, std::less<>> dicHeroSkills;
    SkillGrid equipped_pvp_skill;
    std::shared_ptr<UnitData> heroData;
    std::int32_t hero_point = 0;
    std::int32_t pvp_hero_point = 0;
    std::int32_t dungeon_point = 0;
    std::int64_t gold = 0;
    std::int32_t oracle = 0;
    std::int32_t piece_equip = 0;
    std::int32_t soul_stone = 0;
    std::int32_t immortal_coin = 0;
    std::int32_t infinity_stone = 0;
    std::int32_t reforge_ticket = 0;
    std::int32_t avatar_piece = 0;
    std::int32_t user_quest_point = 0;
    std::int64_t MonsterKilledCount = 0;
    std::int64_t playTime = 0;
    std::int32_t heroNameChange = 0;
    std::int32_t user_title = 0;
    std::int32_t guildHonorCoin = 0;
    std::int32_t user_ether = 0;
    std::int64_t n64LastSMessageIndex = 0;
    /// Server ticker messages, newest first; empty cells are null.
    std::array<std::shared_ptr<T_WEB_SERVER_MESSAGE>, kServerMessages> arrayServerMessage{};
    std::string guild_shop_list;
    std::int64_t guild_shop_datetime = 0;
    std::int64_t next_reset_free_equip_randombox = 0;
    std::int64_t next_reset_free_friend_randombox = 0;
    std::int64_t next_reset_free_avatar_randombox = 0;
    std::optional<std::string> tutorial_data;
    bool bguild_request_user = false;
    std::int32_t nNewMailCount = 0;
    std::shared_ptr<T_WEB_GUILD_MEMBER> m_tMyGuildMemberData;
    std::shared_ptr<T_WEB_GUILD_INFO> m_tMyGuildInfoData;
    std::int64_t m_n64LastGuildChattingIndex = -1;
    std::int64_t m_n64LastServerChattingIndex = -1;
    bool m_bCheckNewChatting = false;
    bool bIsPopGuildChattingOpen = false;
    std::vector<std::shared_ptr<T_WEB_GLOBAL_GUILD_CHATTING>> listGuildChat;
    std::array<std::string, 5> newShopMonthIDList{"freeticket_month", "item_oracle_month", "item_jewel_month",
                                                  "item_goblin_month", "item_gamespeed_month"};
    std::vector<std::shared_ptr<DropData>> list_dungeonBoxData;
    bool isPracticeMode = false;
    std::vector<std::string> listClosedExtradDungeon;
    std::array<std::int64_t, static_cast<std::size_t>(GameType::E_GamePlayInfo::MAX)> gamePlayInfo{};
    bool m_IsOfflineModeReward = false;
    std::string m_offline_seconds;
    std::int64_t m_offline_old_gold = 0;
    std::int64_t m_offline_old_exp = 0;
    std::int64_t m_offline_old_honor_coin = 0;
    std::vector<std::int64_t> listOfflineBox;
    GameType::E_DamageLabelOption DamagelabelOption = GameType::E_DamageLabelOption::ALL;
    std::int32_t pvp_high_tier_id = 0;
    std::int32_t pvp_ticket = 0;
    std::int64_t pvp_ticket_time = 0;
    std::int64_t pvp_season_end_time = 0;
    std::int32_t pvp_season_reward_flag = 0;
    std::int32_t pvp_tier_reward_flag = 0;
    /// Cached maximum of free PVP tickets; -1 = not read yet.
    std::int32_t idx_max_pvp_free_ticket = -1;
    std::shared_ptr<OtherUserInfo> pvp_user_info_player;
    std::shared_ptr<OtherUserInfo> pvp_user_info_opponent;
    std::vector<std::shared_ptr<PvpUserRankingInfo>> array_pvp_opponent_ranking_info;
    std::vector<std::shared_ptr<T_WEB_PVP_RECORD>> array_pvp_record_info;
    std::map<std::string, std::shared_ptr<T_WEB_USER_ZONE>, std::less<>> dicHeroZones;
    std::shared_ptr<T_WEB_USER_CHALLENGE_TOWER> uset_ChallengeTower;

    // ---- owned records: fills from the wire and lookups -------------------------------
    /// Copies a wire item into `data`; nothing when either is null.
    void SetUserItemToEquipData(const T_WEB_USER_ITEM* item, EquipData* data) const;
    /// Copies a wire costume into `data`; nothing when either is null.
    void SetUserAvatar_Web(const T_WEB_USER_AVATAR* avatar, AvatarData* data) const;
    /// Copies a wire extracted option into `opt`; nothing when either is null.
    template <class Row = T_WEB_USER_AVATAR_OPTION>
    void SetUserAvatarOptionToOption(const Row* row, AvatarAddingOption* opt) const;
    [[nodiscard]] std::shared_ptr<EquipData> GetEquipData(std::int64_t uid) const;
    /// The owned costume under the icon of that id's costume row (it may carry
    /// another id sharing the icon); null without a row or when not owned.
    [[nodiscard]] std::shared_ptr<AvatarData> GetAvatarData(std::string_view avatarId) const;
    [[nodiscard]] std::shared_ptr<BoxData> GetBoxData(std::int64_t uid) const;

    // ---- user record, session, option record and lobby data ---------------------------
    /// Copies the user record; relic and unlock rechecks follow once the login chain ended.
    void SetUser(const T_WEB_USER& user);
    /// Keeps a new session string; an empty text keeps the old one.
    void SetSession(std::string_view session);
    /// Copies the option record, rebuilds every loadout page, recomputes the hero's
    /// stats and uploads the PVP stat text once.
    void SetUserOption(const T_WEB_USER_OPTION& option);
    /// Rebuilds one PVE page (0 to 4) from a loadout list text; other pages are ignored.
    void SetEquippedSlot_equip(std::string_view list, std::int32_t page);
    void SetEquippedSlot_avatar(std::string_view list, std::int32_t page);
    void SetEquippedSlot_freind(std::string_view list, std::int32_t page);
    void SetEquippedPvp_equip(std::string_view list);
    void SetEquippedPvp_avatar(std::string_view list);
    void SetEquippedPvp_freind(std::string_view list);
    void SetUserOptionSetUserSkill(const T_WEB_USER_OPTION_SKILL& skill);
    /// The timer texts; the ampli time is not used.
    void SetBuffTime(std::string_view buffTimes, float ampliTime, std::string_view potionTimes,
                     float vehicleBoostSeconds);
    /// The lobby data of the login chain: an empty guild list leaves the guild as it was.
    template <class Row = T_WEB_ACCOUNT_INIT_LOBBY>
    void SetLobbyDataFirst(const Row& lobby);
    /// The lobby's refresh: an empty guild list means the player left the guild.
    template <class Row = T_WEB_ACCOUNT_REFRESH_LOBBY>
    void SetLobbyDataRefresh(const Row& lobby);
    /// Keeps the offline-reward result and the uids of the boxes it gave (none for null).
    template <class Row = T_WEB_OFFLINE_DATA, class Box = T_WEB_USER_BOX>
    void SetOfflineReward(const Row& offline, const std::vector<Box>* boxes);
    /// The same for a reply whose offline record may be absent: then only the box list is rebuilt.
    template <class Row = T_WEB_OFFLINE_DATA, class Box = T_WEB_USER_BOX>
    void SetOfflineReward(const Row* offline, const std::vector<Box>* boxes);
    /// Asks for the season rewards that wait: the tower season reward and the
    /// total-ranking reward, each with its reply callback in the sender's slot. The sender
    /// and its reply slots are given by the caller (the network layer's, or a test's).
    template <class Sender, class Recv>
    void SetChallengeTowerReward();
    /// Applies the reply's change bundle and keeps the reply.
    template <class Reply = T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER>
    void CallbackChallengeTowerReward(const Reply& reply);
    /// Keeps the reply when it carries a ranking row.
    template <class Reply = T_WEB_ACCOUNT_TOTAL_RANKING_REWARD>
    void CallbackTotalRankingReward(const Reply& reply);
    void IsOfflineModeReward(bool value) { m_IsOfflineModeReward = value; }
    void offline_seconds(std::string value) { m_offline_seconds = std::move(value); }
    void offline_old_gold(std::int64_t value) { m_offline_old_gold = value; }
    void offline_old_exp(std::int64_t value) { m_offline_old_exp = value; }
    void offline_old_honor_coin(std::int64_t value) { m_offline_old_honor_coin = value; }

    // ---- login fill: each clears its containers, then rebuilds them in list order ------
    // A null list counts as empty.
    void SetUserItemList_at_first(const std::vector<T_WEB_USER_ITEM>* items);
    void SetUserAvatarList_at_first(const std::vector<T_WEB_USER_AVATAR>* avatars);
    void SetUserFriendList_at_first(const std::vector<T_WEB_USER_FRIEND>* units);
    void SetUserRelicList_at_first(const std::vector<T_WEB_USER_RELIC>* relics);
    static void SetUserRelicToRelicData(const T_WEB_USER_RELIC& row, RelicData& relic);
    void SetUserSpeechList_at_first(const std::vector<T_WEB_USER_SPEECH>* /*speeches*/) {}
    void SetUserSpeechList(const std::vector<T_WEB_USER_SPEECH>* /*speeches*/) {}
    /// The set of companion ids ever collected.
    void SetUserPartyList(const std::vector<T_WEB_USER_PARTY>* party);
    void SetUserCollectionList_at_first(const std::vector<T_WEB_USER_COLLECTION>* collections);
    static void SetUserCollectionToCollectEquipData(const T_WEB_USER_COLLECTION& row,
                                                    CollectEquiptData& data);
    void SetUserBoxList_at_first(const std::vector<T_WEB_USER_BOX>* boxes);
    static void SetUserBoxToBoxData(const T_WEB_USER_BOX& row, BoxData& box);
    void SetUserJewelList(const T_WEB_USER_JEWEL* jewel);
    template <class Row = T_WEB_USER_AVATAR_OPTION>
    void SetUserAvatarOptionList_at_first(const std::vector<Row>* options);
    void SetUserAlchemyList_at_first(const std::vector<T_WEB_USER_ALCHEMY>* slots);
    /// Stores one alchemy slot under "alchemy id _ index", replacing the slot of that key.
    void SetUserAlchemy(const T_WEB_USER_ALCHEMY& row);
    /// Rebuilds the vehicles, then recomputes the vehicle skill effects.
    void SetUserVehicleList_at_first(const std::vector<T_WEB_USER_VEHICLE>* vehicles);

    // ---- change bundle and partial updates -------------------------------------------
    /// Applies every present part of a change bundle. Lists merge: a known key
    /// updates the held record in place, a new key adds one; only the goods texts
    /// of `del_goods` delete. The option record follows the lists it may name.
    void SetUserGoodsData(const T_WEB_GOODS_DATA& goods);
    // A null list changes nothing.
    void SetUserBoxList(const std::vector<T_WEB_USER_BOX>* boxes);
    void SetUserStageClear(const T_WEB_USER_STAGE_CLEAR& clear);
    void SetUserOptionStageClear(const T_WEB_USER_OPTION_STAGE_CLEAR& clear);
    void SetUserFriendList(const std::vector<T_WEB_USER_FRIEND>* units);
    /// New items are added without the space check unless `checkSpace` asks for it:
    /// the server already holds them.
    void SetUserItemList(const std::vector<T_WEB_USER_ITEM>* items, bool checkSpace = false);
    void SetUserAvatarList_Web(const std::vector<T_WEB_USER_AVATAR>* avatars);
    void SetUserCollectionList(const std::vector<T_WEB_USER_COLLECTION>* collections);
    /// A vehicle already owned stays as it is.
    void SetUserVehicle(const std::vector<T_WEB_USER_VEHICLE>* vehicles);
    void SetUserAlchemyList_update(const std::vector<T_WEB_USER_ALCHEMY>* slots);
    /// Deletes the owned items, companions and boxes the goods texts name.
    void RemoveUserGoods(const std::vector<std::string>& goods);
    [[nodiscard]] static std::string GetGoodsType(std::string_view goods);
    [[nodiscard]] static std::string GetGoodsMiddleID(std::string_view goods);
    [[nodiscard]] static std::string GetGoodsValue(std::string_view goods);
    // Update-only: records not held are ignored.
    void SetUserItemListToEquipData(const std::vector<T_WEB_USER_ITEM>* items);
    void SetUserFriendListToFriendData(const std::vector<T_WEB_USER_FRIEND>* units);
    void SetUserAvatarListToAvatarData(const std::vector<T_WEB_USER_AVATAR>* avatars);
    void SetUserCollectionListToCollectData(const std::vector<T_WEB_USER_COLLECTION>* collections);
    void RemoveFriendList(const std::vector<std::int64_t>& uids);
    template <class Row = T_WEB_USER_AVATAR_OPTION>
    void AddUserAvatarOptionToInven(const std::vector<Row>* options);
    void RemoveUserAvatarOption(std::int64_t optionUid);
    [[nodiscard]] static std::shared_ptr<MoneyTogether>
    GetMoneyTogether(const std::vector<std::string>& goods);
    /// The sum of the values of the "ticket" texts.
    [[nodiscard]] static std::int64_t Get_used_ticket(const std::vector<std::string>& goods);
    [[nodiscard]] std::vector<std::shared_ptr<EquipData>>
    GetEquipDataList(const std::vector<std::string>& goods) const;
    [[nodiscard]] std::vector<std::shared_ptr<AvatarData>>
    GetAvatarDataList(const std::vector<std::string>& goods) const;
    [[nodiscard]] std::shared_ptr<CollectEquiptData> GetCollectEquipData(std::string_view key) const;

    // ---- guild membership, guild chat indexes and mailbox -----------------------------
    /// None (null) means the player left the guild: membership, chat lines and both
    /// chat indexes go as well.
    void SetMyGuildInfoData(const T_WEB_GUILD_INFO* info);
    [[nodiscard]] std::shared_ptr<T_WEB_GUILD_INFO> GetMyGuildInfoData() const { return m_tMyGuildInfoData; }
    void SetMyGuildMemberData(const T_WEB_GUILD_MEMBER* member);
    [[nodiscard]] std::shared_ptr<T_WEB_GUILD_MEMBER> GetMyGuildMemberData() const {
        return m_tMyGuildMemberData;
    }
    [[nodiscard]] std::int64_t GetLastGuildChattingIndex() const { return m_n64LastGuildChattingIndex; }
    /// Only raises the index.
    void SetLastGuildChattingIndex(std::int64_t index) {
        if (index >= m_n64LastGuildChattingIndex) m_n64LastGuildChattingIndex = index;
    }
    [[nodiscard]] std::int64_t GetLastServerGuildChattingIndex() const {
        return m_n64LastServerChattingIndex;
    }
    /// Only raises the index.
    void SetLastServerGuildChattingIndex(std::int64_t index) {
        if (index >= m_n64LastServerChattingIndex) m_n64LastServerChattingIndex = index;
    }
    [[nodiscard]] bool GetGuildNewChatting() const { return m_bCheckNewChatting; }
    void SetNewGuildChatting(bool value) { m_bCheckNewChatting = value; }
    void SetUserMailList_at_first(const std::vector<T_WEB_USER_MAIL>* mails);
    static void SetUserMailToMailData(const T_WEB_USER_MAIL& row, MailData& mail);
    [[nodiscard]] std::shared_ptr<MailData> GetMailData(std::int64_t mailUid) const;

    // ---- achievements, collections, relics and alchemy -----------------------------------
    void SetUserAchievementList_at_first(const std::vector<T_WEB_USER_ACHIEVEMENT>* achievements);
    void SetUserAchievementListToAchieveData(const std::vector<T_WEB_USER_ACHIEVEMENT>* achievements);
    static void SetUserAchieveToAchieveData(const T_WEB_USER_ACHIEVEMENT& row, AchieveData& data);
    [[nodiscard]] std::shared_ptr<AchieveData> GetAchieveData(std::string_view id) const;
    /// 1 for an achievement not held.
    [[nodiscard]] std::int32_t GetAchieveLevel(std::string_view id) const;
    [[nodiscard]] std::int64_t GetAchieveGoal(std::string_view id) const;
    /// Whether the progress of this achievement is computed here rather than kept by the server.
    [[nodiscard]] bool IsAlreadyStoredAchieve(std::string_view id) const;
    [[nodiscard]] std::int64_t GetAlreadyStoredAchieveGoal(std::string_view id) const;
    void SetAchieveGoal(const std::string& id, std::int64_t goal);
    void SetAchieveGoal_local(std::string_view id, std::int64_t goal);
    /// Started with at least four of its five parts.
    [[nodiscard]] bool IsCollectionCompleted(std::string_view key) const;
    [[nodiscard]] std::int32_t GetCollectionEquipCount(std::int32_t grade) const;
    [[nodiscard]] std::int32_t GetCollectionFriendCount(std::int32_t grade) const;
    [[nodiscard]] std::shared_ptr<RelicData> GetRelicData(std::string_view rid) const;
    /// The level of the relic held under the id's base id; 0 when none is.
    [[nodiscard]] std::int32_t GetRelicLevel(std::string_view rid) const;
    /// Refills the held relics of the list; others are ignored.
    void SetUserRelicListToRelicData(const std::vector<T_WEB_USER_RELIC>* relics);
    void SetUserRelicListToRelicData(const std::vector<T_WEB_USER_RELIC>& relics) {
        SetUserRelicListToRelicData(&relics);
    }
    [[nodiscard]] bool IsAlreadyStoredRelic(std::string_view rid) const;
    [[nodiscard]] std::int64_t GetAlreadyStoredValueRelic(std::string_view rid) const;
    [[nodiscard]] std::shared_ptr<AlchemyData> GetAlchemyData(std::int32_t alchemyId,
                                                              std::int32_t subId) const;
    /// The sub id of the first active slot of the alchemy; 0 when none is active.
    [[nodiscard]] std::int32_t GetAlchemySubId(std::int32_t alchemyId) const;

    // ---- relic progress and play counters ------------------------------------------------
    [[nodiscard]] bool IsRelicOpened(std::string_view rid) const { return GetRelicLevel(rid) >= 0; }
    [[nodiscard]] bool IsRelicLevelOneOrMore(std::string_view rid) const { return GetRelicLevel(rid) >= 1; }
    [[nodiscard]] std::int64_t GetRelicCount(std::string_view rid) const;
    // The setters ignore a relic that is not held.
    void SetRelicCount(std::string_view rid, std::int64_t count);
    [[nodiscard]] std::int64_t GetRelicRemainCount(std::string_view rid) const;
    /// Sets the remaining count, then uploads the relic's state.
    void SetRelicRemainCount(const std::string& rid, std::int64_t count);
    /// -1 for a count leaves it; the total level is refreshed in every case.
    void SetRelicLevel(std::string_view rid, std::int32_t level, std::int64_t conditionCount,
                       std::int32_t remainCount);
    void AddRelicSlot(std::string_view rid);
    void SubmitRelicSlot(std::string_view rid);
    [[nodiscard]] bool IsRelicEquiped(std::string_view rid) const;
    [[nodiscard]] std::int32_t GetRelicTotalLevel() const;
    void SetGamePlayInfoRelicTotalLevel();
    void AddGamePlayInfo_bossKilledCount();

    // ---- equipment collection steps -----------------------------------------------------
    [[nodiscard]] bool IsCollected_equip(std::string_view key, std::int32_t part, std::int32_t count) const;
    [[nodiscard]] bool IsCollectedOverOne(const CollectionDB& row) const;
    [[nodiscard]] bool IsCollectedGetOne(const CollectionDB& row, std::string_view equipId) const;
    [[nodiscard]] std::int32_t GetCollectedCount_equip(std::string_view key, std::int32_t part) const;
    [[nodiscard]] std::int32_t GetTargetCollectionCount_equip(std::string_view key) const;
    [[nodiscard]] bool IsDoneGetReward(std::string_view key) const;
    [[nodiscard]] bool IsExistReward(const CollectionDB& row) const;
    [[nodiscard]] bool IsExistReward(const CollectionDB& row, std::int32_t target) const;
    [[nodiscard]] std::int32_t GetReceiveRewardCount(const CollectionDB& row) const;
    /// Boxes the claim of every reached step not yet received brings.
    [[nodiscard]] std::int32_t GetReceiveBoxCount(const CollectionDB& row) const;
    [[nodiscard]] std::shared_ptr<MoneyTogether> GetReceiveMoneyTogether(const CollectionDB& row) const;
    [[nodiscard]] std::int32_t GetCollectedTotalCount_equip() const;
    [[nodiscard]] std::int32_t GetCollectionMaxCount_equip() const;

    // ---- stat recomputation -------------------------------------------------------------
    /// Companion skill effects, stat options, the hero's stats and hero point of the
    /// current page; readers of the hero record see normal values afterwards.
    void CalcStatOption();
    /// The same for the PVP loadout; readers see PVP values until `CalcStatOption`.
    void CalcPvpStatOption();

    // ---- currencies, money rules and inventory capacities -----------------------------
    [[nodiscard]] std::int64_t GetOwnMoney(std::string_view kind) const;
    [[nodiscard]] bool IsEnoughMoney(std::string_view kind, std::int64_t cost) const;
    [[nodiscard]] bool IsEnoughMoneySpace(std::string_view kind, std::int64_t amount) const;
    void AddGold(std::int64_t n);
    void AddOracle(std::int32_t n);
    static void AddMoneyTogether(MoneyTogether& bundle, const std::string& kind, std::int64_t amount);
    [[nodiscard]] static std::shared_ptr<MoneyTogether> GetMoneyTogether(const PackageDB& package);
    /// True at the first kind whose cap the bundle would pass; its name is shown
    /// on the lobby's toast when there is a lobby root.
    bool IsExceededMoney(const MoneyTogether& bundle, MainScene* lobby) const;
    void SetUIMessage(MainScene* lobby, std::string_view kind) const;
    [[nodiscard]] std::int32_t GetEquipmentMaxSpace() const;
    [[nodiscard]] std::int32_t GetFriendMaxSpace() const;
    [[nodiscard]] std::int32_t GetBoxMaxSpace() const;
    [[nodiscard]] bool IsEnoughEquipmentSpace(std::int32_t count) const;
    [[nodiscard]] bool IsEnoughFriendSpace(std::int32_t count) const;
    [[nodiscard]] bool IsEnoughBoxSpace(std::int32_t count) const;
    [[nodiscard]] bool IsEquipInvenSlotMax() const { return openEquipInvenNum > 299; }
    template <class Row = T_WEB_SERVER_SHOP_LIMIT>
    [[nodiscard]] std::int32_t GetRemainCount_shop_product(std::int32_t index) const;
    template <class Row = T_WEB_SERVER_SHOP_LIMIT>
    [[nodiscard]] bool IsEnoughRemainCount_shop_product(std::int32_t index) const;
    template <class Row = T_WEB_SERVER_SHOP_LIMIT>
    [[nodiscard]] std::int32_t GetBuyCount_shop_product(std::int32_t index) const;
    template <class Row = T_WEB_SERVER_SHOP_LIMIT>
    [[nodiscard]] std::int32_t GetLimitCount_shop_product(std::int32_t index) const;
    template <class Row = T_WEB_SERVER_SHOP_LIMIT>
    [[nodiscard]] std::string GetPeriodFlag_shop_product(std::int32_t index) const;

    // ---- inventories and loadout queries --------------------------------------------
    void AddEquipItem(const std::shared_ptr<EquipData>& item, bool checkSpace);
    void RemoveEquipItem(const std::shared_ptr<EquipData>& item);
    void AddAvatarItem(const std::shared_ptr<AvatarData>& avatar);
    void RemoveAvatarItem(const std::shared_ptr<AvatarData>& avatar);
    void AddFriendItem(const std::shared_ptr<FriendData>& unit);
    void RemoveFriendItem(const std::shared_ptr<FriendData>& unit);
    void AddBoxItem(const std::shared_ptr<BoxData>& box);
    void RemoveBoxItem(const std::shared_ptr<BoxData>& box);
    void SetFriendCollected(const std::string& unitId) { collectFriendDataList[unitId] = 1; }

    [[nodiscard]] std::shared_ptr<FriendData> GetFriendData(std::int64_t uid) const;
    [[nodiscard]] std::int32_t GetBoxListCount() const {
        return static_cast<std::int32_t>(dicServerBoxList.size());
    }
    [[nodiscard]] bool IsOwnAvatar(std::string_view avatarId) const;
    /// The look carried by the owned costume of that id's icon; empty when not
    /// owned or when it shows its own look.
    [[nodiscard]] std::string GetAvatarShapeId(std::string_view avatarId) const;
    [[nodiscard]] bool IsFriendCollected(std::string_view unitId) const;
    [[nodiscard]] static bool IsGoodUserItem(std::string_view text);
    [[nodiscard]] static bool IsGoodCollection(std::string_view text);

    [[nodiscard]] bool IsEquippedEquip(const EquipData* item) const;
    [[nodiscard]] bool IsEquippedEquip_current_page(const EquipData* item) const;
    [[nodiscard]] bool IsEquippedEquip_Pvp(const EquipData* item) const;
    [[nodiscard]] bool IsEquippedAvatar(const AvatarData* avatar) const;
    [[nodiscard]] bool IsEquippedAvatar_current_page(const AvatarData* avatar) const;
    [[nodiscard]] bool IsEquippedAvatar_Pvp(const AvatarData* avatar) const;
    [[nodiscard]] bool IsEquippedFriend(const FriendData* unit) const;
    [[nodiscard]] bool IsEquippedFriend_Pve(const FriendData* unit) const;
    [[nodiscard]] bool IsEquippedFriend_current_page(const FriendData* unit) const;
    [[nodiscard]] bool IsEquippedFriend_Pvp(const FriendData* unit) const;

    [[nodiscard]] std::shared_ptr<EquipData> GetEquippedEquip_current_page(std::int32_t slot) const;
    [[nodiscard]] std::shared_ptr<EquipData> GetEquippedEquip_pvp_page(std::int32_t slot) const;
    [[nodiscard]] std::shared_ptr<EquipData>
    GetEquippedEquip_current_page_not_destroyed(std::int32_t slot) const;
    [[nodiscard]] std::shared_ptr<AvatarData> GetEquippedAvatar_current_page(std::int32_t slot) const;
    [[nodiscard]] std::shared_ptr<AvatarData> GetEquippedAvatar_pvp_page(std::int32_t slot) const;
    [[nodiscard]] std::shared_ptr<FriendData> GetEquippedFriend_current_page(std::int32_t position) const;
    [[nodiscard]] std::shared_ptr<FriendData> GetEquippedFriend_pvp_page(std::int32_t position) const;
    /// Whether the current page's costume slot is occupied.
    [[nodiscard]] bool IsEquippedAvatar_current_page(GameType::E_EquipType slot) const;
    /// The first page 0 to 4 wearing a costume of that id; -1 when none does.
    [[nodiscard]] std::int32_t GetEquippedPage_avatar(const AvatarData* avatar) const;
    [[nodiscard]] bool IsEquipment_equipped_locked_jeweled(const EquipData* item) const;
    /// The scaled base roll of the current page's item in that slot, narrowed to
    /// its low 32 bits; 0 for an empty slot.
    [[nodiscard]] std::int32_t GetEquipedHeroInitValue(GameType::E_EquipType slot) const;
    /// Pair type of the current page's weapon; 1 (near) without one.
    [[nodiscard]] std::int32_t GetCurWeaponPairType() const;

    void LoadAvatarAttEffect();
    void SaveAvatarAttEffect() const;
    void SetAvatarAttackEff(const std::string& avatarId, std::int32_t choice);
    [[nodiscard]] std::int32_t GetAvatarAttackEff(const std::string& avatarId) const;

    // ---- hero level, hero point, base stats and skills --------------------------------
    [[nodiscard]] std::int32_t GetHeroLevel() const { return heroData ? heroData->Level : 0; }
    [[nodiscard]] std::int64_t GetHeroExp_GapCurrent(std::int32_t level, std::int64_t exp) const;
    [[nodiscard]] std::int64_t GetHeroExp_GapTotal(std::int32_t level) const;
    [[nodiscard]] double GetHeroExpScale(std::int32_t level, std::int64_t exp) const;
    [[nodiscard]] std::int32_t GetHeroLevelByCurrentExp(std::int32_t level, std::int64_t exp) const;
    void CalcHeroPoint();
    void CalcPvpHeroPoint();
    [[nodiscard]] bool IsLackOfHeroPoint(std::int32_t pointAsked) const { return hero_point < pointAsked; }
    void SetUnitStatDecrease(UnitData& unit) const;
    void CalcEquipStat(UnitData& unit, bool isDungeon, bool isPvp) const;
    [[nodiscard]] bool IsDungeonRuleEquip(const EquipData* item) const;
    [[nodiscard]] std::string GetHeroSkillList() const { return SkillListText(equippedHeroSkills); }
    [[nodiscard]] std::string GetHeroPvpSkillList() const { return SkillListText(equipped_pvp_skill); }
    void LoadHeroSkill(std::string_view text) { LoadSkillGrid(equippedHeroSkills, text); }
    void SetEquippedPvp_skill(std::string_view text) { LoadSkillGrid(equipped_pvp_skill, text); }
    [[nodiscard]] std::string GetEquippedSkill_pvp_page(std::int32_t row, std::int32_t slot) const;
    [[nodiscard]] bool IsActivatedSkill(std::string_view skillId) const;
    void CheckIsActivatedSkill();
    void InitHeroSkill(const std::vector<T_WEB_USER_HERO_SKILL>& records);
    void SetHeroSkill(const std::vector<T_WEB_USER_HERO_SKILL>& records);

    // ---- server information, device settings and account identity --------------------
    bool SetServerInformation(const std::shared_ptr<T_WEB_SERVER_INFORMATION>& information);
    [[nodiscard]] std::string SERVER_URL() const;
    [[nodiscard]] std::string COMMUNITY_URL() const;
    [[nodiscard]] std::string PATCH_URL() const;
    [[nodiscard]] std::int32_t PATCH_VERSION() const;
    void SetServerURL(const std::string& url);
    template <class Row = T_WEB_SERVER_NOTICE>
    void SetServerNotice(const std::vector<Row>* notices);

    [[nodiscard]] float bgmVolume();
    void bgmVolume(float value);
    [[nodiscard]] std::int32_t nGameFrame();
    void nGameFrame(std::int32_t value);

    void SaveGuestHeroName(std::string_view name);
    void DeleteGuestHeroName();
    [[nodiscard]] std::string GetGuestHeroName() const;
    [[nodiscard]] bool IsGuestHeroName() const;
    void SaveGuestLoginID(std::string_view id);
    void DeleteGuestLoginID();
    [[nodiscard]] std::string GetGuestLoginID() const;
    [[nodiscard]] bool IsGuestLoginID() const;

    void InitCustomClips();
    void SetIdleCustomClip(const std::string& name);
    void SetMoveCustomClip(const std::string& name);
    [[nodiscard]] std::string GetCurrentIdleClip() const;
    [[nodiscard]] std::string GetCurrentMoveClip() const;
    [[nodiscard]] std::string GetCurrentIdleClip(std::int32_t pairType) const;
    [[nodiscard]] std::string GetCurrentMoveClip(std::int32_t pairType) const;

    void SetVerInit();
    [[nodiscard]] static std::int32_t GetVer(std::string_view version);
    void SaveIntro(std::int32_t value) { intro = value; }

    // ---- timers, passes and play counters ---------------------------------------------
    void SetDicMonth(const std::string& id, std::int32_t days, bool receivedToday, std::int64_t expire);
    [[nodiscard]] std::int64_t GetRemainSeconds_goblin_hunter_month() const;
    [[nodiscard]] bool IsActivated_goblin_hunter_month() const {
        return GetRemainSeconds_goblin_hunter_month() > 0;
    }
    [[nodiscard]] std::int64_t GetRemainSeconds_gamespeed_month() const;
    [[nodiscard]] bool IsActivated_gamespeed_month() const { return GetRemainSeconds_gamespeed_month() > 0; }
    [[nodiscard]] static bool IsGoblinHunter_ads(const NewShopDB& row);
    [[nodiscard]] static bool IsGoblinHunter_month(const NewShopDB& row);
    [[nodiscard]] static bool IsGoblinHunter_month(std::string_view dataRef);
    [[nodiscard]] static bool IsGameSpeed_month(const NewShopDB& row);
    [[nodiscard]] static bool IsFreeticket_month(const NewShopDB& row);
    [[nodiscard]] static bool IsFreeticket_month(std::string_view dataRef);
    [[nodiscard]] static bool IsJewel_month(const NewShopDB& row);
    [[nodiscard]] static bool IsJewel_month(std::string_view dataRef);
    [[nodiscard]] std::int32_t GetCount_goblin_hunter_ads_month() const;
    [[nodiscard]] std::int64_t GetCount_goblin_hunter_total() const;
    void Submit_goblin_hunter();
    [[nodiscard]] bool IsGoblinHunterOn() const;
    [[nodiscard]] std::string GetBuffTimeServer() const;
    void LoadBuffTimeServer(std::string_view text);
    [[nodiscard]] std::string GetPotionTime() const;
    void LoadPotionTime(std::string_view text);
    [[nodiscard]] bool IsAdsGamepeed_on() const { return nAdsGamespeed_on != 0; }
    void SetAdsGamespeed_on(bool on);
    void LoadAdsGamespeed();
    [[nodiscard]] bool IsFreeDungeon() const { return free_dungeon_count > 0; }
    void DieCount() { ++dieCount; }
    void ClearDieCount() { dieCount = 0; }
    [[nodiscard]] bool IsJoinedZone() const { return isJoinedZone; }
    void IsJoinedZone(bool value);
    [[nodiscard]] bool IsJoinedDungeon() const { return isJoinedDungeon; }
    void IsJoinedDungeon(bool value);
    [[nodiscard]] bool IsSleepMode() const { return aloneMode != 0; }
    void AddMonsterKilledCount();
    [[nodiscard]] std::string GetPlayTime_ui_format() const;

    // ---- jewel counts, vehicles and the server message queue --------------------------
    /// Rebuilds the counts: every jewel-table key at 0, then the counts the text names.
    void SetServerStringToJewelDic(const std::string* text);
    [[nodiscard]] std::string GetJewelDicToServerString() const;
    [[nodiscard]] bool IsEquipedVehicle() const;
    [[nodiscard]] bool IsOwnVehicle(std::string_view id) const { return vehicleInvenData.contains(id); }
    [[nodiscard]] std::shared_ptr<VehicleData> GetVehicleData(std::string_view id) const;
    /// Puts the new messages (newest first) before the held ones, 30 at most.
    template <class Row = T_WEB_SERVER_MESSAGE>
    void AddServerMessage(const std::vector<Row>& messages);
    /// The sentence the lobby ticker shows for one message.
    template <class Row = T_WEB_SERVER_MESSAGE>
    [[nodiscard]] std::string GetServerMessage(const Row& message) const;

    // ---- zone and tower progress ------------------------------------------------------
    template <class Row = T_WEB_USER_ZONE>
    void InitHeroZone(const std::vector<Row>* records);
    template <class Row = T_WEB_USER_ZONE>
    void SetHeroZone(const std::vector<Row>* records);
    template <class Row = T_WEB_USER_CHALLENGE_TOWER>
    void SetHeroChallengeTowerZone(const Row& record);
    template <class Row = T_WEB_USER_ZONE>
    void SetHeroZoneRewardBox(const std::vector<Row>* records);
    template <class Row = T_WEB_USER_CHALLENGE_TOWER>
    void SetHeroChallengeTowerRewardBox(const Row* record);
    template <class Row = T_WEB_USER_ZONE>
    [[nodiscard]] bool IsZoneClear(std::string_view zoneId) const;
    template <class Row = T_WEB_USER_ZONE>
    [[nodiscard]] bool IsZoneClear(std::int32_t chapterNum) const;
    template <class Row = T_WEB_USER_CHALLENGE_TOWER>
    [[nodiscard]] std::int32_t IsChallengeTowerClearCount(std::string_view zoneId) const;
    [[nodiscard]] std::int32_t IsChallengeTowerMaxEnterCostCount(std::string_view zoneId,
                                                                 std::int32_t count) const;
    template <class Row = T_WEB_USER_CHALLENGE_TOWER>
    [[nodiscard]] std::int32_t IsChallengeTowerClearFloor() const;
    [[nodiscard]] std::string GetNextZoneID(std::string_view curr) const {
        return NeighbourId(curr, "ZN_", 1);
    }
    [[nodiscard]] std::string GetPrevZoneID(std::string_view curr) const {
        return NeighbourId(curr, "ZN_", -1);
    }
    [[nodiscard]] std::string GetNextChallengeTowerID(std::string_view curr) const {
        return NeighbourId(curr, "ZT_", 1);
    }
    [[nodiscard]] std::string GetNextZoneID() const { return GetNextZoneID(current_zone_id); }
    [[nodiscard]] std::string GetPrevZoneID() const { return GetPrevZoneID(current_zone_id); }
    [[nodiscard]] std::string GetNextChallengeTowerID() const {
        return GetNextChallengeTowerID(current_zone_id);
    }
    [[nodiscard]] std::string GetPrevChallengeTowerID() const {
        return NeighbourId(current_zone_id, "ZT_", -1);
    }
    [[nodiscard]] bool AutoZonePlay() const;
    void AutoZonePlay(bool on);

    // ---- dungeon progress, stage drops and stage counters -----------------------------
    [[nodiscard]] std::shared_ptr<DungeonInfo> GetDungeonData(std::string_view dungeonId) const;
    template <class Open = T_WEB_SERVER_DUNGEON_OPEN>
    static void SetServerDungoenToDungeonData(const Open& open, DungeonInfo& info);
    template <class User = T_WEB_SERVER_USER_DUNGEON>
    static void SetServerDungeonUserInfo(const std::map<std::string, const User*, std::less<>>& users,
                                         DungeonInfo& info);
    template <class Open = T_WEB_SERVER_DUNGEON_OPEN, class User = T_WEB_SERVER_USER_DUNGEON>
    void SetDungeonInfoList_at_first(const std::vector<Open>* opens, const std::vector<User>* users);
    template <class Open = T_WEB_SERVER_DUNGEON_OPEN, class User = T_WEB_SERVER_USER_DUNGEON>
    void SetDungeonInfoList(const std::vector<Open>* opens, const std::vector<User>* users);
    template <class User = T_WEB_SERVER_USER_DUNGEON>
    void SetDungeonInfoList(const std::vector<User>* users);
    void ClearAndAddClosedExtraDungeon();
    void RemoveClosedExtraDungeon();
    [[nodiscard]] bool IsOpenedDungeon(const ExtraDungeonDB& row) const;
    [[nodiscard]] std::int32_t GetClearCount(const ExtraDungeonDB& row, std::int32_t dungeonLevel) const;
    [[nodiscard]] float GetClearTime(const ExtraDungeonDB& row, std::int32_t dungeonLevel) const;
    /// Rebuilds the drop list from a reward text; null empties it.
    void SetDungeonDropReward(const std::string* rewardText);
    [[nodiscard]] bool IsOfflineModeReward() const { return m_IsOfflineModeReward; }
    [[nodiscard]] const std::string& offline_seconds() const { return m_offline_seconds; }
    [[nodiscard]] std::int64_t offline_old_gold() const { return m_offline_old_gold; }
    [[nodiscard]] std::int64_t offline_old_exp() const { return m_offline_old_exp; }
    [[nodiscard]] std::int64_t offline_old_honor_coin() const { return m_offline_old_honor_coin; }
    void GetDamageLabelOption();
    void SetDamageLabelOption(GameType::E_DamageLabelOption option);

    // ---- shop purchase limits and monthly passes --------------------------------------
    template <class Row = T_WEB_SERVER_SHOP_LIMIT>
    void SetShopPackageList_at_first(const std::vector<Row>* records);
    template <class Row = T_WEB_SERVER_SHOP_LIMIT>
    void SetShopPackageList_update(const std::vector<Row>* records);
    template <class Row = T_WEB_SERVER_USER_MONTHLY_PRODUCT>
    void SetShopMonthlyList(const std::vector<Row>* records);
    template <class Row = T_WEB_SERVER_USER_MONTHLY_PRODUCT>
    void SetShopMonthlyList_entire(const std::vector<Row>* records);
    template <class Row = T_WEB_SERVER_USER_MONTHLY_PRODUCT>
    void SetShopMonthlyList_one(const std::vector<Row>* records) {
        SetShopMonthlyList<Row>(records);
    }

    // ---- hero and PVP stat texts ----------------------------------------------------------
    /// The hero's 14 values for the server (hundredths cut toward zero).
    [[nodiscard]] std::string GetHeroStatString() const;
    /// The PVP loadout's five sections for the server (hundredths rounded half to even);
    /// the caller computes the PVP stat options and stats first.
    [[nodiscard]] std::string GetHeroPvpStatString() const;
    static void AppendOption(std::string* buffer, std::int64_t value);
    static void AppendOption(std::string* buffer, float value);
    static void AppendOption(std::string* buffer, std::string_view value);
    static void AppendOption(std::string* buffer, GameType::E_StatOption option);
    static void AppendOption(std::string* buffer, std::int32_t key, std::string_view value);
    /// Fills the record from a hero stat text, or logs an error and leaves it as it was.
    static void SetHeroStatFromString(const std::string* user_total_stat, UnitData& unitData);
    static bool TrySplitStatCount(const std::string* user_total_stat, std::vector<std::string_view>& split);
    static void SetHeroStatFromSplit(const std::vector<std::string_view>& split, UnitData& unitData);
    /// Reads a whole PVP stat text; the hit points are copied to the maximum in every case.
    static void SetStat_OtherUser(const std::string* str_total_stat, UnitData& data,
                                  SubOtherOption& subOption);
    static void SetPvpStatOption_Stat(std::string_view text, UnitData* data, SubOtherOption* subOption);
    static void SetPvpStatOption_Resist(std::string_view text, UnitData* data);
    static void SetPvpStatOption_Vehicle(std::string_view text, std::vector<std::string>* list);
    static void SetPvpStatOption_SetStat(std::string_view text, std::map<std::int32_t, std::int32_t>* dic);
    static void SetPvpStatOption_Alchemy(std::string_view text, std::map<std::int32_t, std::string>* dic);

    // ---- PVP tickets, season and rankings -------------------------------------------------
    /// The most free tickets (global row 122), read once.
    [[nodiscard]] std::int32_t GetPvpMaxFreeTicet();
    /// Tickets now: the held count plus one per refill interval since `pvp_ticket_time`.
    [[nodiscard]] std::int32_t GetPvpTicket();
    /// Seconds until the next free ticket; 0 while a ticket is available.
    [[nodiscard]] std::int64_t GetPvpTicketRefreshTime();
    [[nodiscard]] std::int64_t GetPvpSeasonRemainTime() const;
    /// The player's ranking record, kept only once the player's own PVP copy is loaded.
    void SetPvpPlayer_RankingInfo(const T_WEB_PVP_RANKING_LIST& row);
    /// Replaces the opponent list; an absent list keeps the old one.
    void SetPvpOpponent_RankingList(const std::vector<T_WEB_PVP_RANKING_LIST>* rows);
    /// The result flag (0 not fought, 1 lost, 2 won) of the battle against that opponent.
    [[nodiscard]] std::int32_t GetFlag_PvpReuslt_Opponent(std::int32_t user_index) const;
    /// The PVP data reply: its change bundle, the season, the player's row and the opponents.
    void SetPvpGetPvpData(const T_WEB_PVP_GET_PVP_DATA* reply);
    /// The other-user records of the two fighters; none clears. Defined in
    /// "state/OtherUserInfo.h", which the callers include.
    template <class Reply = T_WEB_ACCOUNT_OTHER_USER_INFO>
    void SetPvpPlayer_UserInfo(const Reply* reply);
    template <class Reply = T_WEB_ACCOUNT_OTHER_USER_INFO>
    void SetPvpOpponent_UserInfo(const Reply* reply);
    void SetPvpPlayer_RecordList(const T_WEB_PVP_GET_PVP_RECORD* reply);

private:
    template <class Row, class Map, class Key>
    [[nodiscard]] static const Row* FindRow(const Map& map, const Key& key);

    [[nodiscard]] static std::string SkillListText(const SkillGrid& grid);
    static void LoadSkillGrid(SkillGrid& grid, std::string_view text);
    [[nodiscard]] std::string NeighbourId(std::string_view curr, std::string_view prefix,
                                          std::int32_t step) const;
    [[nodiscard]] std::int32_t HeroPointOf(const Page<EquipData, kEquipSlots>& page) const;
    [[nodiscard]] static std::int32_t ClearCountIn(std::string_view towerClearText, std::string_view zoneId);
    [[nodiscard]] static std::int32_t ClearFloorsIn(std::string_view towerClearText);
    [[nodiscard]] std::string CustomClipFor(const std::string& clip, std::int32_t pairType) const;
    [[nodiscard]] std::string ServerMessageText(std::int32_t messageId, std::string_view params) const;
    [[nodiscard]] std::int64_t RemainSecondsOf(std::string_view passId) const;
    [[nodiscard]] static std::int32_t DaysLeftOf(std::int32_t expireSecond);
    void ApplyMonthlyDefaults();
    /// Posts one relic's state; the reply goes to the relic bookkeeping or nowhere.
    void SendRelicState(const std::string& rid, std::int32_t level, bool replyToRelicBookkeeping);
    /// The steps from the received count on that the collection has reached.
    template <class Visit>
    void ForClaimableSteps(const CollectionDB& row, Visit visit) const;
    /// Asks the content-unlock manager to recheck what the zone progress opened.
    static void NotifyZonesChanged();
};

#include "state/PersistDataRows.inl"
