// The alchemy screen from the lobby against the local server: browsing the kinds' sub
// slots and the close sequence that selects them, slot opening through the shop row,
// and extraction from picking a set to the result popup.
#include "AlchemyFixture.h"

#include "data/tables/AlchemyTables.h"
#include "data/tables/CollectionTables.h"
#include "engine/audio/Audio.h"

#include "screens/relics/AlchemyOpenSlot.h"
#include "screens/relics/PopAlchemyExtraction.h"
#include "state/EquipData.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/EquipSetSlot.h"
#include "state/ProgressRecords.h"
#include "support/JsonText.h"

namespace {

// Adds tap helpers and a filtered request log to the fixture. The close sequence is judged by the
// exact order of its requests, so the log keeps alchemy requests and the lobby refresh and drops
// the rest; unrelated traffic then cannot upset a comparison of whole lists.
class AlchemyScreenTest : public AlchemyTest {
protected:
    // A failed ASSERT returns from this helper alone, not from the test that called it. The test
    // is marked failed with the path and runs on, so later expectations can fail as a consequence
    // of the first missed tap.
    void Click(const std::string& path) { ASSERT_TRUE(screen.Click(path)) << path; }
    void Clicks(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) Click(path);
    }
    /// The paths the server received since the last mark, in order.
    [[nodiscard]] std::vector<std::string> PathsSince(std::size_t mark) const {
        // The mark is a count of receipts taken earlier with server.Received().size(). Reading
        // starts at that index, so a mark equal to the present count gives an empty list.
        std::vector<std::string> out;
        const auto all = server.Received();
        // A selection is logged with its target, as in "VHAlchemy/AlchemySelectSlot 2/3" for kind
        // 2, sub slot 3. Other paths stand alone, because the tests care about their place in the
        // order and not their body.
        for (std::size_t i = mark; i < all.size(); ++i)
            if (all[i].path.starts_with("VHAlchemy/") || all[i].path == "VHAccount/RefreshLobby")
                out.push_back(all[i].path + (all[i].path == "VHAlchemy/AlchemySelectSlot" ? " " + Body(all[i]) : ""));
        return out;
    }
    // Both ids travel as JSON strings, hence the string defaults; a number in their place would
    // make value() throw. A body that is not an object gives an empty string, and a missing field
    // leaves its side of the slash empty.
    static std::string Body(const devserver::Receipt& r) {
        const auto j = testing_support::ParseJson(r.json, false);
        if (!j.is_object()) return {};
        return j.value("alchemy_id", std::string()) + "/" + j.value("alchemy_index", std::string());
    }
};

// Kind 2 ends on an open sub slot and kind 3 on a locked one, so the close must tell them apart:
// 2/3 is sent, while kind 3 keeps its old selection and causes no request.
TEST_F(AlchemyScreenTest, CloseSelectsTheBrowsedOpenSubSlotsThenRefreshesTheLobby) {
    SetSlots({{1, 0, 1, "1"}, {2, 0, 1, "~"}, {2, 3, 0, "2"}, {3, 0, 1, "~"}});
    PopAlchemy& pop = OpenAlchemy();
    // The screen's slots are indexed from 0 and kinds are numbered from 1, so slots[1] belongs to
    // kind 2. It starts on sub slot 0, the one set up with status 1.
    EXPECT_EQ(pop.slots[1]->alchemy_sub_id, 0);
    Clicks(Kind(2) + "/Right", 3); // through the locked 1 and 2 to the open 3
    Clicks(Kind(3) + "/Right", 3); // to the locked 3
    // The tap itself must still succeed, as Click asserts it; what must not happen is a move past
    // sub slot 3.
    Click(Kind(3) + "/Right");     // sub slot 4 is not shown: nothing
    EXPECT_EQ(pop.slots[1]->alchemy_sub_id, 3);
    EXPECT_EQ(pop.slots[2]->alchemy_sub_id, 3);
    EXPECT_TRUE(screen.Active(Kind(3) + "/Lock"));
    // The circle of the sub slot being browsed has its own sprite, so the mark must have moved
    // from circle 0 to circle 3.
    EXPECT_EQ(pop.slots[1]->spr_circles[3]->spriteName, "circle_1");
    EXPECT_EQ(pop.slots[1]->spr_circles[0]->spriteName, "circle_2");

    // Taken after the browsing, so the list below holds just what the close sends.
    const std::size_t mark = server.Received().size();
    Click("Popups/PopAlchemy/Close");
    // The refresh goes out after the selection is answered, so two requests follow one another and
    // the test settles twice. The tests that expect a single request from the close settle once.
    Settle();
    Settle();
    EXPECT_EQ(PathsSince(mark),
              (std::vector<std::string>{"VHAlchemy/AlchemySelectSlot 2/3", "VHAccount/RefreshLobby"}));
    // Status 1 marks the selected sub slot of a kind and 0 one that is open but not selected.
    // Selecting 2/3 therefore changes two records: 2/3 goes from 0 to 1 and 2/0 from 1 to 0.
    EXPECT_EQ(ServerSlot(2, 3).value("alchemy_status", -1), 1);
    EXPECT_EQ(ServerSlot(2, 0).value("alchemy_status", -1), 0);
    EXPECT_EQ(ServerSlot(3, 0).value("alchemy_status", -1), 1);
    EXPECT_EQ(GX::pd->GetAlchemySubId(2), 3);
    EXPECT_EQ(GX::pd->GetAlchemySubId(3), 0);
    EXPECT_FALSE(pop.bAlchemySlotIndex_changed);
    // The screen object stays active until its closing tween has run, so time must pass before it
    // can be seen as closed.
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(pop.Owner().ActiveSelf());
}

// Whether something changed is a matter of where the browsing ends, not of how many taps were
// made: two steps right and two left come back to sub slot 0, and no selection is sent.
TEST_F(AlchemyScreenTest, CloseWithoutChangesSendsOnlyTheLobbyRefresh) {
    SetSlots({{1, 0, 1, "1"}, {1, 2, 0, "~"}});
    PopAlchemy& pop = OpenAlchemy();
    Clicks(Kind(1) + "/Right", 2);
    Clicks(Kind(1) + "/Left", 2); // back where it was
    Click(Kind(1) + "/Left");     // at the start: nothing
    EXPECT_EQ(pop.slots[0]->alchemy_sub_id, 0);
    const std::size_t mark = server.Received().size();
    Click("Popups/PopAlchemy/Close");
    Settle();
    EXPECT_EQ(PathsSince(mark), (std::vector<std::string>{"VHAccount/RefreshLobby"}));
    // The lock is a static member shared by the popups, so it has to be released when the tween
    // ends or input would stay blocked beyond this screen.
    EXPECT_TRUE(PopAnimCtrl::isAnimLock) << "the closing tween holds input";
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(pop.Owner().ActiveSelf());
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
}

// Kinds 1 and 2 both have a new selection to save. The first request is held at the server while
// the fault is exchanged, so that kind 1 succeeds and kind 2 fails within one close.
TEST_F(AlchemyScreenTest, AFailedSelectStopsTheChainAndTheNextCloseSendsOnlyWhatStillDiffers) {
    SetSlots({{1, 0, 1, "1"}, {1, 1, 0, "~"}, {2, 0, 1, "~"}, {2, 1, 0, "~"}});
    PopAlchemy& pop = OpenAlchemy();
    Click(Kind(1) + "/Right");
    Click(Kind(2) + "/Right");
    devserver::Fault hold;
    hold.hold = true;
    server.SetFault("VHAlchemy/AlchemySelectSlot", hold);
    const std::size_t mark = server.Received().size();
    Click("Popups/PopAlchemy/Close");
    // The fault may be exchanged only after kind 1's request has arrived and is being held.
    // Exchanged earlier, the failure would meet kind 1 and the chain would end one step too soon.
    ASSERT_TRUE(Frames([&] { return server.Received().size() > mark; }));
    devserver::Fault fail;
    fail.rcode = -1;
    server.SetFault("VHAlchemy/AlchemySelectSlot", fail);
    // Released after the failing fault is in place, because the answer to kind 1 is what sends
    // kind 2's request, and that one has to meet the failure.
    server.ReleaseHeld();
    Settle();
    Settle();
    // No lobby refresh follows the failed selection: the refresh is the last link of the chain and
    // is reached when the selections before it succeed.
    EXPECT_EQ(PathsSince(mark),
              (std::vector<std::string>{"VHAlchemy/AlchemySelectSlot 1/1", "VHAlchemy/AlchemySelectSlot 2/1"}));
    EXPECT_EQ(GX::pd->GetAlchemySubId(1), 1) << "the answered kind keeps its new selection";
    EXPECT_EQ(GX::pd->GetAlchemySubId(2), 0);
    EXPECT_EQ(ServerSlot(2, 0).value("alchemy_status", -1), 1);
    EXPECT_TRUE(pop.Owner().ActiveSelf()) << "the screen stays open";
    // The flag stays set because kind 2 still differs from its saved selection, which is what
    // makes the next close try again.
    EXPECT_TRUE(pop.bAlchemySlotIndex_changed);

    server.ClearFaults();
    const std::size_t again = server.Received().size();
    Click("Popups/PopAlchemy/Close");
    Settle();
    Settle();
    // Kind 1 was saved by the first close and now matches its selection, so just 2/1 is repeated
    // before the refresh.
    EXPECT_EQ(PathsSince(again),
              (std::vector<std::string>{"VHAlchemy/AlchemySelectSlot 2/1", "VHAccount/RefreshLobby"}));
    EXPECT_EQ(GX::pd->GetAlchemySubId(2), 1);
    EXPECT_FALSE(pop.bAlchemySlotIndex_changed);
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(pop.Owner().ActiveSelf());
}

TEST_F(AlchemyScreenTest, TheServerRefusesSelectingALockedSubSlot) {
    SetSlots({{1, 0, 1, "1"}, {1, 1, 0, "~"}});
    PopAlchemy& pop = OpenAlchemy();
    Click(Kind(1) + "/Right");
    // The server has lost the slot the client still holds.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_alchemy_list"].erase(1); });
    // Copied after the slot was removed, so the comparison below shows what the close did to the
    // list and not the edit made by the test.
    const auto before = server.Account();
    Click("Popups/PopAlchemy/Close");
    Settle();
    EXPECT_EQ(server.Account()["tbl_user_alchemy_list"], before["tbl_user_alchemy_list"]);
    // The client takes over a selection when the server confirms it. After the refusal it still
    // has sub slot 0 selected, and the screen stays open.
    EXPECT_EQ(GX::pd->GetAlchemySubId(1), 0);
    EXPECT_TRUE(pop.Owner().ActiveSelf());
}

// Opening and selecting are separate steps. The purchase creates the slot's record and takes 1,000
// of the 1,500 oracle, while the kind's selection stays at sub slot 0 although the screen shows
// sub slot 2.
TEST_F(AlchemyScreenTest, OpeningASubSlotBuysItsShopRowAndLeavesTheSelectionUntilClose) {
    SetSlots({{1, 0, 1, "1"}});
    SetOracle(1500);
    PopAlchemy& pop = OpenAlchemy();
    Clicks(Kind(1) + "/Right", 2);
    EXPECT_TRUE(screen.Active(Kind(1) + "/Lock/Cost"));
    EXPECT_FALSE(screen.Active(Kind(1) + "/Lock/Vip"));
    EXPECT_FALSE(screen.Active(Kind(1) + "/Extract"));
    EXPECT_EQ(screen.Text(Kind(1) + "/Lock/Cost/Amount"), "1,000");
    Click(Kind(1) + "/Lock/Open");
    ASSERT_TRUE(screen.Active("Popups/PopAlchemy/OpenSlot"));
    EXPECT_EQ(screen.Text("Popups/PopAlchemy/OpenSlot/Cost"), "1,000");
    Click("Popups/PopAlchemy/OpenSlot/Yes");
    Settle();
    EXPECT_EQ(Received("VHShop/BuyShopItem").size(), 1u);
    EXPECT_EQ(ServerOracle(), 500);
    EXPECT_EQ(GX::pd->oracle, 500);
    ASSERT_FALSE(ServerSlot(1, 2).is_null());
    // "~" stands for no option: the bought slot is open but empty, so the screen offers the
    // extraction instead of the lock.
    EXPECT_EQ(ServerSlot(1, 2).value("alchemy_option_id", std::string()), "~");
    EXPECT_TRUE(screen.Active(Kind(1) + "/Empty"));
    EXPECT_TRUE(screen.Active(Kind(1) + "/Extract"));
    ASSERT_TRUE(screen.Active("Popups/PopAlchemy/OpenSlotResult"));
    // Sub slots count from 0 in the data and from 1 in the texts, so sub slot 2 is announced as
    // number 3.
    EXPECT_EQ(screen.Text("Popups/PopAlchemy/OpenSlotResult/Name"), "3번 슬롯 잠금해제");
    EXPECT_EQ(screen.Text("Popups/PopAlchemy/OpenSlotResult/Desc"), "3번 슬롯의 잠금이 해제되었습니다.");
    EXPECT_EQ(GX::pd->GetAlchemySubId(1), 0) << "selected only when the screen closes";
    EXPECT_EQ(pop.slots[0]->alchemy_sub_id, 2);

    // The next sub slot costs more than is left: the money message, no popup, no request.
    Click("Popups/PopAlchemy/OpenSlotResult/Close");
    Click(Kind(1) + "/Right");
    Click(Kind(1) + "/Lock/Open");
    EXPECT_FALSE(screen.Active("Popups/PopAlchemy/OpenSlot"));
    EXPECT_NE(Toast().find("부족합니다"), std::string::npos) << Toast();
    Settle();
    // Received counts over the whole test, so the one request is the earlier purchase and the
    // refused tap added none.
    EXPECT_EQ(Received("VHShop/BuyShopItem").size(), 1u);
}

// The price must not be taken ahead of the server's answer: after the failure the balance is the
// fixture's 50000 on both sides and no record of the sub slot exists.
TEST_F(AlchemyScreenTest, AFailedOpeningLeavesTheSlotLockedAndTheAccountAlone) {
    SetSlots({{1, 0, 1, "1"}});
    OpenAlchemy();
    Click(Kind(1) + "/Right");
    devserver::Fault fail;
    fail.rcode = -1;
    server.SetFault("VHShop/BuyShopItem", fail);
    Click(Kind(1) + "/Lock/Open");
    Click("Popups/PopAlchemy/OpenSlot/Yes");
    Settle();
    EXPECT_EQ(ServerOracle(), 50000);
    EXPECT_TRUE(ServerSlot(1, 1).is_null());
    EXPECT_TRUE(screen.Active(Kind(1) + "/Lock"));
    EXPECT_FALSE(screen.Active("Popups/PopAlchemy/OpenSlotResult"));
    EXPECT_EQ(GX::pd->oracle, 50000);
}

TEST_F(AlchemyScreenTest, ExtractionConsumesAFreeSetAndPlaysTheResult) {
    // Kind 2 takes grade 6 sets: "COL_SET02" has parts W_1_101, A_RG_2, A_RG_3 and two empty ones.
    SetSlots({{2, 0, 1, "~"}});
    SetItems({{101, "W_1_101", 0, "~"},
              {102, "W_1_101", 1, "~"},       // locked
              {103, "W_1_101", 0, "JW_001"},  // holds a jewel
              {201, "A_RG_2", 0, "~"},
              {301, "A_RG_3", 0, "~"},
              {104, "W_1_101", 0, "~"}, // a second set, for the next extraction
              {202, "A_RG_2", 0, "~"},
              {302, "A_RG_3", 0, "~"}});
    // The items must be on both sides before the screen opens: the client lists them for picking,
    // and the server removes the ones named in the request.
    PopAlchemy& pop = OpenAlchemy();
    Click(Kind(2) + "/Extract");
    PopAlchemyExtraction& ex = *pop.cPopAlchemyExtraction;
    ASSERT_TRUE(ex.Owner().ActiveSelf());
    const std::string E = "Popups/PopAlchemy/Extraction";
    EXPECT_EQ(screen.Text(E + "/Desc"), "아직 추출한 효과가 없습니다.");
    EXPECT_EQ(screen.Text(E + "/SetName"), "초신성세트");
    EXPECT_TRUE(screen.Active(E + "/Sets/Set0"));
    EXPECT_FALSE(screen.Active(E + "/Sets/Set1")) << "only the grade-6 alchemy set";
    EXPECT_EQ(screen.Text(E + "/Sets/Set0/Name"), "수호자의 세트");
    EXPECT_TRUE(screen.Active(E + "/Sets/Set0/Active"));
    // Four of the items are W_1_101, but 102 is locked and 103 holds a jewel, so 101 and 104 are
    // counted. The same rule decides the count on the part and the item list below.
    EXPECT_EQ(PopAlchemyExtraction::GetOwnCount_equipment("W_1_101"), 2);
    // Each filling starts the set list from its top.
    engine::ScrollView& sets = *ex.scroll_sets;
    const engine::Vec3 top = sets.Owner().GetTransform().LocalPosition();
    // The list is pushed away from its top first, and the move is checked, since otherwise the
    // refill would have nothing to put back.
    sets.MoveRelative({0, 300, 0});
    ASSERT_NE(sets.Owner().GetTransform().LocalPosition().y, top.y);
    ex.SetData(2, 0);
    EXPECT_EQ(sets.Owner().GetTransform().LocalPosition().y, top.y);

    Click(E + "/Sets/Set0");
    EXPECT_EQ(screen.Text(E + "/Sources/Source0/Count"), "2");
    EXPECT_FALSE(screen.Active(E + "/Sources/Source3/Icon"));
    // Tapping a part swaps the set list for the list of free items that fit it.
    Click(E + "/Sources/Source0");
    EXPECT_FALSE(screen.Active(E + "/Sets"));
    EXPECT_TRUE(screen.Active(E + "/Equips/Equip0"));
    EXPECT_TRUE(screen.Active(E + "/Equips/Equip1"));
    EXPECT_FALSE(screen.Active(E + "/Equips/Equip2")) << "locked and jewelled items are not listed";
    Click(E + "/Equips/Equip0");
    Click(E + "/Sources/Source1");
    Click(E + "/Equips/Equip0");
    // Two of the three parts are filled here, so the button answers with a message and the badge
    // stays off. The set's two empty parts do not count towards completeness, as the third pick is
    // enough.
    Click(E + "/ExtractButton");
    EXPECT_EQ(Toast(), "모든 세트장비가 등록되어야 추출 가능합니다.");
    EXPECT_FALSE(screen.Active(E + "/Noti"));
    Click(E + "/Sources/Source2");
    Click(E + "/Equips/Equip0");
    EXPECT_TRUE(screen.Active(E + "/Noti"));
    Click(E + "/ExtractButton");
    ASSERT_TRUE(screen.Active(E + "/Confirm"));
    auto& audio = engine::Audio::Of(engine);
    // Cleared right before the confirmation, so that the sounds of the taps so far stay out of the
    // result's sequence.
    audio.ClearEvents();
    Click(E + "/Confirm/Yes");
    Settle();
    // Reads the log afresh at each call, so the lists compared below are cumulative from the
    // confirmation on.
    const auto clips = [&] {
        std::vector<std::string> out;
        for (const auto& e : audio.Events())
            if (e.kind == engine::AudioEvent::OneShot) out.push_back(e.clip);
        return out;
    };

    const auto sent = Received("VHAlchemy/AlchemyCreateOption");
    ASSERT_EQ(sent.size(), 1u);
    const auto body = testing_support::ParseJson(sent[0].json);
    EXPECT_EQ(body.value("alchemy_id", ""), "2");
    EXPECT_EQ(body.value("alchemy_index", ""), "0");
    EXPECT_EQ(body.value("equip_set_id", ""), "SET_02");
    EXPECT_EQ(body.value("material_item_uid_1", ""), "101");
    EXPECT_EQ(body.value("material_item_uid_3", ""), "301");
    // Five materials are named in the request whatever the size of the set; the parts this set
    // does not have go out as "-1".
    EXPECT_EQ(body.value("material_item_uid_4", ""), "-1");
    EXPECT_EQ(body.value("material_item_uid_5", ""), "-1");
    // Items 101, 201 and 301 were the first free ones of their parts and are gone. The locked, the
    // jewelled and the second set's items remain, 8 - 3 = 5, and the price is 50000 - 2000 =
    // 48000.
    EXPECT_EQ(ServerItems(), (std::vector<std::int64_t>{102, 103, 104, 202, 302}));
    EXPECT_EQ(ServerOracle(), 48000);
    EXPECT_EQ(GX::pd->equipItemList.size(), 5u);
    EXPECT_EQ(ServerSlot(2, 0).value("alchemy_option_id", std::string()), "1");
    ASSERT_NE(GX::pd->GetAlchemyData(2, 0), nullptr);
    EXPECT_EQ(GX::pd->GetAlchemyData(2, 0)->option_type, 1);
    EXPECT_TRUE(screen.Active(Kind(2) + "/Info"));
    // The filled slot names its set in the colour of the alchemy row's grade.
    auto& expected = engine.CreateObject("ExpectedName").AddComponent<engine::Label>();
    // The expected colour is made by the same call on a spare label, so the test follows the grade
    // in the table instead of repeating a colour value.
    GameData::SetNameColorGrade(&expected, GX::gd->GetAlchemyDB(2, 0)->common_grade, false);
    EXPECT_EQ(engine::FindIn<engine::Label>(screen.Root(), Kind(2) + "/Info/Name")->color, expected.color);

    PopAlchemyExtractionResult& result = *ex.cPopAlchemyExtractionResult;
    ASSERT_TRUE(result.Owner().ActiveSelf());
    EXPECT_EQ(result.items.size(), 3u);
    EXPECT_TRUE(screen.Active(E + "/Result/Cells/Cell2"));
    EXPECT_FALSE(screen.Active(E + "/Result/Cells/Cell3"));
    EXPECT_TRUE(result.isAnimating);
    // The positions are valid once a frame has laid the cells out. They are kept for the second
    // extraction, which must start from the same places.
    engine.Frame(); // the cells are laid out
    const auto place = [&](int i) {
        return screen.Root().Find(E + "/Result/Cells/Cell" + std::to_string(i))->GetTransform().LocalPosition();
    };
    const engine::Vec3 laidOut[] = {place(0), place(1), place(2)};
    EXPECT_FALSE(screen.Active(E + "/Result/Result/Close")) << "no close button while it animates";
    result.OnClickClose(); // the handler's own guard, which no tap reaches
    EXPECT_TRUE(result.Owner().ActiveSelf()) << "closing while it animates does nothing";
    EXPECT_EQ(clips(), std::vector<std::string>{"Sounds/UI/extraction_open"});
    // 0.5 s wait, the third cell flies at 0.6 s for 0.1 s, then the flash and 0.5 s to the button.
    engine.AdvanceSeconds(1.15);
    // The third cell starts after 0.5 + 0.6 = 1.1 s and lands at 1.2 s, so at 1.15 s it is in mid
    // flight. Ranges are checked and not exact values, because the frame run above has already
    // moved the clock a little.
    const engine::Transform& third = screen.Root().Find(E + "/Result/Cells/Cell2")->GetTransform();
    EXPECT_GT(third.LocalScale().x, 0.3f) << "half way: moving and shrinking";
    EXPECT_LT(third.LocalScale().x, 1.0f);
    EXPECT_LT(third.LocalPosition().y, 0.0f);
    EXPECT_GT(third.LocalPosition().y, -210.0f);
    // Now at about 1.6 s: the last cell has landed and the flash has sounded, but the wait of 0.5
    // s before the button is still running.
    engine.AdvanceSeconds(0.45);
    EXPECT_TRUE(result.isAnimating);
    EXPECT_EQ(clips(), (std::vector<std::string>{"Sounds/UI/extraction_open", "Sounds/UI/extraction_move",
                                                  "Sounds/UI/extraction_move", "Sounds/UI/extraction_move",
                                                  "Sounds/UI/extraction_flash"}));
    // At about 1.8 s the wait is over; the flown cells are hidden and the close button can be
    // tapped.
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(result.isAnimating);
    EXPECT_TRUE(screen.Active(E + "/Result/Result"));
    EXPECT_FALSE(screen.Active(E + "/Result/Cells/Cell0"));
    Click(E + "/Result/Result/Close");
    EXPECT_FALSE(result.Owner().ActiveSelf());

    // The next extraction's result lays its cells out again where the last one flew them off.
    SetSlots({{2, 0, 1, "~"}});
    // The slot was emptied again, so the extraction is filled anew. The items left for it are 104,
    // 202 and 302, each the first and only free one of its part.
    ex.SetData(2, 0);
    Click(E + "/Sets/Set0");
    for (int part = 0; part < 3; ++part) {
        Click(E + "/Sources/Source" + std::to_string(part));
        Click(E + "/Equips/Equip0");
    }
    Click(E + "/ExtractButton");
    Click(E + "/Confirm/Yes");
    Settle();
    ASSERT_EQ(Received("VHAlchemy/AlchemyCreateOption").size(), 2u);
    ASSERT_TRUE(result.Owner().ActiveSelf());
    engine.Frame();
    // Cells reused from the first result were last seen where they flew to. Equal coordinates show
    // that the layout ran again and did not leave them there.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(place(i).x, laidOut[i].x);
        EXPECT_EQ(place(i).y, laidOut[i].y);
    }
}

// The circles, the set list and the item list are laid out again whenever they are filled, so
// a cell shown after the list was first laid out takes its place in the row.
TEST_F(AlchemyScreenTest, TheCirclesSetsAndItemsAreLaidOutAgainWhenFilled) {
    const auto x = [&](const std::string& path) {
        return screen.Root().Find(path)->GetTransform().LocalPosition().x;
    };
    SetSlots({{1, 0, 1, "~"}, {2, 0, 1, "~"}});
    // Part 2 has one free item and part 1 has two, so the item list can be filled first with one
    // cell and then with two.
    SetItems({{201, "A_RG_2", 0, "~"}, {101, "W_1_101", 0, "~"}, {102, "W_1_101", 0, "~"}});
    // The shipped tables have one alchemy set per grade; a second grade-6 set (a copy of the
    // shipped one) makes kind 2's set list longer than kind 1's.
    CollectionDB second = *GX::gd->dicCollectionDB.Find("COL_SET02");
    // The table is keyed by this id, so the copy needs its own; with the shipped id it would not
    // be added beside the original. Its other fields, the grade among them, stay equal.
    second.collection_id = "COL_SET02_COPY";
    GX::gd->dicCollectionDB.TryAdd(second.collection_id, second);
    PopAlchemy& pop = OpenAlchemy();
    EXPECT_FALSE(screen.Active(Kind(3) + "/Circles/Circle4")) << "kind 3 has no fifth sub slot";
    for (int s = 0; s < 4; ++s) EXPECT_EQ(x(Kind(3) + "/Circles/Circle" + std::to_string(s)), 30.0f * s) << s;

    const std::string E = "Popups/PopAlchemy/Extraction";
    // Kind 1 goes first because its list has a single cell. Kind 2 then shows a second cell that
    // the first layout did not place, and it must come to stand at 120.
    Click(Kind(1) + "/Extract");
    EXPECT_FALSE(screen.Active(E + "/Sets/Set1"));
    Click(E + "/Close");
    Click(Kind(2) + "/Extract");
    ASSERT_TRUE(screen.Active(E + "/Sets/Set1"));
    EXPECT_EQ(x(E + "/Sets/Set1"), 120.0f);

    // One free item of the second part first, then two of the first part.
    Click(E + "/Sets/Set0");
    Click(E + "/Sources/Source1");
    EXPECT_FALSE(screen.Active(E + "/Equips/Equip1"));
    // Returning to the sets keeps the chosen set, so the first part can be tapped next without
    // choosing the set again.
    Click(E + "/ReturnSet");
    Click(E + "/Sources/Source0");
    ASSERT_TRUE(screen.Active(E + "/Equips/Equip1"));
    EXPECT_EQ(x(E + "/Equips/Equip1"), 100.0f);

    // A sub slot whose row is taken off the screen between two showings closes the circles' gap.
    Click(E + "/Close");
    Click("Popups/PopAlchemy/Close");
    Settle();
    engine.AdvanceSeconds(0.5);
    ASSERT_FALSE(pop.Owner().ActiveSelf());
    // The row is changed in the loaded table while the screen is closed, so the next opening is
    // what has to notice it. Without sub slot 2 the later circles move up by one step of 30:
    // circle 3 from 90 to 60, circle 4 from 120 to 90.
    const_cast<AlchemyDB*>(GX::gd->GetAlchemyDB(1, 2))->ui_show = 0;
    Click("UI/Menu/Extraction");
    engine.Frame();
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(screen.Active(Kind(1) + "/Circles/Circle2"));
    EXPECT_EQ(x(Kind(1) + "/Circles/Circle3"), 60.0f);
    EXPECT_EQ(x(Kind(1) + "/Circles/Circle4"), 90.0f);
}

// A badge needs both a complete set of free items of the kind's grade and the oracle for its
// price. The items here complete the grade-6 set alone, so of the three kinds just kind 2 lights
// up.
TEST_F(AlchemyScreenTest, TheBadgeOfAKindShowsWhileASetOfItsGradeCanBeExtracted) {
    SetSlots({{1, 0, 1, "~"}, {2, 0, 1, "~"}});
    SetItems({{101, "W_1_101", 0, "~"}, {201, "A_RG_2", 0, "~"}, {301, "A_RG_3", 0, "~"}});
    PopAlchemy& pop = OpenAlchemy();
    EXPECT_FALSE(screen.Active("Popups/PopAlchemy/Notis/Noti1")) << "no grade-5 set is complete";
    EXPECT_TRUE(screen.Active("Popups/PopAlchemy/Notis/Noti2"));
    EXPECT_FALSE(screen.Active("Popups/PopAlchemy/Notis/Noti3"));
    // One below the price of 2000, so the missing oracle alone turns the badge off while the items
    // stay complete. SetNoti is called directly to work the badges out again, and returns false as
    // none is left.
    SetOracle(1999); // below kind 2's extraction price
    EXPECT_FALSE(pop.SetNoti());
    EXPECT_FALSE(screen.Active("Popups/PopAlchemy/Notis/Noti2"));
}

// The picks are dropped when the player goes back to the sets, but survive a failed request, so
// the same extraction can be tried again without filling the parts anew.
TEST_F(AlchemyScreenTest, AnotherSetClearsThePicksAndAFailedExtractionKeepsThem) {
    SetSlots({{1, 0, 1, "~"}, {2, 0, 1, "~"}});
    SetItems({{101, "W_1_101", 0, "~"}, {201, "A_RG_2", 0, "~"}, {301, "A_RG_3", 0, "~"}});
    PopAlchemy& pop = OpenAlchemy();
    Click(Kind(2) + "/Extract");
    PopAlchemyExtraction& ex = *pop.cPopAlchemyExtraction;
    const std::string E = "Popups/PopAlchemy/Extraction";
    Click(E + "/Sets/Set0");
    for (int part = 0; part < 3; ++part) {
        Click(E + "/Sources/Source" + std::to_string(part));
        Click(E + "/Equips/Equip0");
    }
    ASSERT_TRUE(ex.IsComplete());
    devserver::Fault fail;
    fail.rcode = -1;
    server.SetFault("VHAlchemy/AlchemyCreateOption", fail);
    Click(E + "/ExtractButton");
    Click(E + "/Confirm/Yes");
    Settle();
    EXPECT_TRUE(ex.IsComplete()) << "the picks stay";
    EXPECT_EQ(ServerItems().size(), 3u);
    // The client removes the items on a successful answer and not when it sends the request, so
    // after the failure the bags agree and no oracle is gone.
    EXPECT_EQ(GX::pd->equipItemList.size(), 3u);
    EXPECT_EQ(ServerOracle(), 50000);
    EXPECT_FALSE(ex.cPopAlchemyExtractionResult->Owner().ActiveSelf());

    Click(E + "/ReturnSet");
    // Going back empties the parts, which makes the extraction incomplete, while the set itself
    // remains chosen.
    EXPECT_FALSE(ex.IsComplete());
    EXPECT_NE(ex.collectionDB, nullptr) << "the set stays";
    Click(E + "/Sources/Source0");
    Click(E + "/Equips/Equip0");
    Click(E + "/Sources/Source0"); // back to the set list by the part with its item
    Click(E + "/ReturnSet");
    Click(E + "/Sets/Set0");
    EXPECT_EQ(ex.equipData[0], nullptr) << "choosing a set clears the parts";
}

} // namespace

namespace {

// Rows of the two grids are the steps of a set bonus and columns the options of a step. A type of
// -1 with the value "~" means no option, and such entries must leave neither text nor a line break
// behind.
TEST_F(AlchemyTest, ASetBonusLineDrawsItsShownOptionsWithoutATrailingBreak) {
    OpenAlchemy();
    auto* step = screen.Find("Popups/PopAlchemy/Extraction/SetStat/Step0");
    ASSERT_NE(step, nullptr);
    auto* slot = step->GetComponent<EquipSetSlot>();
    ASSERT_NE(slot, nullptr);
    data::Grid<std::int32_t> types(5, 2);
    data::Grid<std::string> values(5, 2);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) {
            types.at(r, c) = -1;
            values.at(r, c) = "~";
        }
    // The option sits in the second column with the first one blank, so the line must skip the gap
    // and still give a single text.
    types.at(1, 1) = 1;
    values.at(1, 1) = "5";
    // Row 1 is shown as two pieces, since rows count from 0 and the label from 1. The first
    // argument marks the step as reached and decides the colour of the number.
    slot->SetData(true, 1, types, values, nullptr);
    EXPECT_EQ(slot->lb_num->text, "2세트");
    const std::string desc = slot->lb_desc->text;
    EXPECT_EQ(desc, GX::gd->GetUIStatOption(1, "5"));
    // The test for empty comes first because back() on an empty string is undefined.
    EXPECT_TRUE(desc.empty() || desc.back() != '\n');
    EXPECT_EQ(slot->lb_num->color, GameData::ToColor(0x45f0ffff));

    // Row 0 has both columns blank, so its text is empty, and as a step not reached its number
    // takes another colour.
    slot->SetData(false, 0, types, values, nullptr);
    EXPECT_EQ(slot->lb_desc->text, "") << "no option shown";
    EXPECT_NE(slot->lb_num->color, GameData::ToColor(0x45f0ffff));
}

} // namespace

namespace {

using CollectionClaimTest = AlchemyTest;

// The server's claim rule on records no shipped account reaches (two steps at once, a box step,
// nothing left to claim); the veteran's shipped step is claimed by taps in CollectionStepScriptTest.
TEST_F(CollectionClaimTest, TheServerGrantsEveryReachedStepOnceInOrder) {
    // The lobby has to be entered and its own requests finished before the account is edited and
    // claims are sent.
    Enter();
    Settle();
    // Replaces the whole list with one record, so index 0 below is this collection. The flag is
    // the number of steps already claimed and so the index of the next one: 1 means that step 0 is
    // done.
    const auto setRecord = [&](const std::string& collected, int flag) {
        server.EditAccount([&](nlohmann::ordered_json& a) {
            a["tbl_user_collection_list"] = nlohmann::ordered_json::array(
                {{{"user_index", 1001}, {"index_key", "COL_BASIC"}, {"collected", collected}, {"reward_flag", flag}}});
        });
    };
    const auto account = [&] { return server.Account(); };
    // Steps 1 and 2 (targets 2 and 3) are reached; step 3 (target 5) is not.
    setRecord("3/3/3/3/3/", 1);
    const std::int64_t gold = account()["tbl_user"].value("user_gold", std::int64_t{0});
    std::vector<std::string> granted;
    // Set once and used by the later claims too, so granted holds the goods of the latest reply
    // that carried some. Each link of the reply may be null, and then the former value stays.
    VHRecvManager::Instance().callback_item_reward_collection.Set([&](const T_WEB_COLLECTION_REWARD_COLLECTION& r) {
        if (r.goods_data && r.goods_data->client_goods_data && r.goods_data->client_goods_data->add_goods)
            granted = *r.goods_data->client_goods_data->add_goods;
    });
    VHSendManager::Instance().VHCollectionRewardCollection("COL_BASIC", 1);
    Settle();
    // One request claims both reached steps, lowest first: 20000 + 30000 = 50000 gold, and the
    // flag goes from 1 to 3. Step 3 keeps its reward for later.
    EXPECT_EQ(granted, (std::vector<std::string>{"gold:0:20000", "gold:0:30000"}));
    EXPECT_EQ(account()["tbl_user"].value("user_gold", std::int64_t{0}), gold + 50000);
    EXPECT_EQ(account()["tbl_user_collection_list"][0].value("reward_flag", 0), 3);

    // Nothing more is reached: refused, nothing changes.
    const auto before = account();
    // The same request again: the flag now points at step 3, whose target of 5 is above the 3
    // collected, so neither the gold nor the flag may move.
    VHSendManager::Instance().VHCollectionRewardCollection("COL_BASIC", 1);
    Settle();
    EXPECT_EQ(account()["tbl_user"], before["tbl_user"]);
    EXPECT_EQ(account()["tbl_user_collection_list"], before["tbl_user_collection_list"]);

    // A box step adds the box to the account.
    setRecord("1/1/1/1/1/", 0);
    // Counted before the claim, as the account may own boxes already; the claim must add exactly
    // one.
    const std::size_t boxes = account()["tbl_user_box_list"].size();
    VHSendManager::Instance().VHCollectionRewardCollection("COL_BASIC", 1);
    Settle();
    // Asserted and not just expected, because the next line reads the last entry as the new box.
    ASSERT_EQ(account()["tbl_user_box_list"].size(), boxes + 1);
    // The server gives out the uid, so it is read from the account and then looked for in the
    // goods string, which ties the reply to the stored box.
    const std::int64_t box = account()["tbl_user_box_list"].back()["box_uid"];
    EXPECT_EQ(granted, (std::vector<std::string>{"box:RW_BOX_N01:" + std::to_string(box)})) << "the goods string carries the box's uid";
    EXPECT_EQ(account()["tbl_user_collection_list"][0].value("reward_flag", 0), 1);
}

} // namespace
