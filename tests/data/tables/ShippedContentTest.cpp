// The shipped content answers the code: every text key the client can show has its
// text, every id the code reads with a fixed meaning has a row of that meaning, and
// the columns that name rows of other tables name rows that exist.

#include "TablesTestSupport.h"
#include "data/EquipTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "platform/SourceDir.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/relics/PopRelic.h"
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
    const auto dungeons = Column("ExtraDungeonData", "dungeon_id");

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
    // A hero skill's opening condition names its zone, dungeon, tower floor or item.
    for (const auto& row : Sample("HeroSkillDB")) {
        const std::string kind = row.at("open_type");
        const std::string value = row.at("open_value_1");
        const std::string id = row.at("skill_id");
        const std::set<std::string>* pool = kind == "clear_stage" || kind == "clear_tower" ? &zones
                                            : kind == "clear_dungeon"                    ? &dungeons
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
        expectNamed(heroSkills, row.at("active_skill_id"), row.at("vehicle_id"));
    }
    for (const auto& row : Sample("NewSkillDB"))
        for (int i = 1; i <= 5; ++i)
            expectNamed(effects, row.at("add_effect" + std::to_string(i)), row.at("skill_id"));
    // A relic's collection options belong to a relic of the table.
    for (const auto& row : Sample("RelicCollectionDB"))
        EXPECT_NE(gd().GetRelicDB(row.at("relic_id").get<std::string>()), nullptr) << row.at("relic_id");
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
