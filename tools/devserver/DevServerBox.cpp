// The box storage and random-box requests the local server keeps state for: opening one
// box or all of them, breaking items down, buying storage slots, and random-box draws (free,
// single and ten-plus-one) with their bonuses, besides the time-sale list. Contents come from
// the game's tables (RewardData, RandomBoxDB, BoxLockData); rolls are seeded from a counter
// the account keeps, so a run repeats. Each request is worked out on a copy of the account,
// which replaces it only when the request is taken: a refusal changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"

#include <algorithm>
#include <random>

namespace devserver {

using namespace shopkit;

namespace {

constexpr int kDuplicatedBox = -19020201; ///< the error index of a box the account does not hold
constexpr std::int64_t kMaxBoxSlots = 180;
constexpr std::int64_t kSlotsPerExtension = 6;
constexpr std::int64_t kFreeDrawPeriod = 24 * 3600;
constexpr std::int64_t kMaxBonus = 3; ///< a bonus rolls 0 to this many of the bonus material

/// The next roll source of the account: seeded from a counter it keeps.
std::mt19937_64 Rolls(Json& account) {
    const std::int64_t seed = Int(account, "next_roll_seed") + 1;
    SetMember(account, "next_roll_seed", seed);
    return std::mt19937_64(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ULL);
}

/// A uniform roll in [0, n).
std::int64_t Roll(std::mt19937_64& rng, std::int64_t n) {
    return n <= 1 ? 0 : static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(n));
}

/// The ids of a "/"-joined list, without "~" and empty pieces.
std::vector<std::string> Ids(const std::string& text) {
    std::vector<std::string> out;
    for (auto& id : Split(text, '/'))
        if (!id.empty() && id != "~") out.push_back(id);
    return out;
}

Json& ListOf(Json& account, const char* key) {
    Json& list = account[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

Json& Option(Json& account) {
    Json& option = account["tbl_user_option"];
    if (!option.is_object()) option = Json::object();
    return option;
}

/// Gives the content of a box of a reward row: a category rolled by its rates, then an
/// equipment item or companion of that category's list; a row without categories gives its
/// first currency. Returns the goods string of what was given.
std::string GiveBoxContent(Purchase& p, const std::string& rewardId, std::mt19937_64& rng) {
    const std::size_t before = p.goods.size();
    // A random box (the offline reward's) holds what its text says: an item of its grade, or
    // jewels of its level.
    if (rewardId.starts_with("ERand:") || rewardId.starts_with("JWRand:")) {
        std::int64_t noBoxes = 0;
        if (GiveReward(p, rewardId, 1, noBoxes).empty() && p.goods.size() > before)
            return p.goods.back().get<std::string>();
    }
    const Json* row = RowWhere("RewardData", "reward_id", rewardId);
    if (row) {
        std::int64_t total = 0;
        for (int i = 1; i <= 8; ++i)
            total += std::max<std::int64_t>(Int(*row, ("category_rate_" + std::to_string(i)).c_str()), 0);
        if (total > 0) {
            std::int64_t roll = Roll(rng, total);
            int picked = 1;
            for (int i = 1; i <= 8; ++i) {
                roll -= std::max<std::int64_t>(Int(*row, ("category_rate_" + std::to_string(i)).c_str()), 0);
                if (roll < 0) {
                    picked = i;
                    break;
                }
            }
            std::string category = Str(*row, ("reward_category_" + std::to_string(picked)).c_str());
            std::transform(category.begin(), category.end(), category.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const auto units = Ids(Str(*row, ("unit_id_" + std::to_string(picked)).c_str()));
            const std::string unit = units.empty() ? std::string() : units[Roll(rng, std::ssize(units))];
            if (category.starts_with("friend")) {
                GiveFriend(p, RowWhere("UnitFriendData", "unit_id", unit) ? unit : "F_001");
            } else {
                GiveItem(p, RowWhere("EquipDB", "equip_id", unit) ? unit : BoxEquipment(rewardId));
            }
        }
        if (p.goods.size() == before) {
            const std::string money = Str(*row, "item_id_1");
            if (!money.empty() && money != "~") {
                const std::int64_t low = Int(*row, "count_min_1"), high = Int(*row, "count_max_1");
                const std::int64_t amount = low + Roll(rng, std::max<std::int64_t>(high - low + 1, 1));
                if (AddMoney(p, money, amount)) p.goods.push_back(GoodsString(money, amount));
            }
        }
    }
    if (p.goods.size() == before) {
        AddMoney(p, "gold", 100); // a box of an unknown row holds a little gold
        p.goods.push_back("gold:0:100");
    }
    return p.goods.back().get<std::string>();
}

/// The change bundle of a box request: the shop's, with the boxes removed in `del_goods`.
Json BoxGoods(const Purchase& p, const Json& removedBoxes) {
    Json goods = GoodsData(p);
    Json del = Json::array();
    for (const auto& uid : removedBoxes)
        del.push_back("box:0:" + std::to_string(uid.get<std::int64_t>()));
    SetMember(goods["client_goods_data"], "del_goods", del);
    return goods;
}

std::string BoxReward(Json& account, const Json& request, Json& rdata, int& refusedIndex) {
    const auto uid = RequestInt(request, "box_uid");
    if (!uid) return "box_uid is not a whole number";
    Purchase p;
    p.account = EditableCopy(account);
    Json& boxes = ListOf(p.account, "tbl_user_box_list");
    const auto it = std::find_if(boxes.begin(), boxes.end(), [&](const Json& b) { return Int(b, "box_uid") == *uid; });
    if (it == boxes.end()) {
        refusedIndex = kDuplicatedBox;
        return "the box is not held";
    }
    const std::string reward = Str(*it, "reward_id");
    boxes.erase(it);
    auto rng = Rolls(p.account);
    GiveBoxContent(p, reward, rng);
    rdata = ObjectOf({{"goods_data", BoxGoods(p, ArrayOf(*uid))}});
    account = std::move(p.account);
    return {};
}

std::string AllBoxReward(Json& account, Json& rdata) {
    Purchase p;
    p.account = EditableCopy(account);
    const Json boxes = ListOf(p.account, "tbl_user_box_list");
    if (boxes.empty()) return "no box is held";
    SetMember(p.account, "tbl_user_box_list", Json::array());
    auto rng = Rolls(p.account);
    Json uids = Json::array(), entries = Json::array(), removed = Json::array();
    for (const auto& box : boxes) {
        const std::int64_t uid = Int(box, "box_uid");
        const std::string goods = GiveBoxContent(p, Str(box, "reward_id"), rng);
        uids.push_back(std::to_string(uid));
        entries.push_back(std::to_string(uid) + ";" + goods);
        removed.push_back(uid);
    }
    rdata = ObjectOf({{"delete_box_uid", uids}, {"delete_box_data_array", entries}, {"goods_data", BoxGoods(p, removed)}});
    account = std::move(p.account);
    return {};
}

/// Whether an item is worn on a loadout page or the PVP loadout.
bool BoxItemWorn(Json& account, std::int64_t uid) {
    const Json& option = Option(account);
    const std::string text = std::to_string(uid);
    for (const char* field : {"equip_item_list_1", "equip_item_list_2", "equip_item_list_3", "equip_item_list_4",
                              "equip_item_list_5", "pvp_item_list"})
        for (const auto& cell : PageCells(Str(option, field), 11))
            if (cell == text) return true;
    return false;
}

/// Whether a socket of an item row holds a jewel ("~" is closed, "h" open).
bool BoxItemJewelled(const Json& item) {
    for (int i = 1; i <= 5; ++i) {
        const std::string slot = Str(item, ("item_jewel_slot_" + std::to_string(i)).c_str());
        if (!slot.empty() && slot != "~" && slot != "h") return true;
    }
    return false;
}

/// Breaks down owned items: each leaves the account and gives equipment pieces by its grade.
/// One worn, locked, jewelled or not owned refuses the whole list.
std::string DisassembleItem(Json& account, const Json& request, Json& rdata) {
    const auto it = request.find("disassemble_item_uid_array");
    if (it == request.end() || !it->is_array() || it->empty()) return "disassemble_item_uid_array is empty";
    Purchase p;
    p.account = EditableCopy(account);
    Json& items = ListOf(p.account, "tbl_user_item_list");
    Json del = Json::array(), uids = Json::array();
    std::int64_t pieces = 0;
    for (const auto& value : *it) {
        if (!value.is_number_integer()) return "an item uid is not a whole number";
        const std::int64_t uid = value.get<std::int64_t>();
        const auto item =
            std::find_if(items.begin(), items.end(), [&](const Json& i) { return Int(i, "item_uid") == uid; });
        if (item == items.end()) return "the item " + std::to_string(uid) + " is not owned";
        if (Int(*item, "item_islock") != 0) return "the item " + std::to_string(uid) + " is locked";
        if (BoxItemWorn(p.account, uid)) return "the item " + std::to_string(uid) + " is equipped";
        if (BoxItemJewelled(*item)) return "the item " + std::to_string(uid) + " holds a jewel";
        const std::string id = Str(*item, "item_id");
        const Json* row = RowWhere("EquipDB", "equip_id", id);
        pieces += std::max<std::int64_t>(row ? Int(*row, "common_grade") : 1, 1);
        del.push_back("user_item:" + id + ":" + std::to_string(uid));
        uids.push_back(uid);
        items.erase(item);
    }
    AddMoney(p, "piece_equip", pieces);
    p.goods.push_back("piece_equip:0:" + std::to_string(pieces));
    Json goods = GoodsData(p);
    SetMember(goods["client_goods_data"], "del_goods", del);
    rdata = ObjectOf({{"del_item_uid", uids}, {"goods_data", goods}});
    account = std::move(p.account);
    return {};
}

/// Six more box slots for the oracle of the BoxLockData row of the slots open.
std::string AddBoxInven(Json& account, Json& rdata) {
    Purchase p;
    p.account = EditableCopy(account);
    Json& option = Option(p.account);
    const std::int64_t open = Int(option, "open_box_inven_index");
    if (open >= kMaxBoxSlots) return "the box storage cannot grow further";
    const Json& rows = Table("BoxLockData");
    const std::int64_t index = open / kSlotsPerExtension - 1;
    if (index < 0 || index >= std::ssize(rows)) return "no extension row for " + std::to_string(open) + " slots";
    if (auto refused = Pay(p, "oracle", Int(rows[static_cast<std::size_t>(index)], "cost_value")); !refused.empty())
        return refused;
    SetMember(Option(p.account), "open_box_inven_index", open + kSlotsPerExtension);
    Json goods = GoodsData(p);
    SetMember(goods, "tbl_user_option", Option(p.account));
    rdata = ObjectOf({{"goods_data", goods}});
    account = std::move(p.account);
    return {};
}

/// The option field of a box's next free draw; empty for a box without one.
std::string FreeField(const std::string& boxId) {
    const struct {
        int row;
        const char* field;
    } free[] = {{152, "next_reset_free_equip_randombox"},
                {153, "next_reset_free_friend_randombox"},
                {161, "next_reset_free_avatar_randombox"}};
    for (const auto& f : free)
        if (const Json* g = RowWhere("GlobalData", "global_index", f.row); g && Str(*g, "global_value") == boxId)
            return f.field;
    return {};
}

/// A whole number sent as decimal text (or as a number).
std::optional<std::int64_t> DecimalField(const Json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (!it->is_string()) return std::nullopt;
    const std::string text = it->get<std::string>();
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// One good of a random box's kind.
void GiveDrawn(Purchase& p, const Json& row) {
    const std::string kind = Str(row, "reward_type");
    const std::string featured = Str(row, "event_item");
    if (kind == "friend") {
        GiveFriend(p, RowWhere("UnitFriendData", "unit_id", featured) ? featured : "F_001");
    } else if (kind == "avatar") {
        Json avatar = ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                       {"avatar_id", featured},
                       {"s_avatar_id", "~"},
                       {"avatar_option_list", ""}});
        ListOf(p.account, "tbl_user_avatar_list").push_back(avatar);
        p.newAvatars.push_back(avatar);
        p.goods.push_back("avatar:0:" + featured);
    } else {
        GiveItem(p, RowWhere("EquipDB", "equip_id", featured) ? featured : "W_BASE");
    }
}

std::string BuyRandomBox(Json& account, const Json& request, Json& rdata) {
    const auto count = DecimalField(request, "randombox_count");
    const auto free = DecimalField(request, "is_free");
    const auto id = request.find("randombox_id");
    if (!count || (*count != 1 && *count != 10)) return "randombox_count must be 1 or 10";
    if (!free || (*free != 0 && *free != 1)) return "is_free must be 0 or 1";
    if (id == request.end() || !id->is_string()) return "randombox_id is missing";
    const Json* row = RowWhere("RandomBoxDB", "id", *id);
    if (!row) return "unknown random box " + id->get<std::string>();

    Purchase p;
    p.account = EditableCopy(account);
    Json& option = Option(p.account);
    if (*free == 1) {
        const std::string field = FreeField(Str(*row, "id"));
        if (field.empty()) return "the box has no free draw";
        if (*count != 1) return "a free draw is a single draw";
        // Free once the next free time has passed: at that very second not yet.
        if (Int(option, field.c_str()) - Now() >= 0) return "the free draw is not ready";
        option[field] = Now() + kFreeDrawPeriod;
    } else if (auto refused = Pay(p, Str(*row, "cost_type_1"), Int(*row, "cost_value_1") * *count);
               !refused.empty()) {
        return refused;
    }
    const int draws = *count == 10 ? 11 : 1;
    const std::string bonusKind = Str(*row, "bonus_type");
    const bool bonusHeld = !UserField(bonusKind).empty();
    auto rng = Rolls(p.account);
    Json bonuses = Json::array();
    for (int i = 0; i < draws; ++i) {
        GiveDrawn(p, *row);
        if (!bonusHeld) continue;
        const std::int64_t n = Roll(rng, kMaxBonus + 1);
        AddMoney(p, bonusKind, n);
        bonuses.push_back(bonusKind + ":0:" + std::to_string(n));
    }
    const Json reward = p.goods;
    for (const auto& b : bonuses)
        p.goods.push_back(b);
    Json goods = GoodsData(p);
    SetMember(goods, "tbl_user_option", Option(p.account));
    rdata = ObjectOf({{"goods_data", goods},
             {"add_bonus_randombox_count", draws - *count},
             {"request_randombox_count", *count},
             {"reward", reward},
             {"bonus_reward", bonuses},
             {"tbl_user_option", Option(p.account)}});
    account = std::move(p.account);
    return {};
}

/// The time sales on offer: the account's list when a test set one, else the fixture's, whose
/// sales end a number of seconds ("ends_in") after now.
void EventRandomBoxList(const Json& account, Json& rdata, std::int64_t now) {
    const auto it = account.find("tbl_server_random_box_list");
    if (it != account.end() && it->is_array()) {
        rdata = ObjectOf({{"tbl_server_random_box_list", *it}});
        return;
    }
    const auto sales = rdata.find("tbl_server_random_box_list");
    if (sales == rdata.end() || !sales->is_array()) return;
    for (Json& sale : *sales) {
        const auto endsIn = sale.find("ends_in");
        if (endsIn == sale.end() || !endsIn->is_number_integer()) continue;
        sale["end_datetime"] = now + endsIn->get<std::int64_t>();
        sale.erase("ends_in");
    }
}

} // namespace

bool DevServer::IsBoxPath(const std::string& path) {
    return path == "VHBox/BoxReward" || path == "VHBox/AllBoxReward" || path == "VHItem/DisassembleItem" ||
           path == "VHUserOption/AddBoxInven" || path == "VHRandomBox/BuyRandomBox" ||
           path == "VHRandomBox/GetEventRandomBoxList";
}

void DevServer::SetBoxState(bool on) {
    std::lock_guard lock(mutex_);
    boxState_ = on;
}

std::string DevServer::BoxLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        if (path == "VHBox/BoxReward") return BoxReward(account_, request, rdata, refusedIndex_);
        if (path == "VHBox/AllBoxReward") return AllBoxReward(account_, rdata);
        if (path == "VHItem/DisassembleItem") return DisassembleItem(account_, request, rdata);
        if (path == "VHUserOption/AddBoxInven") return AddBoxInven(account_, rdata);
        if (path == "VHRandomBox/BuyRandomBox") return BuyRandomBox(account_, request, rdata);
        EventRandomBoxList(account_, rdata, Now());
        return {};
    } catch (const std::exception& e) {
        return std::string("the request cannot be answered: ") + e.what();
    }
}

} // namespace devserver
