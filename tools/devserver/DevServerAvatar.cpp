// The costume requests, answered from the account: wearing and taking off costumes in the
// loadout pages and the PVP loadout, the shape transfer, and the magic options (setting magic
// for oracle, extracting it into the option inventory, putting an extracted option onto a
// costume, selling one). Every refusal changes nothing.
//
// A test scripts the next rolls of setting magic in the account's "dev_avatar_magic" list
// (option list texts, next first); a roll past the list draws from the costume's option row.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using namespace shopkit;

// Costume positions run from 0 to 10. A costume's position is its item_type in AvatarDB, and the
// same number indexes the page's cells in EquipUserAvatar.
constexpr int kAvatarPositions = 11;
constexpr int kAvatarPvpPage = 99;
constexpr std::size_t kMaxAvatarOptions = 56; // the option inventory's capacity
constexpr int kMagicSlots = 3;

/// The option field holding a page's costumes (1 to 5, or the PVP loadout); empty for none.
std::string AvatarPageField(std::int64_t page) {
    // The empty result doubles as the refusal signal for EquipUserAvatar: page 3 gives
    // "equip_avatar_list_3", while 0 or 6 gives nothing and the request is turned down.
    if (page == kAvatarPvpPage) return "pvp_avatar_list";
    if (page >= 1 && page <= 5) return "equip_avatar_list_" + std::to_string(page);
    return {};
}

/// The account's first costume row of an id; null when it owns none.
Json* OwnedAvatar(Json& account, const std::string& avatarId) {
    // Indexing a missing table adds it as null, which the array check then reports as not owned.
    // The returned pointer reaches into the account itself, so callers must look the row up again
    // after anything that can move the account's records.
    Json& list = account["tbl_user_avatar_list"];
    if (!list.is_array()) return nullptr;
    for (auto& row : list)
        if (Str(row, "avatar_id") == avatarId) return &row;
    return nullptr;
}

// Finds an extracted option by its uid, null when the account holds none. The handlers that equip
// or sell an option call this first, which also proves that the table is an array before
// DropAvatarOption walks it.
Json* OwnedAvatarOption(Json& account, std::int64_t uid) {
    Json& list = account["tbl_user_avatar_option_list"];
    if (!list.is_array()) return nullptr;
    for (auto& row : list)
        if (Int(row, "option_uid") == uid) return &row;
    return nullptr;
}

/// Removes an extracted option from the account's inventory.
void DropAvatarOption(Json& account, std::int64_t uid) {
    // Assumes the table is an array. Erasing shifts the rows behind the removed one, so pointers
    // from OwnedAvatarOption are stale afterwards.
    auto& list = account["tbl_user_avatar_option_list"];
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Json& o) { return Int(o, "option_uid") == uid; }),
               list.end());
}

/// Whether the option list's first value is above 0 (the costume carries magic).
bool CarriesMagic(const std::string& options) {
    // Only the first piece decides: "7=12/5=3/" carries magic because 12 is above 0, whereas
    // "7=0/" does not. A value that is not a number reads as 0, and a piece without exactly one
    // "=" fails too.
    const auto pieces = Split(options, '/');
    if (pieces.empty()) return false;
    const auto parts = Split(pieces.front(), '=');
    return parts.size() == 2 && std::atof(parts[1].c_str()) > 0;
}

/// The first `count` pieces of an option list.
std::string FirstOptions(const std::string& options, int count) {
    std::string out;
    int n = 0;
    for (const auto& piece : Split(options, '/')) {
        if (piece.empty() || n++ == count) continue;
        out += piece + "/";
    }
    return out;
}

// Reads a number from the GlobalData table. A missing row yields 0, so the price or proceeds based
// on it become 0 instead of causing a refusal here.
std::int64_t GlobalValue(int index) {
    const Json* row = RowWhere("GlobalData", "global_index", index);
    return row ? std::atoll(Str(*row, "global_value").c_str()) : 0;
}

/// The set-magic price: global row 19, less an active "reduce_setmagic" event's rate.
std::int64_t SetMagicCost(const Json& account) {
    std::int64_t cost = GlobalValue(19);
    // Uses find because the account is const here and indexing an absent member of a const object
    // is not allowed.
    const auto events = account.find("tbl_server_event_add_goods_list");
    if (events != account.end() && events->is_array())
        for (const auto& e : *events)
            if (Str(e, "goods_type") == "reduce_setmagic" && Int(e, "end_datetime") > Now()) {
                // Integer division rounds the reduction down, in favour of the higher price: a
                // cost of 50 at rate 30 drops by 15 to 35, but a cost of 5 drops by just 1 to 4.
                // The break means a second active event adds nothing.
                cost -= cost * Int(e, "goods_add_rate") / 100;
                break;
            }
    // A rate above 100 would push the price below zero, so it stops at 0: a cost of 40 at rate 150
    // comes to -20 and is charged as 0.
    return cost < 1 ? 0 : cost;
}

/// Draws the options of a roll from an option row: weighted kinds without repeats, values
/// uniform within their ranges.
std::string RollMagic(const Json& optionRow, std::uint64_t& seed) {
    struct Entry {
        std::int64_t kind, rate, lo, hi;
    };
    // Holds the usable columns among the row's twenty. A kind of -1 marks an unused column, and
    // columns without a positive rate are left out so that the total weight below is above 0
    // whenever the pool is not empty.
    std::vector<Entry> pool;
    for (int i = 1; i <= 20; ++i) {
        const std::string n = std::to_string(i);
        const std::int64_t kind = Int(optionRow, ("option_" + n).c_str());
        const std::int64_t rate = Int(optionRow, ("option_rate_" + n).c_str());
        if (kind != -1 && rate > 0)
            pool.push_back({kind, rate, Int(optionRow, ("option_min_" + n).c_str()),
                            Int(optionRow, ("option_max_" + n).c_str())});
    }
    // Steps a 64-bit linear congruential generator whose overflow wraps by definition. The result
    // comes from the upper 31 bits because the low bits of such a generator repeat quickly. The
    // seed is the caller's, so consecutive rolls continue one sequence and an equal starting seed
    // repeats it.
    const auto next = [&seed](std::uint64_t bound) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return bound ? (seed >> 33) % bound : 0;
    };
    std::string out;
    for (int slot = 0; slot < kMagicSlots && !pool.empty(); ++slot) {
        std::int64_t total = 0;
        for (const auto& e : pool) total += e.rate;
        auto roll = static_cast<std::int64_t>(next(static_cast<std::uint64_t>(total)));
        // Walks the weights until the roll falls inside one. With rates 50, 30 and 20, a roll of
        // 65 passes the first entry, leaves 15 and stops at the second. The roll is below the
        // total, so the walk cannot run off the end.
        auto it = pool.begin();
        while (roll >= it->rate) roll -= (it++)->rate;
        // A range whose maximum lies below its minimum collapses to the minimum. Otherwise the
        // bound is span + 1 so that the maximum can be drawn: 5 to 8 has span 3 and offsets 0 to
        // 3.
        const std::int64_t span = std::max<std::int64_t>(0, it->hi - it->lo);
        const std::int64_t value = it->lo + static_cast<std::int64_t>(next(static_cast<std::uint64_t>(span + 1)));
        // Values are raised to at least 1, which keeps a non-empty roll recognisable to
        // CarriesMagic.
        out += std::to_string(it->kind) + "=" + std::to_string(std::max<std::int64_t>(1, value)) + "/";
        // Removing the drawn entry keeps its column from coming up again, and the next pass sums
        // the remaining weights afresh. A row with two usable columns therefore gives two options,
        // and one with none gives an empty list.
        pool.erase(it);
    }
    return out;
}

// Puts a costume on, or takes it off when the position is -1. It edits the live account without a
// working copy, so the page field is written only after the last check has passed.
std::string EquipUserAvatar(Json& account, const Json& request, Json& rdata) {
    const std::string avatarId = Text(request, "equip_avatar_id");
    const auto page = WholeNumber(request, "equip_slot_index");
    const auto position = WholeNumber(request, "equip_position");
    if (avatarId.empty() || !page || !position) return "equip_avatar_id, equip_slot_index or equip_position is missing";
    const std::string field = AvatarPageField(*page);
    if (field.empty()) return "no loadout page " + std::to_string(*page);
    if (!OwnedAvatar(account, avatarId)) return "the costume is not owned";
    const Json* row = RowWhere("AvatarDB", "avatar_id", avatarId);
    if (!row) return "no table row for the costume";
    if (*position != -1 && *position != Int(*row, "item_type"))
        return "the costume does not sit in position " + std::to_string(*position);
    Json& option = account["tbl_user_option"];
    std::vector<std::string> cells = PageCells(Str(option, field.c_str()), kAvatarPositions);
    if (*position >= 0) {
        // Whatever costume sat in this cell is replaced; no separate request to take it off is
        // needed.
        cells[static_cast<std::size_t>(*position)] = avatarId;
    } else {
        bool worn = false;
        // Searches the whole page instead of one position, so every cell naming the costume is set
        // to "~", the mark for an empty cell.
        for (auto& c : cells)
            if (c == avatarId) {
                c = "~";
                worn = true;
            }
        if (!worn) return "the costume is not worn on that page";
    }
    option[field] = JoinPageCells(cells);
    rdata = ObjectOf({{"tbl_user_option", option}});
    return {};
}

std::string ShapeTransAvatar(Json& account, const Json& request, Json& rdata) {
    const std::string avatarId = Text(request, "avatar_id");
    const std::string look = Text(request, "s_avatar_id");
    Json* avatar = OwnedAvatar(account, avatarId);
    if (!avatar) return "the costume is not owned";
    if (look.empty()) return "s_avatar_id is missing";
    // A look of "~" skips the ownership and slot checks, since it names no costume and removes the
    // transferred shape. Any other look must be an owned costume with the same item_type.
    if (look != "~") {
        if (!OwnedAvatar(account, look)) return "the look is not owned";
        const Json* own = RowWhere("AvatarDB", "avatar_id", avatarId);
        const Json* other = RowWhere("AvatarDB", "avatar_id", look);
        if (!own || !other || Int(*own, "item_type") != Int(*other, "item_type")) return "the look is of another slot";
    }
    SetMember(*avatar, "s_avatar_id", look);
    rdata = ObjectOf({{"tbl_user_avatar_list", ArrayOf(*avatar)}});
    return {};
}

// Works on a copy inside the Purchase and moves it over the account at the end, so a refused
// payment or an exception on the way leaves the account as it was. An accepted roll replaces the
// costume's earlier magic.
std::string SetMagicOptionAvatar(Json& account, const Json& request, Json& rdata, std::uint64_t& seed) {
    const std::string avatarId = Text(request, "avatar_id");
    Purchase p;
    p.account = EditableCopy(account);
    Json* avatar = OwnedAvatar(p.account, avatarId);
    if (!avatar) return "the costume is not owned";
    const Json* row = RowWhere("AvatarDB", "avatar_id", avatarId);
    const Json* options = row ? RowWhere("OptionData", "option_table_index", Int(*row, "option_table_index")) : nullptr;
    if (!options) return "the costume has no option row";
    if (auto refused = Pay(p, "oracle", SetMagicCost(account)); !refused.empty()) return refused;
    // The next scripted roll, if a test scripted one; looked up without adding a member.
    std::string rolled;
    if (const auto scripted = p.account.find("dev_avatar_magic");
        scripted != p.account.end() && scripted->is_array() && !scripted->empty()) {
        // A list entry that is not text throws here and ends up as a refusal in AvatarLocked. The
        // entry is removed from the copy, so a script step is used up only when the request
        // succeeds, and a scripted roll leaves the seed untouched.
        rolled = scripted->front().get<std::string>();
        scripted->erase(scripted->begin());
    } else {
        rolled = RollMagic(*options, seed);
    }
    // Found after the payment, which may add members to the account and move its records.
    avatar = OwnedAvatar(p.account, avatarId);
    SetMember(*avatar, "avatar_option_list", rolled);
    Json goods = GoodsData(p);
    SetMember(goods, "tbl_user_avatar_list", ArrayOf(*avatar));
    rdata = ObjectOf({{"goods_data", goods}, {"tbl_server_event_add_goods_list", nullptr}});
    if (const auto e = p.account.find("tbl_server_event_add_goods_list"); e != p.account.end() && e->is_array())
        SetMember(rdata, "tbl_server_event_add_goods_list", *e);
    account = std::move(p.account);
    return {};
}

std::string ExtractMagicOption(Json& account, const Json& request, Json& rdata) {
    const std::string avatarId = Text(request, "avatar_id");
    Purchase p;
    p.account = EditableCopy(account);
    Json* avatar = OwnedAvatar(p.account, avatarId);
    if (!avatar) return "the costume is not owned";
    const std::string magic = Str(*avatar, "avatar_option_list");
    if (!CarriesMagic(magic)) return "the costume carries no magic";
    Json& inventory = p.account["tbl_user_avatar_option_list"];
    if (!inventory.is_array()) inventory = Json::array();
    // Checked before paying, so a full inventory costs nothing: with 55 options one more fits,
    // with 56 the request is refused.
    if (inventory.size() >= kMaxAvatarOptions) return "the magic option inventory is full";
    const Json* row = RowWhere("AvatarDB", "avatar_id", avatarId);
    if (!row) return "no table row for the costume";
    if (auto refused = Pay(p, "oracle", GlobalValue(48)); !refused.empty()) return refused;
    // New uids follow the highest one held, starting at 90000000001 for an empty inventory. They
    // are unique among the options held now, but the number of a dropped option can return if it
    // was the highest.
    std::int64_t uid = 90000000000;
    for (const auto& o : p.account["tbl_user_avatar_option_list"]) uid = std::max(uid, Int(o, "option_uid"));
    const Json option = ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                         {"option_uid", uid + 1},
                         {"option_type", Int(*row, "item_type")},
                         {"avatar_option_list", FirstOptions(magic, kMagicSlots)}});
    // Indexes the table again instead of using the earlier inventory reference, because the
    // payment may have added members to the account and moved that table.
    p.account["tbl_user_avatar_option_list"].push_back(option);
    avatar = OwnedAvatar(p.account, avatarId);
    SetMember(*avatar, "avatar_option_list", "");
    Json goods = GoodsData(p);
    SetMember(goods, "tbl_user_avatar_list", ArrayOf(*avatar));
    rdata = ObjectOf({{"tbl_user_avatar_option_list", ArrayOf(option)}, {"goods_data", goods}});
    account = std::move(p.account);
    return {};
}

std::string EquipAvatarOption(Json& account, const Json& request, Json& rdata) {
    const std::string avatarId = Text(request, "avatar_id");
    const auto uid = WholeNumber(request, "avatar_option_uid");
    if (!uid) return "avatar_option_uid is missing";
    Json* avatar = OwnedAvatar(account, avatarId);
    if (!avatar) return "the costume is not owned";
    const Json* option = OwnedAvatarOption(account, *uid);
    if (!option) return "the option is not owned";
    const Json* row = RowWhere("AvatarDB", "avatar_id", avatarId);
    // The option_type was taken from the item_type of the costume it was extracted from, so an
    // option fits other costumes of that same slot only.
    if (!row || Int(*row, "item_type") != Int(*option, "option_type")) return "the option is of another slot";
    SetMember(*avatar, "avatar_option_list", Str(*option, "avatar_option_list"));
    const Json changed = *avatar;
    // Comes after the option's text has been copied to the costume, because the option pointer
    // refers to a row in the list being edited here.
    DropAvatarOption(account, *uid);
    rdata = ObjectOf({{"delete_option_uid", *uid}, {"tbl_user_avatar_list", ArrayOf(changed)}});
    return {};
}

std::string SellAvatarMagicOption(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "avatar_option_uid");
    if (!uid) return "avatar_option_uid is missing";
    Purchase p;
    p.account = EditableCopy(account);
    if (!OwnedAvatarOption(p.account, *uid)) return "the option is not owned";
    // Drops the option from the copy only, so if the proceeds are refused the account still holds
    // it.
    DropAvatarOption(p.account, *uid);
    if (!AddMoney(p, "oracle", GlobalValue(49))) return "the proceeds cannot be paid";
    rdata = ObjectOf({{"delete_option_uid", *uid}, {"goods_data", GoodsData(p)}});
    account = std::move(p.account);
    return {};
}

} // namespace

void DevServer::SetAvatarState(bool on) {
    std::lock_guard lock(mutex_);
    avatarState_ = on;
}

// Must stay in step with AvatarLocked, which treats any path it does not name as a sale.
bool DevServer::IsAvatarPath(const std::string& path) {
    return path == "VHAvatar/EquipUserAvatar" || path == "VHAvatar/ShapeTransAvatar" ||
           path == "VHAvatar/SetMagicOptionAvatar" || path == "VHAvatar/ExtractMagicOption" ||
           path == "VHAvatar/EquipAvatarOption" || path == "VHAvatar/SellAvatarMagicOption";
}

// Returns an empty text on success, with the reply in rdata, or else the reason for the refusal.
// It takes no lock while using account_ and magicSeed_, so the caller has to hold the one guarding
// them.
std::string DevServer::AvatarLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        if (path == "VHAvatar/EquipUserAvatar") return EquipUserAvatar(account_, request, rdata);
        if (path == "VHAvatar/ShapeTransAvatar") return ShapeTransAvatar(account_, request, rdata);
        if (path == "VHAvatar/SetMagicOptionAvatar") return SetMagicOptionAvatar(account_, request, rdata, magicSeed_);
        if (path == "VHAvatar/ExtractMagicOption") return ExtractMagicOption(account_, request, rdata);
        if (path == "VHAvatar/EquipAvatarOption") return EquipAvatarOption(account_, request, rdata);
        return SellAvatarMagicOption(account_, request, rdata);
    } catch (const std::exception& e) {
        return std::string("the costume request could not be read: ") + e.what();
    }
}

} // namespace devserver
