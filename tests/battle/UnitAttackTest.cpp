/*
 * Launches shots from single battle units and checks what leaves them: how many shots, when, from
 * where, at which target and with which changed values. Shot and body templates go into the
 * library as JSON, units are spawned from them, and simulated time is advanced until the effects
 * can be read. Results come back through the shared FireLog::Log(), through the children of
 * gm->shotLayer, or from the unit's own fields. A template has to be registered before a unit or
 * shot is made from it, and the log has to be cleared between launches that are counted apart.
 */
#include "UnitTestSupport.h"
#include "battle/PartsUnit.h"
#include "engine/render/Renderers.h"
#include "skills/CShotData.h"
#include "ui/CustomMoEff.h"
#include "skills/HitBuf.h"
#include "battle/UIManager.h"
#include "support/JsonText.h"
#include <nlohmann/json.hpp>
#include "battle/BaseUnit.h"
#include "battle/ShotBase.h"
#include "battle/GameManager.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/AttackShot.h"

namespace battle_test {
namespace {

// Tolerance for measured gaps between shots: with it, an expected gap of 0.15 s passes from about
// 0.133 s to 0.167 s.
constexpr double kFrame = 1.0 / 60.0;

// Fixture with one body on the unit layer and one on the monster layer, so that a test can set up
// a shooter and a target by name.
class UnitAttackTest : public UnitTest {
protected:
    // Both bodies are registered before a test body runs, because Spawn refers to them by path.
    // Their layers differ so that a target search can tell the two sides apart.
    UnitAttackTest() {
        AddBodyTemplate("Test/Unit", "UnitLayer");
        AddBodyTemplate("Test/Mon", "MonsterLayer");
    }

    /// A logging shot template of a kind, count and delay; returns its component.
    FireLog& AddShot(const std::string& path, E_ShotType kind, int count, float delay, float range = 5.0f,
                     engine::Json extra = engine::Json::array()) {
        // The enum is stored as its number, the same form as in the hand-written templates below,
        // such as "shotType": 2.
        engine::Json shot = {{"type", "FireLog"},
                             {"shotType", static_cast<int>(kind)},
                             {"shotCount", count},
                             {"shotCountDelay", delay},
                             {"shotRange", range}};
        // The explicit array() keeps this a JSON list although it starts with a single object. The
        // logging component comes first and the extra ones follow in their given order.
        engine::Json components = engine::Json::array({shot});
        for (const auto& c : extra)
            components.push_back(c);
        Library().Add(path, engine::Json{{"name", "Shot"}, {"components", components}});
        // The reference is to the component inside the library's template, not to a fired copy.
        // Tests therefore pass its Owner() as the template to launch, and changes made through it
        // would reach later shots.
        return *Library().Find(path)->GetComponent<FireLog>();
    }

    // Builds the skill-side description of a shot. The range has to be taken over by hand, since
    // the record carries its own; the remaining fields keep their defaults until a test sets them.
    std::shared_ptr<CShotData> Record(FireLog& shot) {
        auto record = std::make_shared<CShotData>();
        record->shot_base = &shot;
        record->shot_range = shot.shotRange;
        return record;
    }

    // Times stay in log order, so the difference between neighbours is the gap between two shots
    // of one launch.
    std::vector<double> FireTimes() const {
        std::vector<double> times;
        for (const auto& e : FireLog::Log())
            times.push_back(e.time);
        return times;
    }
};

TEST_F(UnitAttackTest, SkillShotAddsItsCountAndRaisesAShortDelayByATenth) {
    BaseUnit& unit = Spawn("Test/Unit", 0, 1);
    // Gives the launch a target two units away, inside the default shot range of 5.
    Spawn("Test/Mon", 2, -1).unable = true;
    struct Case {
        int templateCount;
        float delay;
        int extra;
        std::size_t shots;
        double gap;
    } const cases[] = {
        {1, 0.05f, 2, 3, 0.15}, // the skill's extra shots with the raised delay
        {1, 0.05f, 0, 1, 0.0},
        {2, 0.2f, 1, 3, 0.2}, // a delay of 0.1 or more stays
        {2, 0.05f, 0, 2, 0.05},
    };
    int n = 0;
    for (const Case& c : cases) {
        FireLog::Log().clear();
        // Each case gets its own path, because n grows here. The failure messages below therefore
        // number the cases from 1.
        FireLog& shot =
            AddShot("Test/Skill" + std::to_string(n++), E_ShotType::ATTACK_LINE, c.templateCount, c.delay);
        auto record = Record(shot);
        // Adds to the template's own shotCount and does not replace it.
        record->shot_count = c.extra;
        unit.StartRoutine(unit.AttackShot(record));
        // One second covers the longest launch of the table, two gaps of 0.2 s.
        Advance(1.0);
        const auto times = FireTimes();
        // A wrong count stops the test here, before the gaps of a launch with missing or surplus
        // shots are compared.
        ASSERT_EQ(times.size(), c.shots) << "case " << n;
        // Starting at 1 leaves a single-shot launch without a gap to check, which is why its case
        // lists 0.0.
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[i - 1], c.gap, kFrame + 1e-6) << "case " << n << " shot " << i;
    }
}

// No monster is spawned, so a target search finds nothing. The instant kind is launched as a
// routine and the dash kind directly, which shows that both ways of launching stop when a needed
// target is absent.
TEST_F(UnitAttackTest, InstantShotsWithoutATargetEndTheLaunchOtherKindsFlyWithoutOne) {
    BaseUnit& unit = Spawn("Test/Unit", 0, 1);
    unit.StartRoutine(unit.AttackShot(&AddShot("Test/Instant", E_ShotType::ATTACK_INSTANT, 3, 0.1f).Owner()));
    unit.AttackShotNonDelay(&AddShot("Test/Dash", E_ShotType::DASH, 3, 0.1f).Owner());
    Advance(1.0);
    EXPECT_TRUE(FireLog::Log().empty());

    unit.StartRoutine(unit.AttackShot(&AddShot("Test/Line", E_ShotType::ATTACK_LINE, 2, 0.1f).Owner()));
    Advance(1.0);
    // The log was still empty before this launch, so these two entries can only be the line shots.
    // The assertion also guards the index on the next line.
    ASSERT_EQ(FireLog::Log().size(), 2u);
    EXPECT_EQ(FireLog::Log()[0].target, nullptr);

    // A heal targets its own unit without a search.
    FireLog::Log().clear();
    unit.AttackShotNonDelay(&AddShot("Test/Heal", E_ShotType::RECOVERY_INSTANT, 1, 0).Owner());
    ASSERT_EQ(FireLog::Log().size(), 1u);
    EXPECT_EQ(FireLog::Log()[0].target, &unit.Owner());
}

// The two templates fire different numbers of shots, 1 and 2, so the size of the log alone tells
// which of them was launched.
TEST_F(UnitAttackTest, ClipEventLaunchesTheAttackInProgressOnlyForItsOwnClip) {
    BaseUnit& mon = Spawn("Test/Mon", 0, -1);
    // Points the monster's search at the layer on which its target is spawned next.
    mon.targetLayer = engine::Layers::Mask({"UnitLayer"});
    Spawn("Test/Unit", -2, 1).unable = true;
    FireLog& normal = AddShot("Test/Normal", E_ShotType::ATTACK_LINE, 1, 0);
    FireLog& skill = AddShot("Test/SkillShot", E_ShotType::ATTACK_LINE, 2, 0);
    // Both a template shot and a skill record are in progress at once, which forces the unit to
    // choose between them.
    mon.template_curShot = &normal.Owner();
    mon.curCshot = Record(skill);
    mon.clip_name_attack = "attack";

    // The event passes the clip's name, and it must equal clip_name_attack exactly; sharing the
    // beginning "attack" is not enough.
    mon.AnimationTrigger("attack_b");
    EXPECT_TRUE(FireLog::Log().empty()) << "another clip's event launches nothing";
    mon.AnimationTrigger("attack");
    Advance(0.5);
    EXPECT_EQ(FireLog::Log().size(), 1u) << "a monster launches its template shot, not the skill's two";

    BaseUnit& ally = Spawn("Test/Unit", 0, 1);
    // The ally holds the same two shots as the monster, so a different result comes from the kind
    // of unit and not from the shots.
    ally.curCshot = Record(skill);
    ally.template_curShot = &normal.Owner();
    ally.clip_name_attack = "attack";
    ally.unitType = E_UnitType::FRIEND;
    // Removes the monster's entry, which would otherwise raise the ally's count to three.
    FireLog::Log().clear();
    ally.AnimationTrigger("attack");
    Advance(0.5);
    EXPECT_EQ(FireLog::Log().size(), 2u) << "other units launch the skill shot";
}

// The record carries the same bonus values in each case, and hasEffect decides whether they are
// applied. With it the hit limit goes from 6 to 6 + 2 = 8 and the range from 0.5 to 4; without it
// the template's values stay, even though a changed hit type is requested.
TEST_F(UnitAttackTest, ShotRecordChangesTheFiredShotOnlyWithEffects) {
    auto& templ = Library().Add(
        "Test/Attack",
        testing_support::ParseJson(
            R"({"name": "Attack", "components": [{"type": "AttackShot", "shotType": 2, "hitType": 1}]})"));
    // The template's own component serves as the record's shot, while the checks below read the
    // copy that was fired.
    auto* model = templ.GetComponent<AttackShot>();
    struct Case {
        bool hasEffect;
        E_ChangeHitType change;
        E_HitType expected;
        float addAttack;
    } const cases[] = {
        {true, E_ChangeHitType::NONE, E_HitType::EXPLOSION, 30},
        {true, E_ChangeHitType::SPLASH, E_HitType::SPLASH, 30},
        {true, E_ChangeHitType::SINGLE, E_HitType::SINGLE, 30},
        {false, E_ChangeHitType::SPLASH, E_HitType::EXPLOSION, 0},
    };
    BaseUnit& unit = Spawn("Test/Unit", 0, 1);
    // NONE keeps the template's hit type, which the first case expects to be EXPLOSION; the other
    // two changes replace it.
    for (const Case& c : cases) {
        auto record = std::make_shared<CShotData>();
        record->shot_base = model;
        record->hasEffect = c.hasEffect;
        record->hit_type = c.change;
        record->attack_rate = 30;
        record->max_hit_count = 2;
        record->shot_range = 4;
        record->adv_option = E_AdvanceOption::E_BLACK_HOLE;
        record->adv_value1 = 3;
        // The launch runs up to its first shot inside this call, so the result can be read below
        // without advancing time.
        unit.StartRoutine(unit.AttackShot(record));
        // Shots of earlier cases may still be in the layer. The loop runs to the end and keeps the
        // last child, which is the newest shot.
        AttackShot* fired = nullptr;
        for (std::size_t i = 0; i < gm->shotLayer->ChildCount(); ++i)
            fired = gm->shotLayer->Child(i)->GetComponent<AttackShot>();
        ASSERT_NE(fired, nullptr);
        EXPECT_EQ(fired->hitType, c.expected);
        EXPECT_FLOAT_EQ(fired->addAttackRate, c.addAttack);
        EXPECT_EQ(fired->maxHitCount, c.hasEffect ? 8 : 6);
        EXPECT_EQ(fired->isBlackHole, c.hasEffect);
        EXPECT_FLOAT_EQ(fired->shotRange, c.hasEffect ? 4.0f : 0.5f);
        engine.Frame();
    }
}

// One slide that works comes first, so that the refusals after it are known to come from the
// bound, the PvP type or the knock-down and not from the template.
TEST_F(UnitAttackTest, SlidesSkipPvpKnockDownsAndTheLeftBound) {
    Library().Add("Test/Slide", testing_support::ParseJson(R"({
            "name": "Slide",
            "components": [{"type": "FireLog"}, {"type": "ShotOptionSlide", "distance": 0.5, "time": 0.2}]
        })"));
    engine::GameObject* templ = Library().Find("Test/Slide");
    BaseUnit& unit = Spawn("Test/Unit", 0, 1);
    unit.Slide(templ);
    // The slide is in progress as soon as the call returns. Half a second then outlasts its 0.2 s,
    // and the unit has moved by the full distance of 0.5.
    ASSERT_TRUE(unit.tweenSlide);
    Advance(0.5);
    EXPECT_NEAR(unit.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_FALSE(unit.tweenSlide) << "the slide clears itself at its end";
    // The slide is a shot option of the common base, whose unit no step fills.
    const auto* option = templ->GetComponent<ShotOptionBase>();
    // A lookup by the base type has to find the derived component, as the same object.
    ASSERT_EQ(option, templ->GetComponent<ShotOptionSlide>());
    EXPECT_FALSE(option->cUnit);

    // Facing left turns the distance negative, and -2.8 - 0.5 = -3.3 lies past the bound. No tween
    // is started at all, so the move is not shortened to end at -3.
    BaseUnit& left = Spawn("Test/Unit", -2.8f, -1);
    left.Slide(templ);
    EXPECT_FALSE(left.tweenSlide) << "-2.8 - 0.5 would pass -3";
    // Starts at x = 0 like the first unit, so the bound cannot be what stops this slide.
    BaseUnit& pvp = Spawn("Test/Unit", 0, 1);
    pvp.pvpType = E_PVPType::PVP;
    pvp.Slide(templ);
    EXPECT_FALSE(pvp.tweenSlide);
    BaseUnit& knocked = Spawn("Test/Unit", 0, 1);
    // The debuff needs an effect component to point at, which here lives on an object of its own.
    auto& buf = engine.CreateObject("KNOCKDOWN").AddComponent<HitBuf>();
    knocked.SetDebuf(E_BufState::KNOCKDOWN, &buf);
    knocked.Slide(templ);
    EXPECT_FALSE(knocked.tweenSlide);
}

// The unit stands at x = 1 and its muzzle child is offset by 0.5, so a normal shot starts at x =
// 1.5 and y = 0.7.
TEST_F(UnitAttackTest, ShotsLeaveFromTheMuzzleWithTheUnitsAttackStyle) {
    Library().Add("Test/Gunner", testing_support::ParseJson(R"({
        "name": "Gunner",
        "layer": "UnitLayer",
        "components": [{"type": "BaseUnit"}],
        "children": [{"name": "pos_shot", "position": [0.5, 0.7, 0]},
                     {"name": "pos_center", "position": [0, 0.4, 0]}]
    })"));
    BaseUnit& unit = Spawn("Test/Gunner", 1, 1);
    FireLog& shot = AddShot("Test/Muzzle", E_ShotType::ATTACK_LINE, 1, 0);
    unit.AttackShotNonDelay(&shot.Owner());
    // Changed between two launches of the same template, so entry 0 of the log is the normal
    // attack and entry 1 the active one.
    unit.attackStyle = E_AttackStyle::ATTACK_ACTIVE;
    unit.AttackShotNonDelay(&shot.Owner());
    ASSERT_EQ(FireLog::Log().size(), 2u);
    EXPECT_FLOAT_EQ(FireLog::Log()[0].position.x, 1.5f);
    EXPECT_FLOAT_EQ(FireLog::Log()[0].position.y, 0.7f);
    EXPECT_FLOAT_EQ(FireLog::Log()[1].position.y, 0.4f) << "skills leave from the centre";
    // Child 1 is the second shot. The style and the owner must have been handed to the fired copy,
    // since the template sets neither.
    const auto* fired = gm->shotLayer->Child(1)->GetComponent<FireLog>();
    EXPECT_EQ(fired->attackStyle, E_AttackStyle::ATTACK_ACTIVE);
    EXPECT_EQ(fired->owner.Get(), &unit);
}

// Compares two rigs that differ in the animator type and in the names of their clips. Their timing
// data is the same: a delay of 1 s and a clip event 0.1 s into the attack.
TEST_F(UnitAttackTest, BoneUnitsFallBackToAttackAAndWaitAFullDelayBeforeTheirFirstAttack) {
    AddShot("Test/LogShot", E_ShotType::ATTACK_LINE, 1, 0);
    // The shared JSON leaves out the animator's type and the clip names; they must be filled in
    // before the template is added to the library.
    auto rig = [&](const std::string& path, const std::string& animator, const std::string& attackClip) {
        engine::Json root = testing_support::ParseJson(R"({
            "name": "Rig",
            "layer": "UnitLayer",
            "components": [
                {"type": "BoxCollider2D", "offset": [0, 0.4]},
                {"type": "BaseUnit", "template_shot": "Test/LogShot",
                 "unitData": {"AttackSpeed": 1, "AttackDelay": 1, "MaxHealthPoint": 100}}
            ],
            "children": [{"name": "Spine", "components": [{"clips": [
                {"length": 1, "loop": true},
                {"length": 0.4, "events": [{"time": 0.1, "name": "shot"}]}
            ]}]}]
        })");
        // A reference, so the edits below change root itself.
        engine::Json& anim = root["children"][0]["components"][0];
        anim["type"] = animator;
        anim["clips"][0]["name"] = animator == "BoneAnimator" ? "idle_a" : "idle";
        anim["clips"][1]["name"] = attackClip;
        Library().Add(path, root);
    };
    rig("Test/BoneRig", "BoneAnimator", "attack_a");
    rig("Test/SpriteRig", "FrameAnimator", "attack");
    BaseUnit& bone = Spawn("Test/BoneRig", 0, 1);
    // The unit starts with an attack clip name that this rig does not have, and the idle name is
    // adjusted in the same way.
    EXPECT_EQ(bone.clip_name_attack, "attack_a") << "no clip named after the template's attack clip";
    EXPECT_EQ(bone.clip_name_idle, "idle_a");
    Spawn("Test/Mon", 0.9f, -1).unable = true;
    // The assertion also protects the read of entry 0 below, should nothing be fired within 3 s.
    ASSERT_TRUE(RunUntil([] { return !FireLog::Log().empty(); }, 3.0));
    // The unit was spawned before any time had passed, so the logged time is also its age: 1.0 s
    // of delay plus 0.1 s to the event gives 1.1.
    EXPECT_GE(FireLog::Log()[0].time, 1.1 - 1e-6) << "a full delay, then the clip event at 0.1 s";

    FireLog::Log().clear();
    // Log times count from the start of the engine and not from the spawn, so the second unit
    // needs its own starting point.
    const double start = engine.GetTime().Now();
    // With the bone unit gone, the next entry in the log must come from the sprite unit.
    bone.Owner().Destroy();
    Spawn("Test/SpriteRig", 0, 1);
    ASSERT_TRUE(RunUntil([] { return !FireLog::Log().empty(); }, 3.0));
    // The event alone takes 0.1 s; the rest of the 0.2 s leaves room for a few frames, but not for
    // the 1 s delay.
    EXPECT_LT(FireLog::Log()[0].time - start, 0.2) << "a sprite unit may attack at once";
}

// Both plays use the same motion template and the same record, so the differences in placement
// come from the way the effect is played. The unit stands at x = 2 facing left: the shot's own
// effect lands at 2 - 0.5 = 1.5, the custom one at 2 + 0.5 = 2.5 with a half turn and a negative x
// scale.
TEST_F(UnitAttackTest, CustomMotionEffectReplacesTheShotsOwnUnmirroredAndTurned) {
    Library().Add("Test/Motion", testing_support::ParseJson(
        R"({"name": "Motion", "children": [{"name": "Swing", "position": [0.5, 0.2, 0]}]})"));
    Library().Add("Test/Swing", testing_support::ParseJson(R"({
        "name": "Shot",
        "components": [{"type": "FireLog", "prefab_motionEffect": "Test/Motion", "isFixedMotionEffect": true,
                        "skillColorType": 2, "skillColor": [1, 0, 0, 0], "skillColorTime": 1}]
    })"));
    auto* model = Library().Find("Test/Swing")->GetComponent<FireLog>();
    BaseUnit& unit = Spawn("Test/Unit", 2, -1);
    auto record = Record(*model);

    unit.AttackPlay(record);
    CustomMoEff custom;
    custom.moPrefab = engine::TemplateRef("Test/Motion");
    custom.fixedMotionEff = true;
    unit.AttackPlayCustomEff(record, &custom);
    // Children are in the order of the plays: 0 is the shot's own effect, 1 the custom one.
    ASSERT_EQ(gm->shotLayer->ChildCount(), 2u);
    const engine::Transform& own = gm->shotLayer->Child(0)->GetTransform();
    const engine::Transform& mine = gm->shotLayer->Child(1)->GetTransform();
    EXPECT_FLOAT_EQ(own.LocalPosition().x, 1.5f) << "the shot's effect is mirrored with the facing";
    EXPECT_FLOAT_EQ(own.LocalEulerAngles().y, 0.0f);
    EXPECT_FLOAT_EQ(mine.LocalPosition().x, 2.5f) << "the custom effect is not";
    EXPECT_FLOAT_EQ(mine.LocalEulerAngles().y, 180.0f);
    EXPECT_FLOAT_EQ(mine.LocalScale().x, -1.0f);
    EXPECT_EQ(unit.curCshot, record);

    // An empty template reference and a null effect record are both accepted and leave the layer
    // as it was.
    custom.moPrefab = {};
    unit.AttackPlayCustomEff(record, &custom);
    unit.AttackPlayCustomEff(record, nullptr);
    EXPECT_EQ(gm->shotLayer->ChildCount(), 2u) << "no template, no record: nothing shows";
}

// The arm shares the body's attack clip and the leg does not, so one play call shows both
// outcomes. The tint does not depend on clips and reaches the leg as well.
TEST_F(UnitAttackTest, APartsBodyPlaysAndTintsWithTheUnit) {
    Library().Add("Test/Golem", testing_support::ParseJson(R"({
        "name": "Golem",
        "layer": "MonsterLayer",
        "components": [{"type": "BaseUnit"}, {"type": "PartsUnit"}],
        "children": [{
            "name": "Body",
            "components": [
                {"type": "SpriteRenderer"},
                {"type": "FrameAnimator",
                 "clips": [{"name": "attack", "length": 0.5}, {"name": "idle", "length": 1}]},
                {"type": "SpriteAttachPoint", "parts": [{"ref": "Body/Arm"}, {"ref": "Body/Leg"}]}
            ],
            "children": [
                {"name": "Arm", "components": [
                    {"type": "SpriteRenderer"},
                    {"type": "FrameAnimator",
                     "clips": [{"name": "attack", "length": 0.5}, {"name": "idle", "length": 1}]}
                ]},
                {"name": "Leg", "components": [
                    {"type": "SpriteRenderer"},
                    {"type": "FrameAnimator",
                     "clips": [{"name": "kick", "length": 0.5}, {"name": "idle", "length": 1}]}
                ]}
            ]
        }]
    })"));
    BaseUnit& golem = Spawn("Test/Golem", 0, -1);
    PartsUnit* parts = golem.partsUnit.Get();
    ASSERT_NE(parts, nullptr);
    // The sizes are asserted first because the lists are indexed below; their order follows the
    // attach point's, with the arm at 0 and the leg at 1.
    ASSERT_EQ(parts->parts_animatorList.size(), 2u);
    ASSERT_EQ(parts->parts_materialList.size(), 2u);
    golem.AniPlay("attack");
    EXPECT_TRUE(parts->parts_animatorList[0]->IsPlaying("attack"));
    EXPECT_FALSE(parts->parts_animatorList[1]->IsPlaying()) << "a part without the clip stays";
    golem.AniStop();
    EXPECT_FALSE(parts->parts_animatorList[0]->IsPlaying());

    golem.SetDamageColor({0.5f, 0.25f, 0.0f, 1.0f});
    // The damage colour was given with alpha 1, but the part's add colour is expected to hold
    // alpha 0: only the colour channels are passed on.
    const engine::Color tinted = parts->parts_materialList[1]->GetColor(PartsUnit::kAddColor);
    EXPECT_FLOAT_EQ(tinted.r, 0.5f);
    EXPECT_FLOAT_EQ(tinted.a, 0.0f);
    // The colour is read only after two of these steps, and by then the add colour must be back at
    // zero.
    golem.Update_SetOriginColor();
    golem.Update_SetOriginColor();
    EXPECT_FLOAT_EQ(parts->parts_materialList[1]->GetColor(PartsUnit::kAddColor).r, 0.0f);
}

} // namespace
} // namespace battle_test
