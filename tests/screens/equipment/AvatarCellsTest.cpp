// The costume cells and the weapon costume's custom visuals: what a cell shows and keeps as it
// is rebound, the option cell's part icon, and the 1-based picks written into a shot.
#include "AvatarFixture.h"

#include "battle/ShotBase.h"
#include "screens/hero/AvatarCells.h"
#include "battle/AvatarCustomWeapon.h"

namespace {

class AvatarCellsTest : public AvatarTest {
protected:
    /// A copy of a shipped cell template of the equipment screen, shown.
    template <class Cell>
    Cell& ShippedCell(const std::string& path) {
        Enter();
        engine::GameObject* tmpl = screen.Find(path);
        EXPECT_TRUE(tmpl) << path;
        auto& copy = engine.Instantiate(*tmpl, nullptr);
        copy.SetActive(true);
        return *copy.GetComponent<Cell>();
    }
    /// The costume grid's cell, its rank edge three children.
    AvatarItem& MakeCell() { return ShippedCell<AvatarItem>("Popups/PopEquip/Avatar/CellTemplate"); }
    static bool AnyEdge(const AvatarItem& cell) {
        auto* rank = cell.cAvatarIcon.trf_rank.Get();
        for (std::size_t i = 0; i < rank->ChildCount(); ++i)
            if (rank->Child(i)->ActiveSelf()) return true;
        return false;
    }
};

TEST_F(AvatarCellsTest, ACostumeCellDrawsByItsCallbacksAndAnEmptyBindingKeepsItsMarks) {
    GiveAvatars({{"AV_A_H02", "0=0/0=0/0=0/1=0.5/"}, {"AV_A_W01"}});
    AvatarItem& cell = MakeCell();
    cell.SetFunc_Selected([](const AvatarData*) { return true; });
    cell.SetFunc_Check([](const AvatarData*) { return engine::Color::FromBytes(128, 128, 128); });
    cell.SetFunc_EquippedAvatar_CurrentPage([](const AvatarData*) { return engine::Color::FromBytes(0, 0, 0); });
    GX::gd->newAvatarItemList.push_back(Costume("AV_A_H02"));
    cell.SetData(Costume("AV_A_H02"), false);
    EXPECT_TRUE(cell.cAvatarIcon.obj_magic->ActiveSelf()) << "a value in the fourth option counts";
    EXPECT_EQ(cell.cAvatarIcon.spr_icon->spriteName, "AV_A_H02");
    EXPECT_TRUE(AnyEdge(cell));
    EXPECT_TRUE(cell.spr_sel->Owner().ActiveSelf());
    EXPECT_FALSE(cell.lb_equipped->Owner().ActiveSelf()) << "opaque black: worn nowhere";
    EXPECT_TRUE(cell.noti->ActiveSelf());
    EXPECT_FLOAT_EQ(cell.spr_icon->color.r, 128.0f / 255.0f);
    // Shape look hides the edge; the normal look shows it again.
    cell.SetData(Costume("AV_A_H02"), true);
    EXPECT_FALSE(AnyEdge(cell));
    cell.SetData(Costume("AV_A_H02"), false);
    EXPECT_TRUE(AnyEdge(cell));
    // Another colour shows the label in it.
    cell.SetFunc_EquippedAvatar_CurrentPage([](const AvatarData*) { return GameData::ToColor(0x00F4FFFF); });
    cell.SetData(Costume("AV_A_W01"), false);
    EXPECT_TRUE(cell.lb_equipped->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(cell.lb_equipped->color.g, 244.0f / 255.0f);
    EXPECT_FALSE(cell.cAvatarIcon.obj_magic->ActiveSelf());
    // Rebound to null: the icon group hides, the marks stay.
    cell.SetData(nullptr, false);
    EXPECT_FALSE(cell.cAvatarIcon.obj_info->ActiveSelf());
    EXPECT_TRUE(cell.spr_sel->Owner().ActiveSelf());
    EXPECT_TRUE(cell.lb_equipped->Owner().ActiveSelf());
    EXPECT_EQ(cell.cAvatarIcon.cAvatarData, Costume("AV_A_W01"));
    // A costume id without a row shows the group and keeps the last sprites.
    auto unknown = std::make_shared<AvatarData>();
    unknown->AvatarId = "AV_NONE";
    cell.SetData(unknown, false);
    EXPECT_TRUE(cell.cAvatarIcon.obj_info->ActiveSelf());
    EXPECT_EQ(cell.cAvatarIcon.spr_icon->spriteName, "AV_A_W01");
}

TEST_F(AvatarCellsTest, AnOptionCellShowsThePartIconOfItsTypeOnly) {
    // The option grid's cell: icons for the costume parts (0 to 3 and 10), none for the others.
    auto& cell = ShippedCell<AvatarOptionItem>("Popups/PopEquip/AvatarOption/CellTemplate");
    engine::GameObject& root = cell.Owner();
    ASSERT_EQ(cell.obj_iconType.size(), 11u);
    const auto shownIcon = [&](int i) { return cell.obj_iconType[i] && cell.obj_iconType[i]->ActiveSelf(); };
    cell.SetFunc_Selected([](const AvatarAddingOption* o) { return o != nullptr; });
    for (const auto& [type, shown] : std::vector<std::pair<int, int>>{{10, 10}, {2, 2}, {11, -1}}) {
        auto option = std::make_shared<AvatarAddingOption>();
        option->type = type;
        cell.SetData(option);
        for (int i = 0; i < 11; ++i) EXPECT_EQ(shownIcon(i), i == shown) << type << " " << i;
        EXPECT_TRUE(cell.obj_selected->ActiveSelf());
    }
    cell.SetData(nullptr);
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(shownIcon(i));
    EXPECT_FALSE(cell.obj_selected->ActiveSelf());
    EXPECT_TRUE(root.ActiveSelf());
}

// No shipped template carries a weapon costume's custom visuals or a bare shot, so both are
// built here.
TEST_F(AvatarCellsTest, CustomVisualsPickFromOneAndFallBackToTheFirstEntry) {
    auto& holder = engine.CreateObject("Weapon");
    auto& weapon = holder.AddComponent<AvatarCustomWeapon>();
    EXPECT_EQ(weapon.GetCustomHitEff(1), nullptr) << "an empty list";
    CustomHitEff first, empty;
    first.hitPrefab = engine::TemplateRef("Prefabs/Effect/HitA");
    first.sndHit = "snd_a";
    weapon.customHitEff = {first, empty};
    for (const auto& [index, sound] : std::vector<std::pair<int, std::string>>{{1, "snd_a"}, {2, "snd_a"}, {3, "snd_a"}, {0, "snd_a"}})
        EXPECT_EQ(weapon.GetCustomHitEff(index)->sndHit, sound) << index;
    CustomHitEff second = first;
    second.sndHit = "snd_b";
    weapon.customHitEff = {first, second};
    EXPECT_EQ(weapon.GetCustomHitEff(2)->sndHit, "snd_b");

    CustomShotBody body;
    body.bodyPrefab = engine::TemplateRef("Prefabs/Shot/BodyA");
    body.randomBodyScale = false;
    body.minBodyScale = {9, 9};
    body.randomBodyRoate = true;
    body.bodyRotateSpeed = 4;
    body.customShotPos = {1, 2, 0};
    body.groundPosOnVehicle = true;
    weapon.customShotBody = {body};
    auto& shotObject = engine.CreateObject("Shot");
    auto& shot = shotObject.AddComponent<ShotBase>();
    shot.minBodyScale = {0.5f, 0.5f};
    shot.minHitScale = {0.25f, 0.25f};
    shotObject.GetTransform().SetPosition({10, 10, 0});
    weapon.customHitEff[1].randomHitScale = true;
    weapon.customHitEff[1].minHitScale = {2, 2};
    weapon.SetCustomShot(shot, 2);
    EXPECT_EQ(shot.prefab_body.Path(), "Prefabs/Shot/BodyA") << "index past the bodies: the first";
    EXPECT_FLOAT_EQ(shot.minBodyScale.x, 0.5f) << "no random scale: the shot keeps its own";
    EXPECT_TRUE(shot.isBodyRotate);
    EXPECT_TRUE(shot.shotEff_groundPosOnVhicle);
    EXPECT_FLOAT_EQ(shotObject.GetTransform().Position().x, 11);
    EXPECT_FLOAT_EQ(shotObject.GetTransform().Position().y, 12);
    EXPECT_EQ(shot.snd_hit, "snd_b");
    EXPECT_TRUE(shot.isHitEffectScale);
    EXPECT_FLOAT_EQ(shot.minHitScale.x, 2);
}

} // namespace
