// The companion stat panel, skill lines and skill press hook, and the card of companions
// just obtained.
#include "screens/companions/FriendDetailedStatView.h"
#include "screens/companions/FriendSkillSlot.h"
#include "screens/companions/PopFriendView.h"
#include "screens/companions/SlotFriendSkillDesc.h"

#include "../social/SocialFixture.h"
#include "data/TableLoad.h"
#include "engine/audio/Audio.h"
#include "state/FriendData.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

class FriendCardsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        Load<table::UnitFriendData>("UnitFriendData", GX::gd->dicUnitFriendDB);
        Load<table::NewSkillDB>("NewSkillDB", GX::gd->newSkillDBDic);
    }
    template <class T, class C>
    static void Load(const char* name, C& container) {
        std::ifstream in(std::string(VH_SOURCE_DIR) + "/Data/Json/" + name + ".json");
        data::FillTable<T>(name, nlohmann::json::parse(in), container);
    }
    engine::GameObject& Object(const std::string& name) { return engine.GetScenes().Active().CreateObject(name); }
    engine::Label& LabelOn(const std::string& name) { return Object(name).AddComponent<engine::Label>(); }
};

TEST_F(FriendCardsTest, TheStatPanelShowsFinalNumbersPercentsAndRanges) {
    auto& view = Object("Panel").AddComponent<FriendDetailedStatView>();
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
    EXPECT_EQ(view.lb_attMinMax->text, "(24% ~ 48%)") << "rank 2 of the row: 120";
    EXPECT_EQ(view.lb_attDelay->text, "1.1");
    EXPECT_EQ(view.lb_attDelayMinMax->text, "(1.2 ~ 0.9)");
    EXPECT_EQ(view.lb_pierce->text, "5.0%");
    EXPECT_EQ(view.lb_criRate->text, "5.0 %");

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
    for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{0, false, false}, Case{9, true, false}}) {
        line.SetData("FS_ATK_01", 1, c.level, c.lock);
        EXPECT_EQ(line.txt_name->color == green, !c.grey) << c.level << " " << c.lock;
        EXPECT_EQ(line.txt_desc->color == engine::Color::White(), !c.grey) << c.level << " " << c.lock;
    }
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
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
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
    EXPECT_EQ(LogCount("no companion preview Prefabs/UI/Main/Friends/F_006"), 1) << "no preview template ships";

    ASSERT_TRUE(screen.Click(v + "Ok"));
    EXPECT_TRUE(screen.Active(v + "Stat/Att"));
    EXPECT_FALSE(screen.Active(v + "Stat/Heal"));
    EXPECT_EQ(screen.Text(v + "Stat/Att/txt_num"), "40%") << "the kind's top percent";
    EXPECT_TRUE(card.Owner().ActiveSelf());
    ASSERT_TRUE(screen.Click(v + "Ok"));
    EXPECT_FALSE(card.Owner().ActiveSelf());
    EXPECT_FALSE(screen.Active("Share"));
    EXPECT_EQ(card.listFriendData.size(), 2u);
}

} // namespace
