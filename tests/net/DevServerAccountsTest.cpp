// The local server's accounts against the shipped tables: every id an account holds names a
// row of its table, every loadout uid an owned record, every player a fixture lists answers
// the other-player request, and the handlers that grow the account keep their records whole.
#include "DevServer.h"

#include "platform/SourceDir.h"
#include "support/JsonText.h"
#include "wire/AccountReplyRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

Json ReadSourceJson(const std::string& path) {
    std::ifstream in(std::string(platform::SourceDir()) + "/" + path);
    // A file that does not open gives a null value, not an error. Null iterates as empty, so a
    // missing table leaves Keys with no ids and the references checked against it turn up as
    // faults instead of stopping the run.
    return in ? testing_support::ParseOrderedJson(in) : Json();
}

/// The values of a column of a shipped table, as text.
const std::set<std::string>& Keys(const std::string& table, const std::string& column) {
    // Reading and parsing a table for each looked-up id would be slow, so each table and column
    // pair is read once per process. References into a std::map stay valid while other pairs are
    // added, which is what lets the function return one.
    static std::map<std::string, std::set<std::string>> cache;
    // The set is inserted empty first and filled only when the entry is new. A column that yields
    // no values is therefore remembered as empty and not read again. Numbers are stored as their
    // JSON digits, the same form AsText gives, so a numeric key and its text compare equal.
    auto [it, fresh] = cache.try_emplace(table + "." + column);
    if (fresh)
        for (const auto& row : ReadSourceJson("Data/Json/" + table + ".json"))
            if (const auto v = row.find(column); v != row.end())
                it->second.insert(v->is_string() ? v->get<std::string>() : testing_support::DumpJson(*v));
    return it->second;
}

// Brings ids to one form whatever their JSON type: "7" and 7 both become 7 without quotes. Null
// becomes the empty text, which Resolver::Id takes as no reference and lets pass.
std::string AsText(const Json& v) {
    return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : testing_support::DumpJson(v);
}

// Digits alone, with no sign or space. The limit of 18 characters keeps std::stoll within 64 bits,
// since the largest signed 64-bit value has 19 digits. Zero passes here, so a caller that needs a
// positive count must test for it, as RewardText does.
bool Whole(const std::string& text) {
    return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos;
}

/// The conversation keys of the shipped templates (their `DialogueBundlesObject` parts).
const std::set<std::string>& ConversationKeys() {
    // The walk below reads each JSON file under the resource folder, so the result is kept in a
    // function-local static and built on the first call.
    static const std::set<std::string> keys = [] {
        std::set<std::string> found;
        // A std::function is used because the lambda calls itself, which needs a name with a known
        // type inside its own body.
        const std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object()) {
                // The default is a null Json and the comparison is between Json values, so an
                // object whose "type" is missing or not a string simply fails the test instead of
                // throwing a type error.
                if (node.value("type", Json()) == "DialogueBundlesObject" && node.contains("key"))
                    found.insert(AsText(node["key"]));
                // The descent goes on below a matching object too, so bundles nested in other
                // bundles or at any depth of a template are found.
                for (const auto& [k, v] : node.items()) walk(v);
            } else if (node.is_array()) {
                for (const auto& v : node) walk(v);
            }
        };
        const auto root = std::filesystem::path(platform::SourceDir()) / "Assets/Resources";
        // ReadSourceJson puts the source folder in front of its argument, so the paths found here
        // are made relative to that folder before they are passed on.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                walk(ReadSourceJson(std::filesystem::relative(entry.path(), platform::SourceDir()).string()));
        return found;
    }();
    return keys;
}

/// The pass ids of the shop: the references of its monthly rows.
std::set<std::string> PassIds() {
    std::set<std::string> ids;
    // The shop table is parsed again on each call, so callers keep the returned set, as
    // CheckOwnAccount does before its loop over the passes.
    for (const auto& row : ReadSourceJson("Data/Json/NewShopData.json"))
        if (row.value("ui_sub_popup_type", std::string()) == "month") ids.insert(row.value("data_ref", std::string()));
    return ids;
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::string piece;
    // The extra separator at the end flushes the last piece, so "a/b" and "a/b/" both give a and
    // b. Empty pieces are dropped, which means "a//b" also gives two pieces. Where a position
    // matters, as in Slots, an empty place has to be written as "~" to keep the later ones at
    // their index.
    for (char c : text + by)
        if (c == by) {
            if (!piece.empty()) out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    return out;
}

/// Collects what an account names that does not resolve, one line each.
class Resolver {
public:
    // Checks add lines here and go on, so one run reports all the bad references it meets. The
    // list is never cleared; a test uses one Resolver and expects the list to be empty at its end.
    std::vector<std::string> faults;

    void Id(const std::string& where, const std::string& id, const char* table, const char* column) {
        // The empty text and "~" both stand for "nothing here" in the account data and are
        // accepted. A check through this method thus proves that a given id resolves, not that an
        // id is given.
        if (id.empty() || id == "~") return;
        if (!Keys(table, column).contains(id)) faults.push_back(where + ": " + id + " is no " + table + " row");
    }
    /// Each row of `list` in `account`: its `field` names a row of the table.
    void Rows(const std::string& who, const Json& account, const char* list, const char* field, const char* table,
              const char* column) {
        // A missing list, or one that is not an array, passes without a fault, and so does a row
        // without the field. This lets the same checks run over accounts that hold different
        // records, but a misspelt list name here would check nothing and stay silent.
        const auto rows = account.find(list);
        if (rows == account.end() || !rows->is_array()) return;
        for (const auto& row : *rows)
            if (const auto v = row.find(field); v != row.end()) Id(who + " " + list + "." + field, AsText(*v), table, column);
    }
    /// A record's member names a row of the table.
    void Member(const std::string& who, const Json& account, const char* record, const char* field,
                const char* table, const char* column) {
        // The same leniency as in Rows: an absent record or member is no fault.
        const auto r = account.find(record);
        if (r == account.end() || !r->is_object()) return;
        if (const auto v = r->find(field); v != r->end()) Id(who + " " + record + "." + field, AsText(*v), table, column);
    }
    /// Every uid of a "uid/uid/" loadout text is the uid of a row of `list`.
    void Uids(const std::string& where, const std::string& text, const Json& account, const char* list,
              const char* uidField) {
        // Records may store the uid as a number while the loadout is text, so both sides are
        // compared as text. A row without a uid adds the empty text, which does no harm because
        // Split never returns an empty piece.
        std::set<std::string> owned;
        if (const auto rows = account.find(list); rows != account.end() && rows->is_array())
            for (const auto& row : *rows) owned.insert(AsText(row.value(uidField, Json())));
        for (const auto& uid : Split(text, '/'))
            if (uid != "~" && !owned.contains(uid)) faults.push_back(where + ": " + uid + " is not in " + list);
    }
    /// A reward text of a zone, tower or dungeon record: "kind=count/" entries, each kind a
    /// money kind or a random box with its grade or level.
    void RewardText(const std::string& where, const std::string& text) {
        if (text.empty() || text == "~") return;
        for (const auto& entry : Split(text, '/')) {
            // With "ERand:3:1=2" the count is "2" and the type "ERand:3:1". An entry without "="
            // gets an empty count, which Whole rejects, so it is reported here and skipped before
            // its type is looked at.
            const auto eq = entry.find('=');
            const std::string count = eq == std::string::npos ? std::string() : entry.substr(eq + 1);
            // The order matters: std::stoll runs only once Whole has accepted the text, as it
            // would throw on a text that does not begin with a number. The second half rejects a
            // count of zero.
            if (!Whole(count) || std::stoll(count) < 1) {
                faults.push_back(where + ": " + entry + " is no reward entry with its count");
                continue;
            }
            const std::string type = entry.substr(0, eq);
            if (type.starts_with("ERand:") || type.starts_with("JWRand:")) {
                const auto first = type.find(':');
                // Takes the part between the first and second colon: for "ERand:3:1" the colons
                // are at 5 and 7, so one character from 6 is read, "3". Without a second colon,
                // find returns npos, the length becomes huge and substr stops at the end of the
                // text, so "ERand:3" gives "3" as well.
                if (!Whole(type.substr(first + 1, type.find(':', first + 1) - first - 1)))
                    faults.push_back(where + ": " + type + " has no grade or level");
            } else {
                Id(where, type, "ConvertNameDB", "key");
            }
        }
    }
    /// A "/" list of hero-skill ids ("~" for an empty cell).
    void Skills(const std::string& where, const std::string& list) {
        for (const auto& id : Split(list, '/')) Id(where, id, "HeroSkillDB", "skill_id");
    }
    /// Every equipped hero skill of a "/" list is unlocked on the account (level 1) and its
    /// opening condition holds there: the hero's level, and the tower floor cleared or the item owned.
    void EquippedSkills(const std::string& where, const std::string& list, const Json& account) {
        // Parsed once and shared by later calls, since the table does not depend on the account
        // being checked.
        static const Json table = ReadSourceJson("Data/Json/HeroSkillDB.json");
        const Json tower = account.value("tbl_user_challenge_tower", Json::object());
        const std::string cleared = tower.value("clear_challenge_tower_id", std::string("~"));
        const auto level = account.value("tbl_user", Json::object()).value("user_level", 0);
        for (const auto& id : Split(list, '/')) {
            if (id == "~" || id.empty()) continue;
            bool unlocked = false;
            // The level must be exactly 1; a skill that is listed with another level counts as not
            // unlocked. The flag is gathered over the whole list, so the order of the rows does
            // not matter.
            for (const auto& skill : account.value("tbl_user_hero_skill_list", Json::array()))
                unlocked |= skill.value("skill_id", std::string()) == id && skill.value("skill_level", 0) == 1;
            if (!unlocked) faults.push_back(where + ": " + id + " is equipped but not unlocked");
            for (const auto& row : table) {
                if (row.value("skill_id", std::string()) != id) continue;
                const std::string kind = row.value("open_type", std::string()), value = row.value("open_value_1", std::string());
                // The level condition applies whatever the opening kind is. The two kinds tested
                // further down add their own condition to it, and a row of another kind has to
                // meet the level alone.
                if (level < row.value("unlock_level", 0))
                    faults.push_back(where + ": " + id + " opens at level " + AsText(row["unlock_level"]));
                // The cleared floors are "ZT_001=3/..." entries: the floor's entry counts the clears.
                const auto entry = ("/" + cleared).find("/" + value + "=");
                // The slash put in front of both texts stops an id from matching the tail of a
                // longer one. It also makes the found position the index of the id in the
                // unprefixed text. For ZT_002 in "ZT_001=3/ZT_002=1/" entry is 9, and 9 + 6 + 1 =
                // 16 is the digit after "=". std::atoi stops at the next slash, giving 1.
                const int clears = entry == std::string::npos ? 0 : std::atoi(cleared.c_str() + entry + value.size() + 1);
                // A required count that is missing or zero is raised to one, so the floor must
                // have been cleared at least once in any case.
                if (kind == "clear_tower" && clears < std::max(row.value("open_value_2", 1), 1))
                    faults.push_back(where + ": " + id + " opens with " + value + " cleared, the account cleared " + cleared);
                // The same column that names a floor for "clear_tower" names an equipment id for
                // "equip_gain", so the search runs for both and its result is used only for the
                // second kind.
                bool owned = false;
                for (const auto& item : account.value("tbl_user_item_list", Json::array()))
                    owned |= item.value("item_id", std::string()) == value;
                if (kind == "equip_gain" && !owned) faults.push_back(where + ": " + id + " opens with " + value + " owned");
            }
        }
    }
    /// Each uid of a loadout text sits in the slot of its item's kind (slot n holds kind n).
    void Slots(const std::string& where, const std::string& text, const Json& account) {
        // The loadout text holds uids but the equipment table is keyed by item id, so this map
        // leads from one to the other for the items the account owns.
        std::map<std::string, std::string> idOf;
        for (const auto& item : account.value("tbl_user_item_list", Json::array()))
            idOf[AsText(item["item_uid"])] = item.value("item_id", std::string());
        static const Json equipment = ReadSourceJson("Data/Json/EquipDB.json");
        const auto pieces = Split(text, '/');
        for (std::size_t slot = 0; slot < pieces.size(); ++slot) {
            // Skips "~" as well as uids the account does not own. Unknown uids are the business of
            // Uids, so a list that must be checked for both needs both calls, as the equipment
            // pages get in CheckOwnAccount.
            if (!idOf.contains(pieces[slot])) continue;
            // The piece's index in the text is the expected kind: the third piece, index 2, must
            // have item_type 2. An item id with no row in the table is not reported here; the Rows
            // check on item_id does that.
            for (const auto& row : equipment)
                if (row.value("equip_id", std::string()) == idOf[pieces[slot]] && row.value("item_type", -1) != static_cast<int>(slot))
                    faults.push_back(where + ": " + idOf[pieces[slot]] + " of kind " + AsText(row["item_type"]) +
                                     " sits in slot " + std::to_string(slot));
        }
    }
    /// The jewel sockets of an item: closed ("~"), open ("h") or holding a jewel.
    void Sockets(const std::string& where, const Json& item) {
        for (int i = 1; i <= 5; ++i) {
            // A missing member is read as closed. The "~" is let through by Id, so "h" is the one
            // marker that has to be kept away from the jewel lookup.
            const std::string slot = item.value("item_jewel_slot_" + std::to_string(i), std::string("~"));
            if (slot != "h") Id(where + " item_jewel_slot_" + std::to_string(i), slot, "JewelData", "jewel_id");
        }
    }
    /// A player's picture and frame: "~" or a relic of the portrait kind (8) or the frame kind (9).
    void Portrait(const std::string& where, const Json& row) {
        for (const auto& [field, kind] : {std::pair{"user_portrait", 8}, std::pair{"portrait_edge", 9}}) {
            // An absent field counts as none chosen. Unlike the checks through Id, this one needs
            // the relic row itself, because the id must exist and also be of the right kind: a
            // frame relic used as a portrait is a fault.
            const std::string id = row.contains(field) ? AsText(row[field]) : std::string("~");
            if (id == "~" || id.empty()) continue;
            static const Json relics = ReadSourceJson("Data/Json/RelicData.json");
            const auto relic = std::find_if(relics.begin(), relics.end(),
                                            [&](const Json& r) { return r.value("relic_id", std::string()) == id; });
            if (relic == relics.end() || relic->value("active_flag", -1) != kind)
                faults.push_back(where + " " + field + ": " + id + " is no relic of kind " + std::to_string(kind));
        }
    }
    /// A guild's emblem: each part an emblem of its place and a colour.
    void Emblem(const std::string& who, const Json& guild) {
        // Maps an emblem id to its place, so one lookup answers both questions: whether the emblem
        // exists and whether it belongs to that place.
        static const std::map<std::string, std::string> emblemPlace = [] {
            std::map<std::string, std::string> places;
            for (const auto& row : ReadSourceJson("Data/Json/GuildEmblemData.json"))
                places[AsText(row["guildemblem_id"])] = row["type"];
            return places;
        }();
        for (const char* place : {"front", "line", "back"}) {
            // A missing mark becomes the empty text, is not found in the map and is reported,
            // while a missing colour passes because Id accepts the empty text. A row without a
            // guild must therefore not be passed in; CheckOtherAccount tests the guild name first.
            const std::string mark = AsText(guild.value(std::string("guild_mark_") + place, Json()));
            const auto found = emblemPlace.find(mark);
            if (found == emblemPlace.end() || found->second != place)
                faults.push_back(who + " " + place + " emblem " + mark + " is no emblem of that place");
            Id(who + " " + place + " colour", AsText(guild.value(std::string("guild_mark_") + place + "_color", Json())),
               "GuildEmblemColorData", "guildemblem_id");
        }
    }
    /// An item type string of a mail or reward row.
    void ItemType(const std::string& where, const std::string& type) {
        const auto colon = type.find(':');
        // For "equip:X" the kind is "equip" and the id "X". Without a colon the kind is the whole
        // text and the id is empty, so a plain money name falls through the prefixed kinds to the
        // lookups at the end.
        const std::string kind = type.substr(0, colon), id = colon == std::string::npos ? "" : type.substr(colon + 1);
        if (kind == "equip") return Id(where, id, "EquipDB", "equip_id");
        if (kind == "box") return Id(where, id, "RewardData", "reward_id");
        if (kind == "friend") return Id(where, id, "UnitFriendData", "unit_id");
        if (kind == "avatar") return Id(where, id, "AvatarDB", "avatar_id");
        if (kind == "jewel") return Id(where, id, "JewelData", "jewel_id");
        if (kind == "alchemy") return Id(where, id, "AlchemyDB", "alchemy_id");
        if (type.find('/') != std::string::npos) { // several rewards, "kind=count/" each
            // The count is cut off before the recursive call, so "a=1/b=2/" checks a and then b.
            // Split leaves no slash in an entry, so the recursion goes one level deep.
            for (const auto& entry : Split(type, '/')) ItemType(where, entry.substr(0, entry.find('=')));
            return;
        }
        // A jewel may also be named by its bare key, without the "jewel:" prefix. This is tried
        // before the name table, because a key found there needs no row in ConvertNameDB.
        if (Keys("JewelData", "jewel_id").contains(type)) return;
        Id(where, type, "ConvertNameDB", "key");
    }
};

/// The kingdom and sex codes of a hero record name rows of the code-name table.
void CheckHeroCodes(Resolver& r, const std::string& who, const Json& a, const char* record) {
    r.Member(who, a, record, "user_kingdom", "ConvertNameDB", "key");
    r.Member(who, a, record, "user_sex", "ConvertNameDB", "key");
}

// Adds a fault for each reference of the player's own account that does not resolve; who opens
// each line so that faults of different starts can be told apart. The record tbl_user must be
// present, as its title is read without a lookup first. Most other records may be absent.
void CheckOwnAccount(Resolver& r, const std::string& who, const Json& a) {
    CheckHeroCodes(r, who, a, "tbl_user");
    r.Rows(who, a, "tbl_user_item_list", "item_id", "EquipDB", "equip_id");
    r.Rows(who, a, "tbl_user_avatar_list", "avatar_id", "AvatarDB", "avatar_id");
    r.Rows(who, a, "tbl_user_avatar_list", "s_avatar_id", "AvatarDB", "avatar_id");
    r.Rows(who, a, "tbl_user_friend_list", "unit_id", "UnitFriendData", "unit_id");
    r.Rows(who, a, "tbl_user_party_list", "key_string", "UnitFriendData", "unit_id");
    r.Rows(who, a, "tbl_user_relic_list", "relic_id", "RelicData", "relic_id");
    r.Rows(who, a, "tbl_user_collection_list", "index_key", "CollectionDB", "collection_id");
    r.Rows(who, a, "tbl_user_box_list", "reward_id", "RewardData", "reward_id");
    r.Rows(who, a, "tbl_user_alchemy_list", "alchemy_id", "AlchemyDB", "alchemy_id");
    r.Rows(who, a, "tbl_user_alchemy_list", "alchemy_item_set_id", "CollectionDB", "collection_id");
    r.Rows(who, a, "tbl_user_vehicle_list", "vehicle_id", "VehicleData", "vehicle_id");
    r.Rows(who, a, "tbl_user_hero_skill_list", "skill_id", "HeroSkillDB", "skill_id");
    r.Rows(who, a, "tbl_user_zone_list", "zone_id", "ZoneDB", "zone_id");
    r.Rows(who, a, "tbl_user_dungeon_list", "dungeon_id", "ExtraDungeonData", "dungeon_id");
    r.Rows(who, a, "tbl_dungeon_ranking", "dungeon_id", "ExtraDungeonData", "dungeon_id");
    r.Rows(who, a, "tbl_server_shop_limit_list", "newshop_index", "NewShopData", "newshop_index");
    r.Rows(who, a, "tbl_user_achievement_list", "achievement_id", "AchievementData", "achievement_id");
    r.Rows(who, a, "tbl_user_vehicle_list", "s_vehicle_id", "VehicleData", "vehicle_id");
    r.Rows(who, a, "tbl_server_event_add_goods_list", "goods_type", "ConvertNameDB", "key");
    r.Member(who, a, "tbl_user_option", "equip_vehicle", "VehicleData", "vehicle_id");
    r.Member(who, a, "offline_data", "target_zone", "ZoneDB", "zone_id");
    r.Member(who, a, "tbl_user_challenge_tower", "current_challenge_tower_id", "ZoneDB", "zone_id");
    // Zero means no title is worn and has no row to look up. The title is a number in the account
    // and becomes text for Id.
    if (const auto title = a["tbl_user"].value("user_title", 0); title != 0)
        r.Id(who + " tbl_user.user_title", std::to_string(title), "TitleData", "title_id");
    for (const auto& item : a.value("tbl_user_item_list", Json::array())) r.Sockets(who + " item " + AsText(item["item_uid"]), item);
    for (const auto& row : a.value("tbl_user_alchemy_list", Json::array())) {
        // A slot is identified by id and index together, while the Rows check above proves only
        // that the id exists somewhere in the table. The comparison is between JSON values, so the
        // account must store both with the same types as the table: 1 and "1" do not match.
        bool found = false;
        for (const auto& slot : ReadSourceJson("Data/Json/AlchemyDB.json"))
            found |= slot["alchemy_id"] == row["alchemy_id"] && slot["alchemy_sub_id"] == row["alchemy_index"];
        if (!found)
            r.faults.push_back(who + " tbl_user_alchemy_list: slot " + AsText(row["alchemy_id"]) + "/" +
                               AsText(row["alchemy_index"]) + " is no AlchemyDB row");
    }
    // What the client plays and shows of them: a zone's and the tower's drops, the passes,
    // the stored speech lines.
    for (const auto& zone : a.value("tbl_user_zone_list", Json::array()))
        r.RewardText(who + " tbl_user_zone_list " + AsText(zone["zone_id"]) + ".reward_id", zone.value("reward_id", std::string()));
    for (const auto& dungeon : a.value("tbl_user_dungeon_list", Json::array()))
        r.RewardText(who + " tbl_user_dungeon_list " + AsText(dungeon["dungeon_id"]) + ".reward_id",
                     dungeon.value("reward_id", std::string()));
    r.RewardText(who + " tbl_user_challenge_tower.reward_id",
                 a.value("tbl_user_challenge_tower", Json::object()).value("reward_id", std::string()));
    const auto passes = PassIds();
    for (const auto& pass : a.value("tbl_user_monthly_product_list", Json::array()))
        if (!passes.contains(AsText(pass["product_id"])))
            r.faults.push_back(who + " tbl_user_monthly_product_list: " + AsText(pass["product_id"]) + " is no pass of the shop");
    for (const auto& speech : a.value("tbl_user_speech_list", Json::array()))
        if (!ConversationKeys().contains(AsText(speech["key_string"])))
            r.faults.push_back(who + " tbl_user_speech_list: " + AsText(speech["key_string"]) + " is no shipped conversation");
    if (const auto jewels = a.find("tbl_user_jewel"); jewels != a.end())
        for (const auto& entry : Split(jewels->value("jewel_string", std::string()), '/'))
            r.Id(who + " tbl_user_jewel", entry.substr(0, entry.find('=')), "JewelData", "jewel_id");
    if (const auto mails = a.find("tbl_user_mail_list"); mails != a.end())
        for (const auto& mail : *mails) r.ItemType(who + " tbl_user_mail_list", mail.value("reward_item", std::string()));
    // A copy with an empty object as default, so an account without options gives empty lists and
    // the checks below find nothing to report.
    const Json option = a.value("tbl_user_option", Json::object());
    r.Skills(who + " hero_skill_list", option.value("hero_skill_list", std::string()));
    r.Skills(who + " pvp_skill_list", option.value("pvp_skill_list", std::string()));
    r.EquippedSkills(who + " hero_skill_list", option.value("hero_skill_list", std::string()), a);
    r.Slots(who + " pvp_item_list", option.value("pvp_item_list", std::string()), a);
    // Both checks are needed for the equipment: Slots skips uids that are not owned, and Uids does
    // not look at positions. The companion list has no kinds tied to its positions and gets the
    // ownership check alone.
    for (int page = 1; page <= 5; ++page) {
        const std::string n = std::to_string(page);
        r.Slots(who + " equip_item_list_" + n, option.value("equip_item_list_" + n, std::string()), a);
        r.Uids(who + " equip_item_list_" + n, option.value("equip_item_list_" + n, std::string()), a,
               "tbl_user_item_list", "item_uid");
        r.Uids(who + " equip_friend_list_" + n, option.value("equip_friend_list_" + n, std::string()), a,
               "tbl_user_friend_list", "unit_uid");
    }
}

// The counterpart of CheckOwnAccount for the records another player's viewer gets, whose names end
// in "_other_info". Loadout uids are resolved against the item and companion lists of the same
// reply, not against the viewing account. Slot order and skill unlocking are not checked here.
void CheckOtherAccount(Resolver& r, const std::string& who, const Json& a) {
    CheckHeroCodes(r, who, a, "tbl_user_other_info");
    r.Rows(who, a, "tbl_user_item_list_other_info", "item_id", "EquipDB", "equip_id");
    r.Rows(who, a, "tbl_user_friend_list_other_info", "unit_id", "UnitFriendData", "unit_id");
    r.Rows(who, a, "tbl_user_avatar_list_other_info", "avatar_id", "AvatarDB", "avatar_id");
    r.Rows(who, a, "tbl_pvp_ranking_list", "pvp_tier_id", "PvpTierDB", "tier_id");
    r.Portrait(who, a.value("tbl_global_user_other_info", Json::object()));
    for (const auto& item : a.value("tbl_user_item_list_other_info", Json::array()))
        r.Sockets(who + " item " + AsText(item["item_uid"]), item);
    const Json option = a.value("tbl_user_option_other_info", Json::object());
    r.Skills(who + " hero_skill_list", option.value("hero_skill_list", std::string()));
    r.Skills(who + " pvp_skill_list", option.value("pvp_skill_list", std::string()));
    for (const char* list : {"equip_item_list", "pvp_item_list"})
        r.Uids(who + " " + list, option.value(list, std::string()), a, "tbl_user_item_list_other_info", "item_uid");
    for (const char* list : {"equip_friend_list", "pvp_friend_list"})
        r.Uids(who + " " + list, option.value(list, std::string()), a, "tbl_user_friend_list_other_info", "unit_uid");
    r.Rows(who, a, "tbl_user_avatar_list_other_info", "s_avatar_id", "AvatarDB", "avatar_id");
    // Costume lists hold avatar ids rather than uids, so they are looked up in the shipped table
    // and not among the owned records.
    for (const char* list : {"equip_avatar_list", "pvp_avatar_list"})
        for (const auto& id : Split(option.value(list, std::string()), '/')) r.Id(who + " " + list, id, "AvatarDB", "avatar_id");
    for (const auto& guild : a.value("tbl_global_guild_list_other_info", Json::array())) r.Emblem(who + " guild", guild);
    // Ranking rows of players without a guild have an empty guild name. They are left out because
    // Emblem reports a missing mark as a fault.
    for (const auto& row : a.value("tbl_pvp_ranking_list", Json::array()))
        if (!row.value("guild_name", std::string()).empty()) r.Emblem(who + " pvp ranking guild", row);
    // The PVP stat text's vehicles and granted skill effects (option 999 of its alchemy pairs).
    for (const auto& section : Split(option.value("pvp_total_stat", std::string()), ':')) {
        const auto eq = section.find('=');
        const std::string name = section.substr(0, eq), entries = eq == std::string::npos ? "" : section.substr(eq + 1);
        for (const auto& entry : Split(entries, '/')) {
            if (name == "Vehicle") r.Id(who + " pvp vehicle", entry, "VehicleData", "vehicle_id");
            if (name == "Alchemy" && entry.starts_with("999,"))
                r.Id(who + " pvp alchemy", entry.substr(4), "SkillEffectDB", "skilleffect_id");
        }
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Gives each test a local server of its own and a way to talk to it. Start must come first, since
// server is null until then and the other helpers use it without a check. A later Start replaces
// the server, and with it the account that earlier calls changed.
class DevServerAccountsTest : public testing::Test {
protected:
    std::unique_ptr<devserver::DevServer> server;

    void Start(bool veteran = false, bool newPlayer = false, bool champion = false, bool hoarder = false) {
        devserver::Options options;
        options.veteran = veteran;
        options.new_player = newPlayer;
        options.champion = champion;
        options.hoarder = hoarder;
        server = std::make_unique<devserver::DevServer>(std::move(options));
        // Call puts the server's current session into each request, so the session has to be
        // issued before the first one.
        server->IssueSession();
    }
    /// The account as the server keeps it, the social fixture merged in.
    Json Account() {
        // The edit itself changes nothing; it is run for the merge that comes with it. Tests that
        // read other players, rankers or the PVP standing take the account from here. The result
        // is a copy, so requests made later do not show in it.
        server->EditAccount([](Json&) {});
        return server->Account();
    }
    // Sends a request the way a client does: the body is serialised and enciphered, handled under
    // its path, and the answer deciphered and parsed. Tests thereby cover the wire form as well as
    // the handler.
    Json Call(const std::string& path, const Json& fields = Json::object()) {
        Json body = {{"version", "1"}, {"session_id", server->Session()}};
        // The caller's fields are written after the defaults, so a test can replace the version or
        // the session by naming it.
        for (const auto& [key, value] : fields.items()) body[key] = value;
        const auto reply = server->Handle(path, server->Encipher(testing_support::DumpJson(body)));
        return testing_support::ParseOrderedJson(*server->Decipher(reply.body));
    }
    // The reply is const, where reading a missing key with [] is not allowed, so RDATA and its
    // goods records must be present. Tests assert RCODE 0 before they call this. A reply that adds
    // nothing may leave out add_goods and gives an empty list.
    static std::vector<std::string> Added(const Json& reply) {
        return reply["RDATA"]["goods_data"]["client_goods_data"].value("add_goods", std::vector<std::string>{});
    }
};

TEST_F(DevServerAccountsTest, EveryIdOfTheAccountsNamesAShippedRowAndEveryLoadoutUidAnOwnedRecord) {
    Resolver r;
    for (const std::string start : {"account", "veteran", "new player", "champion", "hoarder"}) {
        // At most one flag is true in each round. For "account" none of the comparisons holds,
        // which starts the server with its default options.
        Start(start == "veteran", start == "new player", start == "champion", start == "hoarder");
        const Json account = Account();
        CheckOwnAccount(r, start, account);
        for (const auto& [index, other] : account["other_accounts"].items()) CheckOtherAccount(r, "player " + index, other);
        for (const auto& [board, rows] : account["social_rankers"].items())
            for (const auto& row : rows) r.Portrait(board + " ranker " + AsText(row["user_index"]), row);
        r.Portrait("pvp standing", account["pvp_standing"]);
        r.Id("pvp standing tier", AsText(account["pvp_standing"]["pvp_tier_id"]), "PvpTierDB", "tier_id");
    }
    // The guild data is read from the fixture file and not from the account, so it does not change
    // with the start and is checked once after the loop.
    const Json guilds = ReadSourceJson("tools/devserver/fixtures/guilds.json");
    for (const auto& [index, user] : guilds["users"].items())
        r.Id("guild player " + index + " kingdom", user.value("kingdom", std::string()), "ConvertNameDB", "key");
    for (const auto& guild : guilds["guilds"]) {
        const std::string who = "guild " + AsText(guild["guild_uid"]);
        r.Id(who + " kingdom", guild.value("guild_kingdom", std::string()), "ConvertNameDB", "key");
        r.Id(who + " level", AsText(guild["guild_level"]), "GuildLevelData", "guild_level");
        r.Emblem(who, guild);
    }
    for (const auto& member : guilds["members"])
        if (member["user_grade"] != -1) // an applicant
            r.Id("guild member " + AsText(member["user_index"]) + " grade", AsText(member["user_grade"]), "GuildMemberGrade", "grade");
    for (const auto& line : guilds["history"])
        r.Id("guild history of " + AsText(line["user_index"]), AsText(line["message_type"]), "GuildHistoryData", "history_index");
    for (const auto& line : guilds["chat"]) r.Portrait("guild chat of " + AsText(line["user_index"]), line);
    EXPECT_TRUE(r.faults.empty()) << Lines(r.faults);
}

// The reward text an entry reply carries is what the client's boss throws: every zone, dungeon
// level and tower floor the tables ship gets one naming shipped kinds, and the floors' hold the
// random equipment and jewel boxes of their reward rows, one floor more than five drops.
TEST_F(DevServerAccountsTest, EveryEntryReplyGivesARewardTextOfShippedKinds) {
    Start(true);
    Resolver r;
    std::size_t mostDrops = 0;
    std::set<std::string> boxKinds;
    // Checks one reward text and updates the two totals that are judged after all entries have
    // been made: the largest number of drops in a single text and the kinds of random box seen.
    const auto check = [&](const std::string& where, const std::string& text) {
        r.RewardText(where, text);
        std::size_t drops = 0; // the client's count: one a money kind, one a box
        for (const auto& entry : Split(text, '/')) {
            const std::string kind = entry.substr(0, entry.find('='));
            const bool box = kind.starts_with("ERand:") || kind.starts_with("JWRand:");
            if (box) boxKinds.insert(kind.substr(0, kind.find(':')));
            // A box entry counts as many drops as its number says, a money entry counts once
            // whatever the sum. "gold=500/ERand:3=2/" therefore gives 1 + 2 = 3 drops.
            drops += box ? static_cast<std::size_t>(std::stoll(entry.substr(entry.find('=') + 1))) : 1;
        }
        mostDrops = std::max(mostDrops, drops);
    };
    // The loops below make one entry per table row on the same server. The counters are refilled
    // before each call, so that whether a later row can be entered does not depend on how many
    // came before it.
    const auto freeEntries = [this] {
        server->EditAccount([](Json& a) {
            a["tbl_user"]["free_dungeon_count"] = 9;
            a["tbl_user_challenge_tower"]["free_enter_remain_count"] = 9;
        });
    };
    for (const auto& zone : ReadSourceJson("Data/Json/ZoneDB.json")) {
        const std::string id = zone["zone_id"];
        freeEntries();
        // The id's prefix decides the request: floors of the tower share the table with the
        // ordinary zones but are entered through another path and with other fields.
        const Json reply = id.starts_with("ZT_")
                               ? Call("VHChallengeTower/EnterChallengeTower", {{"challenge_tower_id", id}, {"free_enter", 1}})
                               : Call("VHZone/EnterZone", {{"zone_id", id}});
        ASSERT_EQ(reply["RCODE"], 0) << id << ": " << reply;
        const Json& rdata = reply["RDATA"];
        // The tower's record is a single object, while zones come as a list whose first row is the
        // entered one. Both references point into reply, which lives until the end of this round.
        const Json& record = id.starts_with("ZT_") ? rdata["tbl_user_challenge_tower"] : rdata["tbl_user_zone_list"][0];
        const std::string text = record.value("reward_id", std::string());
        check(id, text);
        if (id.starts_with("ZT_")) {
            // "Rand:" is the common end of both box prefixes, so a floor passes with an equipment
            // box or a jewel box.
            EXPECT_NE(text.find("Rand:"), std::string::npos) << id << ": " << text;
        } else {
            EXPECT_NE(text, "") << id;
        }
    }
    for (const auto& row : ReadSourceJson("Data/Json/ExtraDungeonData.json")) {
        const std::string where = row["dungeon_id"].get<std::string>() + " level " + AsText(row["dungeon_level"]);
        freeEntries();
        const Json reply = Call("VHStage/EnterDungeon", {{"dungeon_id", row["dungeon_id"]},
                                                         {"dungeon_level", row["dungeon_level"]},
                                                         {"is_free", 1}});
        ASSERT_EQ(reply["RCODE"], 0) << where << ": " << reply;
        const std::string text = reply["RDATA"]["tbl_user_dungeon_list"][0].value("reward_id", std::string());
        EXPECT_NE(text, "") << where << ": its boss throws what its clear pays";
        check(where, text);
    }
    EXPECT_TRUE(r.faults.empty()) << Lines(r.faults);
    // The lambda collects no kinds but these two, so equality here means that both of them turned
    // up at least once over all the texts.
    EXPECT_EQ(boxKinds, (std::set<std::string>{"ERand", "JWRand"}));
    EXPECT_GT(mostDrops, 5u) << "a boss whose death lasts longer for its drops";
}

TEST_F(DevServerAccountsTest, EveryPlayerAFixtureListsAnswersTheOtherPlayerRequest) {
    Start();
    // A set, because the same player can appear in several lists: each index is requested once,
    // and the size tested below counts distinct players.
    std::set<std::int64_t> listed;
    const Json guilds = ReadSourceJson("tools/devserver/fixtures/guilds.json");
    for (const char* list : {"members", "history", "chat"})
        for (const auto& row : guilds[list]) listed.insert(row["user_index"].get<std::int64_t>());
    for (const auto& index : guilds["applicants"]) listed.insert(index.get<std::int64_t>());
    const Json social = ReadSourceJson("tools/devserver/fixtures/social.json");
    for (const auto& [board, rows] : social["social_rankers"].items())
        for (const auto& row : rows) listed.insert(row["user_index"].get<std::int64_t>());
    for (const auto& index : social["pvp_offered"]) listed.insert(index.get<std::int64_t>());
    // The fixed replies' ranking rows open the viewer too.
    const Json routes = ReadSourceJson("tools/devserver/fixtures/routes.json");
    // Not each route is an object with fixed reply data, and few have ranking rows, so the shape
    // is tested at each step before the rows are read.
    for (const auto& [path, route] : routes.items())
        if (route.is_object() && route.contains("rdata"))
            for (const char* list : {"tbl_dungeon_ranking_ranker", "tbl_dungeon_ranking"})
                if (const auto rows = route["rdata"].find(list); rows != route["rdata"].end() && rows->is_array())
                    for (const auto& row : *rows) listed.insert(row.value("user_index", std::int64_t{0}));
    // Guards the loop below: if the fixtures yielded no players, it would run zero times and the
    // test would pass without having checked anything.
    ASSERT_GT(listed.size(), 10u);

    std::vector<std::string> faults;
    for (const std::int64_t index : listed) {
        const Json reply = Call("VHAccount/OtherUserInfo", {{"other_user_index", index}});
        const std::string who = std::to_string(index);
        // Faults are collected instead of asserted, so one player without an answer does not hide
        // the others.
        if (reply["RCODE"] != 0) {
            faults.push_back(who + ": " + AsText(reply["ERROR"]["error_message_en"]));
            continue;
        }
        try {
            // Reads the reply into the typed record, so a field of the wrong shape shows up here
            // as an exception. The handler below turns it into a fault of this player and the loop
            // goes on.
            const auto info = wire::Read<T_WEB_ACCOUNT_OTHER_USER_INFO>(reply["RDATA"]);
            if (!info.tbl_user_other_info || info.tbl_user_other_info->hero_name.empty())
                faults.push_back(who + ": no hero name");
            if (!info.tbl_user_option_other_info) {
                faults.push_back(who + ": no loadout record");
                continue;
            }
            // The hero viewer fills the hero from this text: fourteen values, or an error line.
            if (Split(info.tbl_user_option_other_info->user_total_stat, '/').size() != 14)
                faults.push_back(who + ": the hero stat text \"" + info.tbl_user_option_other_info->user_total_stat +
                                 "\" is not fourteen values");
        } catch (const std::exception& e) {
            faults.push_back(who + ": the reply does not read: " + e.what());
        }
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The players the hero viewer and the PVP detail open wear whole loadouts: both rings, a socket,
// companions, a costume in another shape and, for a guild's member, the guild; a PVP opponent
// besides a set of four pieces or more, skills, a portrait, vehicles, set-plus and alchemy.
TEST_F(DevServerAccountsTest, TheOtherPlayersWearWholeLoadouts) {
    Start();
    std::map<std::string, std::pair<int, std::string>> equipment; // kind and set of an item id
    for (const auto& row : ReadSourceJson("Data/Json/EquipDB.json"))
        equipment[row["equip_id"]] = {row.value("item_type", -1), row.value("equip_setid", std::string("~"))};
    std::vector<std::string> faults;
    // The flags choose how much is demanded. Rings, a socket, a companion and a reshaped costume
    // are asked of all; a guild of members and opponents; the rest of opponents alone.
    const auto check = [&](std::int64_t index, bool member, bool opponent) {
        const Json answer = Call("VHAccount/OtherUserInfo", {{"other_user_index", index}});
        const std::string who = std::to_string(index);
        if (answer["RCODE"] != 0 || !answer["RDATA"].is_object()) return faults.push_back(who + ": no answer");
        const Json& reply = answer["RDATA"];
        const Json option = reply.value("tbl_user_option_other_info", Json::object());
        // The prefix picks the loadout that is judged: an opponent is measured by the PVP lists,
        // others by the lists worn normally.
        const std::string half = opponent ? "pvp_" : "equip_";
        // This must be a named copy that outlives the loop below, because items keeps pointers to
        // its elements.
        const Json records = reply.value("tbl_user_item_list_other_info", Json::array());
        std::map<std::string, const Json*> items;
        for (const auto& item : records) items[AsText(item["item_uid"])] = &item;
        int rings = 0;
        bool socket = false;
        std::map<std::string, int> sets;
        for (const auto& uid : Split(option.value(half + "item_list", std::string()), '/')) {
            // Passes over "~" and uids without a record. No fault is raised here, but such a piece
            // adds nothing to the rings, sockets and sets counted below.
            if (!items.contains(uid)) continue;
            const Json& item = *items[uid];
            const auto [kind, set] = equipment[item.value("item_id", std::string())];
            // Kind 8 is the ring, and both rings have that same kind, so they are counted rather
            // than looked for by position.
            rings += kind == 8;
            if (set != "~") ++sets[set];
            // An open socket without a jewel ("h") counts as well; only a closed one does not.
            for (int i = 1; i <= 5; ++i) socket |= item.value("item_jewel_slot_" + std::to_string(i), std::string("~")) != "~";
        }
        if (rings < 2) faults.push_back(who + ": fewer than two rings");
        if (!socket) faults.push_back(who + ": no socket");
        if (Split(option.value(half + "friend_list", std::string()), '/').empty()) faults.push_back(who + ": no companion");
        const auto costumes = Split(option.value(half + "avatar_list", std::string()), '/');
        bool shaped = false;
        // Both conditions must hold for the same costume: it has another shape set and it is in
        // the worn list. Owning a reshaped costume without wearing it is not enough.
        for (const auto& avatar : reply.value("tbl_user_avatar_list_other_info", Json::array()))
            shaped |= avatar.value("s_avatar_id", std::string("~")) != "~" &&
                      std::find(costumes.begin(), costumes.end(), avatar.value("avatar_id", std::string())) != costumes.end();
        if (!shaped) faults.push_back(who + ": no costume worn in another shape");
        if ((member || opponent) && reply.value("tbl_global_guild_list_other_info", Json::array()).empty())
            faults.push_back(who + ": no guild");
        if (!opponent) return;
        if (std::none_of(sets.begin(), sets.end(), [](const auto& s) { return s.second >= 4; }))
            faults.push_back(who + ": no set of four pieces");
        const auto skills = Split(option.value("pvp_skill_list", std::string()), '/');
        // std::all_of is true for an empty range, so a missing or empty skill list is reported
        // just like one made up of "~".
        if (std::all_of(skills.begin(), skills.end(), [](const std::string& id) { return id == "~"; }))
            faults.push_back(who + ": no PVP skill");
        if (reply.value("tbl_global_user_other_info", Json::object()).value("user_portrait", std::string("~")) == "~")
            faults.push_back(who + ": no portrait");
        const std::string stat = option.value("pvp_total_stat", std::string());
        for (const char* section : {"Vehicle", "SetPluse", "Alchemy"}) {
            const auto at = stat.find(std::string(":") + section + "=");
            // Steps over the colon, the name and the "=" to the first character of the entries. In
            // "A=1:Vehicle=V1:SetPluse=" the vehicle section is found at 3, and 3 + 7 + 2 = 12 is
            // the "V" of V1. For SetPluse it is 14 + 8 + 2 = 24, the length of the text, so that
            // section counts as empty. A colon at that place means the same.
            const auto entries = at == std::string::npos ? std::string::npos : at + std::strlen(section) + 2;
            if (entries == std::string::npos || entries >= stat.size() || stat[entries] == ':')
                faults.push_back(who + ": the PVP stat text has no " + section + " entries");
        }
    };
    const Json guilds = ReadSourceJson("tools/devserver/fixtures/guilds.json");
    // A grade of -1 marks an applicant, who belongs to no guild yet, so no guild record is
    // demanded of that player. The separate applicants list is checked in the same way.
    for (const auto& row : guilds["members"]) check(row["user_index"], row["user_grade"] != -1, false);
    for (const auto& index : guilds["applicants"]) check(index, false, false);
    const Json social = ReadSourceJson("tools/devserver/fixtures/social.json");
    for (const auto& index : social["pvp_offered"]) check(index, false, true);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// Each kind of reward the mailbox shows ships in a mail: equipment, companion, costume, box,
// jewel, alchemy slot, money and several rewards at once.
TEST_F(DevServerAccountsTest, TheMailboxHoldsAMailOfEveryRewardKind) {
    Start();
    std::set<std::string> kinds;
    const Json account = Account();
    for (const auto& mail : account["tbl_user_mail_list"]) {
        const std::string item = mail["reward_item"];
        // The slash is tested first, so a mail with several rewards is not counted under the kind
        // of its first one. Otherwise the kind is the text before the colon, or the whole text
        // when there is none.
        kinds.insert(item.find('/') != std::string::npos ? "several" : item.substr(0, item.find(':')));
    }
    for (const char* kind : {"equip", "friend", "avatar", "box", "jewel", "alchemy", "gold", "several"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

// A weapon costume a mail brings is one the account's hero can wear: its class is the class of
// the weapon worn on the current loadout page, or every class.
TEST_F(DevServerAccountsTest, EveryWeaponCostumeAMailBringsFitsTheHerosWeaponClass) {
    const Json equips = ReadSourceJson("Data/Json/EquipDB.json");
    const Json avatars = ReadSourceJson("Data/Json/AvatarDB.json");
    // Returns a pointer into the given table, or null when no row matches. The table must outlive
    // the pointer, which is why both tables are named values of the test and not read inside the
    // calls.
    auto row = [](const Json& table, const char* key, const std::string& id) -> const Json* {
        for (const auto& r : table)
            if (r.value(key, std::string()) == id) return &r;
        return nullptr;
    };
    std::size_t weaponMails = 0;
    for (const std::string start : {"account", "veteran", "champion"}) {
        Start(start == "veteran", false, start == "champion");
        const Json account = Account();
        const Json& option = account["tbl_user_option"];
        // The stored page index counts from 0 while the list names count from 1, so index 0 leads
        // to equip_item_list_1.
        const std::string page = "equip_item_list_" + std::to_string(option.value("current_equip_slot_index", 0) + 1);
        // Zero stands for "no weapon found" and makes the assertion after the loop fail, so
        // costumes are never compared with a class that was not determined.
        int heroClass = 0;
        for (const auto& uid : Split(option.value(page, std::string()), '/'))
            for (const auto& item : account["tbl_user_item_list"])
                if (AsText(item["item_uid"]) == uid)
                    if (const Json* equip = row(equips, "equip_id", item.value("item_id", std::string()));
                        equip && equip->value("item_type", -1) == 0)
                        heroClass = equip->value("pair_type", 0);
        ASSERT_NE(heroClass, 0) << start << " wears no weapon";
        for (const auto& mail : account["tbl_user_mail_list"]) {
            const std::string item = mail.value("reward_item", std::string());
            if (!item.starts_with("avatar:")) continue;
            // The 7 is the length of "avatar:", so what remains is the costume's id.
            const Json* costume = row(avatars, "avatar_id", item.substr(7));
            ASSERT_NE(costume, nullptr) << item;
            // Costumes for other places than the weapon are not tied to a class and are not
            // compared.
            if (costume->value("item_type", -1) != 0) continue;
            ++weaponMails;
            const int fits = costume->value("pair_type", 0);
            // Class 5 is the one that fits all heroes.
            EXPECT_TRUE(fits == 5 || fits == heroClass)
                << start << " mail " << AsText(mail["mail_uid"]) << ": " << item << " is of class " << fits
                << ", the hero's weapon of class " << heroClass;
        }
    }
    // Without this the test would also pass if no mail brought a weapon costume at all. The count
    // runs over all three starts.
    EXPECT_GT(weaponMails, 0u) << "the new player's costume mail brings a weapon costume";
}

TEST_F(DevServerAccountsTest, SettingMagicOnACostumeSucceedsOnTheFirstTryAfterAStart) {
    Start(true); // the veteran holds the oracle the roll costs
    const Json reply = Call("VHAvatar/SetMagicOptionAvatar", {{"avatar_id", "AV_A_W04"}});
    ASSERT_EQ(reply["RCODE"], 0) << reply;
    const Json& changed = reply["RDATA"]["goods_data"]["tbl_user_avatar_list"];
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]["avatar_id"], "AV_A_W04");
    const std::string rolled = changed[0]["avatar_option_list"];
    EXPECT_FALSE(rolled.empty());
    // The costume is read again from the server's account, to show that the rolled options were
    // stored and not merely sent back in the reply.
    const Json account = server->Account();
    for (const auto& avatar : account["tbl_user_avatar_list"])
        if (avatar["avatar_id"] == "AV_A_W04") {
            EXPECT_EQ(avatar["avatar_option_list"], rolled);
        }
}

// An unscripted try is rolled from the server's seed by the row's rates and the pity the item's
// failures stored; a destroyed item's try repairs it. The champion's immortal ring at +20 tries
// row 21 of grade 8: 4 against 96, 10 pity points a failure up to 100.
TEST_F(DevServerAccountsTest, AnEnhancementTryIsRolledByItsRowAndTheItemsPityAndRepairsADestroyedItem) {
    constexpr std::int64_t kRing = 50000000216;
    // Builds a new server for each try, so that no earlier roll or stored result affects the next;
    // seed, failure count and item state are the whole difference between two tries. A failed
    // RCODE is expected rather than asserted, because the lambda returns a value and a fatal
    // assertion can stand only in a function returning void.
    const auto tryOn = [&](std::uint64_t seed, int failures, int state) {
        devserver::Options options;
        options.veteran = options.champion = true;
        options.enhance_seed = seed;
        server = std::make_unique<devserver::DevServer>(std::move(options));
        server->IssueSession();
        // The ring's state has to be in the account before the request is made, as the handler
        // reads failures and state from there.
        server->EditAccount([&](Json& account) {
            account["tbl_user"]["user_equip_piece"] = 1000; // the row's 21 pieces a try
            for (auto& item : account["tbl_user_item_list"])
                if (item["item_uid"] == kRing) {
                    item["enhance_fail_count"] = failures;
                    item["item_state"] = state;
                }
        });
        const Json reply = Call("VHItem/EnhanceUserItem", {{"item_uid", kRing}, {"enhance_count", 1}});
        EXPECT_EQ(reply["RCODE"], 0) << reply;
        return reply["RDATA"];
    };
    // Counts the outcomes of the tries without pity over all seeds. The seeds are fixed, so the
    // totals are the same on each run as long as the rolls are.
    std::map<std::string, int> unaided;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        // Ten failures fill the gauge: 96 pity points make the 4 in 100 a sure success.
        const Json full = tryOn(seed, 10, 0);
        EXPECT_EQ(full["result"], "SUCCESS");
        EXPECT_EQ(full["tbl_user_item_list"][0]["item_level"], 21);
        EXPECT_EQ(full["tbl_user_item_list"][0]["enhance_fail_count"], 0);
        const Json bare = tryOn(seed, 0, 0);
        // Two servers started alike must agree. The assertions on the totals at the end rest on
        // this.
        EXPECT_EQ(tryOn(seed, 0, 0)["result"], bare["result"]) << "a seed rolls the same outcome again";
        const std::string outcome = bare["result"];
        ++unaided[outcome];
        const Json& item = bare["tbl_user_item_list"][0];
        // What each outcome leaves behind, starting from level 20, intact, with no failures. A
        // success raises the level and leaves the count at zero; the other three add one failure.
        // "DOWN" costs a level, while "DESTROY" keeps the level and sets the state to 1.
        const std::map<std::string, std::tuple<int, int, int>> after = {
            // level, state, failures
            {"SUCCESS", {21, 0, 0}}, {"FAIL", {20, 0, 1}}, {"DOWN", {19, 0, 1}}, {"DESTROY", {20, 1, 1}}};
        // Asserted before the lookup, because at throws for an outcome that is not in the table.
        ASSERT_TRUE(after.contains(outcome)) << outcome;
        const auto [level, state, failures] = after.at(outcome);
        EXPECT_EQ(item["item_level"], level) << outcome;
        EXPECT_EQ(item["item_state"], state) << outcome;
        EXPECT_EQ(item["enhance_fail_count"], failures) << outcome;
        // A destroyed ring's try repairs it and keeps its level, for the row's price.
        const Json repair = tryOn(seed, 3, 1);
        EXPECT_EQ(repair["result"], "REPAIR");
        EXPECT_EQ(repair["tbl_user_item_list"][0]["item_state"], 0);
        EXPECT_EQ(repair["tbl_user_item_list"][0]["item_level"], 20);
        EXPECT_EQ(repair["goods_data"]["client_goods_data"]["minus_goods"],
                  Json::array({"gold:0:168000", "piece_equip:0:21"}));
    }
    EXPECT_GT(unaided["FAIL"], unaided["SUCCESS"]) << "without pity 96 in 100 tries fail";
    // The two outcomes are added because thirty seeds need not show both; one of either is enough.
    // A name that never came up is created with zero by the map.
    EXPECT_GT(unaided["DOWN"] + unaided["DESTROY"], 0) << "a gauge row's failures also lower or destroy";
}

TEST_F(DevServerAccountsTest, AJewelOfTheAccountGoesIntoAnOpenSocketAndComesBackAsAJewelGoodsString) {
    Start(true);
    std::int64_t ring = 0;
    const Json account = server->Account();
    // Takes the last unlocked item whose first socket is open. Uid 0 is the mark for "none found"
    // and is asserted against before any request uses it.
    for (const auto& item : account["tbl_user_item_list"])
        if (item["item_jewel_slot_1"] == "h" && item["item_islock"] == 0) ring = item["item_uid"];
    ASSERT_NE(ring, 0) << "the veteran holds an unlocked item with an open socket";
    Json reply = Call("VHItem/EquipJewel", {{"item_uid", ring}, {"jewel_slot_index", 1}, {"jewel_id", "JW_A_01"}});
    ASSERT_EQ(reply["RCODE"], 0) << reply;
    EXPECT_EQ(reply["RDATA"]["tbl_user_item_list"][0]["item_jewel_slot_1"], "JW_A_01");
    // The jewel leaves the account's stock when it is set, and the goods text names it by kind,
    // key and count.
    EXPECT_EQ(reply["RDATA"]["goods_data"]["client_goods_data"]["minus_goods"], Json::array({"jewel:JW_A_01:1"}));
    // The same item and socket as before, so this depends on the first request having succeeded.
    // The jewel must come back under the same text it was taken with.
    reply = Call("VHItem/UnEquipJewel", {{"item_uid", ring}, {"jewel_slot_index", 1}});
    ASSERT_EQ(reply["RCODE"], 0) << reply;
    EXPECT_EQ(Added(reply), std::vector<std::string>{"jewel:JW_A_01:1"});
}

TEST_F(DevServerAccountsTest, GoodsStringsNameAJewelByItsKeyAndABoxByItsUid) {
    Start(true);
    // The jewel bundle of the shop: a jewel key and a count.
    Json reply = Call("VHShop/BuyShopItem", {{"new_shop_index", 401}, {"buy_count", 1}});
    ASSERT_EQ(reply["RCODE"], 0) << reply;
    EXPECT_EQ(Added(reply), std::vector<std::string>{"jewel:JW_A_01:5"});
    // A mailed box: its goods string carries the uid of the stored box.
    std::int64_t mail = 0;
    const Json account = Account();
    // Finds the uid of a mail whose reward is a box; with several of them the last one is used.
    // Zero again means that none was found.
    for (const auto& m : account["tbl_user_mail_list"])
        if (m["reward_item"].get<std::string>().starts_with("box:")) mail = m["mail_uid"];
    ASSERT_NE(mail, 0);
    reply = Call("VHMail/RewardMail", {{"mail_uid", mail}});
    ASSERT_EQ(reply["RCODE"], 0) << reply;
    // Read after the mail was claimed, so the box it brought is in the list. The expected text
    // takes the uid of the last row, which rests on new boxes being added at the end.
    const auto boxes = server->Account()["tbl_user_box_list"];
    EXPECT_EQ(Added(reply),
              std::vector<std::string>{"box:RW_BOX_N01:" + std::to_string(boxes.back()["box_uid"].get<std::int64_t>())});
}

} // namespace
