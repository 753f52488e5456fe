// The enhancement view in the shipped lobby layout: a player's try from the item's detail
// through the layout's buttons, the success rate and failure bonus gauge, the target and cap
// buttons, one try and a run to a target against the local server (costs, levels and the
// step-by-step replay on the virtual clock), short goods, a refused request, and the reset of
// a stuck run, which nothing in the flows calls.
#include "EquipFixture.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Controls.h"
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
        gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
        SetPieces(100);
    }
    void SetPieces(std::int64_t n) {
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"]["user_equip_piece"] = n; });
        GX::pd->piece_equip = static_cast<std::int32_t>(n);
    }
    /// An owned item at a level on both sides, and the view opened on it from its detail.
    PopEnhance& OpenOn(std::int64_t uid, const std::string& id, int level) {
        GiveItems({{uid, id}});
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user_item_list"][0]["item_level"] = level; });
        GX::pd->GetEquipData(uid)->Level = level;
        PopEquip& equip = OpenEquip();
        TapItem(equip, uid);
        Tap("Popups/PopEquip/PopEquipInfo/Buttons/Enhance");
        EXPECT_TRUE(equip.cPopEnhance->Owner().ActiveSelf());
        return *equip.cPopEnhance;
    }
    static std::string Own(const PopEnhance& view, int i) {
        return view.tr_own_money->Child(static_cast<std::size_t>(i))->FindChild("lb_value")->GetComponent<engine::Label>()->text;
    }
    const std::string kView = "Popups/PopEquip/PopEnhance";
    /// A W_2_0 (rolled attack 20) at a level and with failures on both sides, its detail opened
    /// from its inventory cell and the detail's enhance button tapped.
    void OpenFromDetail(int level, int failures) {
        GX::gd->SetOptionDescDB(GX::gd->GetJsonData("OptionDescDB.json"));
        GiveItems({{11, "W_2_0"}});
        server.EditAccount([&](nlohmann::ordered_json& a) {
            a["tbl_user_item_list"][0]["item_level"] = level;
            a["tbl_user_item_list"][0]["enhance_fail_count"] = failures;
        });
        auto item = GX::pd->GetEquipData(11);
        item->Level = level;
        item->enhance_fail_count = failures;
        PopEquip& equip = OpenEquip();
        ASSERT_TRUE(CellOf(equip, 0).Owner().GetComponent<engine::Button>()->Tap());
        ASSERT_TRUE(screen.Click("Popups/PopEquip/PopEquipInfo/Buttons/Enhance"));
        ASSERT_TRUE(screen.Active(kView));
    }
    nlohmann::ordered_json ServerItem() const { return server.Account()["tbl_user_item_list"][0]; }
    /// The enhance button, then the warning's OK.
    void Enhance(PopEnhance& view) {
        Tap("Popups/PopEquip/PopEnhance/Info/BtnEnhance");
        ASSERT_TRUE(view.cPopEquipEnhnaceWarning->Owner().ActiveSelf()) << "every try passes the warning";
        Tap("Popups/PopEquip/PopEnhance/PopEquipEnhanceWarning/Ok");
        EXPECT_FALSE(view.cPopEquipEnhnaceWarning->Owner().ActiveSelf());
        Settle();
    }
};

// Through the shipped lobby layout, as a player: the item's detail from its inventory cell, its
// enhance button, then the popup's own enhance button and the warning's OK.
TEST_F(EnhanceTest, ThePlayerEnhancesFromTheItemsDetailAndTheShippedPopupShowsEveryPart) {
    OpenFromDetail(6, 3);
    const std::string root = kView + "/";
    // +6 to +7: 58 in 100, 7,000 gold and 7 pieces; three failures of 10 points each, out of 100.
    EXPECT_EQ(screen.SpriteName(root + "Info/Icon/Sprite"),
              screen.SpriteName("Popups/PopEquip/PopEquipInfo/Icon/Sprite"));
    EXPECT_FALSE(screen.SpriteName(root + "Info/Icon/Sprite").empty());
    EXPECT_EQ(screen.Text(root + "Info/Dial/Level"), "+6");
    EXPECT_EQ(screen.Text(root + "Info/Stat/Name"), "공격력");
    EXPECT_EQ(screen.Text(root + "Info/Stat/NameNext"), screen.Text(root + "Info/Stat/Name"));
    // The rolled attack of 20 at +6 and +7: 160 % and 170 % of it.
    EXPECT_EQ(screen.Text(root + "Info/Stat/Value"), "32");
    EXPECT_EQ(screen.Text(root + "Info/Stat/ValueNext"), "34");
    EXPECT_EQ(screen.Text(root + "Info/Rate/Value"), "58.00%");
    struct Entry {
        const char* path;
        const char* icon;
        const char* amount;
    };
    for (const Entry& e :
         {Entry{"Info/Cost/Cost0", "icon_gold", "7,000"}, Entry{"Info/Cost/Cost1", "icon_piece_equip", "7"},
          Entry{"Info/OwnMoney/Cost0", "icon_gold", "1,000,000"},
          Entry{"Info/OwnMoney/Cost1", "icon_piece_equip", "100"}}) {
        EXPECT_TRUE(screen.Active(root + e.path)) << e.path;
        EXPECT_EQ(screen.Text(root + e.path + "/lb_value"), e.amount) << e.path;
        EXPECT_EQ(screen.SpriteName(root + e.path + "/spr_icon"), e.icon) << e.path;
    }
    EXPECT_TRUE(screen.Active(root + "Info/SpecialPoint"));
    EXPECT_EQ(screen.Text(root + "Info/SpecialPoint/lb_specialpoint_title"), "성공확률 보정");
    EXPECT_EQ(screen.Text(root + "Info/SpecialPoint/lb_specialpoint_point"), "30 / 100");
    EXPECT_EQ(screen.Text(root + "Info/BtnEnhance/Name"), "강화");
    EXPECT_EQ(screen.Text(root + "Info/Target/Level"), "+0");
    EXPECT_FALSE(screen.Active(root + "Info/Target/Count"));
    EXPECT_FALSE(screen.Active(root + "Result"));

    server.SetEnhanceOutcomes({"SUCCESS"});
    server.ClearReceived();
    engine::Audio::Of(engine).ClearEvents();
    ASSERT_TRUE(screen.Click(root + "Info/BtnEnhance"));
    ASSERT_TRUE(screen.Click(root + "PopEquipEnhanceWarning/Ok"));
    Settle();
    ASSERT_EQ(Received("VHItem/EnhanceUserItem").size(), 1u);
    EXPECT_TRUE(screen.Active(root + "Result"));
    EXPECT_EQ(screen.Text(root + "Result/Line"), "[30FF65FF]+7 강화[-]에 성공하였습니다.");
    EXPECT_EQ(screen.Text(root + "TryCount"), "강화시도횟수: 1");
    EXPECT_EQ(engine::Audio::Of(engine).Clips(engine::AudioEvent::Play),
              std::vector<std::string>{"Sounds/UI/enhance_success"});
    screen.Click(root + "Close");
    EXPECT_TRUE(screen.Active(kView)) << "no closing during the replay";
    engine.AdvanceSeconds(0.35);
    EXPECT_EQ(ServerItem()["item_level"], 7);
    EXPECT_EQ(ServerMoney("user_gold"), 993000);
    EXPECT_EQ(ServerMoney("user_equip_piece"), 93);
    // The popup now shows +7 to +8 against the account's new balances.
    EXPECT_EQ(screen.Text(root + "Info/Dial/Level"), "+7");
    EXPECT_EQ(screen.Text(root + "Info/Stat/Value"), "34");
    EXPECT_EQ(screen.Text(root + "Info/Stat/ValueNext"), "36");
    EXPECT_EQ(screen.Text(root + "Info/Rate/Value"), "52.00%");
    EXPECT_EQ(screen.Text(root + "Info/Cost/Cost0/lb_value"), "8,000");
    EXPECT_EQ(screen.Text(root + "Info/OwnMoney/Cost0/lb_value"), "993,000");
    EXPECT_EQ(screen.Text(root + "Info/OwnMoney/Cost1/lb_value"), "93");
    EXPECT_FALSE(screen.Active("Popups/PopEquip/HideWhenTrans"));
    ASSERT_TRUE(screen.Click(root + "Close"));
    EXPECT_FALSE(screen.Active(kView));
    EXPECT_TRUE(screen.Active("Popups/PopEquip/HideWhenTrans"));
}

TEST_F(EnhanceTest, TheShippedTargetAndCapButtonsAndTheWarningsCloseWork) {
    OpenFromDetail(6, 0);
    const std::string root = kView + "/Info/Target/";
    ASSERT_TRUE(screen.Click(root + "Plus"));
    EXPECT_EQ(screen.Text(root + "Level"), "+7");
    ASSERT_TRUE(screen.Active(root + "Count"));
    EXPECT_EQ(screen.Text(root + "Count/Value"), "+100");
    ASSERT_TRUE(screen.Click(root + "Plus"));
    ASSERT_TRUE(screen.Click(root + "Minus"));
    ASSERT_TRUE(screen.Click(root + "Minus"));
    EXPECT_EQ(screen.Text(root + "Level"), "+7") << "never below the next level";
    ASSERT_TRUE(screen.Click(root + "Count/Cycle"));
    EXPECT_EQ(screen.Text(root + "Count/Value"), "+1");
    // The warning's close leaves without a request.
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(kView + "/Info/BtnEnhance"));
    ASSERT_TRUE(screen.Click(kView + "/PopEquipEnhanceWarning/Close"));
    EXPECT_FALSE(screen.Active(kView + "/PopEquipEnhanceWarning"));
    Settle();
    EXPECT_TRUE(Received("VHItem/EnhanceUserItemLevel").empty());
    EXPECT_TRUE(screen.Active(kView));
}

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
    Tap("Popups/PopEquip/PopEnhance/Info/Target/Minus");
    EXPECT_EQ(view.nTargetLevel, 10) << "minus without a target sets level + 1";
    view.nTargetLevel = 0;
    Tap("Popups/PopEquip/PopEnhance/Info/Target/Plus");
    EXPECT_EQ(view.nTargetLevel, 10);
    Tap("Popups/PopEquip/PopEnhance/Info/Target/Plus");
    EXPECT_EQ(view.nTargetLevel, 10) << "never past the maximum";
    EXPECT_EQ(view.lb_targetLevel->text, "+10");
    EXPECT_TRUE(view.obj_targetCount->ActiveSelf());
    std::vector<int> caps;
    for (int i = 0; i < 12; ++i) {
        Tap("Popups/PopEquip/PopEnhance/Info/Target/Count/Cycle");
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
    Tap("Popups/PopEquip/PopEnhance/Close");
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
    Tap("Popups/PopEquip/PopEnhance/Close");
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

TEST_F(EnhanceTest, ARunToATargetReplaysEveryTryAndCountsTheBalancesDown) {
    PopEnhance& view = OpenOn(11, "W_BASE", 3);
    Tap("Popups/PopEquip/PopEnhance/Info/Target/Plus");
    for (int i = 0; i < 4; ++i)
        Tap("Popups/PopEquip/PopEnhance/Info/Target/Plus");
    ASSERT_EQ(view.nTargetLevel, 8);
    server.SetEnhanceOutcomes(
        {"FAIL", "FAIL", "FAIL", "FAIL", "FAIL", "SUCCESS", "SUCCESS", "SUCCESS", "SUCCESS", "SUCCESS"});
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
    for (int step = 2; step <= 10; ++step)
        engine.AdvanceSeconds(0.3);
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
    Tap("Popups/PopEquip/PopEnhance/Info/BtnEnhance");
    EXPECT_EQ(Toast(), "재화가 부족합니다.");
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
    Tap("Popups/PopEquip/PopEnhance/Close");
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

// ResetTargetProcessing, called directly: the buttons a run holds answer again and the +20
// look, turned off meanwhile, follows the item's level once more.
TEST_F(EnhanceTest, ResetTargetProcessingFreesTheButtonsAndReappliesTheTwentyLook) {
    PopEnhance& view = OpenOn(11, "A_RG_201", 20);
    view.bTargetProcessing = true; // a run whose reply never came
    view.Off20HellMode();
    Tap("Popups/PopEquip/PopEnhance/Info/Target/Plus");
    EXPECT_EQ(view.nTargetLevel, 0) << "a running try holds the target buttons";
    view.ResetTargetProcessing();
    EXPECT_FALSE(view.bTargetProcessing);
    EXPECT_TRUE(view.obj_20hell->ActiveSelf());
    EXPECT_EQ(view.tex_circle->color, view.hellColor);
    Tap("Popups/PopEquip/PopEnhance/Info/Target/Plus");
    EXPECT_EQ(view.nTargetLevel, 21) << "the buttons answer again";
}

} // namespace
