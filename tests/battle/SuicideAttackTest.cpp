// The self-destruct attack on the virtual clock: the trigger below the hit-point
// fraction, the countdown bar, the blast and the death that follows.

#include "MonsterStageSupport.h"
#include "UnitProbes.h"
#include "battle/Rsc.h"
#include "battle/ShotBase.h"
#include "engine/template/TemplateFields.h"
#include "skills/HitOptionDamage.h"
#include "skills/SuicideAttackData.h"
#include "support/EngineTest.h"
#include "support/JsonText.h"
#include "data/GameData.h"
#include "engine/template/TemplateLibrary.h"
#include "state/PersistData.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace monster_test {
namespace {

/// A blast that records its firing instead of flying.
class BlastShot : public ShotBase {
public:
    // Static because the attack creates its blast from a template and the tests hold no instance.
    // The count outlives a test, so it is set back to 0 before it is used.
    static inline int fired = 0;
    static inline float rate = 0.0f;
    // Takes the rate from the HitOptionDamage beside it, which shows what the attack wrote there;
    // -1 means the blast has no such component.
    void Fire(BaseUnit* unit, engine::GameObject* target) override {
        ++fired;
        const auto* damage = GetComponent<HitOptionDamage>();
        rate = damage ? damage->attackRate : -1.0f;
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
    }
};

constexpr const char* kBlast = "Test/Blast";

class SuicideAttackTest : public testing_support::EngineTest {
protected:
    // Order matters: types are registered before a template names them, and the unit gets its
    // stage, camp, type and hit points before the frame that runs its start step. The blast count
    // is cleared after that frame.
    SuicideAttackTest() {
        ResetHolders();
        RegisterTypes();
        engine::TemplateTypes::Register<BlastShot>();
        Rsc::LoadAll("Prefabs/Etc");
        stage.Build(-20.0f);
        engine.Frame();
        auto& library = engine::TemplateLibrary::Of(engine);
        // The rate of 100 differs from the 250 the countdown test arms with, so a recorded 250 can
        // only come from the unit's record.
        library.Add(kBlast, testing_support::ParseJson(R"({"name": "blast", "components": [
            {"type": "BlastShot"}, {"type": "HitOptionDamage", "attackRate": 100}]})"));
        library.Add("Test/BlastWithoutDamage",
                    testing_support::ParseJson(R"({"name": "plain", "components": [{"type": "BlastShot"}]})"));
        counting = &engine.CreateObject("Camp").AddComponent<DeadCountingCamp>();
        unit = library.Instantiate("Prefabs/Unit/Monster/M_003S/M_003S", stage.layers[2])->GetComponent<BaseUnit>();
        held = unit;
        unit->gm = stage.gm;
        unit->camp = counting;
        unit->unitType = E_UnitType::MONSTER;
        unit->statData.MaxHealthPoint(1000);
        unit->statData.HealthPoint(1000);
        unit->GetTransform().SetLocalPosition({20, 0, 0});
        engine.Frame(); // the start step arms the default record
        BlastShot::fired = 0;
    }
    ~SuicideAttackTest() override {
        Rsc::RemoveAll();
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    // The fraction is fixed at 0.1, so with 1000 hit points the attack starts below 100.
    void Arm(float rate, float duration, const char* shot = kBlast) {
        unit->AttachSuicide(std::make_shared<SuicideAttackData>(rate, 0.1f, duration, engine::TemplateRef(shot)));
    }
    /// A unit removed after its death shows no bar.
    [[nodiscard]] bool BarShown() const {
        // The unit and its bar are separate handles and either can be null, so each is tested
        // before use.
        const BaseUnit* live = held.Get();
        const engine::GameObject* bar = live ? live->suicideBar.Get() : nullptr;
        return bar && bar->ActiveSelf();
    }
    MonsterStage stage{engine};
    DeadCountingCamp* counting = nullptr;
    // A plain pointer, good only while the unit exists; checks that may run after its removal go
    // through held.
    BaseUnit* unit = nullptr;
    engine::Handle<BaseUnit> held; // the unit, read as null once removed
};

TEST_F(SuicideAttackTest, TheStartStepKeepsTheTemplatesRecordAndArmsTheDefaultWithoutOne) {
    // The shipped bomber carries its own record; the start step keeps it and hangs the bar.
    ASSERT_TRUE(unit->suicideData);
    EXPECT_EQ(unit->suicideData->attackRate, 150.0f);
    EXPECT_FLOAT_EQ(unit->suicideData->suicideHp, 0.3f);
    EXPECT_FLOAT_EQ(unit->suicideData->duration, 0.5f);
    EXPECT_EQ(unit->suicideData->suicideShot.Path(), SuicideAttackData::kDefaultShot);
    const auto* shipped = engine::TemplateLibrary::Of(engine).Load("Prefabs/Unit/Monster/M_003S/M_003S");
    ASSERT_NE(shipped, nullptr);
    // With a shared record, changing the blast of one unit would change it for the template and
    // for later bombers too.
    EXPECT_NE(unit->suicideData, shipped->GetComponent<BaseUnit>()->suicideData) << "a record of its own";
    ASSERT_TRUE(unit->suicideBar);
    EXPECT_TRUE(unit->suicideBar_spr);
    EXPECT_FALSE(BarShown());
    EXPECT_FLOAT_EQ(unit->suicideBar->GetTransform().LocalPosition().y, unit->GetHpLocalPosY() + 0.2f);

    // Without a record, arming makes the default one.
    unit->suicideData.reset();
    unit->AttachSuicide();
    ASSERT_TRUE(unit->suicideData);
    EXPECT_EQ(unit->suicideData->attackRate, 100.0f);
    EXPECT_FLOAT_EQ(unit->suicideData->suicideHp, 0.1f);
    EXPECT_EQ(unit->suicideData->duration, 0.0f);
    EXPECT_EQ(unit->suicideData->suicideShot.Path(), SuicideAttackData::kDefaultShot);

    // Duration 0 blows up in the step that starts the countdown, without a frame.
    unit->SetHealthPoint(-901);
    // 1000 - 901 = 99 is just under the default tenth, and the death is already counted when
    // SetHealthPoint returns.
    EXPECT_TRUE(unit->isDead);
    EXPECT_EQ(counting->dead, 1);
}

TEST_F(SuicideAttackTest, TheCountdownOnTheVirtualClock) {
    struct Case {
        const char* name;
        std::int64_t hp;         // hit points left by the first hit
        bool killMidway;         // a killing blow half-way through the countdown
        bool killInTheLastStep;  // a killing blow just before the step that reaches 0
        bool counts;
        int blasts;
    } cases[] = {
        {"exactly at the fraction", 100, false, false, false, 0},
        {"below the fraction", 99, false, false, true, 1},
        {"death mid-countdown", 99, true, false, true, 0},
        {"death in the last step", 99, false, true, true, 1},
    };
    // Each case takes a new bomber, as the last may be dead or removed, while the two counters are
    // shared and go back to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit = engine::TemplateLibrary::Of(engine)
                   .Instantiate("Prefabs/Unit/Monster/M_003S/M_003S", stage.layers[2])
                   ->GetComponent<BaseUnit>();
        held = unit;
        unit->gm = stage.gm;
        unit->camp = counting;
        counting->dead = 0;
        unit->unitType = E_UnitType::MONSTER;
        unit->statData.MaxHealthPoint(1000);
        unit->statData.HealthPoint(1000);
        unit->GetTransform().SetLocalPosition({20, 0, 0});
        engine.Frame();
        BlastShot::fired = 0;
        // Replaces the shipped record, whose fraction of 0.3 would already trigger at the 100 hit
        // points of the first case.
        Arm(250.0f, 1.0f);
        // The argument is a change: 99 - 1000 = -901 leaves 99. The trigger is strict, so 100 of
        // 1000, exactly the fraction of 0.1, starts nothing.
        unit->SetHealthPoint(c.hp - 1000);
        EXPECT_EQ(BarShown(), c.counts);
        EXPECT_EQ(unit->suicideCor.Running(), c.counts);
        if (c.killInTheLastStep) {
            Advance(0.5);
            unit->SetHealthPoint(-5000);
            // A single frame of a full second carries the countdown from half-way past its end, so
            // no step in between can notice the death and stop it.
            engine.LongFrame(1.0f);
            EXPECT_FALSE(BarShown());
            EXPECT_EQ(BlastShot::fired, 1) << "the blast still fires";
            Advance(3.0);
            EXPECT_EQ(counting->dead, 1) << "one death, the knock-down's";
        } else if (c.killMidway) {
            Advance(0.5);
            unit->SetHealthPoint(-5000);
            // A short frame is enough for the countdown to see the dead unit, hide the bar and
            // stop before 0.
            engine.Frame();
            EXPECT_FALSE(BarShown());
            EXPECT_FALSE(unit->suicideCor.Running());
            Advance(3.0);
        } else if (c.counts) {
            Advance(0.5);
            EXPECT_EQ(BlastShot::fired, 0);
            EXPECT_NEAR(unit->suicideClipX, -0.5f, 0.05f) << "the fill follows the time left";
            unit->SetHealthPoint(-1); // the countdown starts once
            // This makes 1.1 seconds since the first hit. Had the second hit restarted the
            // countdown, only 0.6 would have passed and nothing would have fired.
            Advance(0.6);
            EXPECT_EQ(BlastShot::fired, 1);
            EXPECT_EQ(BlastShot::rate, 250.0f) << "the record's attack rate";
            EXPECT_TRUE(!held || held->isDead) << "dead, or already removed";
            EXPECT_EQ(counting->dead, 1);
        } else {
            Advance(3.0);
            EXPECT_FALSE(unit->isDead);
        }
        EXPECT_EQ(BlastShot::fired, c.blasts);
    }
}

TEST_F(SuicideAttackTest, WithoutTheOptionTheDataIsIgnored) {
    auto& plain = stage.layers[2]->AddChild("Plain").AddComponent<BaseUnit>();
    plain.gm = stage.gm;
    plain.statData.MaxHealthPoint(100);
    plain.statData.HealthPoint(100);
    // hasSuicide is not set, so the record is dropped. The hit below leaves 10 of 100, well under
    // the fraction of 0.5, and a duration of 0 would fire at once, so a blast count of 0 proves
    // the option is off.
    plain.AttachSuicide(std::make_shared<SuicideAttackData>(100.0f, 0.5f, 0.0f, engine::TemplateRef(kBlast)));
    EXPECT_FALSE(plain.suicideData);
    plain.SetHealthPoint(-90);
    engine.Frames(3);
    EXPECT_EQ(BlastShot::fired, 0);
    EXPECT_FALSE(plain.isDead);
}

TEST_F(SuicideAttackTest, ASummonedMonstersBlastLowersTheSummonCountOnce) {
    unit->isSummonUnit = true;
    stage.gm->summonMonCount = 3;
    Arm(100.0f, 0.0f);
    // 50 of 1000 is under the fraction and the duration is 0, so the blast and the step from 3 to
    // 2 happen inside this call. Counting the same death twice would leave 1.
    unit->SetHealthPoint(-950);
    EXPECT_EQ(BlastShot::fired, 1);
    EXPECT_EQ(stage.gm->summonMonCount, 2);
}

TEST_F(SuicideAttackTest, AFaultyBlastLogsOnceAndTheUnitStillDies) {
    // The missing blast falls back on the default path, which is replaced below by an object
    // without components, so nothing fires. The second one loads and fires but has no component to
    // take the rate. Each logs one line, and the unit dies either way.
    struct Case {
        const char* shot;
        int blasts;
        const char* logged;
    } cases[] = {{"Test/Missing", 0, "does not load"}, {"Test/BlastWithoutDamage", 1, "no damage option"}};
    // A blast that does not load falls back on the default one; here that is broken too.
    engine::TemplateLibrary::Of(engine).Add(SuicideAttackData::kDefaultShot,
                                            testing_support::ParseJson(R"({"name": "broken"})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        auto& other = stage.layers[2]->AddChild("Other").AddComponent<BaseUnit>();
        other.gm = stage.gm;
        // Has to be set before AttachSuicide, which drops the record of a unit without it.
        other.hasSuicide = true;
        other.unitType = E_UnitType::MONSTER;
        other.statData.MaxHealthPoint(100);
        other.statData.HealthPoint(100);
        other.AttachSuicide(std::make_shared<SuicideAttackData>(100.0f, 0.5f, 0.0f, engine::TemplateRef(c.shot)));
        BlastShot::fired = 0;
        log.Clear();
        // 100 - 60 = 40 is under half of 100, so the attack runs to its end within this call.
        other.SetHealthPoint(-60);
        EXPECT_TRUE(other.isDead);
        EXPECT_EQ(BlastShot::fired, c.blasts);
        int lines = 0;
        for (const auto& line : log.Lines())
            if (line.text.find(c.logged) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1);
        engine.Frame();
    }
}

TEST_F(SuicideAttackTest, EliteAndBossStartStepsArmItAndTheBossesHitPointsTriggerIt) {
    for (const char* uid : {"M_101", "M_201"}) {
        SCOPED_TRACE(uid);
        auto* other = engine::TemplateLibrary::Of(engine)
                          .Instantiate(std::string("Prefabs/Unit/Monster/") + uid + "/" + uid, stage.layers[2])
                          ->GetComponent<BaseUnit>();
        other->gm = stage.gm;
        other->camp = counting;
        other->hasSuicide = true;
        other->statData.MaxHealthPoint(1000);
        other->statData.HealthPoint(1000);
        other->GetTransform().SetLocalPosition({30, 0, 0});
        engine.Frame();
        ASSERT_TRUE(other->suicideData);
        // Only the shot is swapped, for one that counts its firing. Fraction and duration stay as
        // the start step left them, and 50 of 1000 fires at once.
        other->suicideData->suicideShot = engine::TemplateRef(kBlast);
        BlastShot::fired = 0;
        other->SetHealthPoint(-950);
        EXPECT_EQ(BlastShot::fired, 1);
        EXPECT_TRUE(other->isDead);
    }
}

} // namespace
} // namespace monster_test
