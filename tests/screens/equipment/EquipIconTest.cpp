// The equipment icon widgets: the full icon on a copy of the lobby's shipped weapon slot icon
// with the shipped item table, the reduced view of an item or a table row, and the pair-type mark.
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/EquipIconWidgets.h"

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "app/AppRuntime.h"
#include "engine/GameObject.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Layout.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <nlohmann/json.hpp>

namespace {

using GameType::E_EquipType;

// Gives each test fresh game and player data, the item and text tables, and its own copy of the
// shipped icon, so a test may resize arrays or change state without affecting the next one.
class EquipIconTest : public testing_support::EngineTest {
protected:
    EquipIconTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        // Taken after the resets, so the tables go into the new instance.
        auto& gd = *GX::gd;
        gd.SetEquipDB(gd.GetJsonData("EquipDB.json"));
        gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
        // A copy of the equipment screen's weapon slot icon as the lobby ships it.
        app::RegisterAppTemplateTypes();
        engine::GameObject* lobby = engine::TemplateLibrary::Of(engine).Load("Lobby/MainScene");
        engine::GameObject* shipped = lobby ? lobby->Find("Popups/PopEquip/SlotInfo/Slots/Weapon/Icon") : nullptr;
        // GoogleTest's ASSERT macros cannot be used in a constructor; an exception stops the test
        // here instead of letting it run with a null icon.
        if (!shipped) throw std::runtime_error("the lobby ships no weapon slot icon");
        icon = engine.Instantiate(*shipped).GetComponent<EquipIcon>();
        // The copy's sprite handle must point at the copy's own child. If it still pointed at the
        // template, the tests would read and change an object that is not theirs.
        if (icon->Owner().Find("Sprite") != &icon->spr_icon->Owner())
            throw std::runtime_error("the copied icon draws into the template");
    }
    // The singletons outlive the fixture, so they are reset again to keep added rows and worn
    // items out of later tests.
    ~EquipIconTest() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
    static void AddRow(const std::string& id, int grade, int rarity) {
        EquipDB row;
        row.equip_id = id;
        // The picture name is derived from the id: "W_RARITY_5" gets "icon_W_RARITY_5".
        row.icon_id = "icon_" + id;
        row.common_grade = grade;
        row.rarity = rarity;
        GX::gd->dicEquipDB.TryAdd(id, row);
    }
    static engine::Sprite& Sprite(engine::GameObject& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<engine::Sprite>();
    }
    static engine::Label& Label(engine::GameObject& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<engine::Label>();
    }
    static std::shared_ptr<EquipData> Item(const std::string& id = "WS_0_1") {
        auto item = std::make_shared<EquipData>();
        item->EquipId = id;
        item->equip_uid = 77;
        // Grade 3 differs from the grade 2 of the default id's table row, so a test can tell which
        // of the two a widget reads.
        item->Grade = 3;
        item->JewelSlot = {"~", "~", "~", "~", "~"};
        return item;
    }
    // One character for each sprite in array order, "1" for active: two stars out of three read
    // "110".
    [[nodiscard]] std::string Shown(const std::vector<engine::Handle<engine::Sprite>>& sprites) const {
        std::string out;
        for (const auto& s : sprites) out += s->Owner().ActiveSelf() ? '1' : '0';
        return out;
    }
    EquipIcon* icon = nullptr;
};

TEST_F(EquipIconTest, AnItemFillsEveryWidgetAndNullShowsTheEmptySlotKeepingTheItem) {
    auto item = Item();
    item->Level = 12;
    item->nMain_option_index = 100;
    // Larger than 32 bits can hold (4294967295 at most), so a narrowing anywhere on the way to the
    // label would change the text.
    item->nExpansionValue = 9'876'543'210;
    icon->SetData(item);
    EXPECT_TRUE(icon->obj_info->ActiveSelf());
    EXPECT_EQ(icon->spr_icon->spriteName, "icon_WS_0_1");
    EXPECT_EQ(icon->spr_icon_grade->spriteName, "GRADE_2") << "the badge follows the row's grade";
    EXPECT_TRUE(icon->spr_icon_grade->Owner().ActiveSelf());
    EXPECT_EQ(icon->lb_level->text, "+12");
    EXPECT_EQ(icon->lb_stat_type->text, "ATT");
    EXPECT_EQ(icon->lb_stat_value->text, "9876543210");
    EXPECT_EQ(icon->lb_grade->text, "LEGEND") << "the name follows the item's own grade";
    EXPECT_EQ(icon->equipDB, GX::gd->GetEquipDB("WS_0_1"));

    // Null only hides the info object; equipData and equipDB keep their last values, as the next
    // checks show.
    icon->SetData(nullptr);
    EXPECT_FALSE(icon->obj_info->ActiveSelf());
    EXPECT_EQ(icon->equipData, item) << "the last item stays";
    EXPECT_EQ(icon->equipDB, GX::gd->GetEquipDB("WS_0_1"));

    // The icon shares this item object, but its labels are redrawn only by the SetData call that
    // follows the changes.
    item->Level = 0;
    item->item_rebirth_level = 1;
    icon->SetData(item);
    EXPECT_EQ(icon->lb_level->text, "") << "level 0 shows no plus sign";
    EXPECT_EQ(icon->lb_grade->text, "") << "a reborn item shows no grade name";
}

// Stars follow the row's rarity and stop at the three the icon has, so rarity 5 still reads "111".
// The badge is hidden for grade 1 and shown for the higher grades tried here.
TEST_F(EquipIconTest, StarsAndBadgeFollowTheRow) {
    const struct {
        int grade, rarity;
        bool badge;
        const char* stars;
        const char* id;
    } cases[] = {{1, 0, false, "000", "W_BASE"}, {2, 0, true, "000", "WS_0_1"}, {3, 2, true, "110", "A_RG_2"},
                 {8, 3, true, "111", "W_2_101"},
                 // The shipped rows hold no rarity past the icon's three stars.
                 {1, 5, false, "111", "W_RARITY_5"}};
    // Added before the loop, which looks up each case's row by id.
    AddRow("W_RARITY_5", 1, 5);
    for (const auto& c : cases) {
        // Checks the table first, so a changed data file shows up as a wrong precondition and not
        // as a drawing error.
        ASSERT_EQ(GX::gd->GetEquipDB(c.id)->common_grade, c.grade) << c.id;
        ASSERT_EQ(GX::gd->GetEquipDB(c.id)->rarity, c.rarity) << c.id;
        icon->SetData(Item(c.id));
        EXPECT_EQ(Shown(icon->spr_rarity), c.stars) << c.id;
        EXPECT_EQ(icon->spr_icon_grade->Owner().ActiveSelf(), c.badge) << c.id;
    }
    icon->SetData(Item("W_2_101"));
    EXPECT_EQ(icon->spr_rarity[0]->spriteName, "icon_star_4") << "grade 8 stars";

    // The number of stars drawn is bounded by the array's length and not by a fixed three; a
    // shorter array must not be overrun.
    icon->spr_rarity.resize(2);
    icon->SetData(Item("W_1_101"));
    EXPECT_EQ(Shown(icon->spr_rarity), "11") << "an array of two shows both";

    icon->SetActiveRarity(false);
    EXPECT_EQ(Shown(icon->spr_rarity), "00");
}

TEST_F(EquipIconTest, SocketsShowOpenAndJewelledOnes) {
    auto item = Item();
    item->JewelSlot = {"~", "h", "J_ATT_3", "~", "~"};
    icon->SetData(item);
    engine::GameObject& sockets = *icon->trf_jewel;
    // Built from the five slots in order: "~" hides its socket, while "h" and a jewel id both show
    // theirs, which gives "01100".
    std::string shown;
    for (std::size_t i = 0; i < sockets.ChildCount(); ++i) shown += sockets.Child(i)->ActiveSelf() ? '1' : '0';
    EXPECT_EQ(shown, "01100");
    EXPECT_EQ(sockets.Child(1)->FindChild("spr_icon")->GetComponent<engine::Sprite>()->spriteName, "");
    EXPECT_EQ(sockets.Child(2)->FindChild("spr_icon")->GetComponent<engine::Sprite>()->spriteName, "J_ATT_3");
}

TEST_F(EquipIconTest, TheEquippedMarkHidesTheLockUntilTheItemLeavesThePage) {
    auto item = Item();
    item->IsLock = true;
    // The same shared object goes into page 0, the page shown after the reset, so the icon finds
    // its item worn there.
    GX::pd->equipped_slot_equip[0][0] = item;
    icon->SetData(item);
    EXPECT_TRUE(icon->obj_equipped->ActiveSelf());
    EXPECT_FALSE(icon->obj_lock->ActiveSelf());

    // The item stays worn on page 0 and stays locked; only the viewed page changes. SetUILock
    // works the two marks out again without a new SetData.
    GX::pd->current_ui_slot_page_equip = 1;
    icon->SetUILock();
    EXPECT_FALSE(icon->obj_equipped->ActiveSelf());
    EXPECT_TRUE(icon->obj_lock->ActiveSelf());
}

TEST_F(EquipIconTest, AnIconWithOnlyAPictureAndAnEmptyFrameStillDraw) {
    // No shipped icon is bare: one built here with only its picture.
    auto& bare = engine.CreateObject("Bare").AddComponent<EquipIcon>();
    bare.spr_icon = &Sprite(bare.Owner(), "spr_icon");
    // The icon's other widget handles are unset here, so SetData and AllClose must skip each
    // missing widget instead of dereferencing it.
    bare.SetData(Item());
    EXPECT_EQ(bare.spr_icon->spriteName, "icon_WS_0_1");
    bare.SetData(nullptr);
    bare.AllClose();
    EXPECT_FALSE(bare.spr_icon->Owner().ActiveSelf());

    icon->SetData(Item());
    icon->AllClose();
    // The list holds pointers to the handles, hence the double dereference in the check.
    for (const auto* w : {&icon->lb_level, &icon->lb_stat_type, &icon->lb_stat_value, &icon->lb_grade})
        EXPECT_FALSE((*w)->Owner().ActiveSelf());
    EXPECT_FALSE(icon->trf_jewel->ActiveSelf());
    EXPECT_EQ(Shown(icon->spr_rarity), "000");
    icon->AllOpen();
    EXPECT_TRUE(icon->lb_grade->Owner().ActiveSelf());
}

TEST_F(EquipIconTest, TheReducedViewDrawsAnItemOrARow) {
    // The shipped reduced views carry no stars: a view built here with one.
    auto& view = engine.CreateObject("View").AddComponent<EquipView>();
    view.spr_icon = &Sprite(view.Owner(), "spr_icon");
    view.spr_grade = &Sprite(view.Owner(), "spr_grade");
    // Drawn first with no stars in the array, which the view has to accept; one star is added
    // before the second draw.
    view.SetData(Item());
    EXPECT_EQ(view.spr_icon->spriteName, "icon_WS_0_1");
    EXPECT_EQ(view.spr_grade->spriteName, "GRADE_3") << "an owned item's badge is its own grade";

    view.spr_rarity.emplace_back(&Sprite(view.Owner(), "star"));
    // The other overload takes a table row, so with no owned item involved the badge comes from
    // the row's grade.
    view.SetData(*GX::gd->GetEquipDB("W_0_101"));
    EXPECT_EQ(view.spr_icon->spriteName, "icon_W_0_101");
    EXPECT_EQ(view.spr_grade->spriteName, "GRADE_5");
    EXPECT_TRUE(view.spr_rarity[0]->Owner().ActiveSelf());
}

TEST_F(EquipIconTest, ThePairTypeMarkShowsOnlyForWeaponsAndSubWeapons) {
    // The lobby ships no mark of this form (the PVP loadout's lives in the PVP scene): one built here.
    engine::GameObject& root = engine.CreateObject("PairType");
    Label(root, "lb_pair_type");
    // The label and the pictures are in place under these names before the mark is built on the
    // root.
    for (const char* name : {"spr_sword", "spr_ranger", "spr_wizard"}) Sprite(root, name);
    PairTypeIcon mark(&root);
    auto item = Item();
    item->Type = E_EquipType::WEAPON;
    item->PairType = 1;
    mark.SetData(item.get());
    EXPECT_TRUE(root.ActiveSelf());
    // The label reads "melee" for pair type 1, and the sword is its picture.
    EXPECT_EQ(mark.lb_pair_type->text, "근거리");
    EXPECT_TRUE(mark.spr_sword->Owner().ActiveSelf());
    EXPECT_FALSE(mark.spr_ranger->Owner().ActiveSelf());

    item->PairType = 5;
    mark.SetData(item.get());
    // The label reads "shared" for pair type 5.
    EXPECT_EQ(mark.lb_pair_type->text, "공용");
    for (const auto* s : {&mark.spr_sword, &mark.spr_ranger, &mark.spr_wizard})
        EXPECT_FALSE((*s)->Owner().ActiveSelf()) << "no class picture for every class";

    item->Type = E_EquipType::RING;
    // Pair type 1 showed the mark on the weapon above, so only the item type can be what hides it
    // now.
    item->PairType = 1;
    mark.SetData(item.get());
    EXPECT_FALSE(root.ActiveSelf()) << "a ring hides the mark";

    PairTypeIcon none(nullptr);
    none.SetData(item.get()); // nothing to draw, nothing breaks
    mark.SetData(nullptr);
    EXPECT_FALSE(root.ActiveSelf());
}

} // namespace
