/*
 * Checks the texts, labels and slot states that the game data object produces for options, skills,
 * equipment sets, hero panels, tooltips, rewards and dungeon results. The usual path is to put a
 * few rows into the tables of gd, call one display method, and compare the returned string or what
 * was written to labels and slots. Player state comes from pd and messages are read back from log,
 * both provided by the fixture base. Static helpers that need no tables are tested without a
 * fixture. Several tests call a method repeatedly on the same widgets, so later expectations also
 * depend on what earlier calls left there.
 */
#include "DisplayFixture.h"
#include "state/UnitData.h"
#include "engine/ui/Layout.h"
#include "wire/AccountRecords.h"
#include "data/UIDungeonResult.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/GoodsTables.h"
#include "data/JewelTables.h"
#include "data/OptionTables.h"
#include "data/RelicTables.h"
#include "data/RewardTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"
#include "rules/display/EquipSetSlot.h"
#include "state/EquipData.h"

#include <optional>

namespace display_test {
namespace {

// Row builders shared by the option, skill and set tests. Tooltip tests use a separate fixture
// with its own fixed set of rows.
class DescriptionTest : public DisplayTest {
protected:
    // The first format is used when an option has one value, the second when a maximum is passed
    // as well. With "Attack +{0}" and "Attack {0}~{1}", 120 gives "Attack +120", while 120 with
    // maximum 300 gives "Attack 120~300".
    void AddOption(int type, std::string format, std::string rangeFormat = "{0}~{1}") {
        OptionDescDB row;
        row.option_id = type;
        row.ui_format = std::move(format);
        row.alchemy_ui_format = std::move(rangeFormat);
        gd.dicOptionDescDB.TryAdd(type, row);
    }
    // The numbers differ from one another, so a placeholder filled from the wrong field shows up
    // in the text. The reference returned points at the row stored in the table, not at the local
    // copy, so a test can still change what gd sees.
    SkillEffectDB& AddEffect(const std::string& id, std::string desc) {
        SkillEffectDB row;
        row.skilleffect_id = id;
        row.desc = std::move(desc);
        row.duration = 2.5f;
        row.option_value_1 = 10.0f;
        row.option_value_2 = 0.3333333f;
        row.incidence_rate = 15.0f;
        row.cooldown = 30;
        row.stack = 3;
        row.check_value = 50.0f;
        gd.skillEffectDBDic.TryAdd(id, row);
        return *gd.skillEffectDBDic.Find(id);
    }
};

TEST_F(DescriptionTest, StatOptionTextsByType) {
    AddOption(0, "Attack +{0}", "Attack {0}~{1}");
    AddOption(1010, "Speed +{0}", "Speed {0}~{1}");
    AddOption(19, "Evolves into {0}");
    AddOption(22, "Skill {0}");
    // Doubled braces are the escape for literal ones: the expected text keeps a single pair around
    // "always".
    AddOption(23, "Knock-back immune {{always}}");
    // Type 999 takes its text from the skill effect named by the value, so this format must not
    // appear in the result.
    AddOption(999, "unused");
    // For type 19 this unit id yields a fixed sentence containing the unit's name, not the row's
    // format. The Griffin row below takes the ordinary path and gives "Evolves into Griffin".
    FriendDB unit;
    unit.data_name = "Kelahan";
    gd.dicUnitFriendDB.TryAdd("F_7_Bahamut", unit);
    unit.data_name = "Griffin";
    gd.dicUnitFriendDB.TryAdd("F_3_Griffin", unit);
    NewSkillDB skill;
    skill.skill_name = "Meteor";
    gd.newSkillDBDic.TryAdd("S_1", skill);
    AddEffect("SE_1", "for {duration}s");

    // An empty maximum selects the single-value format. Type 1010 is shown as a hundredth of the
    // stored integer, so 150 becomes 1.5 and 300 becomes 3. Type 22 with an unknown skill id
    // returns a fixed message instead of the format.
    const struct {
        int type;
        const char* value;
        std::optional<const char*> maximum;
        const char* expected;
    } cases[] = {
        {0, "120", {}, "Attack +120"},
        {0, "120", "300", "Attack 120~300"},
        {1010, "150", {}, "Speed +1.5"},
        {1010, "150", "300", "Speed 1.5~3"},
        {19, "F_3_Griffin", {}, "Evolves into Griffin"},
        {19,
         "F_7_Bahamut",
         {},
         "[56FF40FF]Kelahan[-]를 무덤으로 되돌리고, [c][2FFFC3]사룡켈라한[-][/c]으로 진화"},
        {22, "S_1", {}, "Skill Meteor"},
        {22, "S_404", {}, "스킬 ID가 없습니다."},
        {23, "1", {}, "Knock-back immune {always}"},
        {999, "SE_1", {}, "for [00ff00]2.5[-]s"},
        {1013, "150", {}, ""}, // special types without a row are empty too
        {34, "1", {}, ""},
        {7, "5", {}, ""},
    };
    for (const auto& c : cases) {
        // The table holds C strings while the method takes an optional view, so the value is
        // converted only when present; dereferencing an empty optional would be undefined.
        const auto maximum = c.maximum ? std::optional<std::string_view>(*c.maximum) : std::nullopt;
        EXPECT_EQ(gd.GetUIStatOption(c.type, c.value, maximum), c.expected) << c.type << " " << c.value;
    }
    // The text is not read as 1.5 and not cut to 1: it counts as 0, and the log must name the
    // offending value.
    EXPECT_EQ(gd.GetUIStatOption(1010, "1.5"), "Speed +0") << "a value that is no integer is a table error";
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "1.5"));
}

TEST(StatOptionNotes, StackingShortNamesAndBonusIds) {
    // These types cannot stack, so their note is red; the types in the second loop get the green
    // note.
    for (int type : {999, 1001, 1002, 1003, 1004, 1012}) {
        EXPECT_FALSE(GameData::IsPossibleAdding(type)) << type;
        EXPECT_EQ(GameData::GetPossibleImpossibleDesc(type), "[ff0000](중복불가)[-]");
    }
    for (int type : {0, 1005, 1010, 1013})
        EXPECT_EQ(GameData::GetPossibleImpossibleDesc(type), "[00ff00](중복가능)[-]") << type;

    EquipData item;
    // Indexes 100 to 105 have a short name. The neighbours 99 and 106 pin both ends of the range,
    // where the result is an empty string.
    const std::pair<int, const char*> shortNames[] = {{100, "ATT"}, {101, "DEF"}, {102, "CRI"}, {103, "ACC"},
                                                      {104, "MP"},  {105, "HP"},  {99, ""},     {106, ""}};
    for (const auto& [index, name] : shortNames) {
        item.nMain_option_index = index;
        EXPECT_EQ(GameData::GetUIStatTypeName_short(item), name) << index;
    }
    // Five billion does not fit in 32 bits, so a narrowing anywhere between the field and the
    // return value would change the number.
    item.nExpansionValue = 5'000'000'000;
    EXPECT_EQ(GameData::GetUIMainStatValue(item), 5'000'000'000);

    // Lookup is by exact name, including case: "Attack_up" is unknown although "attack_up" is 0.
    // Unknown and absent names both give -1, which cannot be confused with the valid index 0.
    EXPECT_EQ(GameData::GetUIStatIndex("attack_up"), 0);
    EXPECT_EQ(GameData::GetUIStatIndex("pierce_up"), 21);
    EXPECT_EQ(GameData::GetUIStatIndex("move_speed_up"), 1013);
    EXPECT_EQ(GameData::GetUIStatIndex("Attack_up"), -1);
    EXPECT_EQ(GameData::GetUIStatIndex(std::nullopt), -1);
}

TEST_F(DescriptionTest, SkillEffectPlaceholdersAndTheOverrideRule) {
    // One placeholder for each value, with {option_value_1} repeated at the end to prove that
    // every occurrence is replaced, not just the first.
    const SkillEffectDB& row =
        AddEffect("SE_1", "{duration}|{option_value_1}|{option_value_2}|{incidence_rate}|{cooldown}|{stack}|"
                          "{check_value}|{option_value_min}|{option_value_max}|{option_value_1}");
    // Only a positive override replaces option_value_1: -1 and 0 leave the row's 10, while 12.5
    // appears in both places. The 7 and 9 come from the call's arguments, since the row sets no
    // minimum or maximum.
    const struct {
        float overrideValue;
        const char* expected;
    } cases[] = {
        {-1.0f, "2.5|10|0.3333333|15|30|3|50|7|9|10"},
        {0.0f, "2.5|10|0.3333333|15|30|3|50|7|9|10"},
        {12.5f, "2.5|12.5|0.3333333|15|30|3|50|7|9|12.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameData::GetDesc_skill_effect_db(row.desc, &row, c.overrideValue, 7, 9, false), c.expected)
            << c.overrideValue;
    // The last argument turns on colour: the inserted number is wrapped in tags and the
    // surrounding text stays plain.
    EXPECT_EQ(GameData::GetDesc_skill_effect_db("+{stack}", &row, -1, -1, -1, true), "+[00ff00]3[-]");
    // Without a row the template comes back untouched, even for known placeholders and with a
    // positive override.
    EXPECT_EQ(GameData::GetDesc_skill_effect_db("{stack} {unknown}", nullptr, 5, 1, 2, true),
              "{stack} {unknown}");
    // This overload takes the text from the row itself, so a null row leaves nothing to return.
    EXPECT_EQ(GameData::GetDesc_skill_effect_db(nullptr, -1, true), "");

    SkillEffectDB& ranged = AddEffect("SE_2", "~");
    // The option text is a separate field from desc. Here desc is "~", yet the range is still
    // written, with both numbers coloured.
    ranged.skilleffect_option_desc = "{option_value_min}~{option_value_max}";
    EXPECT_EQ(GameData::GetOptionDesc_skill_effect_db(&ranged, 3, 8), "[00ff00]3[-]~[00ff00]8[-]");
}

TEST_F(DescriptionTest, SkillDescriptionAppendsItsEffects) {
    AddEffect("SE_1", "Burns for {duration}s.");
    AddEffect("SE_2", "~"); // no text of its own
    NewSkillDB skill;
    skill.desc = "Hits {max_hit_count} foes for {attack_rate}% ({attack_rate}).";
    skill.attack_rate = 250;
    skill.max_hit_count = 4;
    // Covers the ways an entry can add nothing: "0", an effect whose text is "~", and an id with
    // no row. SE_1 stands at both ends to show that a repeated effect is appended again and that
    // the skipped entries do not stop the walk.
    skill.add_effectList = {"SE_1", "0", "SE_2", "SE_404", "SE_1"};
    // Both uses of {attack_rate} are filled, and the percent sign is plain text of the template.
    // Each appended effect is preceded by one space, with no extra spaces left by skipped entries.
    EXPECT_EQ(gd.GetDescBase(skill), "Hits 4 foes for 250% (250). Burns for 2.5s. Burns for 2.5s.");
    EXPECT_FALSE(log.Contains(platform::LogType::Error, "SE_404")) << "an unknown effect is skipped quietly";
}

TEST_F(DescriptionTest, SetStepsShowActiveStepsAndSkipEmptyOnes) {
    EquipSetDB set;
    for (int step = 0; step < 5; ++step) {
        // A type of -1 makes step 2 empty. Step 4 is made empty the other way, by the value "~" on
        // the next line, so the children shown read 11010.
        set.set_option_type.at(step, 0) = step == 2 ? -1 : step;
        set.set_option_value.at(step, 0) = step == 4 ? "~" : std::to_string(step * 10);
        // Minimum and maximum differ from the plain values, so the slot reveals which set it was
        // given: step 3 holds "30" in the plain call and "1" with maximum "2" in the ranged one.
        set.set_option_value_min.at(step, 0) = "1";
        set.set_option_value_max.at(step, 0) = "2";
    }
    gd.dicEuipSetDB.TryAdd("SET_1", set);
    engine::GameObject& table = engine.CreateObject("steps");
    for (int i = 0; i < 5; ++i)
        table.AddChild("step" + std::to_string(i)).AddComponent<EquipSetSlot>();
    // Hiding steps changes which children take up space, so the grid has to be laid out again; the
    // count below proves that it was.
    auto& grid = table.AddComponent<engine::Grid>();

    // no pieces equipped: nothing is active unless all are shown as active
    gd.SetUISetStat("SET_1", &table, nullptr, false, false, false);
    EXPECT_EQ(ShownChildren(table), "11010");
    EXPECT_FALSE(table.Child(0)->GetComponent<EquipSetSlot>()->bActive);
    EXPECT_EQ(table.Child(3)->GetComponent<EquipSetSlot>()->step, 3);
    EXPECT_EQ(table.Child(3)->GetComponent<EquipSetSlot>()->optionValues.at(3, 0), "30");
    EXPECT_FALSE(table.Child(3)->GetComponent<EquipSetSlot>()->optionMaxima.has_value());
    EXPECT_GE(grid.RepositionCount(), 1);

    // Same set and slots with the first two flags on: the steps become active although no piece is
    // worn, and the values are now the ranges.
    gd.SetUISetStat("SET_1", &table, nullptr, true, true, false);
    EXPECT_TRUE(table.Child(3)->GetComponent<EquipSetSlot>()->bActive);
    EXPECT_EQ(table.Child(3)->GetComponent<EquipSetSlot>()->optionValues.at(3, 0), "1");
    EXPECT_EQ(table.Child(3)->GetComponent<EquipSetSlot>()->optionMaxima->at(3, 0), "2");

    // The id "~" stands for no set and hides the whole table. An id without a row behaves
    // differently: it shows the table again, which this call left hidden, and hides all five
    // steps.
    gd.SetUISetStat("~", &table, nullptr, true, false, false);
    EXPECT_FALSE(table.ActiveSelf());
    gd.SetUISetStat("SET_404", &table, nullptr, true, false, false);
    EXPECT_TRUE(table.ActiveSelf());
    EXPECT_EQ(ShownChildren(table), "00000");
}

TEST_F(DescriptionTest, SetStepsFollowTheActiveCount) {
    EquipSetDB set;
    // All steps have a type and a value, so none is skipped as empty and only the number of worn
    // pieces decides which are active.
    for (int step = 0; step < 5; ++step) {
        set.set_option_type.at(step, 0) = 0;
        set.set_option_value.at(step, 0) = "5";
    }
    gd.dicEuipSetDB.TryAdd("SET_1", set);
    // The slots are not adjacent, so the result depends on how many pieces are worn and not on
    // where they sit.
    for (int slot : {0, 2}) { // two pieces of the set equipped: steps 0 and 1 are active
        auto item = std::make_shared<EquipData>();
        item->EquipSetId = "SET_1";
        pd.equipped_slot_equip[pd.current_ui_slot_page_equip][static_cast<std::size_t>(slot)] = item;
    }
    // Checked first because the slot states below rest on this count; a wrong count would
    // otherwise look like a display error.
    ASSERT_EQ(gd.GetActivatingEquipSetCount("SET_1", false), 2);
    engine::GameObject& table = engine.CreateObject("steps");
    for (int i = 0; i < 5; ++i)
        table.AddChild("step" + std::to_string(i)).AddComponent<EquipSetSlot>();
    gd.SetUISetStat("SET_1", &table, nullptr, false, false, false);
    std::string active;
    for (int i = 0; i < 5; ++i)
        active += table.Child(static_cast<std::size_t>(i))->GetComponent<EquipSetSlot>()->bActive ? '1' : '0';
    EXPECT_EQ(active, "11000");
}

TEST_F(DescriptionTest, HeroPanelsWriteTheirLabels) {
    engine::GameObject& panel = engine.CreateObject("panel");
    // Builds the path the panel methods look up, a child named after the stat with a "txt_num"
    // label beneath it. Only some stats get one, so the missing ones exercise the warning path.
    const auto labelAt = [&](const char* path) -> engine::Label& {
        return panel.AddChild(path).AddChild("txt_num").AddComponent<engine::Label>();
    };
    engine::Label& att = labelAt("Att");
    engine::Label& spd = labelAt("ASpd");
    engine::Label& cri = labelAt("CriRt");
    engine::Label& pierce = labelAt("Pierce");
    engine::Label& box = labelAt("boxObtainAdd");
    engine::Label& cool = labelAt("CoolTime");
    pd.heroData = nullptr;
    gd.SetUIFightPower(&panel); // no hero record yet: nothing
    EXPECT_EQ(att.text, "");

    pd.heroData = std::make_shared<UnitData>();
    // Larger than 32 bits, so the label must be written from a wide integer.
    pd.heroData->AttackPoint = 123456789012;
    // 1.25 is exact in binary, so the expected "1.3" fixes how a half is rounded to one decimal;
    // rounding to the even digit would give "1.2".
    pd.heroData->AttackSpeed = 1.25f;
    pd.heroData->CriticalRate = 33.333f;
    pd.heroData->PiercePoint = 12;
    pd.heroData->SkillCoolDown = 12.5f;
    // The box label is fed from this slot of the stat array and not from the hero record.
    gd.array_stat_option[61] = 7.5f;
    gd.SetUIFightPower(&panel);
    // The two calls together fill the labels checked below, on the same panel.
    gd.SetUITotalStat(&panel);
    EXPECT_EQ(att.text, "123456789012");
    EXPECT_EQ(spd.text, "1.3");
    EXPECT_EQ(cri.text, "33.3%");
    EXPECT_EQ(pierce.text, "12%");
    EXPECT_EQ(box.text, "7.5%");
    EXPECT_EQ(cool.text, "12.5%");
    // A label the panel lacks is logged with its path and skipped; the other labels are still
    // written.
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "panel Hp/txt_num is null"));
}

// One row for each kind of goods, and three labels that are reused from call to call.
class TooltipTest : public DisplayTest {
protected:
    TooltipTest() {
        EquipDB equip;
        equip.data_name = "Long Sword";
        equip.common_grade = 4;
        gd.dicEquipDB.TryAdd("W_1_1", equip);
        AvatarDB avatar;
        avatar.data_name = "Cape";
        avatar.avatar_rank = 2;
        gd.dicAvatarDB.TryAdd("A_1", avatar);
        FriendDB unit;
        unit.data_name = "Griffin";
        unit.unit_grade = 5;
        unit.desc = "Flies.";
        gd.dicUnitFriendDB.TryAdd("F_1", unit);
        VehicleDB vehicle;
        vehicle.vehicle_name = "Wolf";
        vehicle.vehicle_desc = "Runs.";
        gd.vehicleDBDic.TryAdd("V_1", vehicle);
        JewelDB jewel;
        jewel.Name = "Ruby";
        gd.jewelDBDic.TryAdd("J_RED_1", jewel);
        gd.dicConvertNameDB.TryAdd("gold", ConvertNameDB{"Gold", "", 0});
        gd.dicConvertNameDB.TryAdd("etc", ConvertNameDB{"Other", "", 0});
        // Boxes are named by the full goods string, prefix included, so the key carries "box:"
        // while the other prefixed goods are stored by their bare id.
        gd.dicConvertNameDB.TryAdd("box:R_1", ConvertNameDB{"Box of Legends", "", 0});
        MatInfoDB gold;
        gold.data_desc_1 = "Money.";
        gd.dicMatInfoDB.TryAdd("gold", gold);
        // The angle brackets tell the looked-up text apart from the bare key, so a label that
        // shows the key itself fails.
        for (const char* key : {"equip", "avatar", "friend", "vehicle", "box", "jewel", "material", "etc"})
            gd.GlobalTextDBList.TryAdd(key, std::string("<") + key + ">");
        gd.GlobalTextDBList.TryAdd("TXT_DESC_JEWEL", "A gem.");
    }
    // These initialisers run after the DisplayTest base is built and before the constructor body,
    // so the base must already be able to create labels.
    engine::Label& name = NewLabel("name");
    engine::Label& kind = NewLabel("kind");
    engine::Label& desc = NewLabel("desc");
};

TEST_F(TooltipTest, GoodsAreClassifiedInOrder) {
    // The flag is the return value: true for goods that have a description to show. The labels are
    // not reset between rows, so order matters: "box:R_2" follows a named box and must clear that
    // name, and the box after the friend must clear "Flies.". Strings without a prefix are matched
    // against jewels and materials, and what is left falls to "etc".
    const struct {
        const char* goods;
        bool shown;
        const char *name, *kind, *desc;
    } cases[] = {
        {"equip:W_1_1", false, "Long Sword", "<equip>", ""},
        {"avatar:A_1", false, "Cape", "<avatar>", ""},
        {"friend:F_1", true, "Griffin", "<friend>", "Flies."},
        {"box:R_1", false, "Box of Legends", "<box>", ""},
        {"box:R_2", false, "", "<box>", ""},
        {"vehicle:V_1", true, "Wolf", "<vehicle>", "Runs."},
        {"J_RED_1", true, "Ruby", "<jewel>", "A gem."},
        {"gold", true, "Gold", "<material>", "Money."},
        {"mystery", false, "Other", "<etc>", ""},
        {"equip:W_404", false, "", "<equip>", ""}, // a row the table lacks leaves the name empty
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gd.SetUIItemNameAndTypeAndDesc(&name, &kind, &desc, c.goods, ':', false), c.shown)
            << c.goods;
        EXPECT_EQ(name.text, c.name) << c.goods;
        EXPECT_EQ(kind.text, c.kind) << c.goods;
        EXPECT_EQ(desc.text, c.desc) << c.goods;
    }
    name.text = kind.text = desc.text = "kept";
    // An unknown vehicle still returns true and leaves the old name in place, unlike unknown
    // equipment, whose name is emptied.
    EXPECT_TRUE(gd.SetUIItemNameAndTypeAndDesc(&name, &kind, &desc, "vehicle:V_404", ':', false));
    EXPECT_EQ(name.text, "kept");
    // Null labels are accepted, and the result is still the one for equipment.
    EXPECT_FALSE(gd.SetUIItemNameAndTypeAndDesc(nullptr, nullptr, nullptr, "equip:W_1_1", ':', true));
}

TEST_F(TooltipTest, GradeColoursSwitchTheGradientOffFirst) {
    gd.SetUIItemNameAndTypeAndDesc(&name, &kind, &desc, "equip/W_1_1", '/', true);
    EXPECT_EQ(name.text, "Long Sword");
    EXPECT_TRUE(name.gradient);
    EXPECT_EQ(name.gradientTop, engine::Color::FromBytes(255, 116, 240)); // grade 4
    // The same label is reused for goods without a grade colour. Unless the gradient is switched
    // off first, the colours of the sword would stay on "Gold".
    gd.SetUIItemNameAndTypeAndDesc(&name, &kind, &desc, "gold", '/', true);
    EXPECT_FALSE(name.gradient);
}

TEST_F(DisplayTest, RewardCandidatesByCategoryUnitAndItem) {
    // Categories are comma-separated lists compared without regard to case: "Eq_Bow" in the reward
    // finds both W_1 and W_2.
    for (const auto& [id, category] :
         {std::pair{"W_1", "EQ_SWORD,EQ_BOW"}, {"W_2", "eq_bow"}, {"W_3", "other"}}) {
        EquipDB row;
        row.equip_id = id;
        row.reward_category_1 = category;
        gd.dicEquipDB.TryAdd(id, row);
    }
    // F_2 shares its categories with the others but has grade -1, which keeps it out of the
    // candidates.
    for (const auto& [id, grade] : {std::pair{"F_1", 3}, {"F_2", -1}, {"F_3", 1}}) {
        FriendDB row;
        row.unit_id = id;
        row.unit_grade = grade;
        row.reward_catecory = {"FR_ALL", "FR_X"};
        gd.dicUnitFriendDB.TryAdd(id, row);
    }
    RewardDB reward;
    // The three lists run parallel to their rates. F_8 and "oracle" have rate 0 and drop out,
    // while "~" adds nothing even with a positive rate.
    reward.reward_category = {"Eq_Bow", "FR_ALL", "EQ_SWORD", "~", "", "", "", ""};
    reward.category_rate = {10, 5, 0, 10, 0, 0, 0, 0};
    // One entry may hold several ids split by '/'. F_9 becomes a friend and w_5 equipment by the
    // form of the id alone, as neither gets a row here.
    reward.unit_id = {"F_9/w_5/", "F_8", "~", "", "", "", "", ""};
    reward.unit_rate = {1, 0, 1, 0, 0, 0, 0, 0};
    reward.item_id = {"gold", "oracle", "~", "", "", "", "", "", "", ""};
    reward.item_rate = {1, 0, 5, 0, 0, 0, 0, 0, 0, 0};
    gd.rewardDBList.TryAdd("RW_1", reward);
    // Categories come first, then units, then items. Every entry ends with '/', the last one
    // included.
    EXPECT_EQ(gd.GetRewardStringData("RW_1"),
              "equip:W_1/equip:W_2/friend:F_1/friend:F_3/friend:F_9/equip:w_5/gold/");
    EXPECT_EQ(gd.GetRewardStringData("RW_404"), "");
}

TEST(EquipBottomTab, StaysWhenItHasContentElseSetThenSockets) {
    EquipDB ofSet, noSet;
    ofSet.equip_setid = "SET_1";
    noSet.equip_setid = "~";
    EquipData socketed, plain;
    // A single "h" is enough for the sockets to count as content; "~" in all five slots means
    // there is none.
    socketed.JewelSlot = {"h", "~", "~", "~", "~"};
    plain.JewelSlot = {"~", "~", "~", "~", "~"};
    // Tab 0 is the set and tab 1 the sockets. A tab with content is kept, as with both present;
    // otherwise the set is tried, then the sockets, then 0. Tab 3 is outside this choice and comes
    // back unchanged, and null arguments on tab 1 give 0.
    const struct {
        const EquipData* item;
        const EquipDB* row;
        int tab, expected;
    } cases[] = {
        {&plain, &ofSet, 1, 0},    {&socketed, &noSet, 0, 1}, {&socketed, &ofSet, 1, 1},
        {&socketed, &ofSet, 0, 0}, {&plain, &noSet, 1, 0},    {&plain, &noSet, 0, 0},
        {&plain, &noSet, 3, 3},    {nullptr, nullptr, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameData::GetEquipBottomTab_first(c.item, c.row, c.tab), c.expected) << c.tab;
}

TEST_F(DisplayTest, DungeonResultGoodsAreKeptForTheResultBox) {
    T_WEB_CLIENT_GOODS_DATA goods;
    gd.SetUIDungeonResultBox(&goods); // no added goods: nothing
    gd.SetUIDungeonResultBox(nullptr);
    // The two calls above must leave the initial empty result alone, neither replacing it nor
    // filling it.
    ASSERT_NE(gd.ui_dungeonResult, nullptr) << "an empty result from the start";
    EXPECT_TRUE(gd.ui_dungeonResult->add_goods.empty());

    goods.add_goods = std::vector<std::string>{"gold:0:100"};
    gd.SetUIDungeonResultBox(&goods);
    ASSERT_NE(gd.ui_dungeonResult, nullptr);
    EXPECT_EQ(gd.ui_dungeonResult->add_goods, *goods.add_goods);
    EXPECT_TRUE(gd.list_dungeonResult.empty()) << "a single run keeps no list";

    // With a count above zero, runs are gathered in the list as well as in the single result.
    gd.dungeonEnteringCount = 2;
    gd.SetUIDungeonResultBox(&goods);
    // The count is zero again before the next call, yet that run is added because the list already
    // holds one. The single result is overwritten and holds only the newest goods.
    gd.dungeonEnteringCount = 0;
    goods.add_goods = std::vector<std::string>{"oracle:0:5"};
    gd.SetUIDungeonResultBox(&goods); // the last run of a series still joins the list
    ASSERT_EQ(gd.list_dungeonResult.size(), 2u);
    EXPECT_EQ(gd.list_dungeonResult[1], *goods.add_goods);
    EXPECT_EQ(gd.ui_dungeonResult->add_goods, *goods.add_goods);
}

} // namespace
} // namespace display_test
