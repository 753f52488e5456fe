/*
 * Resolves the uid and id lists of the reply's option record against its item, companion and
 * costume rows, once for the normal loadout and once for the PVP one. The sharing helpers hand out
 * row pointers that keep the reply copy alive, the find helpers pick rows by uid, and the
 * constructors store the results in public fields. The PVP half goes further: its stats are read
 * first, then the worn sets and alchemy entries are walked to collect effect ids. Equipment and
 * set rows come from GX::gd, so the game data must be in place before a reply is converted.
 */
#pragma once
// Another player's account as the server stores it: the identity, guild and PVP
// standing, and both loadouts (items by slot, costume shapes, companions, skills)
// built from the other-user reply. `OtherUserInfo` serves the PVP match and the PVP
// screens, `UserEquippedInfo` the viewer of another player's hero.
//
// The reply is copied once and its records are shared from that copy. The classes
// are written over the reply's row types (the protocol's rows by default), so they
// compile where the row definitions are visible.

#include "state/UnitData.h"
#include "data/GameData.h"
#include "data/EquipTables.h"
#include "rules/RuleTypes.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/PvpRecords.h"
#include "state/SubOtherOption.h"
#include "state/TextSplit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct T_WEB_USER_OTHERINFO;
struct T_WEB_USER_ITEM_OTHERINFO;
struct T_WEB_USER_FRIEND_OTHERINFO;
struct T_WEB_USER_AVATAR_OTHERINFO;
struct T_WEB_USER_GUILD_OTHERINFO;
struct T_WEB_GLOBAL_USER_OTHERINFO;

namespace other_user {

// Both sizes come from the local player's state, so another player's slot arrays have the same
// shape as the player's own.
inline constexpr std::size_t kSlots = PersistData::kEquipSlots;
inline constexpr std::size_t kParty = PersistData::kFriendSlots;

/// The pieces of a loadout list, empty pieces dropped.
inline std::vector<std::string> GetSplitString(std::string_view text) {
    // Dropping an empty piece moves the later ones forward: "a//b" gives "a" and "b" at positions
    // 0 and 1. Lists read by position therefore need "~" for an empty place. The pieces are
    // copied, so the result may outlive `text`.
    std::vector<std::string> pieces;
    for (std::string_view piece : state::Split(text, '/', false))
        pieces.emplace_back(piece);
    return pieces;
}

/// Shares each element of a reply list from the owning copy of the reply.
template <class Row, class Owner, class List>
std::vector<std::shared_ptr<const Row>> Share(const std::shared_ptr<const Owner>& owner, const List& list) {
    // Each pointer refers to one row but shares ownership of the whole reply (the aliasing
    // constructor of shared_ptr). No row is copied, and a single surviving row keeps the entire
    // reply in memory. `list` must lie inside `*owner`, or the pointers would outlast their rows.
    std::vector<std::shared_ptr<const Row>> rows;
    if (const auto* all = state::ListOf(list))
        for (const Row& row : *all)
            rows.emplace_back(owner, &row);
    return rows;
}

// The single-record form of Share, with the same joint ownership; null when RecordOf finds no
// record.
template <class Row, class Owner, class Record>
std::shared_ptr<const Row> ShareOne(const std::shared_ptr<const Owner>& owner, const Record& record) {
    const Row* row = state::RecordOf(record);
    return row ? std::shared_ptr<const Row>(owner, row) : nullptr;
}

/// The record of that uid (the first match); none when the uid does not read.
template <class Row, class UidOf>
std::shared_ptr<const Row> FindByUid(const std::vector<std::shared_ptr<const Row>>& rows,
                                     std::string_view uid, UidOf uidOf) {
    // The loadout lists hold uids as text and the rows hold numbers, so the text is parsed once
    // and compared in row order. Null is an ordinary result here, and callers either skip it or
    // store it as an empty place.
    const auto wanted = state::ParseInt64(uid);
    if (!wanted) return nullptr;
    for (const auto& row : rows)
        if (uidOf(*row) == *wanted) return row;
    return nullptr;
}

// Matches on item_uid. The row's item_id is a different key, the one AddEquip uses to look up the
// equipment table.
template <class Row>
std::shared_ptr<const Row> FindEquip(const std::vector<std::shared_ptr<const Row>>& rows,
                                     std::string_view uid) {
    return FindByUid(rows, uid, [](const Row& r) { return r.item_uid; });
}

template <class Row>
std::shared_ptr<const Row> FindFriend(const std::vector<std::shared_ptr<const Row>>& rows,
                                      std::string_view uid) {
    return FindByUid(rows, uid, [](const Row& r) { return r.unit_uid; });
}

/// Puts an item into the slot of its equipment type: the first ring takes slot 8,
/// a later one slot 9; a later item of a taken slot replaces the earlier one.
template <class Row>
void AddEquip(std::array<std::shared_ptr<const Row>, kSlots>& items, const std::shared_ptr<const Row>& item) {
    // A uid without a matching row arrives here as null and leaves the slots as they are.
    if (!item) return;
    const EquipDB* row = GX::gd->GetEquipDB(item->item_id);
    // The item type doubles as the array index, so an unknown item or a type outside 0 to kSlots -
    // 1 is dropped instead of being written past the array.
    if (row == nullptr || row->item_type < 0 || static_cast<std::size_t>(row->item_type) >= kSlots) return;
    auto slot = static_cast<std::size_t>(row->item_type);
    // Only a ring looks at whether its slot is taken. Of three rings in a list, the first stays in
    // 8, the second goes to 9 and the third replaces the second, because 8 is still occupied.
    // kSlots must stay greater than RING + 1 for this step.
    if (row->item_type == static_cast<std::int32_t>(GameType::E_EquipType::RING) && items[slot]) slot += 1;
    items[slot] = item;
}

/// The shape of the first costume of that id, unless it shows its own look.
template <class Row>
std::string FindAvatarShap(const std::vector<std::shared_ptr<const Row>>& rows, std::string_view avatarId) {
    // For id "A", a row whose s_avatar_id is "B" gives "B", and one with "~" gives "A". An id
    // without a row comes back unchanged, which is how the "~" of an empty costume slot passes
    // through when the caller does not filter it.
    for (const auto& row : rows)
        if (row->avatar_id == avatarId)
            return row->s_avatar_id != "~" ? row->s_avatar_id : std::string(avatarId);
    return std::string(avatarId);
}

/// Items of a loadout list by slot.
template <class Row>
std::array<std::shared_ptr<const Row>, kSlots> ItemsOf(const std::vector<std::shared_ptr<const Row>>& rows,
                                                       std::string_view list) {
    // An item's type decides its slot, so the order of the list matters only when two items claim
    // the same one, as rings do.
    std::array<std::shared_ptr<const Row>, kSlots> items{};
    for (const auto& uid : GetSplitString(list))
        AddEquip(items, FindEquip(rows, uid));
    return items;
}

/// The hero class of the item in the weapon slot; 1 without one.
template <class Row>
std::int32_t PairTypeOf(const std::array<std::shared_ptr<const Row>, kSlots>& items) {
    // An item whose table row is missing also counts as class 1, so callers get a usable class in
    // either case.
    if (!items[0]) return 1;
    const EquipDB* row = GX::gd->GetEquipDB(items[0]->item_id);
    return row ? row->pair_type : 1;
}

/// A skill list of 15 ids: five per hero class, "~" beyond the last piece.
inline PersistData::SkillGrid SkillsOf(std::string_view list) {
    // Pieces past the end of the grid are ignored. Since empty pieces are dropped by the split, an
    // unset skill inside the list must be written as "~" to keep the later ones in their columns.
    const auto pieces = GetSplitString(list);
    PersistData::SkillGrid grid;
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            // The list runs class by class: with five columns, row 1 and column 2 read piece 7.
            const std::size_t at = r * grid[r].size() + c;
            grid[r][c] = at < pieces.size() ? pieces[at] : std::string("~");
        }
    return grid;
}

} // namespace other_user

/// Both loadouts of another player.
template <class ItemRow = T_WEB_USER_ITEM_OTHERINFO, class FriendRow = T_WEB_USER_FRIEND_OTHERINFO,
          class AvatarRow = T_WEB_USER_AVATAR_OTHERINFO>
class BasicOtherUserOptionInfo {
public:
    using Items = std::array<std::shared_ptr<const ItemRow>, other_user::kSlots>;
    using Friends = std::vector<std::shared_ptr<const FriendRow>>;

    BasicOtherUserOptionInfo() = default;
    /// Builds both halves from the reply copy `reply`.
    template <class Reply>
    explicit BasicOtherUserOptionInfo(const std::shared_ptr<const Reply>& reply);

    // The constructor sets only Level here; pvp_total_stat is read into pvp_heroData alone.
    UnitData heroData;
    Items user_items{};
    // Shapes in list order. A "~" entry is kept, so a position still names the same costume slot;
    // BasicUserEquippedInfo drops those entries instead.
    std::vector<std::string> user_avatars;
    // A companion whose uid found no row stays as a null entry, so test each pointer before use.
    Friends user_friends;
    // Matches the first kParty entries of user_friends index for index, null where that entry is
    // null. It can be shorter than the party, so check its size.
    std::vector<std::shared_ptr<FriendData>> friends;
    PersistData::SkillGrid user_skills = other_user::SkillsOf("");
    std::int32_t user_pair_type = 1;
    SubOtherOption sub_other_option;

    UnitData pvp_heroData;
    Items pvp_user_items{};
    std::vector<std::string> pvp_user_avatars;
    Friends pvp_user_friends;
    // Unlike `friends`, this has kParty places whatever the list held; unused places are null.
    std::array<std::shared_ptr<FriendData>, other_user::kParty> pvp_friends{};
    PersistData::SkillGrid pvp_user_skills = other_user::SkillsOf("");
    std::int32_t pvp_user_pair_type = 1;
    // Filled from pvp_total_stat. GetCountPluse reads its dic_stat_option and SetPvpSkillSkillId
    // its dic_alchemy, so it must be set before the ids are collected.
    SubOtherOption pvp_sub_other_option;
    std::vector<std::string> pvp_list_skill_effect_id;
    std::vector<std::string> pvp_list_friend_evolution;

    /// The ids granted by the PVP loadout's sets and alchemy slots.
    void SetPvpSkillSkillId();
    /// Active steps of one set in the PVP loadout, raised by the set-plus options, 5 at most.
    [[nodiscard]] std::int32_t GetActivatingEquipSetCount(std::string_view setId) const;
    [[nodiscard]] std::int32_t GetCountPluse(std::int32_t grade, std::int32_t count) const;
    void AddStatOption_Equip_Set(std::string_view setId, std::int32_t steps);
    void AddStatOption_Value(std::int32_t type, std::string_view value);

private:
    // A null row gives a null unit, which keeps party positions aligned with the uid list. The
    // stats go into a new FriendData, leaving the shared reply row untouched.
    static std::shared_ptr<FriendData> BuildFriend(const std::shared_ptr<const FriendRow>& row) {
        if (!row) return nullptr;
        auto unit = std::make_shared<FriendData>();
        GX::gd->SetFriendStats(row.get(), *unit);
        return unit;
    }
    // Keeps the order of first appearance; two sets granting the same id leave one entry.
    static void AddOnce(std::vector<std::string>& list, std::string_view value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) list.emplace_back(value);
    }
};

/// Another player's account for the PVP match and the PVP screens.
template <class ItemRow = T_WEB_USER_ITEM_OTHERINFO, class FriendRow = T_WEB_USER_FRIEND_OTHERINFO,
          class AvatarRow = T_WEB_USER_AVATAR_OTHERINFO, class UserRow = T_WEB_USER_OTHERINFO,
          class GlobalRow = T_WEB_GLOBAL_USER_OTHERINFO, class GuildRow = T_WEB_USER_GUILD_OTHERINFO>
class BasicOtherUserInfo {
public:
    BasicOtherUserInfo() = default;
    // Copies the reply once and passes the copy on, so the caller may drop its own reply
    // afterwards.
    template <class Reply>
    explicit BasicOtherUserInfo(const Reply& reply)
        : BasicOtherUserInfo(std::make_shared<const Reply>(reply)) {}
    // `reply` must not be null, as the initialisers read through it. Pass a pointer to const: a
    // shared_ptr to a non-const reply does not match this form and would be taken by the
    // constructor above as if it were the reply itself.
    template <class Reply>
    explicit BasicOtherUserInfo(const std::shared_ptr<const Reply>& reply)
        : user_info(other_user::ShareOne<UserRow>(reply, reply->tbl_user_other_info)),
          user_global_info(other_user::ShareOne<GlobalRow>(reply, reply->tbl_global_user_other_info)),
          user_guild_info(state::FirstOf(reply->tbl_global_guild_list_other_info)
                              ? std::shared_ptr<const GuildRow>(
                                    reply, state::FirstOf(reply->tbl_global_guild_list_other_info))
                              : nullptr),
          option_info(reply) {
        // The ranking record is a new object built from the first row, not a pointer into the
        // reply. It stays null when the list has no row.
        if (const auto* row = state::FirstOf(reply->tbl_pvp_ranking_list))
            user_ranking_info = std::make_shared<PvpUserRankingInfo>(*row);
    }

    std::shared_ptr<const UserRow> user_info;
    std::shared_ptr<PvpUserRankingInfo> user_ranking_info;
    std::shared_ptr<const GlobalRow> user_global_info;
    std::shared_ptr<const GuildRow> user_guild_info;
    BasicOtherUserOptionInfo<ItemRow, FriendRow, AvatarRow> option_info;
};

// Being a class and not an alias, this can be forward-declared by name. The inherited constructors
// accept a reply or a shared copy of one.
class OtherUserInfo : public BasicOtherUserInfo<> {
public:
    using BasicOtherUserInfo::BasicOtherUserInfo;
};
using OtherUserOptionInfo = BasicOtherUserOptionInfo<>;

/// Both loadouts of another player for the hero viewer: empty costume slots left
/// out in both halves, companions not found left out of the PVP party.
template <class ItemRow = T_WEB_USER_ITEM_OTHERINFO, class FriendRow = T_WEB_USER_FRIEND_OTHERINFO,
          class AvatarRow = T_WEB_USER_AVATAR_OTHERINFO>
class BasicUserEquippedInfo {
public:
    using Items = std::array<std::shared_ptr<const ItemRow>, other_user::kSlots>;
    using Friends = std::vector<std::shared_ptr<const FriendRow>>;

    BasicUserEquippedInfo() = default;
    template <class Reply>
    explicit BasicUserEquippedInfo(const Reply& reply)
        : BasicUserEquippedInfo(std::make_shared<const Reply>(reply)) {}
    // Stores rows and shape names only: no companion stats are computed and no set effects
    // collected, unlike in BasicOtherUserOptionInfo.
    template <class Reply>
    explicit BasicUserEquippedInfo(const std::shared_ptr<const Reply>& reply) {
        const auto items = other_user::Share<ItemRow>(reply, reply->tbl_user_item_list_other_info);
        const auto units = other_user::Share<FriendRow>(reply, reply->tbl_user_friend_list_other_info);
        const auto avatars = other_user::Share<AvatarRow>(reply, reply->tbl_user_avatar_list_other_info);
        const auto* option = state::RecordOf(reply->tbl_user_option_other_info);
        if (option == nullptr) return;
        user_items = other_user::ItemsOf(items, option->equip_item_list);
        user_pvp_items = other_user::ItemsOf(items, option->pvp_item_list);
        // This list can hold null entries for companions not found, while the PVP list below holds
        // none. An index into user_pvp_friends is therefore not a party position: if the first of
        // three uids is unknown, the second companion sits at index 0.
        for (const auto& uid : other_user::GetSplitString(option->equip_friend_list))
            user_friends.push_back(other_user::FindFriend(units, uid));
        for (const auto& uid : other_user::GetSplitString(option->pvp_friend_list))
            if (auto unit = other_user::FindFriend(units, uid)) user_pvp_friends.push_back(std::move(unit));
        // Skipping "~" closes the gaps, so an index here does not tell the costume slot.
        for (const auto& id : other_user::GetSplitString(option->equip_avatar_list))
            if (id != "~") user_avatars.push_back(other_user::FindAvatarShap(avatars, id));
        for (const auto& id : other_user::GetSplitString(option->pvp_avatar_list))
            if (id != "~") user_pvp_avatars.push_back(other_user::FindAvatarShap(avatars, id));
    }

    Items user_items{};
    Friends user_friends;
    std::vector<std::string> user_avatars;
    Items user_pvp_items{};
    Friends user_pvp_friends;
    std::vector<std::string> user_pvp_avatars;
};
using UserEquippedInfo = BasicUserEquippedInfo<>;

// ---- building the two halves ---------------------------------------------------------

template <class ItemRow, class FriendRow, class AvatarRow>
template <class Reply>
BasicOtherUserOptionInfo<ItemRow, FriendRow, AvatarRow>::BasicOtherUserOptionInfo(
    const std::shared_ptr<const Reply>& reply) {
    const auto* user = state::RecordOf(reply->tbl_user_other_info);
    // The level is set before the option record is tested, so it is known even when the reply has
    // no loadouts. Without a user record it is 0.
    heroData.Level = user ? user->user_level : 0;
    const auto* option = state::RecordOf(reply->tbl_user_option_other_info);
    // Without an option record both halves keep their defaults: empty slots, skill grids from
    // SkillsOf and hero class 1.
    if (option == nullptr) return;
    const auto items = other_user::Share<ItemRow>(reply, reply->tbl_user_item_list_other_info);
    const auto units = other_user::Share<FriendRow>(reply, reply->tbl_user_friend_list_other_info);
    const auto avatars = other_user::Share<AvatarRow>(reply, reply->tbl_user_avatar_list_other_info);

    user_items = other_user::ItemsOf(items, option->equip_item_list);
    for (const auto& id : other_user::GetSplitString(option->equip_avatar_list))
        user_avatars.push_back(other_user::FindAvatarShap(avatars, id));
    for (const auto& uid : other_user::GetSplitString(option->equip_friend_list))
        user_friends.push_back(other_user::FindFriend(units, uid));
    for (std::size_t i = 0; i < user_friends.size() && i < other_user::kParty; ++i)
        friends.push_back(BuildFriend(user_friends[i]));
    user_skills = other_user::SkillsOf(option->hero_skill_list);
    // Reads the weapon slot, so user_items must already be filled.
    user_pair_type = other_user::PairTypeOf(user_items);

    pvp_heroData.Level = heroData.Level;
    PersistData::SetStat_OtherUser(&option->pvp_total_stat, pvp_heroData, pvp_sub_other_option);
    pvp_user_items = other_user::ItemsOf(items, option->pvp_item_list);
    for (const auto& id : other_user::GetSplitString(option->pvp_avatar_list))
        pvp_user_avatars.push_back(other_user::FindAvatarShap(avatars, id));
    for (const auto& uid : other_user::GetSplitString(option->pvp_friend_list))
        pvp_user_friends.push_back(other_user::FindFriend(units, uid));
    // The second bound protects the fixed array: a list longer than kParty keeps its extra rows in
    // pvp_user_friends, but no unit is built for them.
    for (std::size_t i = 0; i < pvp_user_friends.size() && i < other_user::kParty; ++i)
        pvp_friends[i] = BuildFriend(pvp_user_friends[i]);
    pvp_user_skills = other_user::SkillsOf(option->pvp_skill_list);
    pvp_user_pair_type = other_user::PairTypeOf(pvp_user_items);

    // Runs last because it reads both pvp_user_items and pvp_sub_other_option.
    SetPvpSkillSkillId();
}

// Works in two passes: it gathers the distinct sets worn, then grants each set's options once.
// Four pieces of one set and two of another make two grants, not six. The alchemy entries follow,
// through the same AddStatOption_Value filter.
template <class ItemRow, class FriendRow, class AvatarRow>
void BasicOtherUserOptionInfo<ItemRow, FriendRow, AvatarRow>::SetPvpSkillSkillId() {
    pvp_list_skill_effect_id.clear();
    std::vector<std::string> sets; // in the order first met
    for (const auto& item : pvp_user_items) {
        if (!item) continue;
        const EquipDB* row = GX::gd->GetEquipDB(item->item_id);
        if (row == nullptr || row->equip_setid == "~") continue;
        AddOnce(sets, row->equip_setid);
    }
    for (const auto& setId : sets)
        AddStatOption_Equip_Set(setId, GetActivatingEquipSetCount(setId));
    for (const auto& [type, value] : pvp_sub_other_option.dic_alchemy)
        AddStatOption_Value(type, value);
}

// Counts the worn pieces of the set, then adds the bonus steps. Two LEGEND pieces with
// SET_PLUS_LEGEND active give 2 + 1 = 3, and five such pieces give 6, which is cut to 5.
template <class ItemRow, class FriendRow, class AvatarRow>
std::int32_t BasicOtherUserOptionInfo<ItemRow, FriendRow, AvatarRow>::GetActivatingEquipSetCount(
    std::string_view setId) const {
    std::int32_t count = 0;
    std::int32_t grade = 0;
    for (const auto& item : pvp_user_items) {
        if (!item) continue;
        const EquipDB* row = GX::gd->GetEquipDB(item->item_id);
        if (row == nullptr || row->equip_setid == "~" || row->equip_setid != setId) continue;
        ++count;
        // The grade of the last matching piece in slot order decides which set-plus options apply
        // to the whole set.
        grade = row->common_grade;
    }
    // The options can raise a set that is worn but not start one: without a piece the count stays
    // 0.
    if (count > 0) count = GetCountPluse(grade, count);
    return std::min(count, 5);
}

// Adds the set-plus options that apply to a grade. The range test compares enum values, so it
// relies on RARE and HELL bounding the supported grades in E_GRADE.
template <class ItemRow, class FriendRow, class AvatarRow>
std::int32_t
BasicOtherUserOptionInfo<ItemRow, FriendRow, AvatarRow>::GetCountPluse(std::int32_t grade,
                                                                       std::int32_t count) const {
    using GameType::E_GRADE;
    using GameType::E_StatOption;
    const auto& plus = pvp_sub_other_option.dic_stat_option;
    const auto step = GameData::GetGrade(grade);
    if (plus.empty() || step < E_GRADE::RARE || step > E_GRADE::HELL) return count;
    // An option counts as one step if its value is above 0, however large: a value of 3 still adds
    // 1.
    const auto on = [&plus](E_StatOption option) {
        const auto it = plus.find(static_cast<std::int32_t>(option));
        return it != plus.end() && it->second > 0 ? 1 : 0;
    };
    // DIVINE and SDIVINE each answer to two options, so they can gain two steps. Three DIVINE
    // pieces with SET_PLUS_SDIVINE and SET_PLUS_DIVINE both active give 3 + 1 + 1 = 5.
    switch (step) {
    case E_GRADE::RARE:
    case E_GRADE::LEGEND:
        return count + on(E_StatOption::SET_PLUS_LEGEND);
    case E_GRADE::ANCIENT:
        return count + on(E_StatOption::SET_PLUS_ANCIENT);
    case E_GRADE::DIVINE:
        return count + on(E_StatOption::SET_PLUS_SDIVINE) + on(E_StatOption::SET_PLUS_DIVINE);
    case E_GRADE::SDIVINE:
        return count + on(E_StatOption::SET_PLUS_HELL) + on(E_StatOption::SET_PLUS_SDIVINE);
    case E_GRADE::HELL:
        return count + on(E_StatOption::SET_PLUS_HELL);
    default:
        return count;
    }
}

template <class ItemRow, class FriendRow, class AvatarRow>
void BasicOtherUserOptionInfo<ItemRow, FriendRow, AvatarRow>::AddStatOption_Equip_Set(std::string_view setId,
                                                                                      std::int32_t steps) {
    const EquipSetDB* row = GX::gd->GetEquipSetDB(setId);
    if (row == nullptr) return;
    // Steps add up: 3 steps apply rows 0, 1 and 2. A set with fewer option rows than steps simply
    // ends at its last row, and 0 steps apply nothing.
    const std::int32_t rows = std::min(steps, row->set_option_type.rows);
    // A row holds up to two type and value pairs. Types and values are separate grids, so the
    // bounds of both are checked before a cell is read.
    for (std::int32_t i = 0; i < rows; ++i)
        for (std::int32_t j = 0; j < 2 && j < row->set_option_type.cols && j < row->set_option_value.cols &&
                                 i < row->set_option_value.rows;
             ++j)
            AddStatOption_Value(row->set_option_type.at(i, j), row->set_option_value.at(i, j));
}

template <class ItemRow, class FriendRow, class AvatarRow>
void BasicOtherUserOptionInfo<ItemRow, FriendRow, AvatarRow>::AddStatOption_Value(std::int32_t type,
                                                                                  std::string_view value) {
    // A type of -1 or a value of "~" marks an empty cell.
    if (type == -1 || value == "~") return;
    // Just these two option types carry an id as their value and are kept here; other types pass
    // through without effect.
    if (type == static_cast<std::int32_t>(GameType::E_StatOption::FRIEND_EVOLUTION))
        AddOnce(pvp_list_friend_evolution, value);
    else if (type == static_cast<std::int32_t>(GameType::E_StatOption::SKILL_EFFECT_DB))
        AddOnce(pvp_list_skill_effect_id, value);
}

// ---- the PVP fighters' records on the player state -------------------------------------

template <class Reply>
void PersistData::SetPvpPlayer_UserInfo(const Reply* reply) {
    // A null reply clears the record. Otherwise the reply is copied into the new object, so
    // `reply` need not outlive the call.
    pvp_user_info_player = reply ? std::make_shared<OtherUserInfo>(*reply) : nullptr;
}

// The opponent's counterpart of SetPvpPlayer_UserInfo, with the same copying and clearing; the two
// records are independent.
template <class Reply>
void PersistData::SetPvpOpponent_UserInfo(const Reply* reply) {
    pvp_user_info_opponent = reply ? std::make_shared<OtherUserInfo>(*reply) : nullptr;
}

// ---- compiled once ------------------------------------------------------------------

/// The classes and operations above over the protocol's rows and reply, the ones every caller
/// uses: declared here (`extern`) and compiled once, in state/OtherUserInfo.cpp, where the rows
/// are complete.
#define VH_OTHER_USER_OPERATIONS(EXTERN)                                                           \
    EXTERN template class BasicOtherUserOptionInfo<>;                                               \
    EXTERN template BasicOtherUserOptionInfo<>::BasicOtherUserOptionInfo(                          \
        const std::shared_ptr<const T_WEB_ACCOUNT_OTHER_USER_INFO>&);                               \
    EXTERN template BasicOtherUserInfo<>::BasicOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO&); \
    EXTERN template BasicOtherUserInfo<>::BasicOtherUserInfo(                                      \
        const std::shared_ptr<const T_WEB_ACCOUNT_OTHER_USER_INFO>&);                               \
    EXTERN template BasicUserEquippedInfo<>::BasicUserEquippedInfo(                                \
        const std::shared_ptr<const T_WEB_ACCOUNT_OTHER_USER_INFO>&);                               \
    EXTERN template void PersistData::SetPvpPlayer_UserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO*); \
    EXTERN template void PersistData::SetPvpOpponent_UserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO*);
// With `extern` the list only promises the instantiations; the .cpp passes an empty argument,
// which turns the same list into the definitions. Constructor templates need their own lines,
// because instantiating the class does not instantiate them. A new reply type or constructor
// template belongs in the macro if it is to be compiled once.
VH_OTHER_USER_OPERATIONS(extern)
