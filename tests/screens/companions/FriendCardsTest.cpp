// The companion stat panel, skill lines and skill press hook, and the card of companions
// just obtained.
#include "../social/SocialFixture.h"
#include "data/TableLoad.h"
#include "data/tables/SkillTables.h"
#include "engine/audio/Audio.h"
#include "platform/SourceDir.h"
#include "screens/companions/FriendDetailedStatView.h"
#include "screens/companions/FriendSkillSlot.h"
#include "screens/companions/FriendStatBreakdown.h"
#include "screens/companions/PopFriendView.h"
#include "screens/companions/SlotFriendSkillDesc.h"
#include "state/FriendData.h"
#include "state/PersistData.h"
#include "support/JsonText.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <tuple>

namespace {

// Checks the companion stat panel, the skill lines, the bonus breakdown and the obtained-companion
// card by feeding them table rows and companions and reading the labels back. SetUp fills two
// tables of the shared GX::gd, which the views look rows up in, so it has to run before a view is
// filled. The first three tests build bare objects in the active scene and wire labels or cells by
// hand, while the last enters the lobby and drives the screen's own card by clicks. Rows a test
// adds get ids of their own, so the loaded rows stay as they were.
class FriendCardsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        Load<table::UnitFriendData>("UnitFriendData", GX::gd->dicUnitFriendDB);
        Load<table::NewSkillDB>("NewSkillDB", GX::gd->newSkillDBDic);
    }
    // Reads the table from the source tree's Data/Json, not from a build folder. The name serves
    // both as the file's stem and as the table name given to FillTable, and the row type has to be
    // given by hand because the container alone does not supply T.
    template <class T, class C>
    static void Load(const char* name, C& container) {
        std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
        data::FillTable<T>(name, testing_support::ParseJson(in), container);
    }
    engine::GameObject& Object(const std::string& name) {
        return engine.GetScenes().Active().CreateObject(name);
    }
    engine::Label& LabelOn(const std::string& name) { return Object(name).AddComponent<engine::Label>(); }
};

TEST_F(FriendCardsTest, TheStatPanelShowsFinalNumbersPercentsAndRanges) {
    auto& view = Object("Panel").AddComponent<FriendDetailedStatView>();
    // The list holds the addresses of the view's fields, so the assignment sets the view's own
    // references. Going over the fields by value would wire copies and leave the view without
    // labels.
    for (auto* field : {&view.lb_attack_or_heal_type, &view.lb_att, &view.lb_attMinMax, &view.lb_attDelay,
                        &view.lb_attDelayMinMax, &view.lb_pierce, &view.lb_criRate, &view.lb_attPercent})
        *field = &LabelOn("l");
    FriendData unit;
    unit.UnitId = "F_001"; // delay 1.2 to 0.9, attack 20 to 40, ranks 100 to 200
    unit.Rank = 2;
    unit.init_unit_attack_delay = 5000;
    unit.attPercent = 36.04f;
    UnitData stats;
    stats.AttackPoint = 12345;
    stats.PiercePoint = 5;
    stats.CriticalRate = 5;
    view.SetStatView(stats, unit);
    EXPECT_EQ(view.lb_attack_or_heal_type->text, "공격력");
    EXPECT_EQ(view.lb_att->text, "12,345");
    EXPECT_EQ(view.lb_attPercent->text, "36.0%");
    // The rank factor scales both ends of the row's attack range: 20 * 120 / 100 = 24 and 40 * 120
    // / 100 = 48.
    EXPECT_EQ(view.lb_attMinMax->text, "(24% ~ 48%)") << "rank 2 of the row: 120";
    EXPECT_EQ(view.lb_attDelay->text, "1.1");
    EXPECT_EQ(view.lb_attDelayMinMax->text, "(1.2 ~ 0.9)");
    EXPECT_EQ(view.lb_pierce->text, "5.0%");
    EXPECT_EQ(view.lb_criRate->text, "5.0 %");

    // This is a copy under another id, so F_001 keeps its ranks. With all six factors at 0 both
    // ends come to 0, as in 20 * 0 / 100, and the panel must still print a range.
    FriendDB flat = *GX::gd->GetUnitFriendDB("F_001");
    flat.unit_id = "F_FLAT";
    flat.rank.assign(6, 0);
    GX::gd->dicUnitFriendDB.TryAdd("F_FLAT", flat);
    unit.UnitId = "F_FLAT";
    view.SetStatView(stats, unit);
    EXPECT_EQ(view.lb_attMinMax->text, "(0% ~ 0%)") << "a rank factor of 0";
}

TEST_F(FriendCardsTest, SkillLinesGreyOnlyBelowTheUnlockLevelWithTheLockFlag) {
    auto& line = Object("Line").AddComponent<FriendSkillSlot>();
    line.spr_icon = &Object("Icon").AddComponent<engine::Sprite>();
    line.txt_name = &LabelOn("Name");
    line.txt_desc = &LabelOn("Desc");
    const engine::Color green = engine::Color::FromBytes(114, 255, 79, 255);
    struct Case {
        int level;
        bool lock;
        bool grey;
    };
    // Grey needs both conditions. Level 0 with the flag is grey, level 1 with the flag is the
    // first that is not, and level 0 without the flag shows that the level alone does not grey the
    // line.
    for (const Case c :
         {Case{0, true, true}, Case{1, true, false}, Case{0, false, false}, Case{9, true, false}}) {
        line.SetData("FS_ATK_01", 1, c.level, c.lock);
        EXPECT_EQ(line.txt_name->color == green, !c.grey) << c.level << " " << c.lock;
        EXPECT_EQ(line.txt_desc->color == engine::Color::White(), !c.grey) << c.level << " " << c.lock;
    }
    // The name is kept from the last case and checked not to be empty, so the comparison after the
    // unknown skill cannot pass on two empty texts.
    const std::string name = line.txt_name->text;
    EXPECT_FALSE(name.empty());
    line.SetData("NO_SUCH_SKILL", 1, 1, true);
    EXPECT_EQ(line.txt_name->text, name) << "a skill without a row leaves the line as it was";

    auto& hook = Object("Hook").AddComponent<SlotFriendSkillDesc>();
    hook.OnPress(true); // no action: nothing
    std::vector<bool> presses;
    hook.onPressSlot = [&](SlotFriendSkillDesc& s, bool down) {
        EXPECT_EQ(&s, &hook);
        presses.push_back(down);
    };
    hook.OnPressDown();
    hook.OnPressUp();
    // Down arrives as true and up as false. Two entries also show that the press made before the
    // action was set is not delivered later.
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

TEST_F(FriendCardsTest, TheBreakdownCountsTheOtherBonusesByItsFlagAndMoveSpeedAlways) {
    auto& gd = *GX::gd;
    for (auto [id, code, value] : std::vector<std::tuple<std::string, std::string, float>>{
             {"E_SELF_MS", "move_speed_up", 2}, {"E_SELF_CRI", "critical_up", 3}}) {
        SkillEffectDB effect;
        effect.skilleffect_id = id;
        effect.apply_type = "stat_option";
        effect.target_1 = "self";
        effect.skill_code = code;
        effect.option_value_1 = value;
        gd.skillEffectDBDic.TryAdd(id, effect);
    }
    NewSkillDB skill;
    skill.skill_id = "T_SELF";
    skill.skill_name = "self";
    skill.add_effectList = {"E_SELF_MS", "E_SELF_CRI", "0", "0", "0"};
    gd.newSkillDBDic.TryAdd("T_SELF", skill);
    FriendDB row = *gd.GetUnitFriendDB("F_001");
    row.unit_id = "F_SELF";
    row.skill_id = {"T_SELF", "~", "~", "~", "~"};
    gd.dicUnitFriendDB.TryAdd("F_SELF", row);
    GX::pd->heroData = std::make_shared<UnitData>();
    // The fraction tells cutting from rounding: 12.7 has to count as 12, giving 100 + 12 = 112
    // below, where rounding would give 113.
    GX::pd->heroData->FriendAttackPoint = 12.7f;
    FriendData unit;
    unit.UnitId = "F_SELF";
    unit.AttackPoint = 100;
    unit.CriticalPoint = 10;
    unit.MoveSpeed = 2.5f;
    unit.AttackDelay = 1.1f;

    struct Want {
        const char* row;
        // The on values belong to the call whose last argument is true, the off values to the call
        // with false. For Cri that is 10 + 3 = 13 against 10, while MoveSpeed is 2.5 + 2 = 4.5 in
        // both.
        float on_total, on_option, on_skill, off_total, off_option, off_skill;
    };
    const auto on = FriendStatBreakdown::Rows(unit, false, true);
    const auto off = FriendStatBreakdown::Rows(unit, false, false);
    ASSERT_EQ(on.size(), 9u);
    for (const Want w :
         {Want{"Att", 112, 12, 0, 100, 0, 0}, Want{"Cri", 13, 0, 3, 10, 0, 0},
          Want{"MoveSpeed", 4.5f, 0, 2, 4.5f, 0, 2}, Want{"AttackDelay", 1.1f, 0, 0, 1.1f, 0, 0}}) {
        // The iterator is dereferenced without a test against end, so each name in the Want list
        // must be among the rows.
        auto find = [&](const std::vector<FriendStatBreakdownRow>& rows) {
            return *std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.name == w.row; });
        };
        const auto a = find(on), b = find(off);
        EXPECT_FLOAT_EQ(a.total, w.on_total) << w.row;
        EXPECT_FLOAT_EQ(a.option, w.on_option) << w.row;
        EXPECT_FLOAT_EQ(a.skill, w.on_skill) << w.row;
        EXPECT_FLOAT_EQ(b.total, w.off_total) << w.row;
        EXPECT_FLOAT_EQ(b.option, w.off_option) << w.row;
        EXPECT_FLOAT_EQ(b.skill, w.off_skill) << w.row;
    }

    auto& main = Object("Main");
    for (const char* name : {"Att", "Heal"}) {
        auto& r = Object(name);
        r.SetParent(&main);
        for (const char* cell : {"txt_num1", "txt_num2", "txt_num4", "txt_num5"}) {
            auto& l = Object(cell);
            l.SetParent(&r);
            l.AddComponent<engine::Label>();
        }
    }
    // The last argument turns the attack row into a healing one: Att is hidden and its numbers,
    // total 112 and option 12, go into the cells under Heal.
    FriendStatBreakdown::Show(&main, nullptr, on, true);
    EXPECT_FALSE(main.FindChild("Att")->ActiveSelf());
    EXPECT_EQ(main.Find("Heal/txt_num1")->GetComponent<engine::Label>()->text, "112.00%");
    EXPECT_EQ(main.Find("Heal/txt_num4")->GetComponent<engine::Label>()->text, "[FFB736FF]12.00%[-]");
}

TEST_F(FriendCardsTest, TheCardShowsEachCompanionThenClosesAfterTheLast) {
    Lobby();
    auto& card = *Pop().cPopFriendView;
    auto unit = [](const std::string& id, int rank) {
        auto f = std::make_shared<FriendData>();
        f->UnitId = id;
        f->Rank = rank;
        return f;
    };
    card.OpenUI({unit("F_006", 2), unit("F_001", 1)});
    const std::string v = "Popups/PopFriendView/";
    EXPECT_TRUE(screen.Active(v + "Stat/Heal")) << "F_006 heals";
    EXPECT_FALSE(screen.Active(v + "Stat/Att"));
    EXPECT_TRUE(screen.Active("Share"));
    EXPECT_TRUE(screen.Active(v + "Rank/R2"));
    ASSERT_NE(card.curUnit.Get(), nullptr);
    EXPECT_EQ(card.curUnit->Name(), "F_006") << "the first companion's preview";
    EXPECT_EQ(LogCount("no companion preview"), 0);

    ASSERT_TRUE(screen.Click(v + "Ok"));
    EXPECT_TRUE(screen.Active(v + "Stat/Att"));
    EXPECT_FALSE(screen.Active(v + "Stat/Heal"));
    // F_001 has attack 20 to 40 and rank 1 scales by 100, so the top is 40 * 100 / 100 = 40.
    EXPECT_EQ(screen.Text(v + "Stat/Att/txt_num"), "40%") << "the kind's top percent";
    EXPECT_TRUE(card.Owner().ActiveSelf());
    ASSERT_TRUE(screen.Click(v + "Ok"));
    EXPECT_FALSE(card.Owner().ActiveSelf());
    EXPECT_FALSE(screen.Active("Share"));
    // Closing keeps the list, so its size does not tell whether the card is still open.
    EXPECT_EQ(card.listFriendData.size(), 2u);
}

} // namespace
