// The rewards of mails, achievements and attendance rows: every item type string the client
// reads ("equip:ID", "friend:ID", "avatar:ID", "box:ID", "vehicle:ID", "month:ID",
// "alchemy:ID", "jewel:KEY" or a jewel key alone, the random boxes "ERand:grade:stars",
// "JWRand:level" and "BPRand...", a currency, a material or advert kind, or several of them
// joined by "/"), each given into the account table the client's change
// bundle fills, and reported as the goods strings the client reads.

#include "DevServer.h"
#include "DevServerShopKit.h"
#include "JsonMembers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace devserver::shopkit {

namespace {

/// Where the account keeps the amounts of kinds its user record has no member for (materials
/// such as "goldbar" and the advert kinds): the client keeps no record of them either and
/// learns of a gain from the reply's goods strings alone.
constexpr const char* kHeldGoods = "$goods";

std::string RewardLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The material kinds of the materials table and the advert kinds of the achievement rows
/// (read in any case), which a reward may give though no member of the user record holds them.
bool IsHeldKind(const std::string& kind) {
    const std::string lower = RewardLower(kind);
    return lower == "advs" || lower == "advm" || lower == "advl" ||
           RowWhere("MatInfoData", "item_id", lower) != nullptr;
}

std::optional<std::int64_t> RewardNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

Json& RewardList(Json& account, const char* key) {
    Json& list = account[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

std::string GiveRewardEquip(Purchase& p, const std::string& id, std::int64_t count) {
    if (!RowWhere("EquipDB", "equip_id", id)) return "unknown equipment " + id;
    GiveItem(p, id);
    // The level travels in the count's last three digits; none (a multiple of 1000) is level 1.
    const std::int64_t level = count % 1000 > 0 ? count % 1000 : 1;
    SetMember(p.account["tbl_user_item_list"].back(), "item_level", level);
    SetMember(p.newItems.back(), "item_level", level);
    return {};
}

std::string GiveRewardFriend(Purchase& p, const std::string& id, std::int64_t count) {
    if (!RowWhere("UnitFriendData", "unit_id", id)) return "unknown companion " + id;
    GiveFriend(p, id);
    // The count is the companion's level.
    const std::int64_t level = std::max<std::int64_t>(count, 1);
    SetMember(p.account["tbl_user_friend_list"].back(), "unit_level", level);
    SetMember(p.newFriends.back(), "unit_level", level);
    return {};
}

std::string GiveRewardAvatar(Purchase& p, const std::string& id) {
    if (!RowWhere("AvatarDB", "avatar_id", id)) return "unknown costume " + id;
    // A costume is held once: a held one is reported, the account keeps its record.
    if (!GiveAvatar(p, id)) p.goods.push_back("avatar:0:" + id);
    return {};
}

std::string GiveRewardBoxes(Purchase& p, const std::string& id, std::int64_t count, std::int64_t& boxUids) {
    Json& owned = RewardList(p.account, "tbl_user_box_list");
    const std::int64_t boxes = std::max<std::int64_t>(1, count);
    for (std::int64_t i = 0; i < boxes; ++i) {
        Json box = ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                             {"box_uid", ++boxUids},
                             {"box_position_index", static_cast<int>(owned.size())},
                             {"box_type", 1},
                             {"box_level", 1},
                             {"box_stage", 1},
                             {"reward_id", id},
                             {"reward_type", 0}});
        owned.push_back(box);
        p.newBoxes.push_back(std::move(box));
        p.goods.push_back("box:" + id + ":" + std::to_string(boxUids)); // one goods string a box, by its uid
    }
    return {};
}

/// A vehicle not held yet, else the held one a rank up (as a second purchase ranks it up).
std::string GiveRewardVehicle(Purchase& p, const std::string& id) {
    if (!RowWhere("VehicleData", "vehicle_id", id)) return "unknown vehicle " + id;
    Json* vehicle = OwnedVehicle(p.account, id);
    if (vehicle) {
        SetMember(*vehicle, "vehicle_rank", Int(*vehicle, "vehicle_rank") + 1);
    } else {
        RewardList(p.account, "tbl_user_vehicle_list")
            .push_back(ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                                 {"vehicle_id", id},
                                 {"s_vehicle_id", "~"},
                                 {"vehicle_rank", 1}}));
        vehicle = &p.account["tbl_user_vehicle_list"].back();
    }
    p.newVehicles.push_back(*vehicle);
    p.goods.push_back("vehicle:" + id + ":" + std::to_string(Int(*vehicle, "vehicle_rank")));
    return {};
}

/// A monthly pass for the period its shop row sells, once per count.
std::string GiveRewardPass(Purchase& p, const std::string& id, std::int64_t count) {
    for (const auto& row : Table("NewShopData"))
        if (Str(row, "data_ref") == id && Int(row, "month_period") > 0) {
            GivePass(p, id, Int(row, "month_period") * std::max<std::int64_t>(count, 1));
            return {};
        }
    return "unknown monthly pass " + id;
}

/// An alchemy sub slot: the kind is the id, the sub slot the count's last three digits. An
/// open slot stays as it is.
std::string GiveRewardAlchemy(Purchase& p, const std::string& id, std::int64_t count) {
    const auto kind = RewardNumber(id);
    const std::int64_t sub = count % 1000;
    const bool listed =
        kind && std::any_of(Table("AlchemyDB").begin(), Table("AlchemyDB").end(), [&](const Json& row) {
            return Int(row, "alchemy_id") == *kind && Int(row, "alchemy_sub_id") == sub;
        });
    if (!listed) return "unknown alchemy slot " + id + " " + std::to_string(sub);
    Json& slots = RewardList(p.account, "tbl_user_alchemy_list");
    const bool open = std::any_of(slots.begin(), slots.end(), [&](const Json& row) {
        return Int(row, "alchemy_id") == *kind && Int(row, "alchemy_index") == sub;
    });
    if (!open) {
        slots.push_back(ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                                  {"alchemy_id", *kind},
                                  {"alchemy_index", sub},
                                  {"alchemy_status", 0},
                                  {"alchemy_item_set_id", "~"},
                                  {"alchemy_option_id", "~"},
                                  {"alchemy_option_value", "~"},
                                  {"alchemy_item_option_index", 0}}));
        p.newAlchemy.push_back(slots.back());
    }
    p.goods.push_back("alchemy:" + id + ":" + std::to_string(count));
    return {};
}

std::string GiveRewardJewel(Purchase& p, const std::string& key, std::int64_t count) {
    if (!IsJewel(key)) return "unknown jewel " + key;
    AddMoney(p, key, count);
    p.goods.push_back(GoodsString(key, count));
    return {};
}

/// A random equipment box ("ERand:grade:stars"): an item of the grade, of the stars' rarity
/// when the table has one.
std::string GiveRewardEquipRand(Purchase& p, const std::string& id) {
    const auto parts = Split(id, ':');
    const auto grade = RewardNumber(parts[0]);
    const auto stars = parts.size() > 1 ? RewardNumber(parts[1]) : std::nullopt;
    if (!grade) return "a random equipment box names no grade";
    const Json* pick = nullptr;
    for (const auto& row : Table("EquipDB")) {
        if (Int(row, "common_grade") != *grade) continue;
        if (!pick) pick = &row;
        if (stars && Int(row, "rarity") == *stars) {
            pick = &row;
            break;
        }
    }
    if (!pick) return "no equipment of grade " + parts[0];
    GiveItem(p, Str(*pick, "equip_id"));
    return {};
}

/// A random jewel box ("JWRand:level"): jewels of the level.
std::string GiveRewardJewelRand(Purchase& p, const std::string& id, std::int64_t count) {
    const auto level = RewardNumber(id);
    for (const auto& row : Table("JewelData"))
        if (level && Int(row, "jewel_level") == *level)
            return GiveRewardJewel(p, Str(row, "jewel_id"), std::max<std::int64_t>(count, 1));
    return "no jewel of level " + id;
}

/// A currency of the user record ("vip" benefits are VIP points; any other kind whose
/// "user_" member the record holds), else a kind the account keeps in its held goods.
std::string GiveRewardMoney(Purchase& p, const std::string& kind, std::int64_t count) {
    std::string field = kind.starts_with("vip") ? UserField("vippoint") : UserField(kind);
    if (const auto own = p.account["tbl_user"].find("user_" + kind);
        field.empty() && own != p.account["tbl_user"].end() && own->is_number_integer())
        field = "user_" + kind;
    if (!field.empty()) {
        Json& user = p.account["tbl_user"];
        SetMember(user, field.c_str(), Int(user, field.c_str()) + count);
    } else if (IsHeldKind(kind)) {
        Json& held = p.account[kHeldGoods];
        if (!held.is_object()) held = Json::object();
        SetMember(held, kind.c_str(), Int(held, kind.c_str()) + count);
    } else {
        return "unknown reward kind " + kind;
    }
    p.goods.push_back(kind + ":0:" + std::to_string(count));
    return {};
}

/// One reward of a single item type string.
std::string GiveOneReward(Purchase& p, const std::string& itemType, std::int64_t count,
                          std::int64_t& boxUids) {
    const auto colon = itemType.find(':');
    const std::string kind = itemType.substr(0, colon);
    const std::string id = colon == std::string::npos ? std::string() : itemType.substr(colon + 1);
    // The order of the client's readers: items, costumes, companions, boxes, passes and
    // vehicles, then jewels, alchemy and the random boxes; what matches none is a currency (a
    // VIP benefit being VIP points), a material or an advert kind.
    const struct {
        const char* prefix;
        const char* what;
    } named[] = {{"equip", "an equipment"}, {"avatar", "a costume"},     {"friend", "a companion"},
                 {"box", "a box"},          {"month", "a monthly pass"}, {"vehicle", "a vehicle"},
                 {"alchemy", "an alchemy"}};
    for (const auto& form : named)
        if (kind.starts_with(form.prefix) && id.empty())
            return std::string(form.what) + " reward names no id";
    if (kind.starts_with("equip")) return GiveRewardEquip(p, id, count);
    if (kind.starts_with("avatar")) return GiveRewardAvatar(p, id);
    if (kind.starts_with("friend")) return GiveRewardFriend(p, id, count);
    if (kind.starts_with("box")) return GiveRewardBoxes(p, id, count, boxUids);
    if (kind.starts_with("month")) return GiveRewardPass(p, id, count);
    if (kind.starts_with("vehicle")) return GiveRewardVehicle(p, id);
    if (kind.starts_with("jewel")) return GiveRewardJewel(p, id, count);
    if (kind.starts_with("alchemy")) return GiveRewardAlchemy(p, id, count);
    if (IsJewel(itemType)) return GiveRewardJewel(p, itemType, count);
    if (kind.starts_with("ERand")) return GiveRewardEquipRand(p, id);
    if (kind.starts_with("BPRand")) return GiveRewardBoxes(p, itemType, count, boxUids); // a blueprint box
    if (kind.starts_with("JWRand")) return GiveRewardJewelRand(p, id, count);
    if (!id.empty()) return "unknown reward kind " + itemType;
    return GiveRewardMoney(p, kind, count);
}

} // namespace

std::string GiveReward(Purchase& p, const std::string& itemType, std::int64_t count, std::int64_t& boxUids) {
    if (itemType.find('/') == std::string::npos) return GiveOneReward(p, itemType, count, boxUids);
    for (const std::string& entry : Split(itemType, '/')) {
        if (entry.empty()) continue;
        const auto eq = entry.find('=');
        const auto own = eq == std::string::npos ? std::optional<std::int64_t>(count)
                                                 : RewardNumber(std::string_view(entry).substr(eq + 1));
        if (!own) return "the reward " + entry + " has no whole count";
        if (auto refused = GiveOneReward(p, entry.substr(0, eq), *own, boxUids); !refused.empty())
            return refused;
    }
    return {};
}

} // namespace devserver::shopkit
