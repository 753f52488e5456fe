// The shipped content answers the code: every text key the client can show has its
// text, every id the code reads with a fixed meaning has a row of that meaning, and
// the columns that name rows of other tables name rows that exist.

#include "TablesTestSupport.h"
#include "data/EquipTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/relics/PopRelic.h"
#include "screens/shop/PopShop.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

using namespace tables_test;

namespace {

struct ShippedContent : TablesTest {
    void SetUp() override {
        TablesTest::SetUp();
        ASSERT_TRUE(gd().LoadDB()) << gd().lastLoadError;
    }
};

/// Every quoted literal of the client's sources that matches the pattern (its first
/// group), with the first file that names it.
std::map<std::string, std::string> LiteralsInSources(const std::regex& pattern) {
    std::map<std::string, std::string> found;
    const std::filesystem::path root = std::filesystem::path(platform::SourceDir()) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (std::sregex_iterator it(body.begin(), body.end(), pattern), end; it != end; ++it)
            found.emplace((*it)[1].str(), std::filesystem::relative(entry.path(), root).string());
    }
    return found;
}

/// A shipped layout template, read from its file below the source folder.
nlohmann::json ParseLayout(const std::string& relative) {
    std::ifstream in(std::filesystem::path(platform::SourceDir()) / relative);
    return platform::ParseJson(in);
}

/// The node below `node` at the names of `path`, one a level; null when there is none.
const nlohmann::json* ChildAt(const nlohmann::json& node, std::initializer_list<std::string_view> path) {
    const nlohmann::json* at = &node;
    for (const std::string_view name : path) {
        const nlohmann::json* next = nullptr;
        if (const auto children = at->find("children"); children != at->end())
            for (const auto& child : *children)
                if (child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

/// Every text cell of the shipped table sources, with its table and column.
using CellVisit = std::function<void(const std::string& table, const std::string& column, const std::string& cell)>;
void ForEachShippedCell(const CellVisit& visit) {
    const std::filesystem::path root = std::filesystem::path(platform::SourceDir()) / "Data/Json";
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string table = entry.path().stem().string();
        for (const auto& row : Sample(table)) {
            if (!row.is_object()) continue;
            for (const auto& [column, value] : row.items()) {
                if (value.is_string()) visit(table, column, value.get<std::string>());
                if (value.is_array())
                    for (const auto& item : value)
                        if (item.is_string()) visit(table, column, item.get<std::string>());
            }
        }
    }
}

} // namespace

TEST_F(ShippedContent, EveryTextKeyTheClientShowsHasItsText) {
    std::map<std::string, std::string> keys = LiteralsInSources(std::regex("\"(TXT_[A-Z0-9_]+)\""));
    // Cells of the other tables that hold a text key rather than the text.
    ForEachShippedCell([&](const std::string& table, const std::string& column, const std::string& cell) {
        if (table != "Global_Kor" && cell.starts_with("TXT_")) keys.emplace(cell, table + "." + column);
    });
    // The kind labels of the goods tooltip are keyed by the goods string's kind word.
    for (const char* kind : {"equip", "avatar", "friend", "vehicle", "box", "jewel", "material", "etc"})
        keys.emplace(kind, "the goods tooltip's kind label");
    ASSERT_GT(keys.size(), 100u) << "the sources were not found";
    for (const auto& [key, where] : keys) {
        const std::string* text = gd().GlobalTextDBList.Find(key);
        EXPECT_TRUE(text && !text->empty()) << key << " (" << where << ") has no text";
    }
}

TEST_F(ShippedContent, TextsUsedAsFormatsHoldThePlaceholdersTheirCallersFill) {
    const std::pair<const char*, int> formats[] = {
        {"TXT_ACCUMULATE_DAY", 1},       {"TXT_TODAY_ACCUMULATE_DAY", 1}, {"TXT_AFTER_0SEC_CLOSE_NUM", 1},
        {"TXT_DUNGEON_FREE_COUNT", 1},   {"TXT_OBTAINED_VIP_NUM", 1},     {"TXT_REBIRTH_COUNT", 1},
        {"TXT_REBIRTH_GOODS", 2},        {"TXT_TIME_DDHHMMSS", 4},        {"TXT_UNLOCK_CLEAR_DUNGEON", 1},
        {"TXT_UNLOCK_SLOT", 1},          {"TXT_VIP_BENEFIT", 1},          {"TXT_VIP_BENEFIT_DESC", 1},
        {"TXT_UNLOCK_SKILL_LEVEL", 1},   {"TXT_OPEN_ZONE_BOSS_CLEAR", 2}, {"TXT_OBTAINED_EXP", 0},
        {"TXT_OBTAINED_GOLD", 0},        {"TXT_VIP_BENEFIT_ADD_EQUIP_INVEN", 1},
    };
    for (const auto& [key, count] : formats) {
        const std::string* text = gd().GlobalTextDBList.Find(key);
        ASSERT_NE(text, nullptr) << key;
        for (int i = 0; i < count; ++i)
            EXPECT_NE(text->find("{" + std::to_string(i)), std::string::npos) << key << " lacks {" << i << "}";
        EXPECT_EQ(text->find("{" + std::to_string(count)), std::string::npos) << key << " has a placeholder no caller fills";
    }
}

namespace {

/// The values of a column of a shipped source.
std::set<std::string> Column(std::string_view table, const std::string& column) {
    std::set<std::string> values;
    for (const auto& row : Sample(table))
        if (row.contains(column) && row.at(column).is_string()) values.insert(row.at(column).get<std::string>());
    return values;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t cut; (cut = text.find(separator, start)) != std::string::npos; start = cut + 1)
        parts.push_back(text.substr(start, cut - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool Named(const std::string& id) {
    return id != "~" && id != "0" && !id.empty();
}

/// The hero skills that relics upgrade, in the order of their relics: the third and
/// fourth class's five skills.
const std::vector<std::pair<std::string, std::string>>& SkillUpgrades() {
    static const std::vector<std::pair<std::string, std::string>> upgrades{
        {"R_2501", "S_H_301"}, {"R_2601", "S_H_302"}, {"R_2701", "S_H_303"}, {"R_2801", "S_H_304"},
        {"R_2901", "S_H_305"}, {"R_3001", "S_H_401"}, {"R_3101", "S_H_402"}, {"R_3201", "S_H_403"},
        {"R_3301", "S_H_404"}, {"R_3401", "S_H_405"}};
    return upgrades;
}

std::optional<std::string> SkillOfUpgrade(const std::string& relic) {
    for (const auto& [id, skill] : SkillUpgrades())
        if (id == relic) return skill;
    return std::nullopt;
}

} // namespace

TEST_F(ShippedContent, ColumnsThatNameRowsOfOtherTablesNameRowsThatExist) {
    const auto costumes = Column("AvatarDB", "avatar_id");
    const auto equipment = Column("EquipDB", "equip_id");
    const auto companions = Column("UnitFriendData", "unit_id");
    const auto skills = Column("NewSkillDB", "skill_id");
    const auto heroSkills = Column("HeroSkillDB", "skill_id");
    const auto effects = Column("SkillEffectDB", "skilleffect_id");
    const auto zones = Column("ZoneDB", "zone_id");

    // A costume's set: the set's costume ids, the costume among them, one a position.
    const nlohmann::json avatarRows = Sample("AvatarDB");
    for (const auto& row : avatarRows) {
        const std::string id = row.at("avatar_id");
        // The icon names the costume whose look it shares: the book lists that one.
        EXPECT_TRUE(costumes.contains(row.at("icon_id"))) << id << "'s icon " << row.at("icon_id") << " is no costume";
        const std::string set = row.at("collection_set_id");
        if (set == "~") continue;
        const auto members = SplitAt(set, '/');
        EXPECT_NE(std::find(members.begin(), members.end(), id), members.end()) << id << " is not in its set " << set;
        std::set<int> positions;
        for (const auto& member : members) {
            const nlohmann::json* other = nullptr;
            for (const auto& candidate : avatarRows)
                if (candidate.at("avatar_id") == member) other = &candidate;
            ASSERT_NE(other, nullptr) << id << " names the costume " << member;
            EXPECT_TRUE(positions.insert(other->at("item_type").get<int>()).second) << id << ": two costumes of one kind";
        }
    }
    for (const auto& row : Sample("AvatarShopData"))
        for (const auto& member : SplitAt(row.at("avatar_id_list"), '/'))
            EXPECT_TRUE(costumes.contains(member)) << "costume shop row " << row.at("avatarshop_id") << ": " << member;

    // The dungeon that opens another is cleared at level 3.
    for (const auto& row : Sample("ExtraDungeonData")) {
        const std::string opener = row.at("open_value");
        if (opener == "~") continue;
        EXPECT_TRUE(gd().GetExtraDungeonDB(GameData::GetKeyExtraDungeonDB(opener, 3)) != nullptr)
            << row.at("dungeon_id") << " opens after " << opener << " level 3, which has no row";
    }
    // A hero skill's opening condition names its zone, dungeon level (the dungeon's id and level, as
    // the skill screen looks the row up), tower floor or item.
    std::set<std::string> dungeonLevels;
    for (const auto& row : Sample("ExtraDungeonData"))
        dungeonLevels.insert(GameData::GetKeyExtraDungeonDB(row.at("dungeon_id").get<std::string>(), row.at("dungeon_level")));
    for (const auto& row : Sample("HeroSkillDB")) {
        const std::string kind = row.at("open_type");
        const std::string value = row.at("open_value_1");
        const std::string id = row.at("skill_id");
        const std::set<std::string>* pool = kind == "clear_stage" || kind == "clear_tower" ? &zones
                                            : kind == "clear_dungeon"                    ? &dungeonLevels
                                            : kind == "equip_gain"                       ? &equipment
                                                                                         : nullptr;
        EXPECT_TRUE(!pool || pool->contains(value)) << id << " opens by " << kind << " " << value;
    }
    // A box's featured reward is a row of its reward kind.
    for (const auto& row : Sample("RandomBoxDB")) {
        const std::string kind = row.at("reward_type");
        const std::string item = row.at("event_item");
        if (!Named(item)) continue;
        const auto& pool = kind == "avatar" ? costumes : kind == "friend" ? companions : equipment;
        EXPECT_TRUE(pool.contains(item)) << row.at("id") << " features " << kind << " " << item;
    }
    // Skills of companions and vehicles, and the effects of every skill.
    const auto expectNamed = [](const std::set<std::string>& pool, const std::string& id, const std::string& where) {
        EXPECT_TRUE(!Named(id) || pool.contains(id)) << where << " names " << id;
    };
    std::set<std::string> anySkill = skills;
    anySkill.insert(heroSkills.begin(), heroSkills.end());
    for (const auto& row : Sample("UnitFriendData"))
        for (int i = 1; i <= 5; ++i)
            expectNamed(anySkill, row.at("skill_id_" + std::to_string(i)), row.at("unit_id"));
    for (const auto& row : Sample("VehicleData")) {
        expectNamed(skills, row.at("passive_skill_id"), row.at("vehicle_id"));
        expectNamed(skills, row.at("active_skill_id"), row.at("vehicle_id"));
    }
    for (const auto& row : Sample("NewSkillDB"))
        for (int i = 1; i <= 5; ++i)
            expectNamed(effects, row.at("add_effect" + std::to_string(i)), row.at("skill_id"));
    // A relic's collection options belong to a relic of the table.
    for (const auto& row : Sample("RelicCollectionDB"))
        EXPECT_NE(gd().GetRelicDB(row.at("relic_id").get<std::string>()), nullptr) << row.at("relic_id");
}

// A PVP tier's rewards are what its reward cells and the season reward's slots show: a material
// with its icon, or "portrate" with a portrait or portrait edge relic (an edge with its template).
TEST_F(ShippedContent, EveryPvpTierRewardIsAMaterialOrAPortraitRelic) {
    for (const auto& row : Sample("PvpTierDB")) {
        const std::string tier = "tier " + std::to_string(row.at("tier_id").get<int>());
        const auto expectShown = [&](const std::string& kind, const std::string& value) {
            if (kind == "~") return;
            if (kind != "portrate") {
                EXPECT_NE(gd().GetMatInfoDB(kind), nullptr) << tier << ": " << kind << " is no material";
                return;
            }
            const RelicDB* relic = gd().GetRelicDB(value);
            ASSERT_NE(relic, nullptr) << tier << ": " << value << " is no relic";
            EXPECT_TRUE(relic->active_flag == 8 || relic->active_flag == 9) << tier << ": " << value;
            if (relic->active_flag != 9) return;
            const auto edge = std::filesystem::path(platform::SourceDir()) /
                              ("Assets/Resources/Prefabs/UI/Line/" + relic->icon_id + ".json");
            EXPECT_TRUE(std::filesystem::exists(edge)) << tier << ": the edge " << value << " has no template";
        };
        for (const char* place : {"1", "2", "3", "4"})
            expectShown(row.at(std::string("season_reward_type_") + place),
                        row.at(std::string("season_reward_value_") + place));
        for (const char* place : {"1", "2"})
            expectShown(row.at(std::string("tier_reward_type_") + place),
                        std::to_string(row.at(std::string("tier_reward_value_") + place).get<int>()));
    }
}

// An achievement chain whose progress the client counts names what it counts: its steps count
// one kind, a grade some collection or companion has, a relic of the table, and collections
// that can be completed (four parts); else its progress stands at 0 for good.
TEST_F(ShippedContent, EveryLocallyCountedAchievementChainNamesWhatItCounts) {
    const nlohmann::json rows = Sample("AchievementData");
    std::map<std::string, std::string> kindOfChain; // chain base (first six characters) -> its kind
    for (const auto& row : rows) {
        const std::string id = row.at("achievement_id");
        if (id.ends_with("_0001")) kindOfChain[id.substr(0, 6)] = row.at("target_class");
    }
    std::set<std::string> collectionGrades, companionGrades, completable;
    for (const auto& row : Sample("CollectionDB")) {
        collectionGrades.insert(std::to_string(row.at("common_grade").get<int>()));
        int parts = 0;
        for (int i = 1; i <= 5; ++i) parts += Named(row.at("equip_id_" + std::to_string(i))) ? 1 : 0;
        if (parts >= 4) completable.insert(row.at("collection_id"));
    }
    for (const auto& row : Sample("UnitFriendData"))
        companionGrades.insert(std::to_string(row.at("unit_grade").get<int>()));
    std::set<std::string> counted;
    for (const auto& row : rows) {
        const std::string id = row.at("achievement_id");
        const std::string kind = row.at("target_class");
        const std::string t1 = row.at("target_01");
        const std::string t2 = row.at("target_02");
        EXPECT_EQ(kind, kindOfChain[id.substr(0, 6)]) << id << " counts another kind than its chain";
        if (id.ends_with("_0001") && row.at("tab_type") != 0 && row.at("activate_flag") == 0) counted.insert(kind);
        if (kind == "collection_equip" && t1 == "Grade") {
            EXPECT_TRUE(collectionGrades.contains(t2)) << id << ": no collection of grade " << t2;
        } else if (kind == "collection_equip" && t1 == "Set") {
            for (const auto& key : SplitAt(t2, '/'))
                EXPECT_TRUE(completable.contains(key)) << id << ": " << key << " is no collection of four parts";
        } else if (kind == "collection_equip" || (kind == "collection_friend" && t1 != "Grade") ||
                   (kind == "relic" && t1 != "LEVEL")) {
            ADD_FAILURE() << id << ": " << kind << " counts nothing by " << t1;
        } else if (kind == "collection_friend") {
            EXPECT_TRUE(companionGrades.contains(t2)) << id << ": no companion of grade " << t2;
        } else if (kind == "relic") {
            EXPECT_NE(gd().GetRelicDB(t2.substr(0, 6)), nullptr) << id << ": no relic " << t2;
        }
    }
    for (const char* kind : {"playtime", "collection_equip", "collection_friend", "relic", "hero_level", "vip", "use_ticket"})
        EXPECT_TRUE(counted.contains(kind)) << "no listed chain counts " << kind;
}

// The field box draws rows by their weight, and the HUD pays a box by its id (gold 1 and 8,
// oracle 15 and 16) or by its buff kind; any other box would vanish at a tap paying nothing, so
// it must never be drawn.
TEST_F(ShippedContent, EveryMysteryBoxTheFieldCanDrawPaysWhenTapped) {
    const std::set<int> paidById = {1, 8, 15, 16};
    for (const auto& row : Sample("MysteryBoxDB")) {
        const int id = row.at("mystery_id");
        const std::string kind = row.at("mystery_type");
        if (row.at("data_rate").get<int>() <= 0) continue;
        EXPECT_TRUE(paidById.contains(id) || kind.find("buff") != std::string::npos)
            << "box " << id << " (" << kind << ") is drawn and pays nothing";
    }
}

// Every item named in a table in the item form ("equip:W_0_1", "box:RW_BOX_N01", ...,
// alone or in a "/" list) names a row of its kind's table.
TEST_F(ShippedContent, EveryItemNamedInItemFormHasItsRow) {
    const std::map<std::string, std::set<std::string>> kinds{
        {"equip", Column("EquipDB", "equip_id")},      {"user_item", Column("EquipDB", "equip_id")},
        {"avatar", Column("AvatarDB", "avatar_id")},   {"friend", Column("UnitFriendData", "unit_id")},
        {"box", Column("RewardData", "reward_id")},     {"vehicle", Column("VehicleData", "vehicle_id")},
        {"jewel", Column("JewelData", "jewel_id")}};
    int named = 0;
    ForEachShippedCell([&](const std::string& table, const std::string& column, const std::string& cell) {
        for (const auto& piece : SplitAt(cell, '/')) {
            const auto parts = SplitAt(piece.substr(0, piece.find('=')), ':');
            if (parts.size() < 2) continue;
            const auto kind = kinds.find(parts[0]);
            if (kind == kinds.end()) continue;
            ++named;
            EXPECT_TRUE(kind->second.contains(parts[1])) << table << "." << column << ": " << piece;
        }
    });
    EXPECT_GT(named, 0);
}

// The relics the code reads by id have rows that mean what the code does with them, and
// no row of an id the code reads uses it for something else.
TEST_F(ShippedContent, EveryRelicIdTheCodeReadsHasARowOfThatMeaning) {
    const auto& relics = gd().relicDBList;
    // What the battle, the stat rules and the shop ask: an enabled ordinary relic whose
    // power is set (a chance at most 100) and whose description names the effect.
    struct Effect {
        const char* id;
        bool chance;
        const char* named;
    };
    for (const Effect e : {Effect{"R_2101", false, "공격력"}, {"R_0102", false, "공격력"}, {"R_5701", false, "공격력"},
                           {"R_5201", false, "공격력"}, {"R_1014", false, "골드"}, {"R_1701", false, "경험치"},
                           {"R_1801", false, "보너스"}, {"R_4201", false, "고블린"}, {"R_0901", false, "고블린 사냥"},
                           {"R_1002", false, "에테르"}, {"R_1003", false, "별의 돌"}, {"R_1101", true, "번개"},
                           {"R_1201", true, "기절"}, {"R_1601", true, "유성"}, {"R_3501", true, "방어"},
                           {"R_3701", true, "방어"}, {"R_0401", true, "보상"}}) {
        SCOPED_TRACE(e.id);
        const RelicDB* row = relics.Find(e.id);
        ASSERT_NE(row, nullptr) << "no row";
        EXPECT_EQ(row->enable_flag, 1);
        EXPECT_EQ(row->active_flag, 0);
        EXPECT_GT(row->power_value, 0.0f);
        if (e.chance) {
            EXPECT_LE(row->power_value, 100.0f);
        }
        EXPECT_NE(row->relic_data_desc.find(e.named), std::string::npos) << row->relic_data_desc;
    }
    // The hero ego adds attack, defence and health.
    EXPECT_GT(relics.Find("R_5701")->power_value_2, 0.0f);
    EXPECT_GT(relics.Find("R_5701")->power_value_3, 0.0f);
    // The drop relic names the monsters whose drops it adds to.
    for (const auto& monster : SplitAt(relics.Find("R_0401")->target_value, '/'))
        EXPECT_NE(gd().unitMonDBList.Find(monster), nullptr) << "R_0401 names " << monster;
    // The paid relic whose purchase rebuilds the hero's stats costs a money kind.
    const RelicDB* paid = relics.Find("R_4501");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->active_flag, 0);
    EXPECT_NE(gd().dicConvertNameDB.Find(paid->active_cost_type), nullptr) << paid->active_cost_type;
    EXPECT_GT(paid->active_cost, 0);

    // Every relic id of the sources: a rune or a hero-skill upgrade has an enabled ordinary
    // row, and every id with a row (the screen's counted sets among them) holds it to its kind.
    const auto ids = LiteralsInSources(std::regex("\"(R_[0-9]{4})\""));
    ASSERT_GT(ids.size(), 40u) << "the sources were not found";
    const std::set<std::string> counting{"kill_mon", "clear_count", "obtained", "capture"};
    for (const auto& [id, where] : ids) {
        SCOPED_TRACE(id + " (" + where + ")");
        const RelicDB* row = relics.Find(id);
        if (GameDataDisplay::IsRune(id) || SkillOfUpgrade(id)) {
            ASSERT_NE(row, nullptr) << "no row";
            EXPECT_EQ(row->enable_flag, 1);
            EXPECT_EQ(row->active_flag, 0) << "shown on the relic screen";
        }
        if (!row) continue;
        const RelicCollectionDB* collection = gd().dicRelicCollectionDB.Find(id);
        if (PopRelic::IsCounting(id)) {
            EXPECT_TRUE(counting.contains(row->target_class)) << row->target_class;
        }
        if (PopRelic::IsNextLevelCounting(id) && row->active_cost_type == "~") {
            EXPECT_NE(relics.Find(table::RelicLevelId(id, 2)), nullptr) << "a free relic counted per level has levels";
        }
        if (GameDataDisplay::IsEquipRune(id) || GameDataDisplay::IsAvatarRune(id) || GameDataDisplay::IsFriendRune(id)) {
            ASSERT_NE(collection, nullptr) << "a rune counts a collection";
            const char* kind = GameDataDisplay::IsEquipRune(id)    ? "equip"
                               : GameDataDisplay::IsAvatarRune(id) ? "avatar"
                                                                   : "friend_unique";
            EXPECT_EQ(collection->count_type, kind);
        }
        if (GameDataDisplay::IsRune(id)) {
            EXPECT_NE(row->relic_data_desc.find("{0}"), std::string::npos)
                << "a rune's description shows its count: " << row->relic_data_desc;
        }
        if (GameDataDisplay::IsVehicleRune(id)) {
            const auto type = static_cast<std::int32_t>(row->power_value);
            EXPECT_NE(gd().GetRelicVehicleDB(type, 1), nullptr) << "a vehicle rune names a vehicle type";
            bool offered = false;
            for (const auto& vehicle : Sample("VehicleData")) offered |= vehicle.at("vehicle_type") == type;
            EXPECT_TRUE(offered) << "no vehicle of type " << type;
        }
        if (const auto skill = SkillOfUpgrade(id)) {
            EXPECT_EQ(row->skill_index_ui, *skill) << "a hero-skill upgrade names its skill";
        }
    }
    // The equipment rune an item's card names counts the collections of the item's grade.
    for (const std::int32_t grade : {4, 5, 6, 7, 8}) {
        EquipDB item;
        item.common_grade = grade;
        const RelicDB* rune = gd().GetRelicDB_rune(&item);
        ASSERT_NE(rune, nullptr) << "grade " << grade;
        const RelicCollectionDB* counted = gd().dicRelicCollectionDB.Find(rune->relic_id);
        ASSERT_NE(counted, nullptr) << rune->relic_id;
        EXPECT_EQ(counted->count_grade, grade) << rune->relic_id;
    }
    // A collection relic is a rune of its kind.
    for (const auto& [id, collection] : gd().dicRelicCollectionDB)
        EXPECT_TRUE(GameDataDisplay::IsEquipRune(id) || GameDataDisplay::IsAvatarRune(id) || GameDataDisplay::IsFriendRune(id))
            << id << " counts a collection but is no rune";
}

// With the shipped relics, each hero-skill upgrade once active upgrades its skill and
// no other: the battle asks for the skill's upgraded id, and the skill's card finds the relic.
TEST_F(ShippedContent, AnActiveHeroSkillRelicUpgradesItsSkill) {
    RelicManager::ResetInstance();
    auto& relics = RelicManager::Instance();
    relics.SetRelicBaseRidList();
    const auto& upgrades = SkillUpgrades();
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const auto& [relic, skill] = upgrades[i];
        SCOPED_TRACE(relic);
        pd().relicDic.clear();
        auto& record = pd().relicDic[relic];
        record = std::make_shared<RelicData>();
        record->level = 0; // obtained, not active
        SkillDB card;
        card.SkillId = skill;
        EXPECT_EQ(relics.GetSkillIdByRelic(skill), skill) << "not active";
        EXPECT_EQ(relics.GetRelicDBBySkillIndexUI(&card), nullptr);

        record->level = 1;
        for (std::size_t j = 0; j < upgrades.size(); ++j)
            EXPECT_EQ(relics.IsRelicSkillUpgraded(static_cast<std::int32_t>(10 + j)), i == j) << upgrades[j].second;
        EXPECT_EQ(relics.GetSkillIdByRelic(skill), skill + "_R");
        const RelicDB* found = relics.GetRelicDBBySkillIndexUI(&card);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->relic_id, relic);
    }
    RelicManager::ResetInstance();
}

// The shop rows and the zone the code finds by a fixed key exist.
TEST_F(ShippedContent, TheShopRowsAndTheZoneTheCodeNamesExist) {
    const auto any = [&](bool (*pick)(const NewShopDB&)) {
        for (const auto& [index, row] : gd().dicNewShopDB)
            if (pick(row)) return true;
        return false;
    };
    EXPECT_TRUE(any(&PersistData::IsGoblinHunter_ads)) << "the goblin-hunter advert";
    EXPECT_TRUE(any(&PersistData::IsGoblinHunter_month)) << "the goblin-hunter pass";
    EXPECT_TRUE(any(&PersistData::IsGameSpeed_month)) << "the game-speed pass";
    EXPECT_TRUE(any([](const NewShopDB& row) { return PersistData::IsFreeticket_month(row.data_ref); }))
        << "the free-ticket pass";
    EXPECT_TRUE(any(&PersistData::IsJewel_month)) << "the jewel pass";
    EXPECT_NE(gd().dicZoneDB.Find("ZN_001"), nullptr) << "the zone a fresh player starts in";
}

// The screens name kinds through the name table: a companion's sex, ground, attack type, race
// and kingdom, a box reward by its whole item type, and the PVP daily reward by its material id.
// A kind without a row shows a blank name and icon.
TEST_F(ShippedContent, EveryKindAScreenNamesHasItsNameRow) {
    const auto names = Column("ConvertNameDB", "key");
    for (const auto& row : Sample("UnitFriendData"))
        for (const char* column : {"use_sex", "use_race", "ground_type", "attack_type", "kingdom"})
            EXPECT_TRUE(names.contains(row.at(column).get<std::string>()))
                << row.at("unit_id") << "'s " << column << " " << row.at(column) << " has no name row";
    ForEachShippedCell([&](const std::string& table, const std::string& column, const std::string& cell) {
        if (cell.starts_with("box:") && std::count(cell.begin(), cell.end(), ':') == 1) {
            EXPECT_TRUE(names.contains(cell)) << table << "." << column << " names " << cell << ", which has no name row";
        }
    });
    const std::string* reward = gd().GetGlobalDB(127);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(Column("MatInfoData", "item_id").contains(*reward)) << "the PVP daily reward " << *reward << " is no material";
    EXPECT_TRUE(names.contains(*reward)) << "the PVP daily reward " << *reward << " has no name row";
}

// The global rows that name a row elsewhere name one: the PVP daily reward's and the opponent
// refresh's icons are materials, the free draws are random boxes, the first-visit guides are pages
// of the guide popup.
TEST_F(ShippedContent, EveryGlobalRowThatNamesAnotherRowNamesOne) {
    const auto materials = Column("MatInfoData", "item_id");
    const auto boxes = Column("RandomBoxDB", "id");
    const nlohmann::json guide = ParseLayout("Assets/Resources/Lobby/Screens/ui/PopGuide.json");
    std::set<std::string> pages;
    if (const nlohmann::json* contents = ChildAt(guide, {"Infor", "Contents"}))
        for (const auto& page : contents->value("children", nlohmann::json::array())) pages.insert(page.at("name"));
    const std::pair<int, const std::set<std::string>*> rows[] = {
        {127, &materials}, {129, &materials}, {152, &boxes}, {153, &boxes}, {161, &boxes},
        {147, &pages},     {154, &pages},     {155, &pages}, {156, &pages}, {160, &pages},
    };
    for (const auto& [row, pool] : rows) {
        const std::string* value = gd().GetGlobalDB(row);
        ASSERT_NE(value, nullptr) << "global row " << row;
        EXPECT_TRUE(pool->contains(*value)) << "global row " << row << " names " << *value << ", which is none";
    }
}

// Every shop tab's rows fit the shop's list: the list has a fixed number of cells, and a row past
// the last cell is never shown.
TEST_F(ShippedContent, EveryShopTabFitsTheShopsCells) {
    const nlohmann::json shop = ParseLayout("Assets/Resources/Lobby/Screens/shop/PopShop.json");
    const nlohmann::json* cells = ChildAt(shop, {"List", "Cells"});
    ASSERT_NE(cells, nullptr);
    std::size_t cellCount = 0;
    for (const auto& cell : cells->value("children", nlohmann::json::array()))
        for (const auto& component : cell.value("components", nlohmann::json::array()))
            cellCount += component.value("type", "") == "ShopSlot";
    // The tab buttons' methods and the tab each opens.
    const std::map<std::string, GameType::E_ShopTab> tabs{
        {"OnClickTab_package", GameType::E_ShopTab::PACKAGE}, {"OnClickTab_random_pick", GameType::E_ShopTab::USER_QUEST_POINT},
        {"OnClickTab_premium", GameType::E_ShopTab::PREMIUM}, {"OnClickTab_etc", GameType::E_ShopTab::JEWEL},
        {"OnClickTab_jewel", GameType::E_ShopTab::GOLD},      {"OnClickTab_oracle", GameType::E_ShopTab::ORACLE},
        {"OnClickTab_vip", GameType::E_ShopTab::VIP},         {"OnClickTab_RESMELTING", GameType::E_ShopTab::RESMELTING},
    };
    const std::string text = shop.dump();
    const std::regex method("\"method\":\"(OnClickTab_[A-Za-z_]+)\"");
    int seen = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), method), end; it != end; ++it) {
        const auto tab = tabs.find((*it)[1].str());
        if (tab == tabs.end()) continue; // the costume shop's tabs list costumes, not shop rows
        ++seen;
        EXPECT_LE(PopShop::RowsOf(tab->second).size(), cellCount) << tab->first << "'s rows pass the " << cellCount << " cells";
    }
    EXPECT_EQ(seen, static_cast<int>(tabs.size())) << "every tab button of the shop was read";
}

// A costume shop tab lists the rows whose sale type is its slot: a row filed under another slot
// leaves its own tab empty.
TEST_F(ShippedContent, EveryCostumeShopRowSitsOnItsCostumesSlot) {
    std::map<std::string, int> slotOf;
    for (const auto& row : Sample("AvatarDB")) slotOf[row.at("avatar_id")] = row.at("item_type").get<int>();
    for (const auto& row : Sample("AvatarShopData")) {
        const int sale = row.at("sale_type").get<int>();
        if (sale == 99 || sale == 101) continue; // packages and VIP rows hold any costumes
        for (const auto& member : SplitAt(row.at("avatar_id_list"), '/'))
            EXPECT_EQ(slotOf[member], sale) << "costume shop row " << row.at("avatarshop_id") << " sells " << member;
    }
}

// The jewel tab shows one cell per level of each of the four types and opens on the first empty
// cell it finds: every type holds every level.
TEST_F(ShippedContent, EveryJewelTypeHoldsEveryLevel) {
    std::set<std::pair<int, int>> cells;
    for (const auto& row : Sample("JewelData")) cells.emplace(row.at("jewel_type"), row.at("jewel_level"));
    for (int type = 0; type < 4; ++type)
        for (int level = 1; level <= 10; ++level)
            EXPECT_TRUE(cells.contains({type, level})) << "no jewel of type " << type << " level " << level;
}

// The relic screen's lines read sentences for every relic it lists: the current and next
// effect of every level, and the opening condition of every level a player reads it on (the
// base row's while the relic is not found, the next level's while a free relic climbs). The
// screen shows a level row's description as it stands; only the first row goes through the
// description rules, which fill a rune's count and a zone relic's zone name.
TEST_F(ShippedContent, EveryRelicTheRelicScreenListsReadsItsLinesAsSentences) {
    RelicManager::ResetInstance();
    auto& manager = RelicManager::Instance();
    manager.SetRelicBaseRidList();
    ASSERT_FALSE(manager.relicBaseRidList.empty());
    for (const std::string& base : manager.relicBaseRidList) {
        const RelicDB* first = gd().relicDBList.Find(base);
        ASSERT_NE(first, nullptr) << base;
        if (first->active_flag != 0 && first->active_flag != 1) continue; // portraits and edges
        const bool free = first->active_cost_type == "~" || first->active_cost == 0;
        for (std::int32_t level = 1;; ++level) {
            const RelicDB* row = level == 1 ? first : gd().relicDBList.Find(table::RelicLevelId(base, level));
            if (!row) break;
            SCOPED_TRACE(row->relic_id);
            EXPECT_NE(row->relic_data_desc, "~");
            EXPECT_FALSE(row->relic_data_desc.empty());
            if (level == 1 || free) {
                EXPECT_NE(row->get_data_desc, "~") << "the opening condition a player reads";
                EXPECT_FALSE(row->get_data_desc.empty());
            }
            if (level > 1 || !free) {
                EXPECT_EQ(row->relic_data_desc.find('{'), std::string::npos) << "shown as it stands";
            } else if (!GameDataDisplay::IsRune(base)) {
                std::string filled = row->relic_data_desc;
                for (std::size_t at; (at = filled.find("{zone_name}")) != std::string::npos;) filled.erase(at, 11);
                EXPECT_EQ(filled.find('{'), std::string::npos) << "a placeholder the rules do not fill";
            }
        }
    }
}

// Descriptions the screens show as they stand are finished sentences: a "{...}" there is shown raw.
TEST_F(ShippedContent, TextsShownAsTheyStandHoldNoPlaceholder) {
    const std::pair<const char*, const char*> shown[] = {
        {"NewSkillDB", "skill_name"},   {"NewSkillDB", "desc"},         {"HeroSkillDB", "skill_name"},
        {"HeroSkillDB", "desc"},        {"VehicleData", "vehicle_name"}, {"VehicleData", "vehicle_desc"},
        {"UnitFriendData", "data_name"}, {"MatInfoData", "data_desc_1"}, {"MatInfoData", "data_desc_2"},
        {"MatInfoData", "data_desc_3"},
    };
    for (const auto& [table, column] : shown)
        for (const std::string& text : Column(table, column))
            EXPECT_EQ(text.find('{'), std::string::npos) << table << "." << column << " shows \"" << text << "\" raw";
}

// A name holding a banned character is refused only after the letters check passes it, so the
// banned list must hold characters that check lets through.
TEST_F(ShippedContent, TheBannedCharactersHoldOneTheLettersCheckLetsThrough) {
    bool any = false;
    for (const std::string& word : gd().listInvisibleTextDB) {
        const std::string name = "가나" + word;
        any = any || (gd().IsContainingInvisibleText(name) && GameData::IsAllowedText(name));
    }
    EXPECT_TRUE(any);
}

// Every content index the code and the lobby's observers name has its unlock row: an observer
// whose index has none never registers, so it shows no lock, no new mark and no guide.
TEST_F(ShippedContent, EveryContentIndexTheCodeAndTheLayoutsNameHasItsUnlockRow) {
    std::map<std::string, std::string> named = LiteralsInSources(
        std::regex(R"(constexpr (?:int|std::int32_t) k\w*(?:Content|OpenIndex) = (\d+);)"));
    for (const auto& [index, file] : LiteralsInSources(std::regex(R"(\{GameType::E_PopupState::\w+, (\d+), \d+\})")))
        named.emplace(index, file);
    const std::filesystem::path layouts = std::filesystem::path(platform::SourceDir()) / "Assets/Resources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        static const std::regex observer(R"re("open_index": (-?\d+))re");
        for (std::sregex_iterator it(body.begin(), body.end(), observer), end; it != end; ++it)
            if ((*it)[1].str() != "-1") named.emplace((*it)[1].str(), entry.path().filename().string());
    }
    ASSERT_FALSE(named.empty());
    for (const auto& [index, where] : named)
        EXPECT_NE(gd().dicOpenContentsDB.Find(std::stoi(index)), nullptr) << where << " names content " << index;
    // And each row's pictures exist: the unlock notice's twenty and the stage notice's icons.
    for (const auto& [index, row] : gd().dicOpenContentsDB)
        EXPECT_LT(row.unlock_ui_index, 13) << "content " << index << "'s picture";
}
