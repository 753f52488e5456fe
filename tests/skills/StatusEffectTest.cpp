/*
 * Checks the effects a hit leaves on a unit: damage over time, knock back, knock down, stun,
 * freezing and the icons shown for them. Rolls is called before Hit, then the clock is stepped by
 * single frames or by Advance while hit points, position and the unit's current effects are read.
 * Times are compared within a frame or two, because a change can only be seen once a frame has
 * ended. The last tests also cover effects a unit gets without a hit, by dying or through SetStun.
 */
#include "HitOptionSupport.h"
#include "engine/tween/Tweens.h"
#include "skills/HitBufKinds.h"
#include "state/PersistData.h"
#include "ui/BuffIconManager.h"

#include <algorithm>

namespace battle_test {
namespace {

class StatusEffectTest : public HitOptionTest {
protected:
    /// Seconds after now at which the unit lost hit points, frame by frame, and the losses.
    std::vector<std::pair<double, std::int64_t>> Losses(BaseUnit& u, double seconds) {
        std::vector<std::pair<double, std::int64_t>> out;
        const double start = engine.GetTime().Now();
        std::int64_t hp = u.statData.HealthPoint();
        // Damage taken before the call becomes one entry at time 0, so a caller that counts
        // entries has to allow for it.
        if (Loss(u) > 0) out.emplace_back(0.0, Loss(u));
        while (engine.GetTime().Now() - start < seconds) {
            engine.Frame();
            // Only a drop against the previous frame is recorded. Two losses within one frame
            // therefore merge into a single entry, and its time is that of the frame's end.
            if (u.statData.HealthPoint() < hp) out.emplace_back(engine.GetTime().Now() - start, hp - u.statData.HealthPoint());
            hp = u.statData.HealthPoint();
        }
        return out;
    }
};

TEST_F(StatusEffectTest, ABurnTicksEachSecondWithTheDamageFixedAtItsStart) {
    hero->statData.AttackPoint(1'234);
    BaseUnit& u = Mon(1.0f);
    Rolls({0, 99});
    Hit(u, E_HitOption::BURN, 100, 3.0f, 10.0f);
    // The attack changes after the hit: a tick worked out from the current value would take 500
    // instead of 123.
    hero->statData.AttackPoint(5'000);
    const auto losses = Losses(u, 3.5);
    ASSERT_GE(losses.size(), 2u);
    EXPECT_NEAR(losses[0].first, 1.0, kFrame);
    EXPECT_NEAR(losses[1].first, 2.0, kFrame);
    EXPECT_LE(losses.size(), 3u) << "at most the tick at 3 s, by the order of the frame";
    for (const auto& [t, amount] : losses)
        EXPECT_EQ(amount, 123) << "10 % of 1,234, truncated, whatever the attack now";
    EXPECT_FALSE(Has(u, E_BufState::BURN));
    EXPECT_EQ(u.Owner().ChildCount(), 0u) << "the effect object is gone";
}

TEST_F(StatusEffectTest, DamageOverTimeTicksAtOnceWithoutALabel) {
    BaseUnit& u = Mon(1.0f);
    u.statData.MaxHealthPoint(1'000);
    u.statData.HealthPoint(1'000);
    Rolls({0});
    Hit(u, E_HitOption::HP_DOT, 100, 3.0f, 5.0f);
    const double start = engine.GetTime().Now();
    std::vector<double> ticks;
    std::int64_t hp = u.statData.HealthPoint();
    while (engine.GetTime().Now() - start < 3.5) {
        engine.Frame();
        if (u.statData.HealthPoint() < hp) ticks.push_back(engine.GetTime().Now() - start);
        hp = u.statData.HealthPoint();
    }
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_LE(ticks[0], kFrame) << "the first tick comes at once";
    EXPECT_NEAR(ticks[1], 1.0, kFrame);
    EXPECT_NEAR(ticks[2], 2.0, kFrame);
    // Each tick takes 50, which is 5 % of the 1,000 maximum, and does not shrink as hit points
    // fall: three ticks leave 850. The sum uses the number of ticks seen, so a fourth one at the 3
    // s edge is accepted too.
    EXPECT_EQ(u.statData.HealthPoint(), 1'000 - 50 * static_cast<std::int64_t>(ticks.size()));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StatusEffectTest, TickLabelsByUnitKindAndASecondHitNeitherRefreshesNorStacks) {
    BaseUnit& monster = Mon(1.0f);
    BaseUnit& mate = Mon(2.0f);
    // The unit type is changed before the hit, and it alone separates the two labels expected
    // below.
    mate.unitType = E_UnitType::FRIEND;
    for (BaseUnit* u : {&monster, &mate}) {
        Rolls({0, 99});
        Hit(*u, E_HitOption::POISONING, 100, 3.0f, 10.0f);
    }
    Advance(1.5);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].type, LabelType::LabelHit);
    EXPECT_EQ(shown[1].type, LabelType::LabelHited);
    HitBuf* first = monster.GetDebuf(E_BufState::POISONING);
    Rolls({0, 99});
    Hit(monster, E_HitOption::POISONING, 100, 3.0f, 10.0f);
    // The same pointer shows that the running effect was kept and not replaced by a new one.
    EXPECT_EQ(monster.GetDebuf(E_BufState::POISONING), first);
    // The tick before 1.5 s comes back as the entry at time 0, which leaves room for one more. The
    // run ends 3.5 s after the first hit; a refreshed poison would last until 4.5 s and still be
    // present.
    const auto rest = Losses(monster, 2.0);
    EXPECT_LE(rest.size(), 2u) << "one poison ticking, not two";
    EXPECT_FALSE(Has(monster, E_BufState::POISONING)) << "it ends at 3 s from the first hit";
}

TEST_F(StatusEffectTest, KnockBackLimitsByUnitKindAndInAPvpMatch) {
    struct Case {
        const char* name;
        E_UnitType type;
        E_PVPType pvp;
        float end;
    } const cases[] = {
        {"monster passes -1", E_UnitType::MONSTER, E_PVPType::PVE, -2.0f},
        {"hero stays on the map", E_UnitType::HERO, E_PVPType::PVE, 0.0f},
        {"companion stays on the map", E_UnitType::FRIEND, E_PVPType::PVE, 0.0f},
        {"no move in a PVP match", E_UnitType::MONSTER, E_PVPType::PVP, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseUnit& u = Mon(0.0f);
        // Facing +x, the unit is pushed toward -x, so a distance of 2 from x 0 ends at -2 when
        // nothing holds it.
        u.SetDirection(1);
        u.unitType = c.type;
        u.pvpType = c.pvp;
        Rolls({0, 99});
        Hit(u, E_HitOption::KNOCKBACK, 100, 0.5f, 2.0f);
        // One second is twice the push's duration of 0.5 s, so the effect has ended as well.
        Advance(1.0);
        EXPECT_NEAR(u.GetTransform().Position().x, c.end, 1e-4f);
        EXPECT_FALSE(Has(u, E_BufState::KNOCKBACK));
        u.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(StatusEffectTest, AKnockDownOfNoDurationJumpsOneSecondAndEndsHalfASecondAfterLanding) {
    BaseUnit& u = Mon(3.0f);
    Rolls({0, 99});
    Hit(u, E_HitOption::KNOCKDOWN, 100, 0.0f, 1.0f, 1.0f);
    const double start = engine.GetTime().Now();
    // The value -1 means not seen yet. If the unit never lands or the effect never ends, it stays
    // and fails the checks below.
    double landed = -1, ended = -1;
    float top = 0;
    while (engine.GetTime().Now() - start < 3.0 && ended < 0) {
        engine.Frame();
        top = std::max(top, u.GetTransform().Position().y);
        if (landed < 0 && !u.isAir) landed = engine.GetTime().Now() - start;
        if (!Has(u, E_BufState::KNOCKDOWN)) ended = engine.GetTime().Now() - start;
    }
    EXPECT_NEAR(landed, 1.0, kFrame);
    // Two waits add up here, the 1 s jump and the half second on the ground, hence the tolerance
    // of two frames.
    EXPECT_NEAR(ended, 1.5, 2 * kFrame);
    EXPECT_GT(top, 0.5f);
    EXPECT_NEAR(u.GetTransform().Position().x, 4.0f, 1e-4f) << "thrown away from its facing";

    BaseUnit& pvp = Mon(3.0f);
    pvp.pvpType = E_PVPType::PVP;
    Rolls({0, 99});
    // In a PVP match the same hit neither lifts nor moves the unit, and the effect is gone by 0.6
    // s although a duration of 1 s was passed.
    Hit(pvp, E_HitOption::KNOCKDOWN, 100, 1.0f, 1.0f, 1.0f);
    EXPECT_FALSE(pvp.isAir);
    Advance(0.6);
    EXPECT_FALSE(Has(pvp, E_BufState::KNOCKDOWN));
    EXPECT_NEAR(pvp.GetTransform().Position().x, 3.0f, 1e-4f);
}

TEST_F(StatusEffectTest, AUnitDestroyedInFlightLeavesNothingRunning) {
    BaseUnit& u = Mon(3.0f);
    Rolls({0, 99});
    Hit(u, E_HitOption::KNOCKDOWN, 100, 1.0f, 1.0f, 1.0f);
    const engine::Handle<engine::GameObject> effect(&u.GetDebuf(E_BufState::KNOCKDOWN)->Owner());
    Advance(0.3);
    // At 0.3 s the unit is still inside its 1 s flight, so both the jump and the later end are
    // pending when it goes.
    u.Owner().Destroy();
    engine.Frame();
    EXPECT_FALSE(effect);
    Advance(2.0); // no jump or end call reaches the unit
    // The count covers the whole engine, so a tween that outlived its unit would show up here.
    EXPECT_EQ(engine::Tweens::Of(engine).Count(), 0u);
}

TEST_F(StatusEffectTest, ADyingUnitFliesAndLands) {
    BaseUnit& u = Mon(3.0f);
    u.SetHealthPoint(-kHp);
    ASSERT_TRUE(u.isDead);
    EXPECT_TRUE(u.isAir);
    EXPECT_TRUE(Has(u, E_BufState::KNOCKDOWN));
    const engine::Handle<engine::GameObject> object(&u.Owner());
    Advance(0.6);
    EXPECT_FALSE(u.isAir) << "landed after its 0.5 s flight";
    EXPECT_NEAR(u.GetTransform().Position().x, 4.0f, 1e-4f);
    Advance(1.0);
    EXPECT_FALSE(object) << "then it is removed";
}

TEST_F(StatusEffectTest, TheHerosIconCountsDownOnTheHudOtherUnitsShowTheirOwn) {
    hero->gm = gm;
    BaseUnit& u = Mon(1.0f);
    auto& strip = engine.CreateObject("Strip").AddComponent<BuffIconManager>();
    AddIconSlots(strip, 4);
    // The monster's icon goes to the strip assigned here, while the hero's is looked up in
    // heroRow; only the hero's runs a timer.
    u.buffMgr = &strip;
    Rolls({0, 99, 0, 99});
    Hit(*hero, E_HitOption::BLEEDING, 100, 3.0f, 5.0f);
    Hit(u, E_HitOption::BLEEDING, 100, 3.0f, 5.0f);
    const auto* heroIcon = heroRow->Find("bleeding");
    ASSERT_NE(heroIcon, nullptr);
    EXPECT_TRUE(heroIcon->timer);
    EXPECT_FLOAT_EQ(heroIcon->totalTime, 3.0f);
    const auto* own = strip.Find("bleeding");
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->timer);
    Advance(1.0);
    // 3 s less the one second advanced leaves 2 s.
    EXPECT_NEAR(hero->GetDebuf(E_BufState::BLEEDING)->remainUITime, 2.0f, 2 * kFrame);
    Advance(2.5);
    EXPECT_EQ(heroRow->Find("bleeding"), nullptr);
    EXPECT_EQ(strip.Find("bleeding"), nullptr);
}

TEST_F(StatusEffectTest, AUnitStunsItselfUnlessFrozenOrStunned) {
    BaseUnit& u = Mon(1.0f);
    u.SetStun(2.0f);
    HitBuf* stun = u.GetDebuf(E_BufState::STUN);
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(static_cast<HitBufStun*>(stun)->pd, &PersistData::GetInstance()) << "taken when made";
    u.SetStun(5.0f);
    EXPECT_EQ(u.GetDebuf(E_BufState::STUN), stun) << "a stun is not renewed";
    // The first stun's 2 s are over by now; had the second call renewed it, it would last for 5 s.
    Advance(2.1);
    EXPECT_FALSE(Has(u, E_BufState::STUN));

    Rolls({0, 99});
    // Freezing lasts 3 s, so the SetStun that follows meets a frozen unit and must leave no stun
    // behind.
    Hit(u, E_HitOption::FREEZING, 100, 3.0f, 0.0f);
    u.SetStun(2.0f);
    EXPECT_FALSE(Has(u, E_BufState::STUN));
}

} // namespace
} // namespace battle_test
