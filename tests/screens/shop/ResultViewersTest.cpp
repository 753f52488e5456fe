// The result viewers of the lobby's template: the several-items result and its layouts,
// the one-at-a-time box view with the companions after it, and the package queue.
#include "ShopFixture.h"

#include "screens/shop/PopBoxResultView.h"
#include "screens/shop/PopConsecutiveResult.h"
#include "screens/shop/PopOpenRandomBox.h"
#include "screens/shop/PopPackage.h"
#include "screens/shop/PopRandomBox.h"
#include "screens/shop/ShopBoxItem.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/PopEquipView.h"
#include "screens/shop/ShopViewers.h"
#include "ui/MoneyView.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "data/OptionTables.h"
#include "data/tables/EquipTables.h"
#include "engine/ui/Controls.h"

namespace {

// Feeds the viewers with items and companions made by hand, so that counts, grades and order can
// be chosen without a purchase.
class ResultViewersTest : public ShopTest {
protected:
    void SetUp() override {
        // The base setup comes first, because opening the shop needs the screen that it prepares.
        ShopTest::SetUp();
        OpenShop(); // the several-items result is the shop's
    }
    // Makes n items that differ only in their uid, counted up from 500. They are not added to the
    // player's inventory.
    static std::vector<std::shared_ptr<EquipData>> Items(std::size_t n, int grade = 1) {
        std::vector<std::shared_ptr<EquipData>> items;
        for (std::size_t i = 0; i < n; ++i) {
            auto item = std::make_shared<EquipData>();
            item->EquipId = "W_2_0";
            item->Grade = grade;
            item->equip_uid = 500 + static_cast<std::int64_t>(i);
            items.push_back(item);
        }
        return items;
    }
    static std::shared_ptr<FriendData> Companion(const std::string& id) {
        // Only the unit id is set; a test that looks a companion up by uid has to give it one.
        auto unit = std::make_shared<FriendData>();
        unit->UnitId = id;
        return unit;
    }
    PopConsecutiveResult& Result() { return *Pop().cPopShop->cPopConsecutiveResult; }
    std::string Layout(const std::string& name) { return "Popups/PopShop/Consecutive/" + name; }
};

// Reopens one viewer with different numbers of items. Two, three and four share a layout, so each
// Open must also close the boxes that the round before had opened, or OK would show too early.
TEST_F(ResultViewersTest, TheSmallestLayoutHoldsTheItemsAndOkShowsOnceEveryShownBoxIsOpen) {
    // Without the mend 0, 2, 3, 7 to 10 and 12 items showed no box and no OK.
    const struct {
        // Each row gives the items passed in, the layout expected and the boxes shown. Box10_1
        // holds eleven, so 7, 10 and 11 items fit in it, while twelve still show 11.
        std::size_t items;
        std::string layout;
        std::size_t shown;
    } cases[] = {{1, "Box1_0", 1}, {2, "Box4_0", 2},   {3, "Box4_0", 3},   {4, "Box4_0", 4},  {5, "Box4_1", 5},
                 {6, "Box5_1", 6}, {7, "Box10_1", 7}, {10, "Box10_1", 10}, {11, "Box10_1", 11}, {12, "Box10_1", 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        auto& result = Result();
        result.Open(Items(c.items), 0);
        ASSERT_TRUE(result.Owner().ActiveInHierarchy());
        EXPECT_TRUE(Active(Layout(c.layout)));
        const auto boxes = result.Boxes();
        ASSERT_EQ(boxes.size(), c.shown);
        // Spare boxes of the layout are hidden and not counted.
        std::size_t activeCells = 0;
        // Counted in the object tree and not through Boxes(), so a spare box that Boxes() leaves
        // out but that is still visible would be noticed.
        auto* layout = screen.Find(Layout(c.layout));
        for (std::size_t i = 0; i < layout->ChildCount(); ++i)
            activeCells += layout->Child(i)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(activeCells, c.shown);
        EXPECT_FALSE(Active(Layout("Ok")));
        // One by hand, the rest at once.
        ASSERT_TRUE(boxes[0]->Owner().GetComponent<engine::Button>()->Tap());
        // With a single box the tap has already opened everything, so there is nothing left for
        // OpenAll to do.
        if (c.shown > 1) {
            EXPECT_TRUE(Active(Layout("OpenAll")));
            EXPECT_FALSE(Active(Layout("Ok")));
            screen.Click(Layout("OpenAll"));
        }
        EXPECT_TRUE(Active(Layout("Ok")));
        EXPECT_FALSE(Active(Layout("OpenAll")));
        for (auto* box : boxes)
            EXPECT_TRUE(box->isOpened);
        // The pointers are compared: the first box must show the first result itself, not an item
        // that merely looks like it.
        EXPECT_EQ(boxes[0]->equipIcon->equipData.get(), result.resultList[0].get());
        screen.Click(Layout("Ok"));
        EXPECT_FALSE(result.Owner().ActiveSelf());
    }
    // Only the round with twelve items goes over the limit, so the message is expected once.
    EXPECT_EQ(LogCount("the first 11 are shown"), 1);
    // No item: OK at once.
    Result().Open({}, 0);
    // With no box left to open, the condition for OK is met from the start.
    EXPECT_TRUE(Active(Layout("Ok")));
    EXPECT_FALSE(Active(Layout("OpenAll")));
}

TEST_F(ResultViewersTest, AClosedBoxShowsThePictureOfItsGrade) {
    // Grades 2, 3, 5 and 7 show the picture two below their number, so 3 gives 1 and 7 gives 5.
    // Grades 1 and 8 both fall on picture 0.
    const struct {
        int grade;
        int picture;
    } cases[] = {{1, 0}, {2, 0}, {3, 1}, {5, 3}, {7, 5}, {8, 0}};
    for (const auto& c : cases) {
        Result().Open(Items(1, c.grade), 5);
        // All seven pictures are checked, so one left on from the grade before would fail.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(Active(Layout("Box1_0/Item0/Box/Type" + std::to_string(k))), k == c.picture) << c.grade;
    }
    // The 5 passed to Open as its second argument is the backdrop to show.
    EXPECT_TRUE(Active(Layout("Backdrop5")));
}

// Goes through three items, opening the first and the last and passing over the second, and
// expects the companions only after all of them.
TEST_F(ResultViewersTest, TheBoxViewShowsItemsInTurnThenTheCompanions) {
    auto& view = *Pop().cPopBoxResultView;
    auto& friends = *Pop().cPopFriendView;
    view.OpenUI(Items(3, 8), std::vector{Companion("F_001"), Companion("F_002")});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(view.Owner().ActiveSelf());
        EXPECT_TRUE(Active("Popups/PopBoxResultView/Backdrop5"));
        EXPECT_TRUE(Active("Popups/PopBoxResultView/Item/Box/Type0")) << "table grade 8 shows picture 0";
        EXPECT_FALSE(Active("Popups/PopBoxResultView/Ok"));
        if (i == 1) {
            screen.PressBack(); // the back key moves on without opening
            // The back key has already moved the view on, so the clicks on the item and on OK are
            // skipped; they would act on the third item.
            continue;
        }
        screen.Click("Popups/PopBoxResultView/Item");
        EXPECT_TRUE(Active("Popups/PopBoxResultView/Item/Equip"));
        screen.Click("Popups/PopBoxResultView/Ok");
    }
    EXPECT_FALSE(view.Owner().ActiveSelf());
    // Unlike the items, the two companions are handed over together in one list.
    ASSERT_TRUE(friends.Owner().ActiveSelf());
    EXPECT_EQ(friends.listFriendData.size(), 2u);

    // No item: straight to the companions; neither: nothing opens.
    friends.Owner().SetActive(false);
    view.OpenUI({}, std::vector{Companion("F_003")});
    EXPECT_FALSE(view.Owner().ActiveSelf());
    EXPECT_TRUE(friends.Owner().ActiveSelf());
    // The viewer is hidden by hand before the next call; otherwise it would still be active and
    // the check after that call would prove nothing.
    friends.Owner().SetActive(false);
    view.OpenUI({}, std::nullopt);
    EXPECT_FALSE(friends.Owner().ActiveSelf());
}

// Goods are strings of kind, id and uid. The view looks the uid up among what the player owns, so
// an entry counts only if its uid is valid and found there.
TEST_F(ResultViewersTest, TheObtainedViewSkipsGoodsThatAreNotOwned) {
    auto& pd = *GX::pd;
    auto owned = Items(1).front();
    // This uid and the companion's 888 are the ones named in the goods list below, which ties
    // those strings to owned objects.
    owned->equip_uid = 777;
    pd.AddEquipItem(owned, false);
    auto unit = Companion("F_001");
    unit->unit_uid = 888;
    pd.AddFriendItem(unit);
    auto& shop = *Pop().cPopShop;
    // A null list is accepted and opens nothing.
    shop.ShowObtainBoxOrFriend(nullptr); // nothing
    EXPECT_FALSE(Pop().cPopBoxResultView->Owner().ActiveSelf());
    // Only the owned item and companion count; a bad uid, an unknown one and gold are skipped.
    const std::vector<std::string> goods{"user_item:W_2_0:777", "user_item:W_2_0:12x", "user_item:W_2_0:999",
                                         "friend:F_001:888",     "friend:F_001:",        "gold:0:100"};
    shop.ShowObtainBoxOrFriend(&goods);
    auto& view = *Pop().cPopBoxResultView;
    ASSERT_TRUE(view.Owner().ActiveSelf());
    // The same object as in the inventory is expected, so the view must have found it by its uid
    // instead of building an item from the string.
    EXPECT_EQ(view.boxResultItemView->data.get(), owned.get());
    // The only item found is already on display, so none is left waiting.
    EXPECT_TRUE(view.resultList.empty());
    ASSERT_TRUE(view.listFriendData);
    EXPECT_EQ(view.listFriendData->size(), 1u);
    ASSERT_TRUE(screen.Click("Popups/PopBoxResultView/Item"));
    ASSERT_TRUE(screen.Click("Popups/PopBoxResultView/Ok"));
    // Only companions: the card viewer; gold only: nothing.
    Pop().cPopFriendView->Owner().SetActive(false);
    const std::vector<std::string> companions{"friend:F_001:888"};
    shop.ShowObtainBoxOrFriend(&companions);
    EXPECT_TRUE(Pop().cPopFriendView->Owner().ActiveSelf());
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

// Each call of ShowUIResult takes one result off the queue, so the test calls it step by step and
// checks after each step which viewer changed.
TEST_F(ResultViewersTest, ThePackageQueueShowsCurrenciesItemsCompanionsThenBundles) {
    auto& queue = *Pop().cPopPackage;
    auto& money = *Pop().cPopMoneyView;
    auto& card = *Pop().cPopEquipView;
    auto& friends = *Pop().cPopFriendView;
    EXPECT_FALSE(queue.IsNextResult());
    // With nothing queued the money view's OK only closes it (no code shows the view with an
    // empty queue, so it is shown by hand here).
    money.Owner().SetActive(true);
    screen.Click("Popups/PopMoneyView/Ok");
    EXPECT_FALSE(money.Owner().ActiveSelf());

    // The entries are added in the order in which they are expected, with two bundles at the end:
    // one holds only a companion and the other only 9 oracle.
    auto item = Items(1).front();
    queue.AddMoney("gold", 100);
    queue.AddMoney("oracle", 5);
    queue.AddEquip(item);
    queue.AddFriend(Companion("F_001"));
    queue.AddBunch({nullptr, Companion("F_002"), std::nullopt});
    queue.AddBunch({nullptr, nullptr, GameData::RewardMoney{"oracle", 9}});
    // The first call shows the 100 gold, the next one the 5 oracle, and the item comes only when
    // both currencies are gone.
    queue.ShowUIResult();
    EXPECT_EQ(money.moneyView->MoneyName(), "gold");
    EXPECT_EQ(Text("Popups/PopMoneyView/Count"), "100");
    queue.ShowUIResult();
    EXPECT_EQ(money.moneyView->MoneyCount(), 5);
    queue.ShowUIResult();
    EXPECT_EQ(card.equipData.get(), item.get());
    // A queued companion is shown in the card viewer and taken off (without the mend it
    // stayed and held the bundle rewards back for good).
    queue.ShowUIResult();
    EXPECT_TRUE(friends.Owner().ActiveSelf());
    ASSERT_EQ(friends.listFriendData.size(), 1u);
    EXPECT_FALSE(queue.IsNextFriend());
    // A bundle's companion goes unseen; the currency after it shows.
    friends.Owner().SetActive(false);
    queue.ShowUIResult();
    EXPECT_FALSE(friends.Owner().ActiveSelf());
    // The amount is still the 5 from before, so this step used up the companion's bundle without
    // showing anything. The next call reaches the 9.
    EXPECT_EQ(money.moneyView->MoneyCount(), 5);
    queue.ShowUIResult();
    EXPECT_EQ(money.moneyView->MoneyCount(), 9);
    EXPECT_FALSE(queue.IsNextResult());

    // The money view's OK moves the queue on.
    queue.AddMoney("gold", 7);
    money.Owner().SetActive(true); // shown by hand, with one result queued behind it
    screen.Click("Popups/PopMoneyView/Ok");
    // OK has taken the waiting 7 gold into the view, which leaves the queue empty.
    EXPECT_EQ(money.moneyView->MoneyCount(), 7);
    EXPECT_FALSE(queue.IsNextResult());
}

} // namespace

namespace {

// Builds its own option and item rows, so the texts expected on the card follow from values set
// here.
TEST_F(ResultViewersTest, TheItemCardFillsOnlyOptionsThatAreSetAndAboveZero) {
    PopOpenRandomBox* view = Pop().cPopRandomBox->OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->cClickItemPop);
    PopClickItem& card = *view->cClickItemPop;
    OptionDescDB option;
    option.ui_format = "power +{0}";
    GX::gd->dicOptionDescDB.TryAdd(5, option);
    EquipDB row;
    row.equip_id = "W_CARD";
    row.data_name = "card sword";
    row.common_grade = 3;
    row.option_value_min = 10;
    row.option_value_max = 25;
    GX::gd->dicEquipDB.TryAdd("W_CARD", row);
    auto item = std::make_shared<EquipData>();
    item->EquipId = "W_CARD";
    // -1 marks an option slot as unset, so every slot starts out empty.
    item->OptionIdx.fill(-1);
    // Slot 1 names an option but keeps its default value, while slot 2 has both an option and
    // 12.5. Only slot 2 is shown, and it appears in the first row, so rows are filled without gaps
    // and do not follow the slot numbers.
    item->OptionIdx[1] = 3;
    item->OptionIdx[2] = 5;
    // 12.5 is exact in binary floating point, so the text compared below has no rounding in it.
    item->OptionValue[2] = 12.5f;

    card.SetData(nullptr);
    EXPECT_FALSE(card.Owner().ActiveSelf()) << "no item: the card stays as it was";
    card.SetData(item);
    ASSERT_TRUE(card.Owner().ActiveSelf());
    engine::GameObject& rows = *card.trf_statOption;
    EXPECT_TRUE(rows.Child(0)->ActiveSelf());
    // The value takes the place of {0} in the option's format, which gives power +12.5.
    EXPECT_EQ(rows.Child(0)->FindChild("lb_desc")->GetComponent<engine::Label>()->text, "power +12.5");
    for (std::size_t i = 1; i < rows.ChildCount(); ++i) EXPECT_FALSE(rows.Child(i)->ActiveSelf()) << i;
    EXPECT_EQ(card.lb_MinMax->text, "10~25");
    // Only a part of the label is looked for, so other text around the name does not matter.
    EXPECT_NE(card.lb_itemName->text.find("card sword"), std::string::npos);
    EXPECT_EQ(card.c_Icon->equipData, item);
    card.ClosePop();
    EXPECT_FALSE(card.Owner().ActiveSelf());
}

} // namespace
