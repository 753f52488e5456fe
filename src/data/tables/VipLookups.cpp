// The player's VIP rank from the rank table, and the watch over the inventory
// bonuses it grants.

#include "data/GameData.h"
#include "data/VipTables.h"
#include "platform/Log.h"
#include "state/GX.h"

// Keeps the last row whose threshold the player's points reach. The break at the first threshold
// that is too high makes this depend on the rows coming in rising vip_amount order. With
// thresholds 0, 100 and 300 for ranks 1, 2 and 3, 150 points give rank 2; an empty table gives 1.
std::int32_t GameData::GetVipRank() const {
    std::int32_t rank = 1;
    for (const auto& [key, row] : dicVipRankDB) {
        if (row.vip_amount > GX::pd->vipPoint) break;
        rank = row.vip_rank;
    }
    return rank;
}

const VipRankDB* GameData::GetVipRankDB(std::int32_t vip_rank) const {
    return dicVipRankDB.Find(vip_rank);
}

const VipRankDB* GameData::GetVipRankDB_current() const {
    const std::int32_t rank = GetVipRank();
    const VipRankDB* row = GetVipRankDB(rank);
    if (row == nullptr) platform::Log::Error("VipRankDB has no row for rank " + std::to_string(rank));
    return row;
}

// Matches the bonus exactly and takes the first row that has it; a target that falls between two
// rows' bonuses matches none and reads as rank 1.
std::int32_t GameData::GetVipRank_target_equipment_inven(std::int32_t target_equipment_inven) const {
    for (const auto& [key, row] : dicVipRankDB)
        if (row.nAddEquipInven == target_equipment_inven) return row.vip_rank;
    return 1;
}

std::int32_t GameData::GetVipRank_target_friend_inven(std::int32_t target_friend_inven) const {
    for (const auto& [key, row] : dicVipRankDB)
        if (row.nAddFriendInven == target_friend_inven) return row.vip_rank;
    return 1;
}

// Clearing the first-call mark makes the next CheckVipRank_inven record a new baseline instead of
// raising flags against the old one.
void GameData::InitVipRank_inven() {
    bVIPRank_loginAtFirst = false;
    bVipRank_boxInven = false;
    bVipRank_friendInven = false;
    bVipRank_equipmentInven = false;
}

// Once raised, a flag stays up over later calls until InitVipRank_inven clears it, even if the
// bonus returns to its former value.
void GameData::CheckVipRank_inven() {
    // Without a row for the rank the bonuses count as none.
    const VipRankDB* row = GetVipRankDB_current();
    const std::int32_t box = row != nullptr ? row->nAddBoxInven : 0;
    const std::int32_t friends = row != nullptr ? row->nAddFriendInven : 0;
    const std::int32_t equipment = row != nullptr ? row->nAddEquipInven : 0;
    if (!bVIPRank_loginAtFirst) {
        bVIPRank_loginAtFirst = true;
    } else {
        if (!bVipRank_boxInven && box != nVipRank_boxInven) bVipRank_boxInven = true;
        if (!bVipRank_friendInven && friends != nVipRank_friendInven) bVipRank_friendInven = true;
        if (!bVipRank_equipmentInven && equipment != nVipRank_equipmentInven) bVipRank_equipmentInven = true;
    }
    nVipRank_boxInven = box;
    nVipRank_friendInven = friends;
    nVipRank_equipmentInven = equipment;
}
