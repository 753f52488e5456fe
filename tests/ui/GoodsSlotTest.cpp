/*
 * Draws goods into icon slots and compares what is visible with tables of expected results. The
 * fixture fills the game tables with one row of each kind it needs, then builds a plain slot and a
 * list cell out of bare sprites, a label and stars. Each case resets a slot, draws an item or
 * goods string and reads the visible parts back as one value. Later tests cover stored boxes,
 * material icons, tooltips, a money bundle, a gradient texture, a page counter, greying out and a
 * custom grid. Those outside the fixture make their own engine.
 */
#include "ui/GenericItemSlot.h"
#include "ui/GoodsSlots.h"
#include "state/InventoryRecords.h"

#include "app/wiring/SceneLinksInstall.h"
#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/GoodsTables.h"
#include "data/tables/JewelTables.h"
#include "data/tables/RelicTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/VehicleTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "state/PersistData.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Resets the shared tables around a test. As a base of the fixture it is built before the
// fixture's members and destroyed after them, so the engine and its slots are gone before the
// tables are reset again.
struct FreshTables {
    FreshTables() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        app::InstallSceneLinks();
    }
    ~FreshTables() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
};

/// What a slot shows: each visible sprite's name, the label, the visible stars.
struct Drawn {
    // An empty sprite name stands for a hidden sprite. The order of the fields matters, because
    // the case tables below fill them by position.
    std::string equip, grade, friendIcon, money, vehicle, label;
    int stars = 0;
    bool operator==(const Drawn&) const = default;
};

// Lets a failed comparison print both sides by field name.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{equip=" << d.equip << " grade=" << d.grade << " friend=" << d.friendIcon << " money=" << d.money
              << " vehicle=" << d.vehicle << " label=" << d.label << " stars=" << d.stars << "}";
}

// Holds an engine with both slot kinds ready, over tables where each id stands for one kind: E1
// equipment, A1 an avatar, V1 a vehicle, R1 a box.
class GoodsSlotTest : public ::testing::Test, private FreshTables {
protected:
    GoodsSlotTest() {
        GameData& gd = GameData::GetInstance();
        EquipDB equip;
        equip.icon_id = "icon_sword";
        // The grade is what the slots show, as GRADE_4. The rarity of 2 lights no stars in the
        // expected rows, unlike the star number of an ERand code.
        equip.common_grade = 4;
        equip.rarity = 2;
        gd.dicEquipDB.TryAdd("E1", equip);
        AvatarDB avatar;
        avatar.icon_id = "icon_hat";
        avatar.avatar_rank = 3;
        gd.dicAvatarDB.TryAdd("A1", avatar);
        VehicleDB vehicle;
        vehicle.icon_id = "icon_cart";
        gd.vehicleDBDic.TryAdd("V1", vehicle);
        RewardDB reward;
        reward.box_icon = "box_gold";
        gd.rewardDBList.TryAdd("R1", reward);
        JewelDB jewel;
        jewel.JewelID = "J_RED";
        gd.jewelDBDic.TryAdd("J_RED", jewel);
        gd.dicConvertNameDB.TryAdd("gold", ConvertNameDB{"골드", "icon_gold", 0});
        RelicDB edge;
        edge.relic_id = "R_9100";
        edge.icon_id = "icon_R_9100";
        // The portrate case expects this relic's icon to be drawn with the flag at 9.
        edge.active_flag = 9;
        gd.relicDBList.TryAdd("R_9100", edge);

        // The members, the engine among them, are already built when the constructor's body runs,
        // so Make can create objects here.
        slot = &Make<GenericItemSlot>("Slot");
        cell = &Make<ReuseGenericItemSlot>("Cell");
    }

    // Wires up any slot type that has these field names, so the slot, the list cell and the stored
    // box are all built and read alike.
    template <class T>
    T& Make(const std::string& name) {
        engine::GameObject& root = engine.CreateObject(name);
        T& s = root.AddComponent<T>();
        const auto sprite = [&](const char* n) {
            engine::GameObject& o = root.AddChild(n);
            // Sprites and stars start hidden, so whatever Read reports as visible was switched on
            // by a draw.
            o.SetActive(false);
            return engine::Handle<engine::Sprite>(&o.AddComponent<engine::Sprite>());
        };
        s.spr_equip_avatar = sprite("Equip");
        s.spr_equip_avatar_grade = sprite("Grade");
        s.spr_friend = sprite("Friend");
        s.spr_money_box = sprite("Money");
        s.spr_vehicle_jewel = sprite("Vehicle");
        s.lbl_value = &root.AddChild("Value").AddComponent<engine::Label>();
        // Three is the least number of star objects with which ShowRarityStars lights any.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& star = root.AddChild("Star" + std::to_string(i));
            star.SetActive(false);
            s.obj_stars.emplace_back(&star);
        }
        return s;
    }

    // Reads a slot back as a Drawn. A hidden sprite counts as empty even if it still holds an old
    // name, while the label's text is read whether or not its object is active.
    template <class T>
    static Drawn Read(const T& s) {
        const auto name = [](const engine::Handle<engine::Sprite>& h) {
            return h->Owner().ActiveSelf() ? h->spriteName : std::string();
        };
        Drawn d{name(s.spr_equip_avatar), name(s.spr_equip_avatar_grade), name(s.spr_friend),
                name(s.spr_money_box), name(s.spr_vehicle_jewel), s.lbl_value->text, 0};
        for (const auto& star : s.obj_stars)
            d.stars += star->ActiveSelf() ? 1 : 0;
        return d;
    }

    // Declared before the engine, so it is destroyed after it and still captures what is logged
    // while the engine is torn down.
    platform::LogCapture log;
    engine::Engine engine;
    GenericItemSlot* slot = nullptr;
    ReuseGenericItemSlot* cell = nullptr;
};

TEST_F(GoodsSlotTest, ItemTypeFormDrawsEachKindInTableOrderOnBothSlotKinds) {
    // An item type is a kind and its values, split at the colon. "ERand:3:2" gives GRADE_3 and two
    // stars; "ERand:3" lacks the star part and draws nothing. The two slot kinds differ in their
    // labels: for three of "ERand:3:2" the slot says 3 and the cell nothing, and for "JWRand:4"
    // the slot says LV.4 and the cell 4.
    const struct {
        const char* itemType;
        int count;
        Drawn slot, cell; // cell: what the list cell shows where it differs (empty: same)
    } cases[] = {
        {"equip:E1", 5, {"icon_sword", "GRADE_4", "", "", "", "Lv.5"}, {}},
        {"equip:NONE", 5, {"", "", "", "", "", "Lv.5"}, {}},
        {"avatar:A1", 1, {"icon_hat", "GRADE_3", "", "", "", ""}, {}},
        {"friend:hero_cat", 7, {"", "", "hero_cat", "", "", "Lv.7"}, {}},
        {"box:R1", 2, {"", "", "", "box_gold", "", "2"}, {}},
        {"box:R9", 2, {"", "", "", "", "", "2"}, {}},
        {"vip:1", 1, {"", "", "", "VIP", "", ""}, {}},
        {"month:1", 1, {"", "", "", "VIP", "", ""}, {}},
        {"vehicle:V1", 1, {"", "", "", "", "icon_cart", ""}, {}},
        {"vehicle:V9", 1, {}, {}},
        {"ERand:3:2", 1, {"", "GRADE_3", "", "icon_box_legend", "", "", 2}, {}},
        {"ERand:3:2", 3, {"", "GRADE_3", "", "icon_box_legend", "", "3", 2}, {"", "GRADE_3", "", "icon_box_legend", "", "", 2}},
        {"ERand:3", 3, {}, {}},
        {"ERand", 3, {}, {}},
        {"BPRand:1", 1, {"", "GRADE_EX", "", "Plan_not", "", ""}, {}},
        {"JWRand:4", 1, {"", "", "", "icon_box_jem", "", "LV.4"}, {"", "", "", "icon_box_jem", "", "4"}},
        {"JWRand", 1, {}, {}},
        {"J_RED", 2, {"", "", "", "", "J_RED", "2"}, {}},
        {"gold", 12345, {"", "", "", "icon_gold", "", "12,345"}, {}},
    };
    for (const auto& c : cases) {
        slot->ResetSlot();
        slot->SetSlot(c.itemType, c.count, ':');
        EXPECT_EQ(Read(*slot), c.slot) << c.itemType << " x" << c.count;
        cell->ResetSlot();
        cell->SetSlot(c.itemType, c.count, ':');
        // An empty cell entry means the same as the slot, so a row cannot express that the cell
        // alone shows nothing.
        EXPECT_EQ(Read(*cell), c.cell == Drawn{} ? c.slot : c.cell) << "cell " << c.itemType << " x" << c.count;
    }
}

TEST_F(GoodsSlotTest, GoodsStringFormDrawsEachKindAndTellsWhatCannotBeShown) {
    // These strings have the kind first, then its parts. The avatar's id is the third part, while
    // equipment has it second. An amount that is no number, as in "gold:gold:abc", shows 0. A box
    // may carry a random code: "box:ERand:5:3" gives GRADE_5 and three stars.
    const struct {
        const char* goods;
        bool result;
        Drawn drawn;
    } cases[] = {
        {"user_item:E1:1", true, {"icon_sword", "GRADE_4", "", "", "", ""}},
        {"avatar:x:A1", true, {"icon_hat", "GRADE_3", "", "", "", "Avatar"}},
        {"friend:hero_cat:1", true, {"", "", "hero_cat", "", "", ""}},
        {"box:R1:1", true, {"", "", "", "box_gold", "", ""}},
        {"box:BPRand_1:1", true, {"", "GRADE_EX", "", "Plan_not", "", ""}},
        {"vip:1:1", true, {"", "", "", "VIP", "", ""}},
        {"vehicle:V1:1", true, {"", "", "", "", "icon_cart", ""}},
        {"jewel:J_RED:3", true, {"", "", "", "", "J_RED", "3"}},
        {"portrate:R_9100:1", true, {"", "", "", "icon_R_9100", "", ""}},
        {"portrate:R_0000:1", false, {}},
        {"gold:gold:12345", true, {"", "", "", "icon_gold", "", "12,345"}},
        {"gold:gold:abc", true, {"", "", "", "icon_gold", "", "0"}},
        {"hero_collection:x:1", false, {}},
        {"unknown:x:1", false, {}},
        {"gold:1", true, {}},
        {"gold", true, {}},
        {"box:ERand:5:3", true, {"", "GRADE_5", "", "icon_box_devil", "", "", 3}},
        {"box:JWRand:6:0", true, {"", "", "", "icon_box_jem", "", "6"}},
    };
    for (const auto& c : cases) {
        slot->ResetSlot();
        // The result and the drawing are checked apart because true does not mean something was
        // drawn: "gold:1" has too few parts, returns true and leaves the slot empty, while an
        // unknown kind returns false.
        EXPECT_EQ(slot->SetSlotByAddGoods(c.goods), c.result) << c.goods;
        EXPECT_EQ(Read(*slot), c.drawn) << c.goods;
        cell->ResetSlot();
        EXPECT_EQ(cell->SetSlotByAddGoods(c.goods), c.result) << "cell " << c.goods;
    }
}

TEST_F(GoodsSlotTest, DrawingDoesNotResetAndStarsNeedThreeObjects) {
    slot->SetSlot("vip:1", 1, ':');
    // The friend icon goes to another sprite than the VIP one, so the earlier icon stays visible.
    // A caller that reuses a slot has to call ResetSlot first.
    slot->SetSlot("friend:hero_cat", 2, ':');
    EXPECT_EQ(Read(*slot).money, "VIP") << "no reset before a draw";
    // A rarity above the number of stars lights all three and no more.
    slot->ShowRarityStars(9);
    EXPECT_EQ(Read(*slot).stars, 3);
    slot->ResetSlot();
    EXPECT_EQ(Read(*slot), Drawn{});
    // Two stars would be enough for a rarity of 2, yet none is lit once the third object is gone.
    slot->obj_stars.pop_back();
    slot->ShowRarityStars(2);
    EXPECT_EQ(Read(*slot).stars, 0) << "fewer than three star objects";

    // Starts at -1, which is no index, so the 7 can only come from the callback.
    int updated = -1;
    cell->OnUpdateData([&](std::int32_t i) { updated = i; });
    auto entry = std::make_shared<ReuseCellData>();
    entry->SetIndex(7);
    cell->UpdateData(entry);
    EXPECT_EQ(updated, 7);
    EXPECT_EQ(cell->Index(), 7);
}

// Checks where a stored box takes its icon from. Type 2 reads the id as a random code, type 1
// looks in dicNewRewardDB and type 0 in rewardDBList, while type 5 leaves the icon alone. An
// opened box shows its goods instead.
TEST_F(GoodsSlotTest, StoredBoxSlotDrawsByRewardTypeOrItsOpenedGoods) {
    GameData& gd = GameData::GetInstance();
    NewRewardDB fresh;
    fresh.box_icon = "box_new";
    gd.dicNewRewardDB.TryAdd("N1", fresh);
    SlotBoxItem& box = Make<SlotBoxItem>("Box");
    engine::GameObject& lock = box.Owner().AddChild("Lock");
    box.obj_locked = &lock;
    const struct {
        int rewardType;
        const char* rewardId;
        std::string money;
        int stars;
    } cases[] = {{2, "ERand:2:3", "icon_box_rare", 3}, {1, "N1", "box_new", 0}, {1, "N9", "", 0},
                 {0, "R1", "box_gold", 0}, {5, "R1", "old", 0}};
    for (const auto& c : cases) {
        // One box serves all the rows, so a marker name is set before each draw. It survives for
        // type 5, whereas the unknown id N9 must read as empty. The three stars of the first row
        // must also be gone in the second without a reset here.
        box.spr_money_box->spriteName = "old";
        auto data = std::make_shared<BoxData>();
        data->reward_type = c.rewardType;
        data->RewardId = c.rewardId;
        // Locked on purpose before each draw, so the checks below show that SetSlot itself clears
        // both the flag and the lock object.
        box.LockSlot();
        box.SetSlot(data);
        EXPECT_FALSE(box.bIsLocked);
        EXPECT_FALSE(lock.ActiveSelf());
        EXPECT_EQ(Read(box).money, c.money) << c.rewardType << " " << c.rewardId;
        EXPECT_EQ(Read(box).stars, c.stars) << c.rewardType;
    }
    // Only the opened goods are filled in, with the amount as text: "1500" becomes 1,500 on the
    // label.
    auto opened = std::make_shared<BoxData>();
    opened->isOpened = true;
    opened->openedGoodsType = "gold";
    opened->openedGoodsMiddleId = "gold";
    opened->openedGoodsValue = "1500";
    box.SetSlot(opened);
    EXPECT_EQ(Read(box).money, "icon_gold");
    EXPECT_EQ(Read(box).label, "1,500");
    SlotBoxItem* clicked = nullptr;
    box.OnClickSlot([&](SlotBoxItem& s) { clicked = &s; });
    // The click is raised by method name, and the handler receives the slot itself, so comparing
    // addresses proves which box was clicked.
    box.Owner().CallMethod("OnClick");
    EXPECT_EQ(clicked, &box);
}

TEST_F(GoodsSlotTest, MaterialIconIsRedOnlyAboveTheOwnedAmount) {
    // The owned amount is the limit: a need of 500 is still covered, and 501 is the first that is
    // not.
    PersistData::GetInstance().gold = 500;
    auto& mat = engine.CreateObject("Mat").AddComponent<MatIconSlot>();
    mat.spr_moneyIcon = &mat.Owner().AddChild("Icon").AddComponent<engine::Sprite>();
    engine::GameObject& soul = mat.Owner().AddChild("Soul3");
    mat.obj_soulstone3 = &soul;
    mat.txt_num = &mat.Owner().AddChild("Num").AddComponent<engine::Label>();
    mat.SetData("gold", 500);
    EXPECT_EQ(mat.txt_num->text, "500");
    // White and red both have a red part of 1, so the green part is what tells them apart.
    EXPECT_EQ(mat.txt_num->color.g, 1.0f) << "white at the owned amount";
    EXPECT_EQ(mat.spr_moneyIcon->spriteName, "icon_gold");
    EXPECT_FALSE(soul.ActiveSelf());
    mat.SetData("gold", 501);
    EXPECT_EQ(mat.txt_num->color.r, 1.0f);
    EXPECT_EQ(mat.txt_num->color.g, 0.0f) << "red one above";
    // This kind has an object of its own, which replaces the icon sprite; only one of the two is
    // visible at a time.
    mat.SetData("SoulStone3", 1);
    EXPECT_TRUE(soul.ActiveSelf());
    EXPECT_FALSE(mat.spr_moneyIcon->Owner().ActiveSelf());
}

TEST_F(GoodsSlotTest, TooltipOpensBesideItsTargetOnEitherSide) {
    auto& tip = engine.CreateObject("Tip").AddComponent<GenericToolTip>();
    auto& bg = tip.Owner().AddChild("Bg").AddComponent<engine::Sprite>();
    // An odd width makes the rounding visible: 301 / 2 is 150 in integers, and 40 more gives 190,
    // where a float half would give 190.5.
    bg.width = 301;
    tip.spr_bg = &bg;
    tip.lb_Title = &tip.Owner().AddChild("Title").AddComponent<engine::Label>();
    engine::GameObject& target = engine.CreateObject("Button");
    tip.SetInfo("Gold", "Buys things");
    tip.OpenToolTip(1, &target.GetTransform());
    EXPECT_EQ(tip.Owner().Parent(), &target);
    EXPECT_FLOAT_EQ(tip.Owner().GetTransform().LocalPosition().x, 190) << "301 / 2 + 40, integer half";
    EXPECT_FLOAT_EQ(bg.Owner().GetTransform().LocalEulerAngles().y, 0);
    // Side 0 mirrors the tooltip: the offset turns negative and the background is turned by 180
    // degrees. Both still change with a null target, and the title from SetInfo stays.
    tip.OpenToolTip(0, nullptr);
    EXPECT_FLOAT_EQ(tip.Owner().GetTransform().LocalPosition().x, -190);
    EXPECT_FLOAT_EQ(bg.Owner().GetTransform().LocalEulerAngles().y, 180);
    EXPECT_EQ(tip.lb_Title->text, "Gold");
    tip.CloseToolTip();
    EXPECT_FALSE(tip.Owner().ActiveSelf());
}

} // namespace

#include "state/MoneyTogether.h"
#include "ui/UITextureGradientChangable.h"

namespace {

// A kind the bundle does not hold costs 0, so after Init emptied it "gold" reads like "oracle",
// which was never added.
TEST(SmallWidgetsTest, MoneyBundleAndGradientTexture) {
    MoneyTogether bundle;
    bundle.dicCost.TryAdd("gold", 300);
    EXPECT_EQ(bundle.GetCost("gold"), 300);
    EXPECT_EQ(bundle.GetCost("oracle"), 0);
    bundle.Init();
    EXPECT_EQ(bundle.GetCost("gold"), 0);

    engine::Engine engine;
    auto& tex = engine.CreateObject("Mask").AddComponent<UITextureGradientChangable>();
    tex.SetGradientTop({1, 0, 0, 1});
    EXPECT_EQ(tex.ChangeCount(), 0) << "a colour change marks nothing while the gradient is off";
    EXPECT_EQ(tex.gradientTop, (engine::Color{1, 0, 0, 1})) << "but is stored";
    tex.applyGradient(true);
    // Switching on a gradient that is already on counts no change, so the two calls count as one.
    tex.applyGradient(true);
    EXPECT_EQ(tex.ChangeCount(), 1);
    tex.SetGradientBottom({0, 0, 1, 1});
    // The same colour again counts nothing either: one change for switching on and one for the new
    // bottom colour make 2.
    tex.SetGradientBottom({0, 0, 1, 1});
    EXPECT_EQ(tex.ChangeCount(), 2);
}

} // namespace

#include "screens/guild/PageController.h"

namespace {

TEST(SmallWidgetsTest, PageCounterWithoutAPageSizeShowsNoPages) {
    platform::LogCapture log;
    engine::Engine engine;
    auto& pages = engine.CreateObject("Pages").AddComponent<PageController>();
    pages.strPageValue = &pages.Owner().AddChild("Label").AddComponent<engine::Label>();
    pages.btnPre = &pages.Owner().AddChild("Pre");
    pages.btnNext = &pages.Owner().AddChild("Next");
    // The field and the last argument are both 0, so neither gives a page size to divide the total
    // by. The counter then shows 0/0, hides both buttons and logs a message.
    pages.nPerPage = 0;
    pages.InitPageController(25, 1, 0);
    EXPECT_EQ(pages.strPageValue->text, "0/0");
    EXPECT_FALSE(pages.btnPre->ActiveSelf());
    EXPECT_FALSE(pages.btnNext->ActiveSelf());
    EXPECT_TRUE(log.Contains("per-page"));
    // The same counter recovers once it gets a page size: 25 entries at 10 a page round up to 3
    // pages, the last with 5. On page 1 there is nothing before, so only the next button shows.
    pages.InitPageController(25, 1, 10);
    EXPECT_EQ(pages.strPageValue->text, "1/3");
    EXPECT_EQ(pages.m_nMaxPage, 3);
    EXPECT_EQ(pages.m_nTotalValue, 25);
    EXPECT_EQ(pages.m_nCurrentPage, 1);
    EXPECT_FALSE(pages.btnPre->ActiveSelf());
    EXPECT_TRUE(pages.btnNext->ActiveSelf());
}

} // namespace

#include "ui/SmallWidgets.h"

namespace {

TEST(SmallWidgetsTest, GreyOutRestoresColoursAndTheCustomGridSkipsHiddenChildren) {
    engine::Engine engine;
    engine::GameObject& root = engine.CreateObject("Root");
    auto& label = root.AddChild("Label").AddComponent<engine::Label>();
    // Red differs from the grey in every colour part, so the check after Enable proves the label's
    // own colour came back.
    label.color = {1, 0, 0, 1};
    auto& grey = root.AddComponent<DisableColor>();
    grey.list.emplace_back(&label);
    grey.Disable();
    EXPECT_EQ(label.color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    grey.Enable();
    EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 1}));

    engine::GameObject& bar = engine.CreateObject("Bar");
    // Places the children at x 0, 100 and 200, the three places the grid hands out again below.
    for (int i = 0; i < 3; ++i)
        bar.AddChild("C" + std::to_string(i)).GetTransform().SetLocalPosition({100.0f * i, 0, 0});
    auto& grid = bar.AddComponent<GridCustom>();
    // Runs while all three children are visible. After the middle one is hidden, RePosition moves
    // the third from 200 to 100, and posList still holds three places for two visible children.
    grid.Excute();
    bar.Child(1)->SetActive(false);
    grid.RePosition();
    EXPECT_FLOAT_EQ(bar.Child(2)->GetTransform().LocalPosition().x, 100) << "the third child takes the second slot";
    EXPECT_EQ(grid.posList.size(), 3u);
}

} // namespace
