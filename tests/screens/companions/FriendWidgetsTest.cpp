// The companion icons, the party slots' stat card and the rebirth material cell, drawn from
// hand-made table rows on objects of their own: the rule's corners that no shipped screen or
// account shows. The shipped party slots' icons, their stat card, the tap popup and the rebirth
// are played by taps in CompanionPanelsScriptTest; here the full icon's lock and party marks
// beside the reduced one, a withdrawn companion (no account holds the shipped withdrawn row), one
// without a row, and the material kinds and item rebirth line that no shipped rebirth row asks
// for (none calls the line).
#include "screens/companions/FriendIcon.h"
#include "screens/companions/FriendToolTip.h"
#include "screens/companions/RebirthSlots.h"
#include "screens/companions/ViewFriendIcon.h"
#include "screens/equipment/EquipIcon.h"

#include "data/GameData.h"
#include "data/tables/EquipTables.h"
#include "data/tables/GoodsTables.h"
#include "data/tables/UnitTables.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Layout.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class FriendWidgetsTest : public testing_support::EngineTest {
protected:
    FriendWidgetsTest() {
        auto& icon = engine.CreateObject("Icon").AddComponent<FriendIcon>();
        icon.spr_icon = &icon.Owner().AddChild("Portrait").AddComponent<engine::Sprite>();
        icon.spr_icon_grade = &icon.Owner().AddChild("Grade").AddComponent<engine::Sprite>();
        icon.obj_equipped = &icon.Owner().AddChild("Equipped");
        icon.obj_lock = &icon.Owner().AddChild("Lock");
        icon.t_rank = &Ranks(icon.Owner());
        full = &icon;
        auto& view = engine.CreateObject("View").AddComponent<ViewFriendIcon>();
        view.spr_icon = &view.Owner().AddChild("Portrait").AddComponent<engine::Sprite>();
        view.spr_icon_grade = &view.Owner().AddChild("Grade").AddComponent<engine::Sprite>();
        view.tr_rank = &Ranks(view.Owner());
        reduced = &view;
    }
    ~FriendWidgetsTest() override {
        GX::gd->dicUnitFriendDB.Clear();
        GX::gd->dicConvertNameDB.Clear();
    }
    static engine::GameObject& Ranks(engine::GameObject& owner) {
        auto& ranks = owner.AddChild("Rank");
        for (int r = 1; r <= 6; ++r) ranks.AddChild("Rank" + std::to_string(r));
        return ranks;
    }
    static void AddRow(const std::string& id, int grade, int unique, int deleted, std::string sex = "m") {
        FriendDB row;
        row.unit_id = id;
        row.unit_grade = grade;
        row.unique_flag = unique;
        row.delete_flag = deleted;
        row.data_name = "name of " + id;
        row.use_sex = std::move(sex);
        row.ground_type = "ground";
        row.attack_type = "fighter";
        row.use_race = "human";
        GX::gd->dicUnitFriendDB.Remove(id);
        GX::gd->dicUnitFriendDB.TryAdd(id, row);
    }
    static std::shared_ptr<FriendData> Unit(const std::string& id, int rank, bool locked = false) {
        auto unit = std::make_shared<FriendData>();
        unit->UnitId = id;
        unit->Rank = rank;
        unit->IsLock = locked;
        unit->Grade = GX::gd->GetUnitFriendDB(id) ? GX::gd->GetUnitFriendDB(id)->unit_grade : 1;
        return unit;
    }
    /// The index of the one rank mark shown, or -1.
    static int ShownRank(const engine::GameObject& ranks) {
        int shown = -1;
        for (std::size_t i = 0; i < ranks.ChildCount(); ++i)
            if (ranks.Child(i)->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    FriendIcon* full = nullptr;
    ViewFriendIcon* reduced = nullptr;
};

TEST_F(FriendWidgetsTest, IconsDrawPictureGradeFrameRankAndLock) {
    AddRow("F_U", 2, 1, 0);
    AddRow("F_1", 1, 0, 0);
    AddRow("F_5", 5, 0, 0);
    struct Case {
        std::string id;
        int rank;
        bool locked;
        bool frame;
        std::string frameSprite;
    };
    for (const Case& c : std::vector<Case>{{"F_U", 3, true, true, "GRADE_EX"},
                                           {"F_1", 1, false, false, ""},
                                           {"F_5", 6, false, true, "GRADE_5"}}) {
        SCOPED_TRACE(c.id);
        full->spr_icon_grade->spriteName.clear();
        reduced->spr_icon_grade->spriteName.clear();
        const auto unit = Unit(c.id, c.rank, c.locked);
        full->SetData(unit);
        reduced->SetFriendData(*unit);
        EXPECT_EQ(full->friendData, unit);
        EXPECT_TRUE(full->spr_icon->Owner().ActiveSelf());
        EXPECT_EQ(full->spr_icon->spriteName, c.id);
        EXPECT_EQ(reduced->spr_icon->spriteName, c.id);
        for (auto* grade : {full->spr_icon_grade.Get(), reduced->spr_icon_grade.Get()}) {
            EXPECT_EQ(grade->Owner().ActiveSelf(), c.frame);
            if (c.frame) {
                EXPECT_EQ(grade->spriteName, c.frameSprite);
            }
        }
        EXPECT_EQ(ShownRank(*full->t_rank), c.rank - 1);
        EXPECT_EQ(ShownRank(*reduced->tr_rank), c.rank - 1);
        EXPECT_EQ(full->obj_lock->ActiveSelf(), c.locked);
        EXPECT_FALSE(full->obj_equipped->ActiveSelf()) << "the party mark never shows";
    }
}

TEST_F(FriendWidgetsTest, AWithdrawnRowEmptiesTheIconButNotTheReducedOneAndNoRowChangesNeither) {
    AddRow("F_OLD", 4, 0, 1);
    const auto unit = Unit("F_OLD", 2);
    full->SetData(unit);
    EXPECT_FALSE(full->spr_icon->Owner().ActiveSelf());
    EXPECT_FALSE(full->t_rank->ActiveSelf());
    reduced->SetFriendData(*unit);
    EXPECT_EQ(reduced->spr_icon->spriteName, "F_OLD");
    EXPECT_EQ(reduced->spr_icon_grade->spriteName, "GRADE_4");

    // A companion without a row: the full icon empties, the reduced one keeps its picture.
    full->SetData(Unit("F_NONE", 1));
    EXPECT_FALSE(full->spr_icon->Owner().ActiveSelf());
    reduced->SetFriendData(*Unit("F_NONE", 1));
    EXPECT_EQ(reduced->spr_icon->spriteName, "F_OLD");

    // None: everything hidden, the last companion kept.
    AddRow("F_1", 3, 0, 0);
    full->SetData(Unit("F_1", 1, true));
    full->SetData(nullptr);
    for (auto* o : {&full->spr_icon->Owner(), &full->spr_icon_grade->Owner(), full->obj_lock.Get(), full->t_rank.Get()})
        EXPECT_FALSE(o->ActiveSelf()) << o->Name();
    ASSERT_TRUE(full->friendData);
    EXPECT_EQ(full->friendData->UnitId, "F_1");
}

// The shipped card, held on a shipped party slot, is played by taps in
// CompanionPanelsScriptTest. These cases put the card on each side of the screen's pivot and
// walk a companion whose row is gone, which no slot of the shipped screen or account shows, so
// they build a card and rows of their own.
class FriendToolTipTest : public FriendWidgetsTest {
protected:
    FriendToolTipTest() {
        auto& owner = engine.CreateObject("Card");
        owner.SetActive(false);
        card = &owner.AddComponent<FriendToolTip>();
        const auto label = [&](const char* name) { return &owner.AddChild(name).AddComponent<engine::Label>(); };
        card->lb_name = label("Name");
        card->lb_attack_heal = label("AttackHeal");
        card->lb_attack = label("Attack");
        card->lb_health = label("Health");
        card->lb_defence = label("Defence");
        card->lb_sex = label("Sex");
        card->lb_groundType = label("Ground");
        card->lb_attackType = label("AttackType");
        card->lb_race = label("Race");
        card->sprite_race = &owner.AddChild("RaceIcon").AddComponent<engine::Sprite>();
        card->sprite_attackType = &owner.AddChild("AttackTypeIcon").AddComponent<engine::Sprite>();
        card->trf_sex = &owner.AddChild("SexMarks");
        for (const char* n : {"M", "F", "N"}) card->trf_sex->AddChild(n);
        card->trf_groundType = &owner.AddChild("GroundMarks");
        for (const char* n : {"Air", "Ground"}) card->trf_groundType->AddChild(n);
        card->grids = {&owner.AddChild("Kinds").AddComponent<engine::Grid>()};
        card->adjustVector = {100, 50};
        for (auto [key, name, sprite, index] : std::vector<std::tuple<const char*, const char*, const char*, int>>{
                 {"m", "남성", "icon_sex_m", 0},
                 {"f", "여성", "icon_sex_f", 1},
                 {"n", "중성", "icon_sex_n", 2},
                 {"air", "공중", "icon_ground_air", 0},
                 {"ground", "지상", "icon_ground_ground", 1},
                 {"fighter", "전사", "icon_fighter", 0},
                 {"human", "인간", "icon_human", 0}}) {
            ConvertNameDB row;
            row.name = name;
            row.sprite_name = sprite;
            row.ui_index = index;
            GX::gd->dicConvertNameDB.Remove(key);
            GX::gd->dicConvertNameDB.TryAdd(key, row);
        }
    }
    FriendToolTip* card = nullptr;
};

TEST_F(FriendToolTipTest, TheCardCreatedTakesThePivotAndLiesOnThePivotsSideOfTheSlot) {
    engine::Screen::SetResolution(1280, 720);
    card->Owner().SetActive(true);
    EXPECT_EQ(card->pivotVector.x, 640.0f) << "no camera: the screen point itself";
    EXPECT_EQ(card->pivotVector.y, 480.0f);
    auto& slot = engine.CreateObject("Slot");
    struct Case {
        float x, y, cardX, cardY;
    };
    for (const Case& c : std::vector<Case>{{700, 500, 600, 450},   // right, above: lower left
                                           {640, 480, 540, 430},   // on the pivot counts as right and above
                                           {700, 100, 600, 150},   // right, below: upper left
                                           {100, 600, 200, 550},   // left, above: lower right
                                           {100, 100, 200, 150}}) { // left, below: upper right
        slot.GetTransform().SetPosition({c.x, c.y, 3});
        card->SetTransform(slot);
        const auto p = card->GetTransform().Position();
        EXPECT_EQ(p.x, c.cardX) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.cardY) << c.x << "," << c.y;
        EXPECT_EQ(p.z, 3.0f);
    }
}

TEST_F(FriendToolTipTest, TheCardShowsNameKindsAndStatsAndHidesTheSexOfNone) {
    AddRow("F_M", 4, 0, 0, "m");
    AddRow("F_N", 2, 0, 0, "n");
    auto& slot = engine.CreateObject("Slot");
    card->Owner().SetActive(true);
    card->Set(slot, *Unit("F_M", 1));
    EXPECT_EQ(card->lb_name->text, "name of F_M");
    EXPECT_TRUE(card->lb_name->gradient) << "grade colours";
    EXPECT_EQ(card->lb_attack_heal->text, "공격력");
    EXPECT_EQ(card->lb_sex->text, "남성");
    EXPECT_EQ(card->lb_groundType->text, "지상");
    EXPECT_EQ(card->lb_attackType->text, "전사");
    EXPECT_EQ(card->lb_race->text, "인간");
    EXPECT_EQ(card->sprite_race->spriteName, "icon_human");
    EXPECT_EQ(card->sprite_attackType->spriteName, "icon_fighter");
    EXPECT_TRUE(card->trf_groundType->Child(1)->ActiveSelf());
    EXPECT_FALSE(card->trf_groundType->Child(0)->ActiveSelf());
    EXPECT_TRUE(card->trf_sex->ActiveSelf());
    EXPECT_TRUE(card->trf_sex->Child(0)->ActiveSelf());
    EXPECT_FALSE(card->lb_attack->text.empty());
    EXPECT_EQ(card->grids[0]->RepositionCount(), 1);

    card->Set(slot, *Unit("F_N", 1));
    EXPECT_FALSE(card->trf_sex->ActiveSelf());
    EXPECT_FALSE(card->lb_sex->Owner().ActiveSelf());
    card->Set(slot, *Unit("F_M", 1));
    EXPECT_TRUE(card->lb_sex->Owner().ActiveSelf()) << "shown again for a sexed companion";

    // A companion without its row is not shown.
    card->Set(slot, *Unit("F_GONE", 1));
    EXPECT_FALSE(card->Owner().ActiveSelf());
}

} // namespace

// A material cell of an item: the "equip" kind frames an empty item slot at the top grade,
// and a rebirth line draws a fresh item of the same id without touching the one given.
TEST_F(FriendWidgetsTest, ARebirthMaterialCellFramesItemsAndDrawsARebirthLineOnACopy) {
    EquipDB row;
    row.equip_id = "W_TEST_01";
    row.icon_id = "icon_w_test";
    row.common_grade = 3;
    GX::gd->dicEquipDB.Remove(row.equip_id);
    GX::gd->dicEquipDB.TryAdd(row.equip_id, row);

    auto& cell = engine.CreateObject("Mat").AddComponent<RebirthMatSlot>();
    cell.spr_Mat = &cell.Owner().AddChild("Mat").AddComponent<engine::Sprite>();
    auto& atlases = cell.Owner().AddChild("Atlas");
    atlases.AddChild("Items").AddComponent<engine::Sprite>().atlas = "atlas_items";
    atlases.AddChild("Goods").AddComponent<engine::Sprite>().atlas = "atlas_goods";
    cell.Atlas = &atlases;
    auto& slot = cell.Owner().AddChild("Equip").AddComponent<EquipIcon>();
    slot.obj_info = &slot.Owner().AddChild("Info");
    slot.spr_icon = &slot.obj_info->AddChild("Icon").AddComponent<engine::Sprite>();
    slot.spr_icon_grade = &slot.obj_info->AddChild("Grade").AddComponent<engine::Sprite>();
    slot.lb_level = &slot.obj_info->AddChild("Level").AddComponent<engine::Label>();
    cell.slot_Equip = &slot;
    cell.slot_Friend = full;
    cell.Owner().SetActive(false);

    cell.SetMatData("mat_piece", "equip");
    EXPECT_TRUE(cell.Owner().ActiveSelf());
    EXPECT_EQ(cell.spr_Mat->spriteName, "mat_piece");
    EXPECT_EQ(cell.spr_Mat->atlas, "atlas_items");
    EXPECT_TRUE(slot.obj_info->ActiveSelf());
    EXPECT_EQ(slot.spr_icon_grade->spriteName, "GRADE_7");

    cell.SetMatData("gold", "mat");
    EXPECT_EQ(cell.spr_Mat->atlas, "atlas_goods");
    cell.SetMatData("F_MAT", "friend");
    EXPECT_EQ(full->spr_icon_grade->spriteName, "GRADE_7");

    auto owned = GX::gd->CreateEquipData(row.equip_id, 2, 0);
    cell.SetEquipRebirthLine(3, owned, 9);
    ASSERT_TRUE(slot.equipData);
    EXPECT_NE(slot.equipData, owned);
    EXPECT_EQ(slot.equipData->EquipId, row.equip_id);
    EXPECT_EQ(slot.equipData->Level, 9);
    EXPECT_EQ(slot.equipData->item_rebirth_level, 3);
    EXPECT_EQ(owned->Level, 2);
    EXPECT_EQ(owned->item_rebirth_level, 0);
    EXPECT_EQ(slot.spr_icon->spriteName, "icon_w_test");
    EXPECT_EQ(slot.lb_level->text, "+9");

    cell.SetEquipRebirthLine(1, nullptr, 5);
    EXPECT_TRUE(slot.obj_info->ActiveSelf());
    EXPECT_FALSE(slot.spr_icon->Owner().ActiveSelf());
    EXPECT_FALSE(slot.lb_level->Owner().ActiveSelf());
    GX::gd->dicEquipDB.Remove(row.equip_id);
}
