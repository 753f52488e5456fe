// Operations of PersistData over server rows that are kept as received (zones,
// tower, dungeon lists, shop limits, passes, ticker messages, notices, extracted
// costume options). They are written over the row type so that they compile
// where the row's definition is visible; every caller uses the default row.
#pragma once

#include "state/TextSplit.h"

#include <utility>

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
