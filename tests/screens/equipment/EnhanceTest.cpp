// The enhancement view: the success rate and failure bonus gauge, the target and cap
// buttons, one try and a run to a target against the local server (costs, levels and the
// step-by-step replay on the virtual clock), short goods, and a refused request.
#include "EquipFixture.h"

#include "engine/ui/Widget.h"
#include "screens/equipment/PopEnhance.h"
#include "screens/equipment/PopEquipEnhanceWarning.h"

namespace {

class EnhanceTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        auto& gd = *GX::gd;
        gd.SetNewEquipEnhanceData(gd.GetJsonData("NewEquipEnhanceData.json"));
        gd.GlobalTextDBList.TryAdd("TXT_MAX_LEVEL", "최대 레벨입니다");
        gd.GlobalTextDBList.TryAdd("TXT_LACK_MONEY", "재화가 부족합니다");
        SetPieces(100);
    }
    void SetPieces(std::int64_t n) {
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"]["user_equip_piece"] = n; });
        GX::pd->piece_equip = static_cast<std::int32_t>(n);
    }
    template <class W>
    static engine::Handle<W> Widget(engine::GameObject& parent, const std::string& name) {
        return &parent.AddChild(name).AddComponent<W>();
    }
    /// The view's widgets, as its layout places them.
    static void Dress(PopEnhance& view) {
        auto& root = view.Owner();
        view.obj_info = &root.AddChild("obj_info");
        view.obj_result = &root.AddChild("obj_result");
        view.obj_targetCount = &root.AddChild("obj_targetCount");
        view.lb_result = Widget<engine::Label>(root, "lb_result");
        view.txt_level = Widget<engine::Label>(root, "txt_level");
        view.txt_rate = Widget<engine::Label>(root, "txt_rate");
        view.lb_targetLevel = Widget<engine::Label>(root, "lb_targetLevel");
        view.lb_targetCount = Widget<engine::Label>(root, "lb_targetCount");
        view.lb_try_count = Widget<engine::Label>(root, "lb_try_count");
        view.lb_button_name = Widget<engine::Label>(root, "lb_button_name");
        view.spr_gauge_current = Widget<engine::Sprite>(root, "spr_gauge_current");
        for (auto* field : {&view.trf_cost, &view.tr_own_money}) {
            auto& list = root.AddChild("list");
            for (int i = 0; i < 2; ++i) {
                auto& entry = list.AddChild("entry" + std::to_string(i));
                entry.AddChild("spr_icon").AddComponent<engine::Sprite>();
                entry.AddChild("lb_value").AddComponent<engine::Label>();
            }
            *field = &list;
        }
        auto& point = root.AddChild("xSpecialPoint");
        view.xSpecialPoint = &point;
        for (const char* name : {"lb_specialpoint_title", "lb_specialpoint_point", "lb_specialpoint_desc",
                                 "lb_specialpoint_text"})
            point.AddChild(name).AddComponent<engine::Label>();
        point.AddChild("spr_specialpoint_gauge").AddComponent<engine::Sprite>();
        point.AddChild("obj_specialpoint_complete");
    }
    /// An owned item at a level on both sides, and the view opened on it.
    PopEnhance& OpenOn(std::int64_t uid, const std::string& id, int level) {
        GiveItems({{uid, id}});
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user_item_list"][0]["item_level"] = level; });
        GX::pd->GetEquipData(uid)->Level = level;
        PopEquip& equip = OpenEquip();
        PopEnhance& view = *equip.cPopEnhance;
        Dress(view);
        view.OpenUI(GX::pd->GetEquipData(uid));
        return view;
    }
    static std::string Own(const PopEnhance& view, int i) {
        return view.tr_own_money->Child(static_cast<std::size_t>(i))->FindChild("lb_value")->GetComponent<engine::Label>()->text;
    }
    nlohmann::ordered_json ServerItem() const { return server.Account()["tbl_user_item_list"][0]; }
    /// The enhance button, then the warning's OK.
    void Enhance(PopEnhance& view) {
        view.OnClickEnhance();
        ASSERT_TRUE(view.cPopEquipEnhnaceWarning->Owner().ActiveSelf()) << "every try passes the warning";
        view.cPopEquipEnhnaceWarning->OnClickOk();
        EXPECT_FALSE(view.cPopEquipEnhnaceWarning->Owner().ActiveSelf());
        Settle();
    }
};

TEST_F(EnhanceTest, RateAndFailureBonusFollowTheNextLevelsRow) {
    auto& gd = *GX::gd;
    // Two rows of the shipped table's grade 1, with the rates and points under test.
    auto rows = nlohmann::json::array();
    for (int level = 1; level <= 2; ++level) {
        auto row = gd.GetJsonData("NewEquipEnhanceData.json")[0];
        row["item_level"] = level;
        row["success_rate"] = 30;
        row["fail_rate"] = 70;
        row["fail_point"] = 5;
        row["fail_point_max"] = 20;
        rows.push_back(row);
    }
    gd.SetNewEquipEnhanceData(rows);
    PopEnhance& view = OpenOn(11, "W_BASE", 0);
    EXPECT_EQ(view.txt_rate->text, "30.00%");
    EXPECT_EQ(view.lb_specialpoint_title->text, "성공확률 보정");
    struct Case {
        int failures;
        const char* point;
        float fill;
        const char* bonus;
        bool complete;
    };
    for (const Case& c : {Case{0, "0 / 20", 0.0f, "+ 0%", false}, Case{3, "15 / 20", 0.75f, "+ 15%", false},
                          Case{7, "20 / 20", 1.0f, "+ 20%", true}}) {
        GX::pd->GetEquipData(11)->enhance_fail_count = c.failures;
        view.SetData(GX::pd->GetEquipData(11));
        EXPECT_TRUE(view.xSpecialPoint->ActiveSelf());
        EXPECT_EQ(view.lb_specialpoint_point->text, c.point);
        EXPECT_FLOAT_EQ(view.spr_specialpoint_gauge->fillAmount, c.fill);
        EXPECT_EQ(view.lb_specialpoint_text->text, c.bonus);
        EXPECT_EQ(view.obj_specialpoint_complete->ActiveSelf(), c.complete) << c.failures;
    }
    // At the last level there is no row above: no rate, no gauge, the maximum-level line.
    GX::pd->GetEquipData(11)->Level = 2;
    view.SetData(GX::pd->GetEquipData(11));
    EXPECT_EQ(view.txt_rate->text, "0%");
    EXPECT_FALSE(view.xSpecialPoint->ActiveSelf());
    EXPECT_FALSE(view.obj_info->ActiveSelf());
    EXPECT_EQ(view.lb_result->text, "최대레벨에 도달하였습니다.");
}

TEST_F(EnhanceTest, TargetButtonsStayAboveTheItemAndUnderTheMaximumAndTheCapCycles) {
    PopEnhance& view = OpenOn(11, "W_BASE", 9); // the grade's last level is 10
    EXPECT_EQ(view.nTargetCount, 100);
    EXPECT_FALSE(view.obj_targetCount->ActiveSelf());
    view.OnClickTargetLevel_minus();
    EXPECT_EQ(view.nTargetLevel, 10) << "minus without a target sets level + 1";
    view.nTargetLevel = 0;
    view.OnClickTargetLevel_plus();
    EXPECT_EQ(view.nTargetLevel, 10);
    view.OnClickTargetLevel_plus();
    EXPECT_EQ(view.nTargetLevel, 10) << "never past the maximum";
    EXPECT_EQ(view.lb_targetLevel->text, "+10");
    EXPECT_TRUE(view.obj_targetCount->ActiveSelf());
    std::vector<int> caps;
    for (int i = 0; i < 12; ++i) {
        view.OnClickTargetCount();
        caps.push_back(view.nTargetCount);
    }
    EXPECT_EQ(caps, (std::vector<int>{1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 1}));
    EXPECT_EQ(view.lb_targetCount->text, "+1");
}

TEST_F(EnhanceTest, OneTryTakesTheRowsCostsAndLeavesTheItemAsScripted) {
    PopEnhance& view = OpenOn(11, "W_BASE", 0);
    // Level 0 to 1 costs 1,000 gold.
    Enhance(view);
    ASSERT_EQ(Received("VHItem/EnhanceUserItem").size(), 1u);
    EXPECT_NE(Received("VHItem/EnhanceUserItem")[0].json.find("\"enhance_count\":1"), std::string::npos);
    EXPECT_EQ(ServerMoney("user_gold"), 999000);
    EXPECT_EQ(GX::pd->gold, 999000);
    EXPECT_EQ(ServerItem()["item_level"], 1);
    EXPECT_EQ(GX::pd->GetEquipData(11)->Level, 1);
    EXPECT_EQ(view.lb_result->text, "[30FF65FF]+1 강화[-]에 성공하였습니다.");
    EXPECT_TRUE(view.bTargetProcessing) << "the replay runs";
    view.OnClickClose();
    EXPECT_TRUE(view.Owner().ActiveSelf()) << "no closing during the replay";
    engine.AdvanceSeconds(0.35);
    EXPECT_FALSE(view.bTargetProcessing);

    server.SetEnhanceOutcomes({"FAIL"});
    Enhance(view);
    EXPECT_EQ(ServerMoney("user_gold"), 997000);
    EXPECT_EQ(ServerItem()["item_level"], 1);
    EXPECT_EQ(ServerItem()["enhance_fail_count"], 1);
    EXPECT_EQ(GX::pd->GetEquipData(11)->enhance_fail_count, 1);
    EXPECT_EQ(view.lb_result->text, "[F94646FF]강화에 실패하였습니다.[-]");
    engine.AdvanceSeconds(0.35);
    view.OnClickClose();
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

TEST_F(EnhanceTest, ARunToATargetReplaysEveryTryAndCountsTheBalancesDown) {
    PopEnhance& view = OpenOn(11, "W_BASE", 3);
    view.OnClickTargetLevel_plus();
    for (int i = 0; i < 4; ++i) view.OnClickTargetLevel_plus();
    ASSERT_EQ(view.nTargetLevel, 8);
    server.SetEnhanceOutcomes({"FAIL", "FAIL", "FAIL", "FAIL", "FAIL", "SUCCESS", "SUCCESS", "SUCCESS", "SUCCESS",
                               "SUCCESS"});
    Enhance(view);
    const auto sent = Received("VHItem/EnhanceUserItemLevel");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find("\"item_level\":8"), std::string::npos) << sent[0].json;
    EXPECT_NE(sent[0].json.find("\"max_count\":100"), std::string::npos) << sent[0].json;
    // Five failures at +3 (4,000 each), then +4 to +8: gold 20,000 + 30,000; pieces 6 + 7 + 8.
    EXPECT_EQ(ServerMoney("user_gold"), 950000);
    EXPECT_EQ(ServerMoney("user_equip_piece"), 79);
    EXPECT_EQ(ServerItem()["item_level"], 8);
    EXPECT_EQ(GX::pd->GetEquipData(11)->Level, 8);
    EXPECT_EQ(view.nTargetLevel, 0) << "the reached target is cleared";
    // The first step (a failure at +3) shows the balance before the run less the +4 row.
    EXPECT_EQ(view.nTryCount, 1);
    EXPECT_EQ(Own(view, 0), "996,000");
    EXPECT_EQ(view.lb_try_count->text, "강화시도횟수: 1");
    for (int step = 2; step <= 10; ++step) engine.AdvanceSeconds(0.3);
    EXPECT_EQ(view.nTryCount, 10);
    EXPECT_EQ(view.lb_try_count->text, "강화시도횟수: 10");
    EXPECT_EQ(view.txt_level->text, "+8");
    EXPECT_TRUE(view.bTargetProcessing);
    engine.AdvanceSeconds(0.35);
    EXPECT_FALSE(view.bTargetProcessing);
    EXPECT_EQ(Own(view, 0), "950,000") << "the account's balances once the replay ends";
    EXPECT_EQ(Own(view, 1), "79");
}

TEST_F(EnhanceTest, ShortGoodsToastAndSendNothing) {
    PopEnhance& view = OpenOn(11, "W_BASE", 0);
    SetBalance("gold", "user_gold", 999);
    server.ClearReceived();
    view.OnClickEnhance();
    EXPECT_EQ(Toast(), "재화가 부족합니다");
    EXPECT_FALSE(view.cPopEquipEnhnaceWarning->Owner().ActiveSelf());
    Settle();
    EXPECT_TRUE(Received("VHItem/EnhanceUserItem").empty());
}

TEST_F(EnhanceTest, ARefusedRequestUnlocksTheViewWithItemAndGoodsUnchanged) {
    PopEnhance& view = OpenOn(11, "W_BASE", 0);
    // The server holds less gold than the device believes: it refuses the try.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user"]["user_gold"] = 10; });
    Enhance(view);
    ASSERT_EQ(Received("VHItem/EnhanceUserItem").size(), 1u);
    EXPECT_FALSE(view.bTargetProcessing);
    EXPECT_EQ(ServerMoney("user_gold"), 10);
    EXPECT_EQ(ServerItem()["item_level"], 0);
    EXPECT_EQ(GX::pd->GetEquipData(11)->Level, 0);
    EXPECT_EQ(GX::pd->gold, 1000000);
    view.OnClickClose();
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

} // namespace
