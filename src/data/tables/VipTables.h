/*
 * Describes one rank row and how its table is stored. VH_FIELDS pairs the members with column
 * names for the record serializer, and the struct in namespace table names the record type, the
 * kind of map and the key taken from each row.
 */
#pragma once
// VIP ranks: the points each needs, its inventory bonuses and its gift.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// One VIP rank (file "VipRankData").
struct VipRankDB {
    // The four gift lists are created with this length, so a default row already has all its
    // places, holding empty texts and zero counts.
    static constexpr int kGiftPlaces = 5;

    std::int32_t vip_rank = 0;
    // An inclusive threshold: GameData::GetVipRank grants the rank when the player's points equal
    // it.
    std::int32_t vip_amount = 0;
    std::int32_t nAddRelicValue = 0;
    // This bonus and the next two are the ones CheckVipRank_inven compares between calls.
    std::int32_t nAddEquipInven = 0;
    std::int32_t nAddFriendInven = 0;
    std::int32_t nAddBoxInven = 0;
    std::int32_t nGoblinHunterCount = 0;
    std::string strVipDesc;
    std::vector<std::string> strMailTitle = std::vector<std::string>(kGiftPlaces);
    std::vector<std::string> strMailContent = std::vector<std::string>(kGiftPlaces);
    std::vector<std::string> strRewardItem = std::vector<std::string>(kGiftPlaces);
    std::vector<std::int64_t> n64RewardCount = std::vector<std::int64_t>(kGiftPlaces);

    VH_FIELDS(VipRankDB, VH_FIELD(vip_rank), VH_FIELD(vip_amount),
              VH_FIELD(nAddRelicValue, data::Column("add_relic_value")),
              VH_FIELD(nAddEquipInven, data::Column("add_equip_inven")),
              VH_FIELD(nAddFriendInven, data::Column("add_friend_inven")),
              VH_FIELD(nAddBoxInven, data::Column("add_box_inven")),
              VH_FIELD(nGoblinHunterCount, data::Column("goblin_hunter_count")),
              VH_FIELD(strVipDesc, data::Column("vip_desc")),
              VH_FIELD(strMailTitle, data::Columns("mail_title_{}")),
              VH_FIELD(strMailContent, data::Columns("mail_content_{}")),
              VH_FIELD(strRewardItem, data::Columns("reward_item_{}")),
              VH_FIELD(n64RewardCount, data::Columns("reward_count_{}")))
};

using VipRankDBSerializer = data::RecordSerializer<VipRankDB>;

namespace table {

struct VipRankData {
    using Record = ::VipRankDB;
    // An integer map, so Key has to return the same column that kKeyColumn names.
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "vip_rank";
    static std::int32_t Key(const Record& r) { return r.vip_rank; }
};

} // namespace table
