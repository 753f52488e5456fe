// The enhancement transfer panel: the steps and what the inventory lists at each, the success
// rate, the OK refusals and the warning, each outcome end to end against the local server with
// the fly-over and the result popup's flash, and transfers the server refuses.
// The veteran's +8 sword goes onto its +2 sword by taps in VeteranWorkbenchScriptTest; the
// cases here give themselves items because they need what that account lacks: items of other
// parts, grades and rebirth levels for the step lists, a worn one, and every outcome at +10.
#include "EquipFixture.h"
#include "app/PopReboot.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/PopEnhanceMoveResult.h"
#include "screens/equipment/PopOdinPower.h"
#include "screens/equipment/PopOdinPowerResult.h"
#include "screens/equipment/PopOdinWarning.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>

namespace {

using Select = PopOdinPower::E_Select;
using GameType::E_EquipState;

// Drives the transfer tab by taps, against a client state and a server account that the fixture's
// helpers edit separately. Give and SetStones write the same items and stones to both sides before
// the screen opens, because the inventory is listed from the client while the transfer is decided
// on the server. A transfer then runs source pick, BtnSelect, target pick, OK, the warning's yes,
// request, fly-over, result popup and Ready. Tests either script the server's outcome or alter its
// account alone to force a refusal. Checks read both sides, so a level changed on only one of them
// fails the test.
class OdinPowerTest : public EquipTest {
protected:
    static constexpr const char* kOk = "Popups/PopEquip/PopOdinPower/BtnOk";
    static constexpr const char* kYes = "Popups/PopOdinWarning/Yes";
    static constexpr const char* kReady = "Popups/PopEquip/PopEnhanceMoveResult/Ready";

    // The base set-up runs first because the lines after it use GX::gd, GX::pd and the server. The
    // transfer table is loaded for each test since TheSuccessRateIsTheShareOfAllThreeWeights puts
    // its own rows in its place.
    void SetUp() override {
        EquipTest::SetUp();
        auto& gd = *GX::gd;
        gd.SetOdinPowerData(gd.GetJsonData("OdinPowerData.json"));
        SetStones(1000);
    }
    // The server keeps the amount as JSON while the client field is 32 bits wide, so n has to fit
    // an int32 for the two sides to agree.
    void SetStones(std::int64_t n) {
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"]["user_infinity_stone"] = n; });
        GX::pd->infinity_stone = static_cast<std::int32_t>(n);
    }
    // The rebirth level defaults to 0, so most lists name only the uid, the id and the level.
    struct Owned {
        std::int64_t uid;
        const char* id;
        int level;
        int rebirth = 0;
    };
    /// Owned items at their levels and rebirth levels, alike on both sides.
    void Give(const std::vector<Owned>& items) {
        std::vector<std::pair<std::int64_t, std::string>> ids;
        for (const auto& i : items)
            ids.emplace_back(i.uid, i.id);
        GiveItems(ids);
        server.EditAccount([&](nlohmann::ordered_json& a) {
            for (std::size_t k = 0; k < items.size(); ++k) {
                // Row k is taken to be items[k], which holds only while GiveItems leaves the
                // account's rows in the order of ids, starting at row 0.
                a["tbl_user_item_list"][k]["item_level"] = items[k].level;
                a["tbl_user_item_list"][k]["item_rebirth_level"] = items[k].rebirth;
            }
        });
        // The client's copies are found by uid, not by position. Without this loop the screen
        // would list and compare levels the server doesn't have.
        for (const auto& i : items) {
            auto item = GX::pd->GetEquipData(i.uid);
            item->Level = i.level;
            item->item_rebirth_level = i.rebirth;
        }
    }
    /// The equipment screen on its transfer tab.
    PopOdinPower& OpenPower() {
        PopEquip& equip = OpenEquip();
        TapStatTab(PopEquip::E_UI_PopEquip_Stat_Tab::POWER);
        return *equip.cOdinPower;
    }
    PopEquip& Equip() { return *Pop().cPopEquip; }
    /// Closes the screen by its button and opens it again from the lobby menu on the transfer tab.
    void Reopen() {
        Tap("Popups/PopEquip/Close");
        engine.AdvanceSeconds(1); // the closing tween
        Settle();
        Tap("UI/Menu/Equip");
        Settle();
        engine.AdvanceSeconds(0.5); // the opening tween
        TapStatTab(PopEquip::E_UI_PopEquip_Stat_Tab::POWER);
    }
    // Reads the list behind the inventory view, not the drawn cells. Sorting by uid keeps the
    // expectations independent of the order in which the screen shows the items.
    std::vector<std::int64_t> Listed() {
        std::vector<std::int64_t> uids;
        for (const auto& item : Equip().list_inventory_view_equip_data)
            uids.push_back(item->equip_uid);
        std::sort(uids.begin(), uids.end());
        return uids;
    }
    /// An inventory cell's click.
    void Pick(std::int64_t uid) { TapItem(Equip(), uid); }
    // BtnSelect has to come between the two picks: until the source is confirmed, a second pick
    // replaces it and no target is set. With an allowed pair the panel ends in AFTER_SELECT.
    void PickPair(PopOdinPower& panel, std::int64_t source, std::int64_t target) {
        Pick(source);
        Tap("Popups/PopEquip/PopOdinPower/BtnSelect");
        Pick(target);
    }
    // Gives 0 both for a slot without a cell and for a cell without an item. The tests number
    // their items from 1, so 0 can't be mistaken for one of them.
    static std::int64_t UidIn(const engine::Handle<engine::GameObject>& slot) {
        auto* cell = slot->GetComponentInChildren<EquipItem>(true);
        return cell && cell->equipData ? cell->equipData->equip_uid : 0;
    }
    [[nodiscard]] nlohmann::ordered_json ServerItems() const {
        return server.Account()["tbl_user_item_list"];
    }
    // Gives -1 when no row has the uid or the row has no level, so a lost item can't pass for one
    // whose level fell to 0.
    [[nodiscard]] int ServerLevel(std::int64_t uid) const {
        for (const auto& row : ServerItems())
            if (row.value("item_uid", std::int64_t{0}) == uid) return row.value("item_level", -1);
        return -1;
    }
    // Keeps the played clips in order and filters by the prefix that the opening and outcome
    // sounds share, so button and other interface sounds don't disturb the comparison. Events from
    // earlier steps count too, unless the test clears them first.
    [[nodiscard]] std::vector<std::string> TransferSounds() {
        std::vector<std::string> clips;
        for (const auto& clip : engine::Audio::Of(engine).Clips(engine::AudioEvent::Play))
            if (clip.starts_with("Sounds/UI/enhance_move")) clips.push_back(clip);
        return clips;
    }
};

TEST_F(OdinPowerTest, EachStepListsOnlyWhatItMayPickAndDrawsItsSlots) {
    Give({{1, "W_0_101", 10},
          {2, "W_0_101", 3},
          {3, "W_0_101", 0},   // no level to give
          {4, "WS_0_101", 5},  // another part of the grade
          {5, "W_1_101", 5},   // another grade
          {6, "W_BASE", 5},    // a grade without a transfer row
          {7, "W_0_101", 8},   // worn
          {8, "W_0_101", 7}}); // destroyed
    // The worn slot and the destroyed state are set on the client only, which is enough here
    // because this test sends no transfer. Both have to be in place before OpenPower builds the
    // list.
    GX::pd->equipped_slot_equip[2][0] = GX::pd->GetEquipData(7);
    GX::pd->GetEquipData(8)->item_state = 1;
    PopOdinPower& panel = OpenPower();
    EXPECT_EQ(Equip().eEquipState, E_EquipState::POWER);
    EXPECT_EQ(panel.selectedState, Select::NONE);
    // Items 3, 6, 7 and 8 drop out, for the reasons noted beside them above. Items 4 and 5 stay,
    // because part and grade matter only once there is a source to match.
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1, 2, 4, 5}));
    EXPECT_EQ(panel.txt_info->text, "강화 이전할 장비를 선택해 주세요.");
    EXPECT_EQ(panel.txt_info->color, engine::Color::FromBytes(98, 229, 255));
    EXPECT_TRUE(panel.obj_question2->ActiveSelf());
    EXPECT_TRUE(panel.obj_select1->ActiveSelf());
    EXPECT_FALSE(panel.t_iconSlot1->ActiveSelf());
    // With no source there is no table row to read, so the panel shows a bare 0%, a zero price and
    // the gold icon. A source whose weights are all zero shows 0.00% instead.
    EXPECT_EQ(panel.lb_successRate->text, "0%");
    EXPECT_EQ(panel.txt_cost->text, "0");
    EXPECT_EQ(panel.spr_cost->spriteName, "icon_gold");

    Pick(5);
    Pick(1); // a second pick replaces the source
    EXPECT_EQ(panel.selectedState, Select::PREV_READY);
    EXPECT_EQ(panel.sourceEquipData, GX::pd->GetEquipData(1));
    // Until BtnSelect confirms it, the source is also the inventory's current selection.
    // Confirming resets that selection to -1, so the next pick is free to name the target.
    EXPECT_EQ(panel.equip_uid_selected_inventory, 1);
    EXPECT_TRUE(panel.t_iconSlot1->ActiveSelf());
    EXPECT_FALSE(panel.obj_select1->ActiveSelf());
    EXPECT_EQ(UidIn(panel.t_iconSlot1), 1);
    EXPECT_EQ(panel.lb_successRate->text, "60.00%"); // grade 5, rebirth 0: 60, 20, 20
    EXPECT_EQ(panel.txt_cost->text, "50");
    EXPECT_EQ(panel.spr_cost->spriteName, "icon_infinity_stone");
    EXPECT_FALSE(Active("Popups/PopEquip/PopOdinPower/Target/Slot2")) << "no target to drop";
    EXPECT_EQ(panel.selectedState, Select::PREV_READY);

    Tap("Popups/PopEquip/PopOdinPower/BtnSelect");
    EXPECT_EQ(panel.selectedState, Select::PREV_SELECTED);
    EXPECT_EQ(panel.equip_uid_selected_inventory, -1);
    EXPECT_EQ(panel.txt_info->text, "강화를 이전받을 장비를 선택해 주세요.");
    EXPECT_EQ(panel.txt_info->color, engine::Color::FromBytes(120, 255, 127));
    EXPECT_TRUE(panel.obj_select2->ActiveSelf());
    EXPECT_FALSE(panel.obj_question2->ActiveSelf());
    // The source's grade and part, whatever the level or state; never the source or a worn item.
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{2, 3, 8}));

    Pick(2);
    EXPECT_EQ(panel.selectedState, Select::AFTER_SELECT);
    EXPECT_TRUE(panel.t_iconSlot2->ActiveSelf());
    EXPECT_TRUE(panel.active_effect->ActiveSelf());
    EXPECT_EQ(UidIn(panel.t_iconSlot2), 2);
    // Tapping the filled target slot goes back one step only: the target is dropped and the
    // confirmed source stays.
    Tap("Popups/PopEquip/PopOdinPower/Target/Slot2");
    EXPECT_EQ(panel.selectedState, Select::PREV_SELECTED);
    EXPECT_FALSE(panel.targetEquipData);
    EXPECT_FALSE(panel.t_iconSlot2->ActiveSelf());
    Pick(3);
    // Tapping the source slot drops both picks, since a target is only valid for the source it was
    // listed for. The inventory then returns to the list of the first step.
    Tap("Popups/PopEquip/PopOdinPower/Source/Slot1");
    EXPECT_EQ(panel.selectedState, Select::NONE);
    EXPECT_FALSE(panel.sourceEquipData);
    EXPECT_FALSE(panel.targetEquipData);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1, 2, 4, 5}));
}

// The rate is success / (success + down + fail), shown with two decimals, so the weights needn't
// add up to 100.
TEST_F(OdinPowerTest, TheSuccessRateIsTheShareOfAllThreeWeights) {
    Give({{1, "W_0_101", 10}});
    PopOdinPower& panel = OpenPower();
    Pick(1);
    struct Case {
        int success, down, fail;
        const char* shown;
    };
    // 70 of 100 gives 70.00% and 1 of 3 gives 33.33%. Three zeros add up to 0, which has to show
    // as 0.00% and not come from a division by zero.
    for (const Case& c : {Case{70, 20, 10, "70.00%"}, Case{1, 1, 1, "33.33%"}, Case{0, 0, 0, "0.00%"}}) {
        // The only row matches the picked sword, grade 5 at rebirth level 0, so the source stays
        // picked while its weights change.
        GX::gd->SetOdinPowerData(nlohmann::json::array({{{"common_grade", 5},
                                                         {"rebirth_level", 0},
                                                         {"cost_type", "infinity_stone"},
                                                         {"cost_value", 50},
                                                         {"success_rate", c.success},
                                                         {"success_down_rate", c.down},
                                                         {"fail_rate", c.fail}}}));
        // Swapping the table doesn't redraw the panel by itself in this test, so the refresh is
        // called by hand.
        panel.RefreshUI();
        EXPECT_EQ(panel.lb_successRate->text, c.shown);
    }
}

TEST_F(OdinPowerTest, OkRefusesInOrderAndOnlyAnAllowedPairReachesTheWarning) {
    PopOdinPower& panel = OpenPower();
    struct Case {
        const char* name;
        std::vector<Owned> items;
        bool confirm;
        std::int64_t stones;
        const char* toast; ///< null: the warning opens
    };
    // Each refused case breaks a single rule, so its toast can come from that rule alone: for
    // short stones, 49 is one below the price of 50 while the levels are fine. The allowed pair
    // must stay last, because the checks after the loop use the warning it leaves open.
    const Case cases[] = {
        {"nothing picked", {{1, "W_0_101", 10}, {2, "W_0_101", 3}}, false, 1000, "장비를 선택해 주세요!"},
        {"a source only", {{1, "W_0_101", 10}, {2, "W_0_101", 3}}, true, 1000, "장비를 선택해 주세요!"},
        {"the same level",
         {{1, "W_0_101", 5}, {2, "W_0_101", 5}},
         true,
         1000,
         "대상의 레벨이 같거나, 높아서 이전할 수 없습니다."},
        {"a higher level",
         {{1, "W_0_101", 5}, {2, "W_0_101", 7}},
         true,
         1000,
         "대상의 레벨이 같거나, 높아서 이전할 수 없습니다."},
        {"a higher rebirth level",
         {{1, "W_0_101", 10, 0}, {2, "W_0_101", 3, 1}},
         true,
         1000,
         "대상의 환생 레벨이 높아서 이전할 수 없습니다."},
        {"short stones", {{1, "W_0_101", 10}, {2, "W_0_101", 3}}, true, 49, "비용이 부족합니다."},
        {"a lower rebirth level", {{1, "W_0_101", 10, 1}, {2, "W_0_101", 3, 0}}, true, 100, nullptr},
    };
    for (const auto& c : cases) {
        Give(c.items);
        SetStones(c.stones);
        Reopen(); // the new items show on the next opening, with no picks
        // The case names steer the taps: "nothing picked" skips them all, and "a source only"
        // stops before BtnSelect. Renaming either one changes what its case does.
        if (std::string(c.name) != "nothing picked") {
            Pick(1);
            if (std::string(c.name) != "a source only") {
                Tap("Popups/PopEquip/PopOdinPower/BtnSelect");
                Pick(2);
            }
        }
        // Requests and toasts left from the previous case are cleared just before OK, so what
        // follows belongs to this click.
        server.ClearReceived();
        ClearToast();
        ASSERT_TRUE(screen.Click(kOk)) << c.name;
        Settle();
        EXPECT_EQ(Toast(), c.toast ? c.toast : "") << c.name;
        EXPECT_EQ(Active("Popups/PopOdinWarning"), c.toast == nullptr) << c.name;
        // This holds for the allowed pair as well: OK only opens the warning, and the request
        // waits for its yes.
        EXPECT_TRUE(Received("VHOdin/Power").empty()) << c.name;
    }
    // The warning's no only closes it: nothing is sent and the picks stay.
    ASSERT_TRUE(screen.Click("Popups/PopOdinWarning/No"));
    Settle();
    EXPECT_FALSE(Active("Popups/PopOdinWarning"));
    EXPECT_TRUE(Received("VHOdin/Power").empty());
    EXPECT_EQ(panel.selectedState, Select::AFTER_SELECT);
    EXPECT_EQ(GX::pd->GetEquipData(1)->Level, 10);
}

TEST_F(OdinPowerTest, EachOutcomeMovesTheLevelsTakesThePriceAndIsRevealedAfterTheFlash) {
    struct Case {
        const char* outcome;
        int source, target;
        const char* panel; ///< the outcome panel shown
        const char* message;
    };
    // From +10 onto +3, SUCCESS leaves 0 and 10, and DOWN leaves 0 and 9, one level lost on the
    // way. FAIL leaves 10 and 3. The panel names are shifted against the outcomes: SUCCESS shows
    // BigSuccess and DOWN shows Success.
    const Case cases[] = {
        {"SUCCESS", 0, 10, "BigSuccess",
         "용사의 검 [06FD00FF]+10[-]강 장비에서 용사의 검 [06FD00FF]+10[-]강 장비로 강화이전에 "
         "성공하였습니다."},
        {"DOWN", 0, 9, "Success",
         "용사의 검 [06FD00FF]+10[-]강 장비에서 용사의 검 [06FD00FF]+9[-]강 장비로 강화이전에 "
         "성공하였습니다."},
        {"FAIL", 10, 3, "Failure", nullptr},
    };
    const std::string result = "Popups/PopEquip/PopEnhanceMoveResult/";
    for (const auto& c : cases) {
        // The items and stones are given again for each outcome, since the previous round changed
        // the levels and took 50 stones.
        Give({{1, "W_0_101", 10}, {2, "W_0_101", 3}});
        SetStones(1000);
        PopOdinPower& panel = OpenPower();
        // Fixes the server's next result, which the table's weights would otherwise leave to
        // chance.
        server.SetOdinPowerOutcomes({c.outcome});
        PickPair(panel, 1, 2);
        ASSERT_TRUE(screen.Click(kOk)) << c.outcome;
        ASSERT_TRUE(Active("Popups/PopOdinWarning")) << c.outcome;
        server.ClearReceived();
        // Cleared after the OK click and before yes, so the sounds compared at the end start with
        // the result popup's opening.
        engine::Audio::Of(engine).ClearEvents();
        ASSERT_TRUE(screen.Click(kYes));
        EXPECT_FALSE(Active("Popups/PopOdinWarning"));
        Settle();
        const auto sent = Received("VHOdin/Power");
        ASSERT_EQ(sent.size(), 1u) << c.outcome;
        EXPECT_NE(sent[0].json.find("\"source_uid\":1,\"target_uid\":2"), std::string::npos) << sent[0].json;
        EXPECT_EQ(ServerLevel(1), c.source) << c.outcome;
        EXPECT_EQ(ServerLevel(2), c.target) << c.outcome;
        // 1000 less the price of 50 leaves 950 in all three rounds: a failed transfer costs the
        // same.
        EXPECT_EQ(ServerMoney("user_infinity_stone"), 950) << c.outcome;
        EXPECT_EQ(GX::pd->GetEquipData(1)->Level, c.source) << c.outcome;
        EXPECT_EQ(GX::pd->GetEquipData(2)->Level, c.target) << c.outcome;
        EXPECT_EQ(GX::pd->infinity_stone, 950) << c.outcome;

        // The source picture flies onto the target under the animation lock.
        EXPECT_TRUE(PopAnimCtrl::isAnimLock) << c.outcome;
        EXPECT_TRUE(GX::gd->IsConnecting());
        EXPECT_FALSE(Active("Popups/PopEquip/PopEnhanceMoveResult"));
        engine.AdvanceSeconds(0.35);
        EXPECT_FALSE(PopAnimCtrl::isAnimLock);
        EXPECT_EQ(panel.selectedState, Select::NONE);
        EXPECT_FALSE(panel.sourceEquipData);
        // The flight moves the source slot itself, so it has to be put back or the next source
        // would be drawn on top of the target.
        EXPECT_EQ(panel.t_iconSlot1->GetTransform().LocalPosition().x, 0);
        ASSERT_TRUE(Active("Popups/PopEquip/PopEnhanceMoveResult")) << c.outcome;
        PopEnhanceMoveResult& popup = *Equip().cPopEnhanceMoveResult;
        // The popup shows the target item, also after a failure where it gained nothing.
        EXPECT_EQ(popup.equipIcon->equipData, GX::pd->GetEquipData(2));
        EXPECT_TRUE(Active(result + "Ready"));
        EXPECT_FALSE(Active(result + "Close"));
        EXPECT_FALSE(Active(result + c.panel));

        // Ready twice before the reveal: one timer, one reveal, one outcome sound.
        ASSERT_TRUE(screen.Click(kReady));
        EXPECT_TRUE(Active(result + "Flash0"));
        engine.AdvanceSeconds(0.3);
        ASSERT_TRUE(screen.Click(kReady));
        EXPECT_FALSE(Active(result + c.panel));
        // This makes 0.55 seconds since the first tap but only 0.25 since the second. The outcome
        // was still hidden at 0.3, so a timer restarted by the second tap would not have run out
        // yet.
        engine.AdvanceSeconds(0.25);
        EXPECT_TRUE(Active(result + c.panel)) << c.outcome;
        EXPECT_FALSE(Active(result + "Ready"));
        EXPECT_TRUE(Active(result + "Close"));
        if (c.message) {
            EXPECT_EQ(Text(result + c.panel + "/Message"), c.message);
        }
        // The extra second gives a second timer time to fire. Its reveal would add another outcome
        // sound to the list compared below.
        engine.AdvanceSeconds(1);
        const std::string sound = std::string(c.outcome) == "SUCCESS" ? "Sounds/UI/enhance_move_big_success"
                                  : std::string(c.outcome) == "DOWN"  ? "Sounds/UI/enhance_move_success"
                                                                      : "Sounds/UI/enhance_move_failure";
        EXPECT_EQ(TransferSounds(), (std::vector<std::string>{"Sounds/UI/enhance_move_opening", sound}))
            << c.outcome;
        ASSERT_TRUE(screen.Click(result + "Close"));
        EXPECT_FALSE(Active("Popups/PopEquip/PopEnhanceMoveResult"));
        Tap("Popups/PopEquip/Close");
        Settle();
    }
}

TEST_F(OdinPowerTest, ATransferTheServerRefusesChangesNothing) {
    using Edit = void (*)(nlohmann::ordered_json&);
    // Each fault makes the server's account break one rule while the client still sees an allowed
    // pair. Index 1 is the target, the second item given: raised to level 10, it equals the source
    // and may no longer receive the transfer.
    const struct {
        const char* name;
        Edit fault;
    } cases[] = {
        {"short stones", [](nlohmann::ordered_json& a) { a["tbl_user"]["user_infinity_stone"] = 10; }},
        {"the target's level",
         [](nlohmann::ordered_json& a) { a["tbl_user_item_list"][1]["item_level"] = 10; }},
        {"the target's part",
         [](nlohmann::ordered_json& a) { a["tbl_user_item_list"][1]["item_id"] = "WS_0_101"; }},
        {"the target's rebirth level",
         [](nlohmann::ordered_json& a) { a["tbl_user_item_list"][1]["item_rebirth_level"] = 2; }},
        {"the target not owned", [](nlohmann::ordered_json& a) { a["tbl_user_item_list"].erase(1); }},
    };
    for (const auto& c : cases) {
        Give({{1, "W_0_101", 10}, {2, "W_0_101", 3}});
        SetStones(1000);
        PopOdinPower& panel = OpenPower();
        PickPair(panel, 1, 2);
        // The fault comes after the picks, so the panel's own checks pass and the request really
        // goes out. The snapshot is taken after the fault, so the later comparison finds only what
        // the transfer itself changed.
        server.EditAccount(c.fault);
        const auto before = server.Account();
        server.ClearReceived();
        ASSERT_TRUE(screen.Click(kOk)) << c.name;
        ASSERT_TRUE(screen.Click(kYes)) << c.name;
        Settle();
        EXPECT_EQ(Received("VHOdin/Power").size(), 1u) << c.name;
        EXPECT_EQ(server.Account()["tbl_user_item_list"], before["tbl_user_item_list"]) << c.name;
        EXPECT_EQ(server.Account()["tbl_user"], before["tbl_user"]) << c.name;
        EXPECT_EQ(GX::pd->GetEquipData(1)->Level, 10) << c.name;
        EXPECT_EQ(GX::pd->GetEquipData(2)->Level, 3) << c.name;
        // The client keeps its 1000 stones even where the server's account was cut to 10: a
        // refusal leaves the client's numbers alone.
        EXPECT_EQ(GX::pd->infinity_stone, 1000) << c.name;
        // The picks stay and nothing flies.
        EXPECT_EQ(panel.selectedState, Select::AFTER_SELECT) << c.name;
        EXPECT_FALSE(PopAnimCtrl::isAnimLock);
        // Longer than the 0.35 seconds in which a successful transfer reaches its result popup, so
        // a flight started by mistake would show here.
        engine.AdvanceSeconds(0.5);
        EXPECT_FALSE(Active("Popups/PopEquip/PopEnhanceMoveResult")) << c.name;
        // popReboot is switched off directly, so the next case starts without it.
        Pop().popReboot->Owner().SetActive(false);
        Tap("Popups/PopEquip/Close");
        Settle();
    }
}

TEST_F(OdinPowerTest, TheResultWithoutItsTargetShowsTheOutcomePanelEmpty) {
    Give({{1, "W_0_101", 10}});
    OpenPower();
    PopEnhanceMoveResult& popup = *Equip().cPopEnhanceMoveResult;
    // Opened with an item first, so the icon is filled and the second opening has to empty it. On
    // a fresh popup an icon left untouched could pass the check.
    popup.OpenUI(GX::pd->GetEquipData(1), "SUCCESS", "W_0_101", 10);
    EXPECT_TRUE(popup.equipIcon->obj_info->ActiveSelf());
    popup.OpenUI(nullptr, "SUCCESS", "W_0_101", 10);
    EXPECT_FALSE(popup.equipIcon->obj_info->ActiveSelf());
    Tap("Popups/PopEquip/PopEnhanceMoveResult/Ready");
    // The wait is taken from the popup's own flash_time plus a small margin, so the test still
    // holds if that time is changed.
    engine.AdvanceSeconds(popup.flash_time + 0.05f);
    // The panel is chosen by the outcome string and so appears without an item. Its message stays
    // empty, although an item id and a level were passed in.
    EXPECT_TRUE(popup.obj_big_success->ActiveSelf());
    EXPECT_EQ(popup.lb_big_success->text, "");
}

// Calls the card directly, with no transfer behind it. The level label has a plus sign from level
// 1 up and is empty at 0.
TEST_F(OdinPowerTest, TheResultCardShowsThePictureGradeAndLevelFromOne) {
    Give({{1, "W_0_101", 12}, {2, "W_0_101", 0}});
    OpenPower();
    auto& card = *Equip().Owner().Find("PopOdinPowerResult")->GetComponent<PopOdinPowerResult>();
    card.SetData(GX::pd->GetEquipData(1));
    EXPECT_TRUE(card.Owner().ActiveSelf());
    EXPECT_EQ(card.spr_icon->spriteName, "icon_W_0_101");
    EXPECT_EQ(card.spr_grade->spriteName, "GRADE_5");
    EXPECT_EQ(card.lb_level->text, "+12");
    // The same card is filled again without being closed, so the +12 of the first item has to be
    // cleared and not just left unwritten.
    card.SetData(GX::pd->GetEquipData(2));
    EXPECT_EQ(card.lb_level->text, "");
    ASSERT_TRUE(screen.Click("Popups/PopEquip/PopOdinPowerResult/Ok"));
    EXPECT_FALSE(card.Owner().ActiveSelf());
}

} // namespace
