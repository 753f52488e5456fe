/*
 * Checks how a shot that hits a unit sends chain links on to further units, when those links land,
 * what they deal and how long the shot stays alive for them. The links hang as children of the
 * shot, which is why tests count its children and wait for its object to go. Nearly all tests
 * script the random rolls, and the values are consumed strictly in order: two for scatter, two for
 * the hit, one for the link count, one per candidate, then the rolls of each landing. A change in
 * how many rolls the code draws, or in their order, shifts the later values and breaks these
 * tests.
 */
#include "ShotKindSupport.h"
#include "battle/FixedObject.h"
#include "skills/ChainPrefab.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace battle_test {
namespace {

class ChainShotTest : public ShotKindTest {
protected:
    // Registers the default chain and a shot that uses it; tests needing other chain values add
    // their own templates.
    ChainShotTest() {
        AddChain("Test/Chain", engine::Json::object());
        AddShot("Test/Chaining", {{"shotType", 0}, {"isChain", true}, {"chainPrefab", "Test/Chain"}});
        // No hit labels: their jitter would draw from the scripted rolls.
        GX::pd->DamagelabelOption = GameType::E_DamageLabelOption::DONT_SEE;
    }
    /// A chain template: links of Test/Link, every candidate taken, half the attack rate.
    void AddChain(const std::string& path, engine::Json data) {
        engine::Json chain = {{"prefab_chainObject", "Test/Link"}, {"chanceFactor", 1.0}, {"chainAttackRate", 50},
                              {"prefab_hitEffect", "Test/Still"}};
        // Keys in data replace the defaults above and the rest stay, so an empty object yields the
        // plain chain.
        chain.update(data);
        engine::Json component = {{"type", "ChainPrefab"}, {"chainData", chain}};
        Library().Add(path, engine::Json{{"name", "Chain"}, {"components", engine::Json::array({component})}});
    }
    /// Links flying now, as children of the shot.
    static std::size_t Links(const ShotBase& shot) { return shot.Owner().ChildCount(); }
};

TEST_F(ChainShotTest, LinksJumpToTheFirstNCandidatesAheadAndTheShotLivesUntilTheyLand) {
    // For n = 2 the script reads 0, 0, 0, 100, 2, then 0, 0 for the candidates, then 0, 100, 0 for
    // each landing. Candidate rolls come first because both links start together, before either
    // lands.
    for (int n = 0; n <= 3; ++n) {
        SCOPED_TRACE(n);
        BaseUnit& target = Mon(1.0f);
        BaseUnit& second = Mon(2.2f);
        BaseUnit& third = Mon(3.4f);
        Mon(4.6f).Owner().SetActive(false);
        auto& rng = engine.GetRandom();
        rng.Script({0, 0, 0, 100, static_cast<double>(n)}); // scatter, the hit, the link count
        for (int i = 0; i < n; ++i)
            rng.Script({0}); // each candidate's roll below the chance
        for (int i = 0; i < n; ++i)
            rng.Script({0, 100, 0}); // each landing: its hit, then no further link
        ShotBase& shot = Fire("Test/Chaining", &target);
        EXPECT_EQ(Links(shot), static_cast<std::size_t>(n));
        if (n > 0) {
            EXPECT_FLOAT_EQ(shot.Owner().Child(0)->GetTransform().LocalEulerAngles().z, 270.0f)
                << "the first candidate is the start unit itself: dx 0";
        }
        const Flight f = Fly(shot, {});
        // Without links the shot is gone a frame after its hit; with them it stays for their 0.2 s
        // flight.
        EXPECT_NEAR(f.gone, n > 0 ? 0.2 : 1.0 / 60, kFrame);
        // An empty script proves that exactly the expected number of rolls was drawn.
        EXPECT_EQ(rng.ScriptLeft(), 0u);
        rng.ClearScript();
        // The struck unit is its own first candidate, so one link already adds 500 to the shot's
        // 1,000.
        EXPECT_EQ(Loss(target), 1'000 + (n >= 1 ? 500 : 0));
        EXPECT_EQ(Loss(second), n >= 2 ? 500 : 0);
        EXPECT_EQ(Loss(third), n >= 3 ? 500 : 0);
        for (BaseUnit* u : {&target, &second, &third})
            u->Owner().Destroy();
        Advance(1.0);
    }
}

TEST_F(ChainShotTest, AReachedUnitChainsOnAndTheShotWaitsForTheLastGeneration) {
    BaseUnit& target = Mon(1.0f);
    // The hit makes one link back to the target, whose landing (0, 100) makes one more (1, 0),
    // whose landing makes none. Damage is 1,000 + 500 + 500.
    engine.GetRandom().Script({0, 0, 0, 100, 1, 0, 0, 100, 1, 0, 0, 100, 0});
    ShotBase& shot = Fire("Test/Chaining", &target);
    const Flight f = Fly(shot, {});
    EXPECT_NEAR(f.gone, 0.4, kFrame) << "two generations of 0.2 s";
    EXPECT_EQ(Loss(target), 2'000);
}

TEST_F(ChainShotTest, AUnitGoneUnderAFlyingLinkTakesNothingAndTheChainEnds) {
    BaseUnit& target = Mon(1.0f);
    BaseUnit& second = Mon(2.2f);
    // A candidate is taken when its roll is below the factor 1.0, so 1 skips the target and 0
    // takes the second unit. No landing rolls follow, since nobody is left to hit.
    engine.GetRandom().Script({0, 0, 0, 100, 2, 1, 0}); // two candidates: no link to the target, one onward
    ShotBase& shot = Fire("Test/Chaining", &target);
    ASSERT_EQ(Links(shot), 1u);
    const engine::Handle<BaseUnit> gone(&second);
    // Half of the link's 0.2 s flight, so the unit disappears while the link is under way.
    Advance(0.1);
    second.Owner().Destroy();
    const Flight f = Fly(shot, {&target});
    EXPECT_NEAR(f.gone, 0.2, kFrame);
    EXPECT_EQ(Loss(target), 1'000);
    EXPECT_EQ(Effects(), 1u) << "the landing still shows the chain's hit effect";
}

TEST_F(ChainShotTest, LinkDamageIsTheChainRatePlusTheShotsBonusAndNothingElse) {
    BaseUnit& target = Mon(1.0f);
    engine::Json damage = {{"type", "HitOptionDamage"}};
    Library().Add("Test/Twice",
                  engine::Json{{"name", "Twice"},
                               {"components", engine::Json::array({{{"type", "AttackShot"},
                                                                    {"isChain", true},
                                                                    {"chainPrefab", "Test/Chain"}},
                                                                   damage,
                                                                   damage})}});
    // Each of the two damage options rolls its own 0, 100 before the single link count. The link
    // then returns to the target and deals 70 % once, not once per option.
    engine.GetRandom().Script({0, 0, 0, 100, 0, 100, 1, 0, 0, 100, 0});
    ShotBase& shot = Fire("Test/Twice", &target, nullptr, [](ShotBase& s) { s.addAttackRate = 20; });
    Fly(shot, {});
    EXPECT_EQ(Loss(target), 2 * 1'200 + 700) << "two options at 120 %, then one link at 50 + 20 %";
}

TEST_F(ChainShotTest, ALinkThatReachesAFixedObjectIsOneMoreOfItsHitsNotItsDamage) {
    engine::Json collider = {{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"offset", {0, 0.4}}};
    Library().Add("Test/Crate", engine::Json{{"name", "Crate"},
                                             {"layer", "MonsterLayer"},
                                             {"components", engine::Json::array({collider, {{"type", "FixedObject"}, {"obj_hp", 3}}})}});
    BaseUnit& target = Mon(1.0f);
    BaseUnit& crate = Spawn("Test/Crate", 2.2f, -1);
    crate.GetTransform().SetLocalPosition({2.2f, 0, 0});
    // The crate gets time to start before its health is read, so that 3 is a settled baseline for
    // the hit below.
    Advance(0.1);
    ASSERT_EQ(crate.statData.HealthPoint(), 3);
    // Two candidates: no link to the target, one to the crate; the crate starts no link.
    engine.GetRandom().Script({0, 0, 0, 100, 2, 1, 0, 0});
    ShotBase& shot = Fire("Test/Chaining", &target);
    ASSERT_EQ(Links(shot), 1u);
    Fly(shot, {});
    EXPECT_EQ(crate.statData.HealthPoint(), 2) << "one point, whatever the chain's damage";
    EXPECT_FALSE(crate.isDead);
    EXPECT_EQ(Loss(target), 1'000);
}

TEST_F(ChainShotTest, BeamsStretchToTheNextUnitAndLandWithTheirClipOrTimer) {
    // A clip that plays once decides the landing by its length, 0.3 s. The looping variant below
    // has no end to wait for and lands on the 0.2 s timer instead.
    engine::Json once = {{"name", "zap"}, {"length", 0.3}};
    engine::Json anim = {{"type", "FrameAnimator"}, {"defaultClip", "zap"}};
    anim["clips"] = engine::Json::array({once});
    Library().Add("Test/Beam", engine::Json{{"name", "Beam"}, {"components", engine::Json::array({anim})}});
    once["loop"] = true;
    anim["clips"] = engine::Json::array({once});
    Library().Add("Test/Loop", engine::Json{{"name", "Loop"}, {"components", engine::Json::array({anim})}});
    struct Case {
        const char* link;
        double lands;
    } const cases[] = {{"Test/Beam", 0.3}, {"Test/Loop", 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The second case registers the same paths again and relies on the new templates replacing
        // the first ones.
        AddChain("Test/BeamChain", {{"isProjectile", false}, {"prefab_chainObject", c.link}});
        AddShot("Test/Beaming", {{"shotType", 0}, {"isChain", true}, {"chainPrefab", "Test/BeamChain"}});
        BaseUnit& target = Mon(1.0f);
        BaseUnit& second = Mon(2.2f);
        engine.GetRandom().Script({0, 0, 0, 100, 2, 1, 0, 0, 100, 0});
        ShotBase& shot = Fire("Test/Beaming", &target);
        ASSERT_EQ(Links(shot), 1u);
        const engine::Transform& beam = shot.Owner().Child(0)->GetTransform();
        // The units stand at 1.0 and 2.2, so the beam spans 1.2 and is scaled to 1.2 / 3.0 = 0.4.
        EXPECT_NEAR(beam.LocalScale().x, 1.2f / 3.0f, 1e-5f) << "length over the chain's hitRange";
        EXPECT_FLOAT_EQ(beam.LocalEulerAngles().z, 0.0f);
        const Flight f = Fly(shot, {});
        EXPECT_NEAR(f.gone, c.lands, kFrame);
        EXPECT_EQ(Loss(second), 500);
        target.Owner().Destroy();
        second.Owner().Destroy();
        Advance(1.0);
    }
}

TEST_F(ChainShotTest, ALinkStartedByALaterHitOfASweepLandsAfterTheFlight) {
    // The first unit's chain makes no link, which ends the chain; the second's makes one.
    BaseUnit& first = Mon(0.5f);
    BaseUnit& second = Mon(1.5f);
    AddChain("Test/SlowChain", {{"projectileDuration", 1.0}});
    AddShot("Test/PassChain",
            {{"shotType", 3}, {"shotRange", 2}, {"shotSpeed", 10}, {"isChain", true}, {"chainPrefab", "Test/SlowChain"}});
    // After the scatter, the first unit's hit is 0, 100 with link count 0, and the second's is 0,
    // 100 with count 1. The roll 0 takes the second unit itself, and the link's landing ends the
    // chain.
    engine.GetRandom().Script({0, 0, 0, 100, 0, 0, 100, 1, 0, 0, 100, 0});
    ShotBase& shot = Fire("Test/PassChain", nullptr);
    const engine::Handle<engine::GameObject> object(&shot.Owner());
    // A range of 2 at speed 10 is flown in 0.2 s, so at 0.5 s the link is the one thing keeping
    // the shot alive.
    Advance(0.5);
    EXPECT_TRUE(object) << "the flight is over, the link still flies";
    EXPECT_EQ(Loss(second), 1'000);
    const Flight f = Fly(shot, {});
    EXPECT_EQ(Loss(second), 1'500) << "the link's damage lands";
    EXPECT_EQ(Loss(first), 1'000);
    EXPECT_NEAR(f.gone, 0.05 + 1.0, kFrame) << "the second unit is reached after 0.05 s, its link 1 s later";
}

} // namespace
} // namespace battle_test
