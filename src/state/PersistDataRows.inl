// Operations of PersistData over server rows that are kept as received (zones,
// tower, dungeon lists, shop limits, passes, ticker messages, notices, extracted
// costume options). They are written over the row type so that they compile
// where the row's definition is visible; every caller uses the default row.
#pragma once

#include "platform/Log.h"
#include "state/TextSplit.h"

#include <optional>
#include <utility>
#include <vector>

struct T_WEB_SERVER_ADD_GOODS_EVENT;

namespace state {
/// The rows of a reply member that may be sent as a plain or an optional list; null when absent.
template <class T>
const std::vector<T>* ListOf(const std::vector<T>& list) {
    return &list;
}
template <class T>
const std::vector<T>* ListOf(const std::optional<std::vector<T>>& list) {
    return list ? &*list : nullptr;
}
/// The first row of such a list; null when the list is absent or empty.
template <class L>
auto FirstOf(const L& list) -> decltype(&ListOf(list)->front()) {
    const auto* rows = ListOf(list);
    return rows && !rows->empty() ? &rows->front() : nullptr;
}
/// A reply member that may be sent as a plain or an optional record; null when absent.
template <class T>
const T* RecordOf(const T& record) {
    return &record;
}
template <class T>
const T* RecordOf(const std::optional<T>& record) {
    return record ? &*record : nullptr;
}
/// Hands the lobby's hot-time events to the server clock (defined with it, in
/// state/MgrTime.cpp, so includers of the player state do not take in the clock).
void SetHotTimeEvents(const std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>* events);
} // namespace state

template <class Row, class Map, class Key>
const Row* PersistData::FindRow(const Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end() || !it->second) return nullptr;
    return &static_cast<const Row&>(*it->second);
}

// ---- owned records ---------------------------------------------------------------

template <class Row>
void PersistData::SetUserAvatarOptionToOption(const Row* row, AvatarAddingOption* opt) const {
    if (row == nullptr || opt == nullptr) return;
    opt->option_uid = row->option_uid;
    opt->type = row->option_type;
    opt->index.fill(0);
    opt->value.fill(0.0f);
    state::ParseOptionList(row->avatar_option_list, opt->index, opt->value);
}

// ---- shop row counters -------------------------------------------------------------

template <class Row>
std::int32_t PersistData::GetRemainCount_shop_product(std::int32_t index) const {
    const Row* r = FindRow<Row>(dicShopLimit, index);
    return r ? r->period_limit - r->user_buy_count : 0;
}

template <class Row>
bool PersistData::IsEnoughRemainCount_shop_product(std::int32_t index) const {
    return FindRow<Row>(dicShopLimit, index) != nullptr && GetRemainCount_shop_product<Row>(index) > 0;
}

template <class Row>
std::int32_t PersistData::GetBuyCount_shop_product(std::int32_t index) const {
    const Row* r = FindRow<Row>(dicShopLimit, index);
    return r ? r->user_buy_count : 0;
}

template <class Row>
std::int32_t PersistData::GetLimitCount_shop_product(std::int32_t index) const {
    const Row* r = FindRow<Row>(dicShopLimit, index);
    return r ? r->period_limit : 0;
}

template <class Row>
std::string PersistData::GetPeriodFlag_shop_product(std::int32_t index) const {
    const Row* r = FindRow<Row>(dicShopLimit, index);
    return r ? std::string(r->period_flag) : std::string();
}

// ---- server notice -----------------------------------------------------------------

template <class Row>
void PersistData::SetServerNotice(const std::vector<Row>* notices) {
    if (notices == nullptr || notices->empty())
        m_tServerNotice.reset();
    else
        m_tServerNotice = std::make_shared<Row>(notices->front());
}

// ---- server message queue ----------------------------------------------------------

template <class Row>
void PersistData::AddServerMessage(const std::vector<Row>& messages) {
    // More than 30 new messages: the first 30 (the newest) are kept.
    decltype(arrayServerMessage) next{};
    std::size_t at = 0;
    for (const Row& m : messages) {
        if (at == next.size()) break;
        next[at++] = std::make_shared<Row>(m);
    }
    for (std::size_t old = 0; at < next.size() && old < arrayServerMessage.size(); ++old)
        next[at++] = arrayServerMessage[old];
    arrayServerMessage = std::move(next);
}

template <class Row>
std::string PersistData::GetServerMessage(const Row& message) const {
    return ServerMessageText(message.message_id, message.message_param);
}

// ---- zone and tower progress -------------------------------------------------------

template <class Row>
void PersistData::InitHeroZone(const std::vector<Row>* records) {
    dicHeroZones.clear();
    SetHeroZone<Row>(records);
}

template <class Row>
void PersistData::SetHeroZone(const std::vector<Row>* records) {
    if (records != nullptr) {
        for (const Row& r : *records) {
            auto it = dicHeroZones.find(r.zone_id);
            if (it != dicHeroZones.end() && it->second) {
                // The first record of an id stays held; later ones update it in place.
                Row& held = static_cast<Row&>(*it->second);
                held.user_status = r.user_status;
                held.reward_id = r.reward_id;
                held.total_clear_count = r.total_clear_count;
            } else {
                dicHeroZones[r.zone_id] = std::make_shared<Row>(r);
            }
        }
    }
    NotifyZonesChanged();
}

template <class Row>
void PersistData::SetHeroChallengeTowerZone(const Row& record) {
    uset_ChallengeTower = std::make_shared<Row>(record);
}

template <class Row>
void PersistData::SetHeroZoneRewardBox(const std::vector<Row>* records) {
    if (records == nullptr) return;
    for (const Row& r : *records)
        if (r.zone_id == current_zone_id) SetDungeonDropReward(&r.reward_id);
}

template <class Row>
void PersistData::SetHeroChallengeTowerRewardBox(const Row* record) {
    if (record != nullptr && record->current_challenge_tower_id == current_zone_id)
        SetDungeonDropReward(&record->reward_id);
}

template <class Row>
bool PersistData::IsZoneClear(std::string_view zoneId) const {
    const Row* r = FindRow<Row>(dicHeroZones, zoneId);
    return r != nullptr && r->total_clear_count > 0;
}

template <class Row>
bool PersistData::IsZoneClear(std::int32_t chapterNum) const {
    return IsZoneClear<Row>(state::FormatStageId("ZN_", chapterNum));
}

template <class Row>
std::int32_t PersistData::IsChallengeTowerClearCount(std::string_view zoneId) const {
    if (!uset_ChallengeTower) return 0;
    return ClearCountIn(static_cast<const Row&>(*uset_ChallengeTower).clear_challenge_tower_id, zoneId);
}

template <class Row>
std::int32_t PersistData::IsChallengeTowerClearFloor() const {
    if (!uset_ChallengeTower) return 0;
    return ClearFloorsIn(static_cast<const Row&>(*uset_ChallengeTower).clear_challenge_tower_id);
}

// ---- dungeon progress ----------------------------------------------------------------

template <class Open>
void PersistData::SetServerDungoenToDungeonData(const Open& open, DungeonInfo& info) {
    info.dungeon_id = open.dungeon_id;
    info.start_datetime = open.start_datetime;
    info.end_datetime = open.end_datetime;
    info.open_time = open.open_time;
    info.close_time = open.close_time;
    info.weekday_1 = open.weekday_1;
    info.weekday_2 = open.weekday_2;
    info.weekday_3 = open.weekday_3;
    info.weekday_4 = open.weekday_4;
    info.weekday_5 = open.weekday_5;
    info.weekday_6 = open.weekday_6;
    info.weekday_7 = open.weekday_7;
}

template <class User>
void PersistData::SetServerDungeonUserInfo(const std::map<std::string, const User*, std::less<>>& users,
                                           DungeonInfo& info) {
    auto it = users.find(info.dungeon_id);
    if (it != users.end() && it->second != nullptr) {
        info.clear_data = it->second->clear_data;
        info.clear_count = it->second->clear_count;
        info.daily_enter_count = it->second->daily_enter_count;
    } else {
        info.clear_data.clear();
        info.clear_count.clear();
        info.daily_enter_count = 0;
    }
}

namespace state::detail {
// Indexes a list by dungeon id in list order; a repeated id keeps its first row.
template <class Row>
std::vector<std::pair<std::string, const Row*>>
IndexById(const std::vector<Row>* rows, std::map<std::string, const Row*, std::less<>>& byId) {
    std::vector<std::pair<std::string, const Row*>> ordered;
    if (rows == nullptr) return ordered;
    for (const Row& r : *rows)
        if (byId.emplace(r.dungeon_id, &r).second) ordered.emplace_back(r.dungeon_id, &r);
    return ordered;
}
} // namespace state::detail

template <class Open, class User>
void PersistData::SetDungeonInfoList_at_first(const std::vector<Open>* opens,
                                              const std::vector<User>* users) {
    listDungeonInfo.clear();
    SetDungeonInfoList<Open, User>(opens, users);
    ClearAndAddClosedExtraDungeon();
}

template <class Open, class User>
void PersistData::SetDungeonInfoList(const std::vector<Open>* opens, const std::vector<User>* users) {
    std::map<std::string, const Open*, std::less<>> openById;
    std::map<std::string, const User*, std::less<>> userById;
    const auto ordered = state::detail::IndexById(opens, openById);
    state::detail::IndexById(users, userById);
    for (const auto& [id, open] : ordered) {
        auto& slot = listDungeonInfo[id];
        if (!slot) slot = std::make_shared<DungeonInfo>();
        SetServerDungoenToDungeonData(*open, *slot);
        SetServerDungeonUserInfo(userById, *slot);
    }
}

template <class User>
void PersistData::SetDungeonInfoList(const std::vector<User>* users) {
    if (users == nullptr) return;
    std::map<std::string, const User*, std::less<>> userById;
    const auto ordered = state::detail::IndexById(users, userById);
    for (const auto& [id, user] : ordered) {
        auto it = listDungeonInfo.find(id);
        if (it != listDungeonInfo.end() && it->second) SetServerDungeonUserInfo(userById, *it->second);
    }
}

// ---- shop purchase limits and monthly passes ---------------------------------------

template <class Row>
void PersistData::SetShopPackageList_at_first(const std::vector<Row>* records) {
    if (records == nullptr) return;
    dicShopLimit.clear();
    // A repeated row index keeps the last record, as an update would.
    for (const Row& r : *records)
        dicShopLimit[r.newshop_index] = std::make_shared<Row>(r);
}

template <class Row>
void PersistData::SetShopPackageList_update(const std::vector<Row>* records) {
    if (records == nullptr) return;
    for (const Row& r : *records)
        dicShopLimit[r.newshop_index] = std::make_shared<Row>(r);
}

template <class Row>
void PersistData::SetShopMonthlyList(const std::vector<Row>* records) {
    if (records == nullptr) return;
    for (const Row& r : *records)
        SetDicMonth(r.product_id, DaysLeftOf(r.expire_second), r.reward_flag != 0, r.expire_date);
    ApplyMonthlyDefaults();
}

template <class Row>
void PersistData::SetShopMonthlyList_entire(const std::vector<Row>* records) {
    dicMonth.clear();
    SetShopMonthlyList<Row>(records);
}

// ---- lobby data and offline reward -------------------------------------------------

template <class Row>
void PersistData::SetLobbyDataFirst(const Row& lobby) {
    if (const auto* guild = state::FirstOf(lobby.tbl_global_guild_list)) SetMyGuildInfoData(guild);
    if (const auto* member = state::FirstOf(lobby.tbl_global_guild_member_list)) SetMyGuildMemberData(member);
    if (const auto* lines = state::ListOf(lobby.tbl_global_guild_chatting_list))
        for (const auto& line : *lines)
            listGuildChat.push_back(std::make_shared<std::decay_t<decltype(line)>>(line));
    if (lobby.last_chatting_index > m_n64LastGuildChattingIndex)
        m_n64LastGuildChattingIndex = lobby.last_chatting_index;
    if (const auto* user = state::RecordOf(lobby.tbl_user)) {
        SetUser(*user);
        if (user_title == -1) user_title = 1101;
    }
    nNewMailCount = lobby.new_mail_count;
    nTotalRewardFlag = lobby.total_reward_flag;
    isChallengeTowerReward = lobby.challenge_tower_reward == 1;
    n64LastSMessageIndex = lobby.last_view_message;
    state::SetHotTimeEvents(state::ListOf(lobby.tbl_server_event_add_goods_list));
    bguild_request_user = lobby.guild_request_user_count > 0;
}

template <class Row>
void PersistData::SetLobbyDataRefresh(const Row& lobby) {
    if (const auto* messages = state::ListOf(lobby.tbl_server_message); messages && !messages->empty()) {
        n64LastSMessageIndex = messages->front().message_index;
        AddServerMessage(*messages);
    }
    if (const auto* guild = state::FirstOf(lobby.tbl_global_guild_list)) {
        SetMyGuildInfoData(guild);
        SetLastGuildChattingIndex(lobby.last_chatting_index);
        if (const auto* member = state::FirstOf(lobby.tbl_global_guild_member_list))
            SetMyGuildMemberData(member);
    } else {
        SetMyGuildInfoData(nullptr);
    }
    if (const auto* user = state::RecordOf(lobby.tbl_user)) {
        const std::int32_t titleBefore = user_title;
        SetUser(*user);
        if (user_title != titleBefore && user_title == -1) user_title = 1101;
    }
    nTotalRewardFlag = lobby.total_reward_flag;
    nNewMailCount = lobby.new_mail_count;
    isAttendReward = lobby.attend_reward == 1;
    attendAccumulate = lobby.attend_accumulate;
    attendAccumulateReward = lobby.attend_accumulate_reward;
    isChallengeTowerReward = lobby.challenge_tower_reward == 1;
    bguild_request_user = lobby.guild_request_user_count >= 1;
}

template <class Row, class Box>
void PersistData::SetOfflineReward(const Row& offline, const std::vector<Box>* boxes) {
    SetOfflineReward<Row, Box>(&offline, boxes);
}

template <class Row, class Box>
void PersistData::SetOfflineReward(const Row* offline, const std::vector<Box>* boxes) {
    if (offline != nullptr) {
        m_IsOfflineModeReward = offline->reward_flag == 1;
        m_offline_seconds = offline->user_offline_second;
        m_offline_old_gold = offline->old_user_gold;
        m_offline_old_exp = offline->old_user_exp;
        m_offline_old_honor_coin = offline->old_guild_honor_coin;
    }
    listOfflineBox.clear();
    if (boxes != nullptr)
        for (const Box& box : *boxes)
            listOfflineBox.push_back(box.box_uid);
}

template <class Sender, class Recv>
void PersistData::SetChallengeTowerReward() {
    ChallengeSeasonRewardData.reset();
    DungeonRewardData.reset();
    if (isChallengeTowerReward) {
        Recv::Instance().callback_challenge_tower_rank_reward_challenge_tower.Set(
            [](const auto& reply) { GetInstance().CallbackChallengeTowerReward(reply); });
        Sender::Instance().VHChallengeTowerRankRewardChallengeTower();
    }
    if (nTotalRewardFlag == 0) {
        Recv::Instance().callback_account_total_ranking_reward.Set(
            [](const auto& reply) { GetInstance().CallbackTotalRankingReward(reply); });
        Sender::Instance().VHAccountTotalRankingReward();
    }
}

template <class Reply>
void PersistData::CallbackChallengeTowerReward(const Reply& reply) {
    if (const auto* goods = state::RecordOf(reply.goods_data)) SetUserGoodsData(*goods);
    ChallengeSeasonRewardData = std::make_shared<Reply>(reply);
}

template <class Reply>
void PersistData::CallbackTotalRankingReward(const Reply& reply) {
    if (state::FirstOf(reply.tbl_dungeon_ranking) != nullptr)
        DungeonRewardData = std::make_shared<Reply>(reply);
}

// ---- extracted costume options ------------------------------------

template <class Row>
void PersistData::SetUserAvatarOptionList_at_first(const std::vector<Row>* options) {
    avatarOptionList.clear();
    dicServerAvatarOptionList.clear();
    AddUserAvatarOptionToInven(options);
    platform::Log::Message("SetUserAvatarOptionList done!!");
}

template <class Row>
void PersistData::AddUserAvatarOptionToInven(const std::vector<Row>* options) {
    if (options == nullptr) return;
    for (const Row& row : *options) {
        auto option = std::make_shared<AvatarAddingOption>();
        SetUserAvatarOptionToOption(&row, option.get());
        avatarOptionList.push_back(option);
        dicServerAvatarOptionList[row.option_uid] = option;
    }
}

// ---- compiled once ------------------------------------------------------------------

/// The operations above over the protocol's rows, the ones every caller uses: declared here
/// (`extern`) and compiled once, in state/PersistDataRows.cpp, where the rows are complete.
#define VH_PERSIST_ROW_OPERATIONS(EXTERN)                                                          \
    EXTERN template void PersistData::SetLobbyDataFirst(const T_WEB_ACCOUNT_INIT_LOBBY&);          \
    EXTERN template void PersistData::SetLobbyDataRefresh(const T_WEB_ACCOUNT_REFRESH_LOBBY&);     \
    EXTERN template void PersistData::SetOfflineReward(const T_WEB_OFFLINE_DATA&,                   \
                                                       const std::vector<T_WEB_USER_BOX>*);         \
    EXTERN template void PersistData::SetOfflineReward(const T_WEB_OFFLINE_DATA*,                   \
                                                       const std::vector<T_WEB_USER_BOX>*);         \
    EXTERN template void PersistData::CallbackChallengeTowerReward(                                 \
        const T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER&);                                  \
    EXTERN template void PersistData::CallbackTotalRankingReward(                                   \
        const T_WEB_ACCOUNT_TOTAL_RANKING_REWARD&);                                                 \
    EXTERN template void PersistData::SetUserAvatarOptionList_at_first(                             \
        const std::vector<T_WEB_USER_AVATAR_OPTION>*);                                              \
    EXTERN template void PersistData::AddUserAvatarOptionToInven(                                   \
        const std::vector<T_WEB_USER_AVATAR_OPTION>*);                                              \
    EXTERN template void PersistData::SetServerNotice(const std::vector<T_WEB_SERVER_NOTICE>*);    \
    EXTERN template void PersistData::AddServerMessage(const std::vector<T_WEB_SERVER_MESSAGE>&);  \
    EXTERN template void PersistData::InitHeroZone(const std::vector<T_WEB_USER_ZONE>*);           \
    EXTERN template void PersistData::SetHeroZone(const std::vector<T_WEB_USER_ZONE>*);            \
    EXTERN template void PersistData::SetHeroChallengeTowerZone(const T_WEB_USER_CHALLENGE_TOWER&); \
    EXTERN template void PersistData::SetHeroZoneRewardBox(const std::vector<T_WEB_USER_ZONE>*);   \
    EXTERN template void PersistData::SetHeroChallengeTowerRewardBox(                               \
        const T_WEB_USER_CHALLENGE_TOWER*);                                                         \
    EXTERN template void PersistData::SetDungeonInfoList_at_first(                                  \
        const std::vector<T_WEB_SERVER_DUNGEON_OPEN>*, const std::vector<T_WEB_SERVER_USER_DUNGEON>*); \
    EXTERN template void PersistData::SetDungeonInfoList(                                           \
        const std::vector<T_WEB_SERVER_DUNGEON_OPEN>*, const std::vector<T_WEB_SERVER_USER_DUNGEON>*); \
    EXTERN template void PersistData::SetDungeonInfoList(                                           \
        const std::vector<T_WEB_SERVER_USER_DUNGEON>*);                                             \
    EXTERN template void PersistData::SetShopPackageList_at_first(                                  \
        const std::vector<T_WEB_SERVER_SHOP_LIMIT>*);                                               \
    EXTERN template void PersistData::SetShopPackageList_update(                                    \
        const std::vector<T_WEB_SERVER_SHOP_LIMIT>*);                                               \
    EXTERN template void PersistData::SetShopMonthlyList(                                           \
        const std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT>*);                                     \
    EXTERN template void PersistData::SetShopMonthlyList_entire(                                    \
        const std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT>*);
VH_PERSIST_ROW_OPERATIONS(extern)
