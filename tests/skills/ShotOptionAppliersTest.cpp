// The shot- and hit-option appliers, the equipment walkers, the fifth skill's
// lookups and the hero skill template folders.

#include "SkillTestSupport.h"
#include "rules/RuleTypes.h"
#include "battle/UIManager.h"
#include <nlohmann/json.hpp>
#include "engine/template/TemplateLibrary.h"
#include "data/SkillTables.h"

#include <gtest/gtest.h>
#include <optional>

using skill_test::Row;

namespace {

class ShotOptionAppliersTest : public skill_test::SkillTest {};

// Each case sends one row through SetShotOption_SkillEffect into a blank shot and reads the field
// its option_type_1 selects. Whole-number fields drop the fraction, so 1.9 gives a shot_count of 1
// and 3.7 a max_hit_count of 3. The type speed leaves the numbers checked at 0, yet the shot is
// still flagged as having an effect.
TEST_F(ShotOptionAppliersTest, ShotAbilitiesChangeTheirNumberOfTheShot) {
    struct Case {
        const char* type;
        float v;
        std::function<void(const CShotData&)> check;
    };
    // pad_time and disappear_time both end up in the shot's time; disappear_time also decides
    // isUnlimitTime, false for 3 and true for -1.
    const Case cases[] = {
        {"attack_rate", 12.5f, [](const CShotData& s) { EXPECT_FLOAT_EQ(s.attack_rate, 12.5f); }},
        {"hit_range", 0.5f, [](const CShotData& s) { EXPECT_FLOAT_EQ(s.hit_range, 0.5f); }},
        {"shot_count", 1.9f, [](const CShotData& s) { EXPECT_EQ(s.shot_count, 1); }},
        {"shot_range", 2.0f, [](const CShotData& s) { EXPECT_FLOAT_EQ(s.shot_range, 2.0f); }},
        {"max_hit_count", 3.7f, [](const CShotData& s) { EXPECT_EQ(s.max_hit_count, 3); }},
        {"max_unit_num", 2.2f, [](const CShotData& s) { EXPECT_EQ(s.max_unit_num, 2); }},
        {"summon_count", 1.5f, [](const CShotData& s) { EXPECT_EQ(s.summon_count, 1); }},
        {"hit_type", 2.0f, [](const CShotData& s) { EXPECT_EQ(s.hit_type, E_ChangeHitType::SPLASH); }},
        {"pad_time", 1.5f, [](const CShotData& s) { EXPECT_FLOAT_EQ(s.time, 1.5f); }},
        {"disappear_time", 3.0f,
         [](const CShotData& s) {
             EXPECT_FLOAT_EQ(s.time, 3.0f);
             EXPECT_FALSE(s.isUnlimitTime);
         }},
        {"disappear_time", -1.0f,
         [](const CShotData& s) {
             // The -1 is kept as the time as well, so time alone is not a usable length;
             // isUnlimitTime has to be read with it.
             EXPECT_FLOAT_EQ(s.time, -1.0f);
             EXPECT_TRUE(s.isUnlimitTime);
         }},
        {"speed", 3.0f, [](const CShotData& s) { EXPECT_FLOAT_EQ(s.time + s.attack_rate + s.hit_range, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.v));
        SkillEffectDB row = Row("shot_option", "add_shot_ability", c.v);
        row.option_type_1 = c.type;
        row.target_skill = "FS_SHOT_01";
        CShotData shot;
        gd->SetShotOption_SkillEffect("FS_SHOT_01", &row, &shot, -1);
        EXPECT_TRUE(shot.hasEffect);
        c.check(shot);
    }
    // An argument above 0 replaces the row's value; a hit type is replaced, not added.
    SkillEffectDB row = Row("shot_option", "add_shot_ability", 7);
    row.option_type_1 = "hit_type";
    row.target_skill = "S";
    CShotData shot;
    gd->SetShotOption_SkillEffect("S", &row, &shot, 1);
    // The second call tells replacing from adding: 1 + 1 would give 2, which is SPLASH in the
    // cases above, not EXPLOSION. The row's own 7 is not used.
    gd->SetShotOption_SkillEffect("S", &row, &shot, 1);
    EXPECT_EQ(shot.hit_type, E_ChangeHitType::EXPLOSION);
}

// Two decisions are checked apart: whether the row reaches the shot at all, seen in hasEffect, and
// whether its number is applied, seen in attack_rate. A row can pass the first and not the second,
// as when no skill id is given.
TEST_F(ShotOptionAppliersTest, TheSkillGuardDecidesWhichRowsReachAShot) {
    struct Case {
        std::optional<std::string_view> skillId;
        const char* targetSkill;
        const char* applyType;
        bool hasEffect;
        float attackRate; // changed only when the skill id names the row's skill
    };
    // The id "friend" is stricter than no id: a row with target "~" is turned away from it. The
    // last case has matching names and still fails, because a hit_option row is not for
    // SetShotOption_SkillEffect.
    const Case cases[] = {
        {"friend", "~", "shot_option", false, 0},         // companion shots need rows naming "friend"
        {"friend", "friend", "shot_option", true, 5},     //
        {std::nullopt, "friend", "shot_option", true, 0}, // no skill id: passes, but never matches
        {"~", "friend", "shot_option", true, 0},          //
        {"FS_ATK_01", "FS_SHOT_01", "shot_option", false, 0},
        {"friend", "friend", "hit_option", false, 0},
    };
    for (const Case& c : cases) {
        SkillEffectDB row = Row(c.applyType, "add_shot_ability", 5);
        row.option_type_1 = "attack_rate";
        row.target_skill = c.targetSkill;
        CShotData shot;
        gd->SetShotOption_SkillEffect(c.skillId, &row, &shot, -1);
        EXPECT_EQ(shot.hasEffect, c.hasEffect) << c.skillId.value_or("none") << " / " << c.targetSkill;
        EXPECT_FLOAT_EQ(shot.attack_rate, c.attackRate)
            << c.skillId.value_or("none") << " / " << c.targetSkill;
    }
    // Any other shot code sets the flag only; the black hole takes the row's own values.
    const SkillEffectDB buff = Row("shot_option", "buff", 5);
    CShotData plain;
    gd->SetShotOption_SkillEffect(std::nullopt, &buff, &plain, 7);
    EXPECT_TRUE(plain.hasEffect);
    EXPECT_FLOAT_EQ(plain.attack_rate + plain.time + plain.shot_range, 0);
    const SkillEffectDB hole = Row("shot_option", "black_hole", 2, 1.5f);
    CShotData holeShot;
    // The argument 9 is above 0 and still ignored: adv_value1 and adv_value2 stay at the row's 2
    // and 1.5, unlike add_shot_ability, where an argument above 0 wins.
    gd->SetShotOption_SkillEffect(std::nullopt, &hole, &holeShot, 9);
    EXPECT_EQ(holeShot.adv_option, E_AdvanceOption::E_BLACK_HOLE);
    EXPECT_FLOAT_EQ(holeShot.adv_value1, 2);
    EXPECT_FLOAT_EQ(holeShot.adv_value2, 1.5f);
}

// SetHitOption_SkillEffect turns a row into one entry of attrList: the code picks the kind and
// becomes the uid, and the row's numbers are copied into statData. Values arrive as written except
// for two codes: slow makes both negative, -30 and -20, and defense_down just the first, -30 and
// 20.
TEST_F(ShotOptionAppliersTest, HitOptionCodesGiveTheirKindUidAndSigns) {
    struct Case {
        const char* code;
        E_HitOption kind;
        float sign1, sign2;
    };
    // Spelling counts here, chain_poisonning with its double n included, since the same text is
    // the lookup key and the expected uid.
    const Case cases[] = {
        {"burning", E_HitOption::BURN, 1, 1},
        {"poisoning", E_HitOption::POISONING, 1, 1},
        {"freezing", E_HitOption::FREEZING, 1, 1},
        {"electric_shock", E_HitOption::ELECTRIC_SHOCK, 1, 1},
        {"knock_down", E_HitOption::KNOCKDOWN, 1, 1},
        {"knock_back", E_HitOption::KNOCKBACK, 1, 1},
        {"bleeding", E_HitOption::BLEEDING, 1, 1},
        {"blood_sucking", E_HitOption::BLOODSUCKING, 1, 1},
        {"chain_lightning", E_HitOption::CHAIN_LIGHTNING, 1, 1},
        {"chain_fire", E_HitOption::CHAIN_FIRE, 1, 1},
        {"chain_poisonning", E_HitOption::CHAIN_POISONING, 1, 1},
        {"chain_freezing", E_HitOption::CHAIN_FREEZING, 1, 1},
        {"hp_dot", E_HitOption::HP_DOT, 1, 1},
        {"slow", E_HitOption::SLOW, -1, -1},
        {"boom", E_HitOption::BOOM, 1, 1},
        {"critical_hit", E_HitOption::CRITICAL_HIT, 1, 1},
        {"add_attack_rate", E_HitOption::ADD_ATTACK_RATE, 1, 1},
        {"critical_point_add", E_HitOption::CRITICAL_POINT_ADD, 1, 1},
        {"defense_down", E_HitOption::DEFENSE_DOWN, -1, 1},
        {"attack_speed_up", E_HitOption::ATTACK_SPEED_UP, 1, 1},
        {"attack_rate_up", E_HitOption::ATTACK_RATE_UP, 1, 1},
        {"critical_rate_up", E_HitOption::CRITICAL_RATE_UP, 1, 1},
        {"get_gold", E_HitOption::GET_GOLD, 1, 1},
    };
    for (const Case& c : cases) {
        SkillEffectDB row = Row("hit_option", c.code, 30, 20);
        row.check = "critical"; // joins the uid of the stun and recovery kinds only
        row.target_1 = "enemy";
        // The numbers in the row all differ, so two fields swapped on the way to statData would
        // show.
        row.duration = 3;
        row.cooldown = 4;
        row.stack = 2;
        row.incidence_rate = 35;
        CShotData shot;
        gd->SetHitOption_SkillEffect(std::nullopt, &row, &shot);
        ASSERT_EQ(shot.attrList.size(), 1u) << c.code;
        const CHitOptionAttrData& attr = *shot.attrList[0];
        EXPECT_EQ(attr.hitOptionType, c.kind) << c.code;
        const CTimeStatData& data = *attr.statData;
        EXPECT_EQ(data.stat_uid, c.code);
        EXPECT_FLOAT_EQ(data.option_value_1, 30 * c.sign1) << c.code;
        EXPECT_FLOAT_EQ(data.option_value_2, 20 * c.sign2) << c.code;
        EXPECT_EQ(data.target, "enemy");
        EXPECT_FLOAT_EQ(data.incidenceRate, 35);
        EXPECT_FLOAT_EQ(data.durationTime, 3);
        EXPECT_FLOAT_EQ(data.cooldown, 4);
        EXPECT_EQ(data.maxStack, 2);
    }
}

// The uid is the check and the code joined by an underscore, so critical and stun give
// critical_stun; a check of "~" leaves the code alone. That keeps a plain stun and a critical stun
// apart by uid. Recovery also needs mana in option_type_1 to give an entry.
TEST_F(ShotOptionAppliersTest, StunAndManaRecoveryCarryTheirCheckInTheUid) {
    struct Case {
        const char* code;
        const char* check;
        const char* type1;
        std::optional<E_HitOption> kind;
        const char* uid;
    };
    const Case cases[] = {
        {"stun", "~", "~", E_HitOption::STUN, "stun"},
        {"stun", "critical", "~", E_HitOption::STUN, "critical_stun"},
        {"recovery", "~", "mana", E_HitOption::RECOVERY_MANA, "recovery"},
        {"recovery", "kill_mon", "mana", E_HitOption::RECOVERY_MANA, "kill_mon_recovery"},
        {"recovery", "~", "hp", std::nullopt, ""},
        {"knock", "~", "~", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SkillEffectDB row = Row("hit_option", c.code, 10);
        row.check = c.check;
        row.option_type_1 = c.type1;
        CShotData shot;
        gd->SetHitOption_SkillEffect("~", &row, &shot);
        // The flag is set even by rows that add no entry, so hasEffect does not promise a filled
        // attrList.
        EXPECT_TRUE(shot.hasEffect) << c.code << " " << c.check;
        ASSERT_EQ(shot.attrList.size(), c.kind ? 1u : 0u) << c.code << " " << c.type1;
        if (!c.kind) continue;
        EXPECT_EQ(shot.attrList[0]->hitOptionType, *c.kind);
        EXPECT_EQ(shot.attrList[0]->statData->stat_uid, c.uid);
    }
    // A row of another apply type, or aimed at another skill, adds nothing.
    CShotData shot;
    const SkillEffectDB shotRow = Row("shot_option", "stun", 10);
    gd->SetHitOption_SkillEffect(std::nullopt, &shotRow, &shot);
    SkillEffectDB aimed = Row("hit_option", "knock_back", 10);
    aimed.target_skill = "FS_ATK_01";
    gd->SetHitOption_SkillEffect("friend", &aimed, &shot);
    EXPECT_FALSE(shot.hasEffect);
    // The same shot takes all three calls, so the single entry at the end also proves that the
    // first two added nothing.
    gd->SetHitOption_SkillEffect("FS_ATK_01", &aimed, &shot);
    EXPECT_EQ(shot.attrList.size(), 1u);
}

// shot_index counts from 1, with 9 standing for all shots of the skill: 2 reaches shots[1], while
// 0 and 4 reach none of the three. The target skill must be "all" or the skill asked for; "~" does
// not mean any skill here.
TEST_F(ShotOptionAppliersTest, EquipmentRowsReachTheShotsTheirIndexNames) {
    struct Case {
        const char* targetSkill;
        std::int32_t shotIndex;
        std::vector<bool> changed; // of three shots of "HS_N_ACTIVE"
    };
    const Case cases[] = {
        {"all", 9, {true, true, true}},
        {"HS_N_ACTIVE", 9, {true, true, true}},
        {"HS_N_ACTIVE", 2, {false, true, false}},
        {"HS_N_ACTIVE", 1, {true, false, false}},
        {"HS_N_ACTIVE", 4, {false, false, false}}, // past the skill's shots
        {"HS_N_ACTIVE", 0, {false, false, false}},
        {"HS_L_ACTIVE", 9, {false, false, false}},
        {"~", 9, {false, false, false}},
    };
    for (const Case& c : cases) {
        SkillEffectDB row = Row("shot_option", "add_shot_ability", 10);
        row.option_type_1 = "attack_rate";
        row.target_skill = c.targetSkill;
        row.shot_index = c.shotIndex;
        const auto shots = Shots(3);
        // The 4 overrides the row's 10, which is why changed shots show a rate of 4.
        gd->SetSkillEffect_equip_exOption(&row, "HS_N_ACTIVE", shots, 4);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(shots[i]->hasEffect, c.changed[i])
                << c.targetSkill << " " << c.shotIndex << " shot " << i;
            EXPECT_FLOAT_EQ(shots[i]->attack_rate, c.changed[i] ? 4.0f : 0.0f);
        }
    }
    SkillEffectDB hit = Row("hit_option", "burning", 10);
    hit.target_skill = "all";
    hit.shot_index = 9;
    const auto shots = Shots(2);
    gd->SetSkillEffect_equip_exOption(&hit, "HS_W_SPECIAL", shots, -1);
    EXPECT_EQ(shots[0]->attrList.size(), 1u);
    EXPECT_EQ(shots[1]->attrList.size(), 1u);
}

// The walker goes through listSkillEffectId_equip_set, finds the rows by id and splits them: with
// a slot number, a cooldown row shortens that slot's skill_cool_time, and the other row goes on to
// the shots by target and index.
TEST_F(ShotOptionAppliersTest, TheEquipSetWalkerSendsCoolDownRowsToTheSlotAndTheRestToTheShots) {
    HeroUnit& hero = MakeHero();
    hero.skill_cool_time = {10, 10, 10, 10, 10};
    SkillEffectDB cool = Row("shot_option", "cooldown", 2);
    cool.skilleffect_id = "cool";
    cool.target_skill = "HS_N_ACTIVE";
    cool.shot_index = 9;
    AddRow(cool);
    SkillEffectDB ability = Row("shot_option", "add_shot_ability", 3);
    ability.skilleffect_id = "ability";
    ability.option_type_1 = "shot_range";
    ability.target_skill = "HS_N_ACTIVE";
    // Just the first shot gets this row, which leaves shots[1] free to show whether the cooldown
    // row, with index 9, touched the shots.
    ability.shot_index = 1;
    AddRow(ability);
    gd->listSkillEffectId_equip_set = {"cool", "ability"};

    const auto shots = Shots(2);
    // The last argument is the slot: 0 takes the row's 2 off skill_cool_time[0], from 10 to 8.
    gd->SetSkillEffect_equip_exOption("HS_N_ACTIVE", shots, gm, 0);
    EXPECT_FLOAT_EQ(shots[0]->shot_range, 3);
    EXPECT_FALSE(shots[1]->hasEffect) << "the cool-down row went to the skill slot";
    EXPECT_FLOAT_EQ(hero.skill_cool_time[0], 8);
    EXPECT_FLOAT_EQ(hero.skill_cool_time[1], 10);

    // Without a slot the cool-down row is a shot row like any other.
    const auto more = Shots(2);
    gd->SetSkillEffect_equip_exOption("HS_N_ACTIVE", more, gm, -1);
    EXPECT_TRUE(more[1]->hasEffect);
    // Still 8: a second deduction would have made it 6.
    EXPECT_FLOAT_EQ(hero.skill_cool_time[0], 8);
}

// The flag picks the entry of add_effectList, true the first and false the second, and that id is
// then looked up as a row. The weapon and armor checks are a separate matter, read from
// array_stat_option.
TEST_F(ShotOptionAppliersTest, TheFifthSkillRowsAndFlags) {
    NewSkillDB skill;
    skill.skill_id = "HS_FIFTH";
    skill.add_effectList = {"SE_ON", "SE_OFF", "0", "0", "0"};
    gd->newSkillDBDic.TryAdd(skill.skill_id, skill);
    SkillEffectDB on = Row("shot_option", "black_hole", 1);
    on.skilleffect_id = "SE_ON";
    AddRow(on);
    SkillEffectDB off = Row("hit_option", "stun", 1);
    off.skilleffect_id = "SE_OFF";
    AddRow(off);
    ASSERT_NE(gd->GetSkillEffectDB_fifth_skill("HS_FIFTH", true), nullptr);
    EXPECT_EQ(gd->GetSkillEffectDB_fifth_skill("HS_FIFTH", true)->skilleffect_id, "SE_ON");
    EXPECT_EQ(gd->GetSkillEffectDB_fifth_skill("HS_FIFTH", false)->skilleffect_id, "SE_OFF");
    EXPECT_EQ(gd->GetSkillEffectDB_fifth_skill("HS_NONE", true), nullptr);

    NewSkillDB shortSkill;
    shortSkill.skill_id = "HS_SHORT";
    shortSkill.add_effectList = {"SE_ON"};
    gd->newSkillDBDic.TryAdd(shortSkill.skill_id, shortSkill);
    // The list has one entry and false asks for the second, so the answer is null rather than a
    // read past the end.
    EXPECT_EQ(gd->GetSkillEffectDB_fifth_skill("HS_SHORT", false), nullptr);

    using GameType::E_StatOption;
    auto& options = gd->array_stat_option;
    // Just a value of 1 switches the flags on; 0.5 and 2 do not, so neither a nonzero test nor an
    // at-least-1 test would do.
    for (float v : {0.0f, 0.5f, 2.0f}) {
        options[static_cast<std::size_t>(E_StatOption::SKILL_ACTIVE)] = v;
        options[static_cast<std::size_t>(E_StatOption::KNOCK_IMMUNE)] = v;
        EXPECT_FALSE(gd->IsFifthSkillActivated_weapon()) << v;
        EXPECT_FALSE(gd->IsFifthSkillActivated_armor()) << v;
    }
    options[static_cast<std::size_t>(E_StatOption::SKILL_ACTIVE)] = 1;
    EXPECT_TRUE(gd->IsFifthSkillActivated_weapon());
    // KNOCK_IMMUNE still holds the loop's last value, 2, so the armor flag stays off until it is
    // set to 1 below.
    EXPECT_FALSE(gd->IsFifthSkillActivated_armor());
    options[static_cast<std::size_t>(E_StatOption::KNOCK_IMMUNE)] = 1;
    EXPECT_TRUE(gd->IsFifthSkillActivated_armor());
}

// The class picks the middle folder and the kind the last one. Kind 5 is Vehicle, directly under
// Skill, and is given for class 0 but not for class 2. The numbers without a folder, such as class
// 4 or kind 0, give an empty path, not an error.
TEST_F(ShotOptionAppliersTest, HeroSkillTemplatesComeFromTheFolderOfClassAndKind) {
    struct Case {
        std::int32_t heroClass, kind;
        const char* folder;
    };
    const Case cases[] = {
        {0, 1, "Prefabs/S3/Skill/All/Attack"},
        {0, 3, "Prefabs/S3/Skill/All/Special"},
        {0, 4, "Prefabs/S3/Skill/All/Buff"},
        {0, 5, "Prefabs/S3/Skill/Vehicle"},
        {1, 1, "Prefabs/S3/Skill/Warrior/Attack"},
        {1, 2, "Prefabs/S3/Skill/Warrior/Active"},
        {2, 3, "Prefabs/S3/Skill/Ranger/Special"},
        {3, 4, "Prefabs/S3/Skill/Magician/Buff"},
        {3, 2, "Prefabs/S3/Skill/Magician/Active"},
        {2, 5, ""},
        {4, 1, ""},
        {1, 0, ""},
        {-1, 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameData::HeroSkillFolder(c.heroClass, c.kind), c.folder) << c.heroClass << "/" << c.kind;

    engine::Json pack = {{"name", "X_1"}};
    pack["components"] = engine::Json::array({{{"type", "SkillPack"}, {"attackCoolTime", 3}}});
    // The id appears twice in the path: a folder of that name and the template inside it.
    Library().Add("Prefabs/S3/Skill/Ranger/Active/X_1/X_1", pack);
    engine::GameObject* found = gd->GetHeroSkillPrefab("X_1", 2, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->GetComponent<SkillPack>(), nullptr);
    // Looks in Magician/Active, where there is no X_1; the next call has no folder at all, since
    // class 2 with kind 5 gives an empty path.
    EXPECT_EQ(gd->GetHeroSkillPrefab("X_1", 3, 2), nullptr);
    EXPECT_EQ(gd->GetHeroSkillPrefab("X_1", 2, 5), nullptr);
    EXPECT_EQ(gd->GetHeroSkillPrefab("../Active/X_1", 2, 2), nullptr) << "an id never leaves its folder";
    EXPECT_EQ(gd->GetHeroSkillPrefab("~", 2, 2), nullptr);
}

} // namespace
