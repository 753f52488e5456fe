// Equip-set special skills through the factory on a stage hero with fixture rows:
// registration, the periodic list, the one-time effects and the kinds at work; the
// PVP side registry and the PVP companion revival of a buff shot.

#include "battle/PartyTestSupport.h"
#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "data/SceneLinks.h"
#include "data/tables/UnitTables.h"
#include "data/SkillTables.h"
#include "platform/Log.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PvpMatchInstall.h"
#include "skills/BuffShot.h"
#include "skills/CHitOptionAttrData.h"
#include "skills/CShotData.h"
#include "skills/SuicideAttackData.h"
#include "UnitTestSupport.h"
#include "battle/BattleCamera.h"
#include "skills/EquipSetSkills.h"
#include "skills/HitBuf.h"
#include <nlohmann/json.hpp>
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/UnitCamp.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "battle/UIManager.h"
#include "engine/ui/Widget.h"
#include "platform/SourceDir.h"
#include "skills/SetSkillSide.h"
#include "support/JsonText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <utility>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using party_test::PartyTest;

// Runs a started stage with its hero and companions, so that skills registered by Apply act on
// real units. Tests set stats and companion races first, then call Apply and read the result from
// the hero, the companions or the stage's registry.
class EquipSetSkillTest : public PartyTest {
protected:
    EquipSetSkillTest() {
        MakeCamp();
        StartStage();
        engine.Frame(); // the hero's start empties the registry before rows are applied
        hero = dynamic_cast<HeroUnit*>(camp->cHero.Get());
        // ASSERT macros return from the function and cannot be used in a constructor, so a missing
        // hero is reported here and the test body still runs.
        EXPECT_NE(hero, nullptr);
    }

    /// Applies one "equip_set_option" row for the code through the equip-set list.
    void Apply(const std::string& code, float opt1 = 0, float opt2 = 0, std::int32_t cooldown = 0,
               const std::string& id = {}) {
        // Rows are keyed by id, so a second row for the same code has to bring its own id, as the
        // test of a repeated code does.
        SkillEffectDB row;
        row.skilleffect_id = id.empty() ? "ESO_" + code : id;
        row.apply_type = "equip_set_option";
        row.skill_code = code;
        row.option_value_1 = opt1;
        row.option_value_2 = opt2;
        row.cooldown = cooldown;
        row.incidence_rate = 100;
        row.duration = 3;
        row.buff_icon = "icon_" + code;
        row.check = "~";
        GX::gd->skillEffectDBDic.TryAdd(row.skilleffect_id, row);
        // The list is replaced, not extended: a call applies just this row, and skills registered
        // by earlier calls stay in the stage's registry.
        GX::gd->listSkillEffectId_equip_set = {row.skilleffect_id};
        GX::gd->SetEquipSpecialOption(hero);
    }

    void SetRace(const std::string& id, const std::string& race, const std::string& ground = "ground") {
        // The id has to be one of the fixture companions, as the row is used without a check. Call
        // this before Apply, because the skills that depend on race or ground type take effect
        // there.
        FriendDB* row = GX::gd->dicUnitFriendDB.Find(id);
        row->use_race = race;
        row->ground_type = ground;
    }

    HeroUnit* hero = nullptr;
};

TEST_F(EquipSetSkillTest, EveryCodeRegistersAndThePeriodicOnesAreListed) {
    const std::vector<std::string> codes = {
        "yggdrasil", "satyros",     "rakmash",       "deathhand",         "dragoncall",
        "necromancer_power_1",      "livyatan",      "voidforce_1",       "voidforce_2",
        "skuld_1",   "skuld_2",     "stormmind_1",   "destruction_1",     "zeros",
        "phenixeye", "devils_necklace_1",            "demon_bone_cloth_1"};
    for (const std::string& code : codes)
        Apply(code, 10, 50, 5);
    // Checked in a second loop, after all rows are applied, so a registration that pushed out an
    // earlier one would show.
    for (const std::string& code : codes)
        EXPECT_TRUE(gm->IsContainSpecialSkills(code)) << code;
    EXPECT_EQ(gm->dicEquipSpecialSkill.size(), 17u);
    ASSERT_TRUE(hero->specialSkillShotList);
    std::vector<std::string> periodic;
    for (const auto& skill : *hero->specialSkillShotList)
        periodic.push_back(skill->key);
    // The periodic list keeps the order of application: dragoncall is fifth in the codes, zeros
    // fourteenth and phenixeye fifteenth. The other codes must stay out of it.
    EXPECT_EQ(periodic, (std::vector<std::string>{"dragoncall", "zeros", "phenixeye"}));
    ASSERT_FALSE(hero->hited_skill_effectList.empty());
    EXPECT_EQ(hero->hited_skill_effectList.back()->stat_uid, "livyatan");
    // The entry carries 100 here, although the row was applied with a first option of 10.
    EXPECT_FLOAT_EQ(hero->hited_skill_effectList.back()->option_value_1, 100.0f);

    Apply("meteor", 300);
    Apply("~");
    EXPECT_EQ(gm->dicEquipSpecialSkill.size(), 17u) << "a code outside the table changes nothing";
}

TEST_F(EquipSetSkillTest, ASecondRowOfARegisteredCodeOnlyLogs) {
    // The first application has to raise attack, otherwise the unchanged value after the second
    // one would prove nothing.
    const std::int64_t before = hero->statData.AttackPoint();
    Apply("voidforce_2", 10);
    const std::int64_t once = hero->statData.AttackPoint();
    EXPECT_GT(once, before);
    // Capturing starts after the first application, so the message found below comes from the
    // second.
    platform::LogCapture log;
    Apply("voidforce_2", 10, 0, 0, "ESO_voidforce_2_again");
    EXPECT_EQ(hero->statData.AttackPoint(), once);
    EXPECT_TRUE(log.Contains("voidforce_2"));
}

TEST_F(EquipSetSkillTest, VoidforceTwoRaisesOncePerEmptySlotWithoutCompounding) {
    // Slots 0, 2 and 5 hold companions; take slot 5 off: two companions, four empty slots.
    auto& page = GX::pd->equipped_slot_friend[static_cast<std::size_t>(GX::pd->current_ui_slot_page_friend)];
    page[5] = nullptr;
    // Attack is pinned to 1000 and the bonuses already held are cleared, so the percent is taken
    // from a known base.
    hero->statData.AttackPoint(1000);
    hero->statData.ClearStat();
    hero->statData.totalStat = BuffStat{};
    Apply("voidforce_2", 10);
    // Four empty slots add 10 % of 1000 each, 1000 + 4 x 100. Compounding would give about 1464.
    EXPECT_EQ(hero->statData.AttackPoint(), 1400);
}

// Percents of 64-bit stats are taken in single precision: in double, 1000 x 3.3 % is
// 32.99..., four times 128, and a hit-point tenth of 100000005 is 10000000.
TEST_F(EquipSetSkillTest, PercentsOfStatsAreTakenInSinglePrecision) {
    auto& page = GX::pd->equipped_slot_friend[static_cast<std::size_t>(GX::pd->current_ui_slot_page_friend)];
    page[5] = nullptr; // two companions, four empty slots
    hero->statData.AttackPoint(1000);
    hero->statData.ClearStat();
    hero->statData.totalStat = BuffStat{};
    Apply("voidforce_2", 3.3f);
    // Each slot adds 33, so four of them make 132.
    EXPECT_EQ(hero->statData.AttackPoint(), 1132);

    SetRace("F_A", "undead");
    // In single precision 100000005 becomes 100000008, since floats of that size are 8 apart. A
    // tenth of it is 10000000.8, which rounds to 10000001 because floats there are 1 apart. Plain
    // integer division would give one less.
    hero->statData.MaxHealthPoint(100000005);
    Apply("demon_bone_cloth_1", 1);
    EXPECT_EQ(hero->statData.MaxHealthPoint(), 100000005 + 10000001) << "one undead companion";
}

TEST_F(EquipSetSkillTest, SatyrosAddsAtTheThresholdOnceAndRemovesAbove) {
    hero->statData.MaxHealthPoint(1000);
    hero->statData.HealthPoint(1000);
    // The base attack is set too, because the buff checked below is worth 150 for a base of 100.
    hero->statData.unitData->AttackPoint = 100;
    Apply("satyros", 30);
    EXPECT_FLOAT_EQ(hero->checkHp, 300.0f);
    // 1000 - 700 = 300 lands exactly on the threshold, which already counts as low health.
    hero->SetHealthPoint(-700);
    ASSERT_TRUE(hero->statData.FindStat("satyros"));
    EXPECT_EQ(hero->statData.FindStat("satyros")->AttackPoint, 150);
    hero->SetHealthPoint(-10);
    // The buffs are counted one by one because FindStat would look the same with one copy or two.
    std::size_t held = 0;
    for (const auto& b : hero->statData.buffList)
        if (b->uid == "satyros") ++held;
    EXPECT_EQ(held, 1u) << "a second fall adds nothing";
    // 290 + 11 = 301 is the first whole value above 300, so the buff has to go here and not only
    // at full health.
    hero->SetHealthPoint(11);
    EXPECT_EQ(hero->statData.HealthPoint(), 301);
    EXPECT_FALSE(hero->statData.FindStat("satyros"));
}

TEST_F(EquipSetSkillTest, YggdrasilSavesTheFirstDeathOnlyWithinItsCoolDown) {
    hero->statData.MaxHealthPoint(1000);
    hero->statData.HealthPoint(1000);
    Apply("yggdrasil", 10, 0, 60);
    // The blow is twice the hero's full health, yet the skill leaves the hero at 300 and the game
    // goes on.
    hero->SetHealthPoint(-2000);
    EXPECT_FALSE(GameOver());
    EXPECT_EQ(hero->statData.HealthPoint(), 300);
    EXPECT_TRUE(hero->coolTimer.Contains("yggdrasil"));
    bool regen = false;
    // The buff is recognised by its values: 100 a tick of regeneration is 10 % of 1000, and the
    // time of 10 matches the row's option.
    for (const auto& b : hero->statData.buffList)
        regen = regen || (b->HealthRegen == 100 && b->time == 10.0f);
    EXPECT_TRUE(regen) << "a tenth of the maximum for 10 s";
    // 720 frames are 12 s at 60 a second: past the 10 s buff, but well inside the 60 s cool-down.
    for (int i = 0; i < 60 * 12; ++i)
        engine.Frame();
    // Invincibility is switched off by hand so that the second blow counts, whatever the rescue
    // left behind.
    hero->isInvincible = false;
    hero->SetHealthPoint(-5000);
    EXPECT_EQ(hero->statData.HealthPoint(), 0) << "a second death within 60 s is not prevented";
}

TEST_F(EquipSetSkillTest, DeathHandActsOnPoisonedUnitsByItsRoll) {
    Apply("deathhand", 20);
    // Builds a bare unit with 1000 health, tied to the stage through gm. A poisoned one holds a
    // HitBuf in its POISONING slot, which is the state the skill looks for; the slot points at a
    // component on a child of the unit.
    auto make = [&](E_MonType type, bool poisoned) {
        auto& object = engine.CreateObject("Mon");
        auto& unit = object.AddComponent<BaseUnit>();
        unit.gm = gm;
        unit.monType = type;
        unit.unable = true;
        unit.statData.MaxHealthPoint(1000);
        unit.statData.HealthPoint(1000);
        if (poisoned) {
            auto& poison = object.AddChild("Poison").AddComponent<HitBuf>();
            unit.debufList[static_cast<std::size_t>(E_BufState::POISONING)] = &poison;
        }
        return &unit;
    };
    BaseUnit* normal = make(E_MonType::NORMAL, true);
    BaseUnit* boss = make(E_MonType::BOSS, true);
    BaseUnit* clean = make(E_MonType::NORMAL, false);
    // The row's incidence rate is 100, so a roll of 0.5 succeeds. Each activation on a poisoned
    // unit gets its own scripted roll.
    engine.GetRandom().Script({0.5});
    gm->ActiveSpecialSkill("deathhand", normal);
    EXPECT_EQ(normal->statData.HealthPoint(), 0);
    engine.GetRandom().Script({0.5});
    gm->ActiveSpecialSkill("deathhand", boss);
    // A normal unit dies outright, but a boss loses only the row's 20 % of its health: 1000 - 200.
    EXPECT_EQ(boss->statData.HealthPoint(), 800);
    gm->ActiveSpecialSkill("deathhand", clean);
    EXPECT_EQ(clean->statData.HealthPoint(), 1000);

    auto* skill = dynamic_cast<ESSS_DeathHand*>(gm->dicEquipSpecialSkill.at("deathhand").get());
    // The rate is lowered on the registered skill itself, as a second row for the same code would
    // not replace it.
    skill->incidence_rate = 40;
    BaseUnit* lucky = make(E_MonType::BOSS, true);
    engine.GetRandom().Script({50.0}); // a roll of 50 against 40 %
    gm->ActiveSpecialSkill("deathhand", lucky);
    EXPECT_EQ(lucky->statData.HealthPoint(), 1000);
}

TEST_F(EquipSetSkillTest, SkuldOneGivesEveryoneTheSumOfItsAirCompanions) {
    // Two of the three companions are made air units, so the sum is 2 x 0.3 = 0.6, and it goes to
    // the ground companion and the hero as well.
    SetRace("F_A", "human", "air");
    SetRace("F_C", "human", "air");
    Apply("skuld_1", 0.3f);
    EXPECT_FLOAT_EQ(hero->statData.SkuldSpeed, 0.6f);
    // The stage holds the sum too, and a companion that joins later has to end up with the same
    // value.
    EXPECT_FLOAT_EQ(gm->fSkuld_move_speed, 0.6f);
    for (FriendUnit* unit : camp->GetFriendUnits())
        EXPECT_FLOAT_EQ(unit->statData.SkuldSpeed, 0.6f);

    FriendUnit* dying = InSlot(2);
    ASSERT_NE(dying, nullptr);
    Kill(*dying);
    camp->RevivalAllFriend(1.0f);
    camp->PlayGame();
    // The slot is looked up again after the revival instead of going through the old pointer,
    // which belongs to the unit that died.
    ASSERT_NE(InSlot(2), nullptr);
    EXPECT_FLOAT_EQ(InSlot(2)->statData.SkuldSpeed, 0.6f) << "a companion revived later";
}

TEST_F(EquipSetSkillTest, SkuldTwoAndTheUndeadRules) {
    // F_A is undead and flies, while F_B is only undead. That tells apart the rules that count air
    // companions from those that count undead ones.
    SetRace("F_A", "undead", "air");
    SetRace("F_B", "undead");
    const float crit = hero->statData.CriticalPoint();
    Apply("skuld_2", 5);
    // The 5 points are added once although two companions are undead.
    EXPECT_FLOAT_EQ(hero->statData.CriticalPoint(), crit + 5);

    Apply("devils_necklace_1", 200, 10);
    auto* necklace = dynamic_cast<ESSS_SuicideAttack*>(gm->dicEquipSpecialSkill.at("devils_necklace_1").get());
    ASSERT_TRUE(necklace && necklace->data);
    // The second option is a percent and is stored as a fraction: 10 becomes 0.1.
    EXPECT_FLOAT_EQ(necklace->data->suicideHp, 0.1f);
    EXPECT_TRUE(InSlot(0)->hasSuicide);
    // Comparing the pointers shows that the companion refers to the skill's own data, so a change
    // to that object reaches each companion holding it.
    EXPECT_EQ(InSlot(0)->suicideData, necklace->data) << "one shared data object";
    EXPECT_TRUE(InSlot(2)->hasSuicide);
    // Slot 5 holds the companion that was not made undead, so it must be left out.
    EXPECT_FALSE(InSlot(5)->hasSuicide);

    // The refill redraws the hero's gauge at once, even while its last change still tweens.
    auto& hpLabel = engine.CreateObject("HpNum").AddComponent<engine::Label>();
    hud->txt_hp_num = &hpLabel;
    hud->spr_hp_fg = &engine.CreateObject("HpFill").AddComponent<engine::Sprite>();
    // Draws the gauge once before the skill is applied, which leaves the change still running when
    // the refill below arrives.
    hud->SetUIHeroHpGage(true);
    ASSERT_FALSE(hpLabel.text.empty());
    const std::int64_t heroMax = hero->statData.MaxHealthPoint();
    Apply("demon_bone_cloth_1", 1);
    // Each of the two undead companions adds a tenth, and the division comes first: a maximum of
    // 1005 would gain 2 x 100 = 200, not 201.
    EXPECT_EQ(hero->statData.MaxHealthPoint(), heroMax + 2 * (heroMax / 10));
    EXPECT_EQ(hero->statData.HealthPoint(), hero->statData.MaxHealthPoint());
    const std::string full = std::to_string(hero->statData.MaxHealthPoint());
    EXPECT_EQ(hpLabel.text, full + "/" + full);
    // The maximum is read after the skill is applied. The companion pays half of it rounded down,
    // so with 101 it would keep 51.
    const std::int64_t max = InSlot(0)->statData.MaxHealthPoint();
    EXPECT_EQ(InSlot(0)->statData.HealthPoint(), max - max / 2);
}

TEST_F(EquipSetSkillTest, ClassShotChangesApplyOnlyToTheirClass) {
    // One default attack record, with a shot count of 0 and no attributes, makes any change a
    // skill makes to it visible.
    hero->shot_normalAttackList = {std::make_shared<CShotData>()};
    GX::pd->selectClassType = 1;
    Apply("destruction_1");
    EXPECT_EQ(hero->shot_normalAttackList[0]->shot_count, 0) << "class 1 is not changed";
    // Registration does not depend on the class; just the change to the shots does.
    EXPECT_TRUE(gm->IsContainSpecialSkills("destruction_1"));
    // Class 1 does get this one: the attack gains a single life-steal attribute that carries the
    // row's 7 as its value.
    Apply("voidforce_1", 7);
    ASSERT_EQ(hero->shot_normalAttackList[0]->attrList.size(), 1u);
    const auto& attr = *hero->shot_normalAttackList[0]->attrList[0];
    EXPECT_EQ(attr.hitOptionType, E_HitOption::BLOODSUCKING);
    EXPECT_EQ(attr.statData->stat_uid, "blood_suck_void");
    EXPECT_FLOAT_EQ(attr.statData->option_value_1, 7.0f);
    EXPECT_TRUE(hero->shot_normalAttackList[0]->hasEffect);

    // The registry has to be emptied first, since applying a code it already holds only logs and
    // the second part would test nothing.
    gm->ClearEquipSpecialSkill();
    hero->shot_normalAttackList.clear();
    GX::pd->selectClassType = 3;
    Apply("destruction_1");
    EXPECT_TRUE(gm->IsContainSpecialSkills("destruction_1")) << "an empty attack list still registers";
}

TEST_F(EquipSetSkillTest, ZerosWithNoCoolDownFiresOnEveryFifthCheck) {
    // The component type has to be known before a template that names it can be built into a shot.
    engine::TemplateTypes::Register<battle_test::FireLog>();
    // Registered under the path the skill asks for, so the shot it fires is one that writes to the
    // log.
    Library().Add("Prefabs/S3/Skill/Ranger/Active/Active_6/Shot/Shot_6",
                  engine::Json{{"name", "Shot_6"}, {"components", engine::Json::array({{{"type", "FireLog"}, {"shotType", 2}}})}});
    // The log is shared by all shots of this type, so entries from an earlier test would be
    // counted here.
    battle_test::FireLog::Log().clear();
    Apply("zeros", 0, 0, 0);
    // The check is called directly and no frames run between the calls. Ten checks give two shots,
    // on the fifth and the tenth.
    for (int i = 0; i < 10; ++i)
        hero->Update_CheckSpecialSkill();
    EXPECT_EQ(battle_test::FireLog::Log().size(), 2u);
}

// Adds a match manager with a camp for each side next to the stage. Tests move the hero into the
// match by clearing gm, setting pvpType and choosing a side through direction, 1 or -1.
class PvpSpecialSkillTest : public EquipSetSkillTest {
protected:
    PvpSpecialSkillTest() {
        pvp = &engine.CreateObject("PVPGameManager").AddComponent<PVPGameManager>();
        pvp->cPlayerCamp = &engine.CreateObject("PlayerLayer").AddComponent<PVPCamp>();
        pvp->cOpponentCamp = &engine.CreateObject("OpponentLayer").AddComponent<PVPCamp>();
        // The links are global, so the current ones are kept and put back by the destructor.
        saved = data::Scenes();
        data::SceneLinks links = saved;
        // This lambda captures the fixture, so it must not stay installed after the fixture is
        // gone.
        links.pvpGameManager = [this](GameData&) { return pvp; };
        data::InstallSceneLinks(links);
        InstallPvpMatchHooks();
    }
    // Runs before the base fixture is torn down, so the global hooks and links stop pointing at
    // this match while its objects still exist.
    ~PvpSpecialSkillTest() override {
        PvpMatchHooks::Reset();
        data::InstallSceneLinks(saved);
    }
    PVPGameManager* pvp = nullptr;
    data::SceneLinks saved;
};

TEST_F(PvpSpecialSkillTest, APvpHeroRegistersOnItsOwnSide) {
    // With no stage the hero belongs to the match alone, and its direction picks the side a skill
    // is registered on.
    hero->gm = nullptr;
    hero->pvpType = E_PVPType::PVP;
    hero->direction = -1;
    const std::vector<std::string> ids = {"ESO_rakmash"};
    // Called for the row it adds to the table, whose id is the one in the list above. With gm
    // cleared the stage gets no registration, as checked below.
    Apply("rakmash");
    GX::gd->SetEquipSpecialOption_Pvp(hero, &ids);
    EXPECT_TRUE(pvp->IsContainSpecialSkills("rakmash", -1));
    EXPECT_FALSE(pvp->IsContainSpecialSkills("rakmash", 1));
    EXPECT_FALSE(gm->IsContainSpecialSkills("rakmash"));
    GX::gd->SetEquipSpecialOption_Pvp(hero, nullptr); // a missing list does nothing
}

TEST_F(PvpSpecialSkillTest, ARevivalShotRevivesTheOwnersSideOnly) {
    std::vector<std::pair<std::int32_t, float>> revivals;
    // Replaces the installed hook with a recorder. It refers to a local of this test, so nothing
    // may revive through it after the body ends; the fixture's destructor resets the hooks.
    PvpMatchHooks::Current().RevivalAllFriend = [&](std::int32_t side, float rate) {
        revivals.emplace_back(side, rate);
    };
    auto& object = engine.CreateObject("Revive");
    auto& shot = object.AddComponent<BuffShot>();
    shot.shotType = E_ShotType::REVIVAL_FRIEND;
    shot.healRate = 0.5f;
    hero->gm = nullptr;
    hero->pvpType = E_PVPType::PVP;
    hero->direction = -1;
    shot.Fire(hero, nullptr);
    ASSERT_EQ(revivals.size(), 1u);
    // The side handed to the hook is the owner's direction, and the rate is the shot's healRate
    // unchanged.
    EXPECT_EQ(revivals[0].first, -1);
    EXPECT_FLOAT_EQ(revivals[0].second, 0.5f);
}

} // namespace

namespace {

TEST_F(PvpSpecialSkillTest, APvpSummonListsInTheMatchAndReadsTheSidesSkills) {
    Library().Add("Test/PvpSummon",
                  engine::Json{{"name", "PvpSummon"},
                               {"components", engine::Json::array({{{"type", "AttackShot"}, {"shotType", 7},
                                                                    {"prefab_summon", "Prefabs/Unit/Friend/F_A/F_A"},
                                                                    {"disappearTime", 0}}})}});
    hero->gm = nullptr;
    hero->pvpType = E_PVPType::PVP;
    hero->direction = 1;
    // Put on the opposite side first: the summon must ask for the skills of its own side, not for
    // those of the match as a whole.
    pvp->AddSpecialSkill("rakmash", std::make_shared<ESSS_Dummy>(), -1);
    auto fire = [&] {
        engine::GameObject& made = engine.Instantiate(*Library().Find("Test/PvpSummon"));
        made.GetComponent<ShotBase>()->Fire(hero, nullptr);
    };
    fire();
    // The summons are listed under the companion's id in the match manager, while the stage's own
    // list stays empty.
    ASSERT_EQ(pvp->summonFriendCountDic["F_A"].size(), 1u) << "the other side's rakmash does not count";
    auto* f = pvp->summonFriendCountDic["F_A"][0]->GetComponent<FriendUnit>();
    EXPECT_EQ(f->pvpType, E_PVPType::PVP);
    EXPECT_TRUE(gm->summonFriendCountDic.empty());
    // The same skill on the hero's side doubles the next summon, so the list grows from 1 to 1 + 2
    // = 3.
    pvp->AddSpecialSkill("rakmash", std::make_shared<ESSS_Dummy>(), 1);
    fire();
    EXPECT_EQ(pvp->summonFriendCountDic["F_A"].size(), 3u);
    // Despawning takes the unit off the match's list as well, which leaves two.
    f->DespawnFriend();
    EXPECT_EQ(pvp->summonFriendCountDic["F_A"].size(), 2u);
}

} // namespace

namespace {

// Reads a table from the source tree, so these checks run on the shipped data and need no engine
// or stage.
nlohmann::json ShippedTable(const std::string& table) {
    std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + table + ".json");
    return testing_support::ParseJson(in);
}

// Every special skill the factory knows is granted by a shipped set that an item belongs
// to, and no shipped row or set option names a code or row the factory does not know.
TEST(ShippedSpecialSkills, EveryCodeHasARowASetAndAnItemAndNoRowAnUnknownCode) {
    const std::vector<std::string_view> known = special_skill::Codes();
    // Pins the number of codes, so adding one to the factory means changing this count as well as
    // granting the code in the tables.
    ASSERT_EQ(known.size(), 17u);
    std::map<std::string, std::string> codeOfRow; // the "equip_set_option" rows
    std::set<std::string> statRows;               // hero stat options a set may grant too
    for (const auto& row : ShippedTable("SkillEffectDB")) {
        // Stat rows are collected because a set may name them in the same columns; they are
        // skipped below instead of being reported as unknown.
        if (row["apply_type"] == "stat_option") statRows.insert(row["skilleffect_id"].get<std::string>());
        if (row["apply_type"] != "equip_set_option") continue;
        const std::string code = row["skill_code"];
        EXPECT_NE(std::find(known.begin(), known.end(), code), known.end()) << row["skilleffect_id"] << ": " << code;
        codeOfRow[row["skilleffect_id"]] = code;
    }
    std::set<std::string> setsWithItems;
    for (const auto& item : ShippedTable("EquipDB"))
        setsWithItems.insert(item["equip_setid"].get<std::string>());
    std::set<std::string> granted;
    for (const auto& set : ShippedTable("EquipSetData")) {
        const std::string id = set["equip_setid"];
        for (int step = 1; step <= 5; ++step)
            for (int column = 1; column <= 2; ++column) {
                // The option and its value sit in paired columns, for example set3_option_1 and
                // set3_option_value_1.
                const std::string at = "set" + std::to_string(step) + "_option_";
                // Only an option of 999 has a row id as its value, so the others are passed over.
                if (set[at + std::to_string(column)] != 999) continue;
                const std::string row = set[at + "value_" + std::to_string(column)];
                if (statRows.contains(row)) continue;
                const auto found = codeOfRow.find(row);
                // Asserted, not merely expected, because the iterator is used two lines further
                // on.
                ASSERT_NE(found, codeOfRow.end()) << id << " step " << step << " names " << row;
                EXPECT_TRUE(setsWithItems.contains(id)) << id << " has no item";
                granted.insert(found->second);
            }
    }
    // The loop above goes from sets to codes; this one goes back from the codes and finds any that
    // no set grants.
    for (std::string_view code : known)
        EXPECT_TRUE(granted.contains(std::string(code))) << "no shipped set grants " << code;
}

/// The ways a player gets each shipped item: an account of the local server that owns it, a
/// box that features it, or a table cell that pays it in the item form ("equip:W_0_1").
std::map<std::string, std::set<std::string>> WaysToGetItems() {
    std::map<std::string, std::set<std::string>> ways;
    const std::string fixtures = std::string(platform::SourceDir()) + "/tools/devserver/fixtures/";
    for (const char* account : {"account", "veteran", "champion"}) {
        std::ifstream in(fixtures + account + ".json");
        // An account without an item list counts as owning nothing. The value call returns its own
        // copy, so the array outlives the parsed document it came from.
        for (const auto& item : testing_support::ParseJson(in).value("tbl_user_item_list", nlohmann::json::array()))
            ways[item["item_id"].get<std::string>()].insert(std::string("the ") + account + " account");
    }
    for (const auto& box : ShippedTable("RandomBoxDB"))
        if (box["reward_type"] == "equip") ways[box["event_item"].get<std::string>()].insert("box " + box["id"].get<std::string>());
    // The group captures the bare id up to the first character that is not a letter, digit or
    // underscore: equip:W_0_1 gives W_0_1.
    const std::regex paid("equip:([A-Za-z0-9_]+)");
    const std::filesystem::path tables = std::filesystem::path(platform::SourceDir()) / "Data/Json";
    for (const auto& entry : std::filesystem::directory_iterator(tables)) {
        const std::string table = entry.path().stem().string();
        std::ifstream in(entry.path());
        // Tables are searched as raw text, so a payment is found in whichever column it stands,
        // also inside a longer cell.
        std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator it(text.begin(), text.end(), paid), end; it != end; ++it)
            ways[(*it)[1].str()].insert(table + " pays it");
    }
    // An item nobody can get has no entry at all, which is what the caller tests for. Repeated
    // finds of the same way collapse in the set.
    return ways;
}

// Every step a special skill sits on can be worn: the set has pieces a player can get, of as
// many kinds (one piece a slot) as the step counts. Prints each such step with its pieces and
// where a player gets them.
TEST(ShippedSpecialSkills, EveryStepASkillSitsOnCanBeWornFromPiecesAPlayerGets) {
    const auto ways = WaysToGetItems();
    std::map<std::string, std::map<int, std::vector<std::string>>> gettable; // set, item type, pieces
    for (const auto& item : ShippedTable("EquipDB")) {
        const std::string id = item["equip_id"];
        // A piece is kept if it belongs to a set and has at least one way to get it. Grouping by
        // item type matters because two pieces of one type compete for the same slot.
        if (item["equip_setid"] != "~" && ways.contains(id))
            gettable[item["equip_setid"].get<std::string>()][item["item_type"].get<int>()].push_back(id);
    }
    std::map<std::string, std::string> codeOfRow;
    for (const auto& row : ShippedTable("SkillEffectDB"))
        if (row["apply_type"] == "equip_set_option") codeOfRow[row["skilleffect_id"]] = row["skill_code"];
    std::ostringstream listing;
    int steps = 0;
    for (const auto& set : ShippedTable("EquipSetData")) {
        const std::string id = set["equip_setid"];
        // A set with no obtainable piece gets an empty entry here, so it fails the count below
        // with a message instead of throwing.
        const auto& kinds = gettable[id];
        for (int step = 1; step <= 5; ++step) {
            std::vector<std::string> codes;
            for (int column = 1; column <= 2; ++column) {
                const std::string at = "set" + std::to_string(step) + "_option_";
                if (set[at + std::to_string(column)] == 999)
                    codes.push_back(codeOfRow[set[at + "value_" + std::to_string(column)].get<std::string>()]);
            }
            if (codes.empty()) continue;
            ++steps;
            std::string skills;
            for (const auto& code : codes) skills += (skills.empty() ? "" : ", ") + code;
            // The number of types is compared, not the number of pieces: step 3 fails with five
            // pieces of two types, since only two can be worn together.
            EXPECT_GE(static_cast<int>(kinds.size()), step)
                << id << " step " << step << " (" << skills << ") needs " << step << " pieces worn; a player gets "
                << kinds.size() << " kinds";
            listing << id << " step " << step << " (" << skills << "):";
            for (const auto& [type, pieces] : kinds)
                for (const auto& piece : pieces) {
                    listing << " " << piece << " [";
                    const char* separator = "";
                    // The separator is empty for the first way and "; " from the second on. The
                    // lookup cannot throw, because pieces without a way were left out earlier.
                    for (const auto& way : ways.at(piece)) listing << std::exchange(separator, "; ") << way;
                    listing << "]";
                }
            listing << "\n";
        }
    }
    // Without this the test would pass on tables in which the loop finds no step to check.
    EXPECT_GT(steps, 0) << "no step of a shipped set grants a special skill";
    std::cout << listing.str();
}

} // namespace

namespace {

/// Counts the units it runs on.
struct RecordingSkill : EquipSetSpecialSkill {
    // Units are kept in the order of the calls, so a test can see which unit was hit and also that
    // the skill ran just once.
    std::vector<BaseUnit*> ran;
    void Active(BaseUnit* unit) override { ran.push_back(unit); }
    bool IsOn(BaseUnit*) override { return true; }
};

// In a match the unit has no stage: its shots, fixed and camera-pinned effects hang on the
// PVP manager's layers, the camera's mirrored to the unit's side, and "deathhand" is the side's.
TEST_F(PvpSpecialSkillTest, InAMatchShotsAndEffectsUseTheMatchsLayersAndDeathHandItsSide) {
    engine::TemplateTypes::Register<battle_test::FireLog>();
    engine::GameObject& shotLayer = engine.CreateObject("ShotLayer");
    pvp->trf_shot_layer = &shotLayer;
    engine::GameObject& camera = engine.CreateObject("Camera");
    // The three coordinates are away from zero, so an offset taken from the camera shows up in the
    // expected values below.
    camera.GetTransform().SetPosition({4, 1.5f, -10});
    pvp->camera = &camera.AddComponent<BattleCamera>();
    Library().Add("Test/MatchMotion", engine::Json{{"name", "MatchMotion"},
                                                   {"children", engine::Json::array({{{"name", "Piece"},
                                                                                      {"position", {1, 0.5, 0}},
                                                                                      {"rotation", {0, 0, 30}}}})}});
    // Registers a shot whose motion effect is either pinned to the camera or fixed in place; the
    // one flag sets both fields, in opposite ways. It returns the template object itself, not a
    // fired shot.
    auto shotTemplate = [&](const std::string& name, bool toCamera) {
        Library().Add("Test/" + name, engine::Json{{"name", name},
                                                   {"components", engine::Json::array({{{"type", "FireLog"},
                                                                                        {"shotType", 2},
                                                                                        {"prefab_motionEffect", "Test/MatchMotion"},
                                                                                        {"fixToCam", toCamera},
                                                                                        {"isFixedMotionEffect", !toCamera},
                                                                                        {"motionEff_destroyTime", 5}}})}});
        return engine::TemplateRef("Test/" + name).Get();
    };
    engine::GameObject* pinned = shotTemplate("Pinned", true);
    engine::GameObject* fixed = shotTemplate("Fixed", false);
    // From here on the hero has no stage to fall back on, and its side is -1, the mirrored one.
    hero->gm = nullptr;
    hero->pvpType = E_PVPType::PVP;
    hero->direction = -1;

    engine::GameObject* shot = hero->CreateShot(pinned);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Parent(), &shotLayer);

    hero->StartMotionEffect(pinned->GetComponent<ShotBase>());
    ASSERT_EQ(camera.ChildCount(), 1u);
    const engine::Transform& onCamera = camera.Child(0)->GetTransform();
    // This comes to -1 + 2 = 1, the same as the piece's own x, so it is the turned angle and the
    // negative scale below that show the mirroring.
    EXPECT_FLOAT_EQ(onCamera.LocalPosition().x, 1.0f) << "1 x -1 - 2 x -1";
    // The piece's height is expressed relative to the camera: 0.5 - 1.5 = -1.
    EXPECT_FLOAT_EQ(onCamera.LocalPosition().y, 0.5f - 1.5f);
    // A depth of -0.01 seen from a camera at -10 is 9.99 ahead of it.
    EXPECT_FLOAT_EQ(onCamera.LocalPosition().z, -0.01f + 10.0f);
    EXPECT_FLOAT_EQ(onCamera.LocalEulerAngles().z, -30.0f);
    EXPECT_FLOAT_EQ(onCamera.LocalScale().x, -1.0f);

    // The shot created earlier already hangs on this layer, so the growth is checked and not the
    // total.
    const std::size_t before = shotLayer.ChildCount();
    hero->StartMotionEffect(fixed->GetComponent<ShotBase>());
    EXPECT_EQ(shotLayer.ChildCount(), before + 1) << "a fixed effect hangs on the match's shot layer";

    auto deathHand = std::make_shared<RecordingSkill>();
    pvp->AddSpecialSkill("deathhand", deathHand, -1);
    auto target = [&](const char* name) { return &engine.CreateObject(name).AddComponent<BaseUnit>(); };
    BaseUnit* foe = target("Foe");
    hero->HookDeathHand(foe);
    ASSERT_TRUE(foe->onHitedCallBack);
    // The callback is called by hand in place of a real hit, to show that it leads to the skill
    // registered for side -1.
    foe->onHitedCallBack(foe);
    EXPECT_EQ(deathHand->ran, std::vector<BaseUnit*>{foe}) << "the side's registered skill ran on the hit unit";
    // The same hero now asks for side 1, where nothing is registered, so the unit must be left
    // without a callback.
    hero->direction = 1;
    BaseUnit* other = target("Other");
    hero->HookDeathHand(other);
    EXPECT_FALSE(other->onHitedCallBack) << "the other side holds no deathhand";
}

} // namespace
