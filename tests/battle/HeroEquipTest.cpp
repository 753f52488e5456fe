/*
 * Checks how a hero turns item rows, costumes and stat options into templates, clips, dash values,
 * shield state and material textures and colours. The fixture's helpers put rows into the global
 * tables of GX::gd and costumes on the pages of GX::pd, and a spawn or a direct call to a load or
 * set method then reads them. Data therefore has to be in place before the call that uses it.
 * Values already worked out in a hero stay as they are until the matching method runs again.
 */
#include "HeroTestSupport.h"
#include "skills/CShotData.h"
#include "battle/UIManager.h"
#include "battle/HeroUnit.h"
#include "data/GameData.h"
#include "data/TableRows.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/EquipTables.h"
#include "engine/template/TemplateLibrary.h"
#include "state/AvatarData.h"
#include "state/GX.h"

namespace battle_test {
namespace {

using GameType::E_EquipType;
using GameType::E_SM_TextureType;

constexpr const char* kKnight = "Prefabs/Unit/Hero/Knight/Knight";

class HeroEquipTest : public HeroTest {
protected:
    // Adds a row and returns the stored one, not the local copy, so a test can fill in further
    // fields after the insertion. Find gives const access only, hence the const_cast.
    static EquipDB& Row(const std::string& id, std::int32_t pairType) {
        EquipDB row;
        row.equip_id = id;
        row.pair_type = pairType;
        row.clip_name = "~";
        GX::gd->dicEquipDB.TryAdd(id, row);
        return const_cast<EquipDB&>(*GX::gd->dicEquipDB.Find(id));
    }

    // Works like Row, for costumes. Effect and muffler are "~", meaning the costume brings none of
    // its own, so the base muffler is expected with it.
    static AvatarDB& Costume(const std::string& id) {
        AvatarDB row;
        row.avatar_id = id;
        row.effect_id = "~";
        row.muffler_id = "~";
        GX::gd->dicAvatarDB.TryAdd(id, row);
        return const_cast<AvatarDB&>(*GX::gd->dicAvatarDB.Find(id));
    }

    // Puts one shared costume on all pages of the slot, so the result does not depend on which
    // page is in use. Costume must have added the row for the same id.
    static void Wear(E_EquipType slot, const std::string& id) {
        auto costume = std::make_shared<AvatarData>();
        costume->AvatarId = id;
        costume->S_AvatarId = "~";
        for (auto& page : GX::pd->equipped_slot_avatar)
            page[static_cast<std::size_t>(slot)] = costume;
    }

    // Refers into the global array, so a write affects every hero, but only from the next time the
    // option is read.
    float& StatOption(GameType::E_StatOption option) {
        return GX::gd->array_stat_option[static_cast<std::size_t>(option)];
    }
};

TEST_F(HeroEquipTest, WithoutItemsTheBaseWeaponShieldAndShoesAreUsed) {
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    StatOption(GameType::E_StatOption::DASH_COOLTIME_BASE_POINT) = 6.5f;
    // No load method is called by hand. The checks below show what the spawn itself sets up with
    // empty item slots.
    HeroUnit& hero = SpawnHero(0, kKnight);
    engine::TemplateLibrary& library = Library();
    EXPECT_EQ(hero.template_weapon.Get(), library.Find("Prefabs/Equip/Weapon/W_BASE/W_BASE"));
    EXPECT_TRUE(hero.isEquipedShield) << "no weapon counts as carrying a shield";
    EXPECT_EQ(hero.template_shield.Get(), library.Find("Prefabs/Equip/Shield/WS_BASE/WS_BASE"));
    EXPECT_EQ(hero.template_dash_shot.Get(), library.Find("Prefabs/Equip/Shoes/S_BASE/S_BASE"));
    EXPECT_FLOAT_EQ(hero.dashCoolTime, -1.5f) << "5 minus the option, with no lower bound";
    EXPECT_EQ(hero.clip_name_dash, "rush_a");
    EXPECT_EQ(hero.dashCollsionType, E_CollisionType::STOP);
    EXPECT_EQ(hero.clip_name_move, "move_a");
    EXPECT_EQ(hero.clip_name_back, "back_a");
    EXPECT_EQ(hero.clip_name_shield_attack, "attack_b");
    EXPECT_EQ(heroHud->backstepMaxCount, 2);
    EXPECT_FALSE(hero.resistKnocked);
}

TEST_F(HeroEquipTest, WeaponKindAndClassDecideShieldRangeAndBackSteps) {
    Row("W_SWORD", 1); // near
    Row("W_BOW", 2);
    // Pair type 1 gives a near weapon with a shield and two back steps; type 2 gives a long one
    // with a single back step and no shield. Classes 2 and 3 share the bow and must agree.
    struct Case {
        std::int32_t heroClass;
        const char* weapon;
        bool longType;
        std::int32_t backSteps;
        bool shield;
    } const cases[] = {
        {1, "W_SWORD", false, 2, true},
        {2, "W_BOW", true, 1, false},
        {3, "W_BOW", true, 1, false},
    };
    HeroUnit& hero = SpawnHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroClass);
        GX::pd->selectClassType = c.heroClass;
        // The last two cases expect the same number, so a value left over from the case before
        // could hide a load that sets nothing.
        heroHud->backstepMaxCount = 0;
        hero.LoadTemplateWeaponAndSetWeaponType(c.weapon, true);
        EXPECT_EQ(hero.isLongTypeWeapon, c.longType);
        EXPECT_EQ(heroHud->backstepMaxCount, c.backSteps);
        EXPECT_EQ(hero.isEquipedShield, c.shield);
    }
}

TEST_F(HeroEquipTest, ASubItemGivesAShieldOnlyWhenNearOrWithATemplate) {
    Row("S_ORB", 2).block_damage_rate = 40;
    Row("S_TARGE", 1).block_damage_rate = 25;
    HeroUnit& hero = SpawnHero();
    // Starting values that the first load must visibly treat: 7 belongs to neither row, and the
    // flag is on so that S_ORB has to turn it off.
    hero.blockDamageRate = 7;
    hero.isEquipedShield = true;
    // S_ORB has pair type 2 and no template of its own, so it gives no shield and its rate of 40
    // is not taken over.
    hero.LoadTemplateShieldAndSetShield("S_ORB");
    EXPECT_FALSE(hero.isEquipedShield);
    EXPECT_EQ(hero.blockDamageRate, 7) << "the block rate stays";
    hero.LoadTemplateShieldAndSetShield("S_TARGE");
    EXPECT_TRUE(hero.isEquipedShield);
    EXPECT_EQ(hero.blockDamageRate, 25);

    // With no sub item the flag decides: off gives no template, while on gives the base shield, as
    // in the first test.
    hero.isEquipedShield = false;
    hero.LoadTemplateShieldAndSetShield("");
    EXPECT_FALSE(hero.template_shield.Get()) << "no sub item and no shield from the weapon";
}

TEST_F(HeroEquipTest, ShoesGiveTheDashAndTheKnockImmunityShowsItsIcon) {
    EquipDB& shoes = Row("SH_FAST", 0);
    shoes.prefab_id = "NO_SUCH_SHOE";
    shoes.dash_cooltime = 3.0f;
    EquipItem(E_EquipType::SHOES, "SH_FAST");
    StatOption(GameType::E_StatOption::DASH_COOLTIME_BASE_POINT) = 1.0f;
    HeroUnit& hero = SpawnHero();
    hero.LoadTemplateDashShotAndSetDash();
    EXPECT_EQ(hero.template_dash_shot.Get(), Library().Find("Prefabs/Equip/Shoes/S_BASE/S_BASE"))
        << "a missing shoe template falls back";
    // The row's own 3 seconds replace the base of 5, and the option is taken off: 3 - 1 = 2.
    EXPECT_FLOAT_EQ(hero.dashCoolTime, 2.0f);

    StatOption(GameType::E_StatOption::KNOCK_IMMUNE) = 1.0f;
    hero.SetResistKnocked();
    EXPECT_TRUE(hero.resistKnocked);
    // A fraction above 0 is not enough for immunity. Going from 1 down to 0.5 also shows that the
    // method clears the flag as well as setting it.
    StatOption(GameType::E_StatOption::KNOCK_IMMUNE) = 0.5f;
    hero.SetResistKnocked();
    EXPECT_FALSE(hero.resistKnocked);
}

TEST_F(HeroEquipTest, CostumesAndBaseTexturesDressTheSharedMaterials) {
    GameData& gd = GX::gd;
    // One base texture is present and the other is none, so both kinds of fallback are covered.
    gd.baseEquipTextures[static_cast<std::size_t>(E_SM_TextureType::MUFFLER)] = "Textures/base_muffler";
    gd.baseEquipTextures[static_cast<std::size_t>(E_SM_TextureType::WING)] = std::nullopt;
    Costume("A_SUB");
    Wear(E_EquipType::SUB, "A_SUB");
    HeroUnit& hero = SpawnHero();
    HeroUnit& other = SpawnHero(2);
    EXPECT_EQ(hero.mat_armor, other.mat_armor) << "one material per body part, shared";
    // An old texture has to be there first; otherwise an empty result could simply mean that
    // nothing was ever set.
    hero.mat_wing->SetMainTexture("Textures/old_wing");
    // Loads one hero only. The muffler is then read through the other, which changes too because
    // the materials are shared.
    hero.LoadEquip();
    EXPECT_EQ(other.mat_muffler->MainTexture(), "Textures/base_muffler")
        << "a costume muffler of ~ is the base one";
    EXPECT_EQ(hero.mat_wing->MainTexture(), std::nullopt)
        << "without a wing costume the base wing, even none";
}

TEST_F(HeroEquipTest, TintsKeepAlphaZeroAndEndWithTheirTime) {
    HeroUnit& hero = SpawnHero();
    hero.forceStop = true;
    const int addColor = engine::Shader::PropertyToId("_AddColor");
    hero.SetUnitColor(engine::Color{1, 0, 0, 1}, 0.0f);
    EXPECT_EQ(hero.mat_armor->GetColor(addColor), (engine::Color{0, 0, 0, 0}))
        << "a time of 0 changes nothing";
    hero.SetUnitColor(engine::Color{1, 0.5f, 0, 1}, 0.5f);
    EXPECT_EQ(hero.mat_armor->GetColor(addColor), (engine::Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(hero.mat_weapon->GetColor(addColor), (engine::Color{1, 0.5f, 0, 0}));
    EXPECT_FALSE(hero.mat_wing->HasProperty("_AddColor")) << "wings are not tinted";
    // 40 frames outlast the 0.5 s tint as long as a frame takes more than 0.0125 s.
    for (int i = 0; i < 40; ++i)
        engine.Frame();
    EXPECT_EQ(hero.mat_armor->GetColor(addColor), (engine::Color{0, 0, 0, 0})) << "the tint ran out";
}

TEST_F(HeroEquipTest, AWeaponCostumeDecidesTheAttackClipBeforeTheWeapon) {
    EquipDB& sword = Row("W_SWORD", 1);
    sword.clip_name = "attack_e";
    sword.idle_clip_name = "idle_e";
    EquipItem(E_EquipType::WEAPON, "W_SWORD");
    AvatarDB& costume = Costume("A_BLADE");
    costume.clip_name = "~";
    costume.idle_clip_name = "~";
    // The costume's own idle clip stays "~" throughout. In the second case the idle clip is
    // therefore idle_a and not the sword's idle_e, which shows that a worn costume shuts out the
    // whole weapon row.
    struct Case {
        bool wearCostume;
        const char* costumeClip;
        const char* attack;
        const char* idle;
    } const cases[] = {
        {true, "~", "attack_a", "idle_a"}, // the costume's "~" keeps the clips; the weapon row is not read
        {true, "attack_d", "attack_d", "idle_a"}, // the costume's clip
        {false, "", "attack_e", "idle_e"},        // the weapon row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        // Takes the weapon costume off on all pages, so that the last case really runs without
        // one.
        for (auto& page : GX::pd->equipped_slot_avatar)
            page[0].reset();
        if (c.wearCostume) Wear(E_EquipType::WEAPON, "A_BLADE");
        // Goes through the reference into the table row, so it must come before the calls below
        // that read the row.
        costume.clip_name = c.costumeClip;
        HeroUnit& hero = SpawnHero();
        hero.LoadSkill_NormalAttack(&MakePack(CShotFireType::SEQ_AUTO, 1));
        // Must follow the loading of the normal attack, because it writes the attack clip into the
        // shot sets that were just loaded.
        hero.SetClipName();
        EXPECT_EQ(hero.shot_normalAttackList[0]->clip_name, c.attack);
        EXPECT_EQ(hero.clip_name_idle, c.idle);
    }
}

} // namespace
} // namespace battle_test
