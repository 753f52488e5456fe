// The reforge choice against the local server: the start's pending result drawn beside the
// current values, the panel tweens on the virtual clock, taking or keeping it with the account
// before and after, the back key refused before a choice, the effect's side, a duplicate reply,
// refused choices and the pending texts that do not read.
// The veteran's own sword is reforged by taps in VeteranWorkbenchScriptTest; the cases here
// give themselves one helm because they need what that account cannot show: a scripted roll
// to compare panel by panel, a second pending result, refused choices and unreadable texts.
#include "EquipFixture.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopReforge.h"
#include "screens/equipment/ReforgeView.h"
#include "ui/PopConfirmFunc.h"
#include "wire/ItemRecords.h"
#include "data/EquipTables.h"

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kReforge = "Popups/PopEquip/PopReforge";
const engine::Color kGreen = engine::Color::FromBytes(79, 255, 182);

class ReforgeTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        LoadUpgradeTables();
        server.EditAccount([](Json& a) { a["tbl_user"]["user_reforge_ticket"] = 3; });
        GX::pd->reforge_ticket = 3;
    }
    /// One item (by default a helm of range 100 to 200) arranged on the server, the device
    /// loading the server's row.
    std::shared_ptr<EquipData> Own(std::int64_t uid, const Json& fields, const std::string& id = "H_0_1") {
        GiveItems({{uid, id}});
        server.EditAccount([&](Json& a) {
            for (auto& row : a["tbl_user_item_list"])
                for (const auto& [key, value] : fields.items()) row[key] = value;
        });
        T_WEB_USER_ITEM row;
        ReadWire(ServerItem(uid), row);
        const std::vector<T_WEB_USER_ITEM> rows{row};
        GX::pd->SetUserItemList(&rows);
        return GX::pd->GetEquipData(uid);
    }
    [[nodiscard]] Json ServerItem(std::int64_t uid) const {
        const Json account = server.Account();
        for (const auto& row : account["tbl_user_item_list"])
            if (row.value("item_uid", std::int64_t{0}) == uid) return row;
        return Json();
    }
    /// The detail opened on the item, the reforge started and its reply applied.
    PopReforge& Start(PopEquip& equip, std::int64_t uid) {
        TapItem(equip, uid);
        PopEquipInfo& info = *equip.cPopEquipInfo;
        Tap("Popups/PopEquip/PopEquipInfo/Buttons/Reforge");
        Tap("Popups/PopConfirm/Yes");
        Settle();
        return *info.PopReforge_;
    }
    static ReforgeView& View(PopReforge& popup, bool right) {
        return *(right ? popup.Obj_After : popup.Obj_Before)->GetComponent<ReforgeView>();
    }
    static std::vector<bool> Shown(const engine::Handle<engine::GameObject>& parent, std::size_t count) {
        std::vector<bool> out;
        for (std::size_t i = 0; i < count; ++i) out.push_back(parent->Child(i)->ActiveSelf());
        return out;
    }
    static float Y(const engine::Handle<engine::GameObject>& panel) {
        return panel->GetTransform().LocalPosition().y;
    }
    static bool ButtonsShown(PopReforge& popup) {
        for (const auto& part : popup.hide_on_selelect)
            if (!part->ActiveSelf()) return false;
        return !popup.hide_on_selelect.empty();
    }
    /// Runs the virtual clock.
    void Run(double seconds) { engine.AdvanceSeconds(seconds); }
};

const Json kHelm{{"item_level", 0},
                 {"item_init_value", 2000},
                 {"item_default_option_list", "1=3/6=10/"},
                 {"item_jewel_slot_1", "h"}};

TEST_F(ReforgeTest, TakingThePendingResultGivesTheAccountsItemItsRollOptionsAndSockets) {
    auto item = Own(5, kHelm);
    server.EditAccount([](Json& a) { a["dev_reforge_value"] = "8000:1=4/9=2/35=3/"; });
    PopEquip& equip = OpenEquip();
    PopReforge& popup = Start(equip, 5);
    const Json started = ServerItem(5);
    EXPECT_EQ(started["item_wait_reforge_value"], "8000:1=4/9=2/35=3/");
    EXPECT_EQ(started["item_reforge_count"], 1);
    EXPECT_EQ(server.Account()["tbl_user"]["user_reforge_ticket"], 2);
    ASSERT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_EQ(popup.equipData, item);

    // The panels slide in from 500: the left one over 0.3 s, the right one 0.1 s later (the
    // reply's frame has moved the left one a step).
    EXPECT_LT(Y(popup.Obj_Before), 500);
    EXPECT_EQ(Y(popup.Obj_After), 500);
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    Run(0.32);
    EXPECT_FLOAT_EQ(Y(popup.Obj_Before), -99);
    EXPECT_GT(Y(popup.Obj_After), -99);
    Run(0.1);
    EXPECT_FLOAT_EQ(Y(popup.Obj_After), -99);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);

    // Left: the current values. Right: base 100 + 100 x 0.8, green for the higher roll; at
    // level 0 the expansion is the base, and the item carries it for the right icon.
    const std::string left = std::string(kReforge) + "/Before/";
    const std::string right = std::string(kReforge) + "/After/";
    EXPECT_EQ(Text(left + "Name"), "가죽 투구");
    EXPECT_EQ(Text(left + "InitValue"), "120");
    EXPECT_EQ(Text(left + "InitRange"), "100~200");
    EXPECT_EQ(Text(left + "Expansion"), "120");
    EXPECT_EQ(Shown(View(popup, false).tr_default_option_list, 3), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Text(right + "InitValue"), "180");
    EXPECT_EQ(popup.Obj_After->Find("InitValue")->GetComponent<engine::Label>()->color, kGreen);
    EXPECT_EQ(Text(right + "Expansion"), "180");
    EXPECT_EQ(item->nExpansionValue, 180);
    EXPECT_EQ(View(popup, true).icon->equipData, item);
    EXPECT_EQ(Shown(View(popup, true).tr_after_juwel, 5), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Shown(View(popup, true).tr_default_option_list, 4), (std::vector<bool>{true, true, true, false}));

    // Before a choice the back key and the stack's close leave it open.
    screen.PressBack();
    PopStack::Close();
    EXPECT_TRUE(popup.Owner().ActiveSelf());

    server.ClearReceived();
    screen.Click(right + "Select");
    EXPECT_FALSE(ButtonsShown(popup));
    Settle();
    ASSERT_EQ(Received("VHItem/ConfirmReforgeUserItem").size(), 1u);
    EXPECT_NE(Received("VHItem/ConfirmReforgeUserItem")[0].json.find(R"("new_reforge_confirm_flag":"1")"),
              std::string::npos);
    const Json taken = ServerItem(5);
    EXPECT_EQ(taken["item_init_value"], 8000);
    EXPECT_EQ(taken["item_default_option_list"], "1=4/9=2/");
    EXPECT_EQ(taken["item_wait_reforge_value"], "~");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(taken["item_jewel_slot_" + std::to_string(i + 1)], i < 3 ? "h" : "~") << i;
    EXPECT_TRUE(popup.bSelected);
    EXPECT_EQ(item->InitValue, 8000);
    EXPECT_EQ(item->nInitValue_scaled, 180);
    EXPECT_EQ(item->wait_reforge_value, "~");
    EXPECT_EQ(item->OptionIdx[1], 9);
    EXPECT_TRUE(GameData::IsJewelhole(*item));
    ASSERT_TRUE(popup.particles->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(popup.particles->Owner().GetTransform().LocalPosition().x, popup.fParticleXRight);
    EXPECT_TRUE(popup.particles->IsPlaying());
    // After the reply a press sends nothing.
    popup.CloseSelect0();
    Settle();
    EXPECT_EQ(Received("VHItem/ConfirmReforgeUserItem").size(), 1u);

    // A second later the panels slide out to 1500 (the right one over 0.4 s), the popup hides
    // and the detail shows the new roll.
    Run(1.05);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_NE(PopStack::Peek(), &popup);
    Run(0.45);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Y(popup.Obj_After), 1500);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_EQ(equip.cPopEquipInfo->lb_init_value->text, "[6EFF68FF]180[-]");
}

TEST_F(ReforgeTest, KeepingDropsThePendingResultAndAnotherReplyChangesNothing) {
    auto item = Own(5, kHelm);
    server.EditAccount([](Json& a) { a["dev_reforge_value"] = "9000:1=9/35=5/"; });
    PopEquip& equip = OpenEquip();
    PopReforge& popup = Start(equip, 5);
    Run(0.5);
    Json before = ServerItem(5);
    screen.Click(std::string(kReforge) + "/Before/Select");
    Settle();
    Json kept = ServerItem(5);
    EXPECT_EQ(kept["item_wait_reforge_value"], "~");
    before["item_wait_reforge_value"] = "~";
    EXPECT_EQ(kept, before);
    EXPECT_EQ(item->InitValue, 2000);
    EXPECT_EQ(item->nExpansionValue, 120); // the preview's value recomputed from the row
    EXPECT_FLOAT_EQ(popup.particles->Owner().GetTransform().LocalPosition().x, popup.fParticleXLeft);

    // A duplicate reply, even one that names the other side and other values, is ignored.
    T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM again;
    T_WEB_USER_ITEM row;
    ReadWire(kept, row);
    row.item_init_value = 9000;
    again.tbl_user_item_list = std::vector<T_WEB_USER_ITEM>{row};
    again.new_reforge_confirm_flag = 1;
    popup.ConfirmReforgeuseritem(again);
    EXPECT_EQ(item->InitValue, 2000);
    EXPECT_FLOAT_EQ(popup.particles->Owner().GetTransform().LocalPosition().x, popup.fParticleXLeft);
}

TEST_F(ReforgeTest, TheEffectTakesTheSideTheReplyNames) {
    Own(5, kHelm);
    PopEquip& equip = OpenEquip();
    PopReforge& popup = Start(equip, 5);
    Run(0.5);
    devserver::Fault reply;
    reply.rdata = Json{{"tbl_user_item_list", Json::array()}, {"new_reforge_confirm_flag", 1}};
    server.SetFault("VHItem/ConfirmReforgeUserItem", reply);
    popup.CloseSelect0();
    Settle();
    EXPECT_TRUE(popup.bSelected);
    EXPECT_FLOAT_EQ(popup.particles->Owner().GetTransform().LocalPosition().x, popup.fParticleXRight);
}

TEST_F(ReforgeTest, ARefusedChoiceBringsTheButtonsBackAndKeepsThePendingResult) {
    auto item = Own(5, kHelm);
    PopEquip& equip = OpenEquip();
    PopReforge& popup = Start(equip, 5);
    Run(0.5);
    const std::string pending = item->wait_reforge_value;
    ASSERT_NE(pending, "~");
    // The server no longer holds the result: it refuses, and nothing changes on either side.
    server.EditAccount([](Json& a) { a["tbl_user_item_list"][0]["item_wait_reforge_value"] = "~"; });
    const Json account = server.Account();
    popup.CloseSelect1();
    EXPECT_FALSE(ButtonsShown(popup));
    Settle();
    EXPECT_EQ(server.Account(), account);
    EXPECT_FALSE(popup.bSelected);
    EXPECT_TRUE(ButtonsShown(popup));
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_EQ(item->wait_reforge_value, pending);
    EXPECT_EQ(item->InitValue, 2000);

    // The server's other refusals leave the account as it was.
    server.EditAccount([&](Json& a) { a["tbl_user_item_list"][0]["item_wait_reforge_value"] = pending; });
    const struct {
        std::int64_t uid;
        int flag;
        const char* pendingText;
    } refused[] = {{5, 2, nullptr}, {999, 1, nullptr}, {5, 1, "no roll here"}, {5, 1, "12:35=x/"}};
    for (const auto& c : refused) {
        if (c.pendingText)
            server.EditAccount([&](Json& a) { a["tbl_user_item_list"][0]["item_wait_reforge_value"] = c.pendingText; });
        const Json was = server.Account();
        VHSendManager::Instance().VHItemConfirmReforgeUserItem(c.uid, c.flag);
        Settle();
        EXPECT_EQ(server.Account(), was) << c.uid << " " << c.flag;
    }
}

TEST_F(ReforgeTest, TheServersRollIsSeededByItemAndCountAndKeepsJewelledSocketsOpen) {
    Own(5, Json{{"item_level", 0}, {"item_init_value", 0}, {"item_default_option_list", "1=3/6=10/"},
                {"item_jewel_slot_3", "J_0_1"}});
    const Json fresh = server.Account();
    const auto roll = [&] {
        VHSendManager::Instance().VHItemSetReforgeUserItem(5);
        Settle();
        return ServerItem(5)["item_wait_reforge_value"].get<std::string>();
    };
    const std::string first = roll();
    server.EditAccount([&](Json& a) { a = fresh; });
    EXPECT_EQ(roll(), first);
    const auto parsed = ReforgeView::ParsePending(first);
    ASSERT_TRUE(parsed) << first;
    EXPECT_GE(parsed->roll, 0);
    EXPECT_LE(parsed->roll, 10000);
    const auto sockets = parsed->options.find("35=");
    ASSERT_NE(sockets, std::string::npos) << first;
    EXPECT_GE(std::stoi(parsed->options.substr(sockets + 3)), 3) << first;
    VHSendManager::Instance().VHItemConfirmReforgeUserItem(5, 1);
    Settle();
    EXPECT_EQ(ServerItem(5)["item_jewel_slot_3"], "J_0_1");
    EXPECT_EQ(ServerItem(5)["item_init_value"], parsed->roll);
}

TEST_F(ReforgeTest, PendingTextsDrawTheRightPanelOrFallBackToTheCurrentValues) {
    auto item = Own(5, kHelm);
    PopEquip& equip = OpenEquip();
    PopReforge& popup = Start(equip, 5);
    ReforgeView& right = View(popup, true);
    auto& value = *right.lb_InitValue;
    const struct {
        const char* pending;
        const char* base;
        int green; ///< 1 green, 0 white, -1 left as it was (the current values do not colour)
        std::size_t lines; ///< option lines shown, from the first
        std::size_t marks;
    } cases[] = {
        {"2000:1=4/", "120", 0, 1, 0},         // an equal roll is white
        {"1000:1=4", "110", 0, 1, 0},          // a lower one too; no trailing "/" draws the same
        {"2001:1=4/35=3/", "120", 1, 2, 3},    // the 35 entry is a line and three marks
        {"5000:35=9/", "150", 1, 1, 5},        // at most five marks
        {"5000:35=-1/6=2/", "150", 1, 2, 0},   // a negative count shows none
        {"5000:1=1/2=2/3=3/4=4/5=5/6=6/7=7/8=8/9=9/", "150", 1, 7, 0}, // lines past the list skipped
        {"5000:x=1/", "150", 1, 0, 0},         // a type that does not read draws no line
        {"5000", "120", -1, 2, 0},             // no ":": the current values
        {"abc:1=4/", "120", -1, 2, 0},         // a roll that does not read: the current values
    };
    for (const auto& c : cases) {
        for (std::size_t m = 0; m < 5; ++m) right.tr_after_juwel->Child(m)->SetActive(false);
        GX::gd->SetEquipStats(*item);
        right.SetData(item, c.pending);
        EXPECT_EQ(value.text, c.base) << c.pending;
        if (c.green >= 0) {
            EXPECT_EQ(value.color, c.green ? kGreen : engine::Color::White()) << c.pending;
        }
        std::vector<bool> lines(7, false), marks(5, false);
        // The current values are drawn by option index (the helm's options 0 and 1).
        for (std::size_t i = 0; i < c.lines; ++i) lines[i] = true;
        for (std::size_t i = 0; i < c.marks; ++i) marks[i] = true;
        EXPECT_EQ(Shown(right.tr_default_option_list, 7), lines) << c.pending;
        EXPECT_EQ(Shown(right.tr_after_juwel, 5), marks) << c.pending;
    }
    // An enhanced item: the level's rate, in single precision, cut toward zero.
    auto enhanced = Own(6, Json{{"item_level", 3}}, "H_0_101");
    right.SetData(enhanced, "7777:");
    const auto* row = GX::gd->GetEquipDB("H_0_101");
    const std::int32_t base = GameData::GetRecaculatedPoint(7777, row->option_value_min, row->option_value_max);
    const std::int32_t rate = GX::gd->GetEquipEnhanceRate(*enhanced, 3);
    ASSERT_NE(rate, 100);
    const auto expected = static_cast<std::int64_t>(static_cast<float>(base) * (static_cast<float>(rate) / 100.0f));
    EXPECT_EQ(right.lb_ExpansionValue->text, std::to_string(expected));
    EXPECT_EQ(enhanced->nExpansionValue, expected);
}

} // namespace
