// Summon shots on the virtual clock: the summoned-monster cap, the object names, the
// companion registry with its replacement and lifetimes, the stat shares, the undead
// rules and the standalone forms.

#include "ShotKindSupport.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "data/tables/UnitTables.h"
#include "skills/Attack_Summon.h"
#include "skills/Attack_SummonFriend.h"
#include "skills/CTimeStatData.h"
#include "skills/EquipSetSkill.h"
#include "battle/BaseCamp.h"
#include "battle/UnitCamp.h"
#include "state/GX.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A special skill that reports itself as on for any unit. Tests register it under a skill's name
// to switch on the rule tied to that name, without the conditions of a real skill.
class Dummy : public EquipSetSpecialSkill {
public:
    bool IsOn(BaseUnit*) override { return true; }
};

// Registers two monster prefabs and one companion prefab under short names, and gives the hero the
// round stats from which the expected shares of summoned units are worked out.
class SummonShotTest : public battle_test::ShotKindTest {
protected:
    SummonShotTest() {
        AddNamed("Test/Mon/Bat", "Bat", "MonsterLayer", "BaseUnit");
        AddNamed("Test/Mon/Wolf", "Wolf", "MonsterLayer", "BaseUnit");
        AddNamed("Test/Friend/Skel", "Skel", "UnitLayer", "FriendUnit");
        hero->statData.MaxHealthPoint(1000);
        hero->statData.HealthPoint(1000);
        hero->statData.DefensePoint(300);
        hero->statData.MoveSpeed(2.0f);
    }

    // Builds a minimal prefab in memory: a 1 x 1 box collider and one component of the given type.
    // The object name matters, because the tests find units by it and the companion registry uses
    // it as its key.
    void AddNamed(const std::string& path, const std::string& name, const std::string& layer, const char* type) {
        engine::Json collider = {{"type", "BoxCollider2D"}};
        collider["size"] = engine::Json::array({1, 1});
        engine::Json root = {{"name", name}, {"layer", layer}};
        root["components"] = engine::Json::array({collider, {{"type", type}, {"unable", true}}});
        Library().Add(path, root);
    }

    /// Objects named `name` that are alive now.
    std::size_t Named(const std::string& name) {
        // Only root objects of the active scene are counted. A unit marked for destruction is left
        // out at once, although it stays in the scene until a later frame.
        std::size_t n = 0;
        for (const auto& root : engine.GetScenes().Active().Roots())
            if (root->Name() == name && !root->PendingDestroy()) ++n;
        return n;
    }

    // The fields are taken by value, so the caller's object is not changed. Both keys set here
    // overwrite whatever the caller passed for them.
    void AddFriendShot(const std::string& path, engine::Json fields) {
        fields["shotType"] = 7;
        fields["prefab_summon"] = "Test/Friend/Skel";
        AddShot(path, fields);
    }

    // Gives access by indexing with the prefab's name. A test that needs the dictionary itself to
    // be empty has to look at it directly, as the standalone test does.
    std::vector<engine::Handle<engine::GameObject>>& Registry() { return gm->summonFriendCountDic["Skel"]; }
    std::vector<FriendUnit*> Listed() {
        // Collects the units in registry order, which the replacement test relies on to tell the
        // oldest, and skips handles whose object is gone.
        std::vector<FriendUnit*> out;
        for (auto& h : Registry())
            if (engine::GameObject* o = h.Get()) out.push_back(o->GetComponent<FriendUnit>());
        return out;
    }
};

TEST_F(SummonShotTest, SummonKindTestsTheCapOnceAndNamesByIndex) {
    BaseUnit& caller = Mon(3.0f);
    AddShot("Test/Summon", {{"shotType", 6},
                            {"prefab_summonList", engine::Json::array({"Test/Mon/Bat", "", "Test/Mon/Bat", "Test/Mon/Wolf"})}});
    // The count of 9 is below the cap of 10 when the shot tests it. The three non-empty entries
    // then bring it to 12, as there is no further test between them.
    gm->summonMonCount = 9;
    Fire("Test/Summon", nullptr, &caller);
    EXPECT_EQ(gm->summonMonCount, 12) << "the whole list passes the cap of 10";
    EXPECT_EQ(Named("Bat0"), 1u);
    EXPECT_EQ(Named("Bat2"), 1u);
    EXPECT_EQ(Named("Wolf3"), 1u) << "an empty entry is skipped but keeps its index";
    engine.Frame();
    Fire("Test/Summon", nullptr, &caller);
    EXPECT_EQ(gm->summonMonCount, 12) << "at the cap nothing is summoned";

    // Only the counter is reset. The earlier monsters still stand, which is why the same names are
    // found twice below.
    gm->summonMonCount = 0;
    Fire("Test/Summon", nullptr, &caller);
    EXPECT_EQ(Named("Bat0"), 2u) << "a second shot gives the same names";
    EXPECT_EQ(Named("Wolf3"), 2u);
    const auto* bat = engine.FindObject("Bat0")->GetComponent<BaseUnit>();
    EXPECT_TRUE(bat->isSummonUnit);
    EXPECT_EQ(bat->statData.UnitId(), "Bat");
    EXPECT_EQ(bat->direction, -1);
    EXPECT_EQ(bat->unitType, E_UnitType::MONSTER);
    EXPECT_FALSE(bat->camp);
}

TEST_F(SummonShotTest, SummonKindWithoutStageManagerSummonsNothing) {
    BaseUnit& caller = Mon(3.0f);
    // The caller has no game manager, and the shot must cope: it makes no monster and still ends
    // within one frame.
    caller.gm = nullptr;
    AddShot("Test/Summon", {{"shotType", 6}, {"prefab_summonList", engine::Json::array({"Test/Mon/Bat"})}});
    ShotBase& shot = Fire("Test/Summon", nullptr, &caller);
    const engine::Handle<engine::GameObject> object(&shot.Owner());
    engine.Frame();
    EXPECT_EQ(Named("Bat0"), 0u);
    EXPECT_FALSE(object) << "the shot is still freed";
}

TEST_F(SummonShotTest, FullListReplacesTheOldest) {
    struct Case {
        int count;
        std::size_t removed;
    };
    // Against a full list of three, a shot of 1 removes one unit and ends at 3, a shot of 2
    // removes two and ends at 3. A shot of 5 can remove only the three that exist and ends at 5,
    // above the maximum.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{5, 3}}) {
        SCOPED_TRACE(c.count);
        // The units are destroyed through the list before it is cleared, since clearing first
        // would lose the only handles to them.
        for (auto& h : Registry())
            if (h) h->Destroy();
        Registry().clear();
        engine.Frame();
        AddFriendShot("Test/SF1", {{"maxUnitNum", 3}, {"disappearTime", 0}});
        for (int i = 0; i < 3; ++i)
            Fire("Test/SF1", nullptr);
        const std::vector<FriendUnit*> before = Listed();
        ASSERT_EQ(before.size(), 3u);
        AddFriendShot("Test/SFn", {{"maxUnitNum", 3}, {"summonCount", c.count}, {"disappearTime", 0}});
        Fire("Test/SFn", nullptr);
        engine.Frame();
        const std::vector<FriendUnit*> after = Listed();
        EXPECT_EQ(after.size(), 3 - c.removed + static_cast<std::size_t>(c.count));
        for (std::size_t k = 0; k < 3; ++k) {
            // Replaced units are already freed, so the old pointers are only compared and must not
            // be dereferenced.
            const bool kept = std::find(after.begin(), after.end(), before[k]) != after.end();
            // Entries below the removed count must be gone and the others kept: with two removed,
            // 0 and 1 go and 2 stays.
            EXPECT_EQ(kept, k >= c.removed) << "entry " << k;
        }
    }
}

TEST_F(SummonShotTest, LifetimeAddsTheSummonTimeUnlessUnlimited) {
    auto time = std::make_shared<CTimeStatData>();
    time->option_value_1 = 5.0f;
    hero->skill_effectList["summon_time"] = time;
    AddFriendShot("Test/SF", {{"disappearTime", 10}});
    Fire("Test/SF", nullptr);
    const engine::Handle<engine::GameObject> made = Registry().at(0);
    // The lifetime is 10 + 5 = 15 s. The unit is seen alive at 14.9 s and must go within the next
    // 0.3 s.
    ASSERT_TRUE(RunUntil([&] { return engine.GetTime().Now() - fireTime >= 14.9; }, 20));
    EXPECT_TRUE(made);
    ASSERT_TRUE(RunUntil([&] { return !made; }, 0.3));
    EXPECT_TRUE(Registry().empty()) << "the registry holds only live units";

    // Both effects are now present, and the unlimited one has to win over the 15 s.
    hero->skill_effectList["summon_time_unlimit"] = time;
    Fire("Test/SF", nullptr);
    const engine::Handle<engine::GameObject> forever = Registry().at(0);
    // The condition is never true, so this simply runs 60 s, four times the limited lifetime.
    RunUntil([] { return false; }, 60);
    EXPECT_TRUE(forever);
}

TEST_F(SummonShotTest, DontUseOptionIgnoresTheLifetimeBonus) {
    auto time = std::make_shared<CTimeStatData>();
    time->option_value_1 = 5.0f;
    hero->skill_effectList["summon_time_unlimit"] = time;
    // With dontUseOption the unlimited effect has no say, and the unit goes after its own 2 s.
    AddFriendShot("Test/SF", {{"disappearTime", 2}, {"dontUseOption", true}});
    Fire("Test/SF", nullptr);
    const engine::Handle<engine::GameObject> made = Registry().at(0);
    EXPECT_TRUE(RunUntil([&] { return !made; }, 2.2));
}

TEST_F(SummonShotTest, RakmashAddsOneUnitAndOneToTheCap) {
    hero->unitType = E_UnitType::HERO;
    gm->AddSpecialSkill("rakmash", std::make_shared<Dummy>());
    // The skill makes each shot summon two units instead of one and raises the maximum from 2 to
    // 3.
    AddFriendShot("Test/SF", {{"maxUnitNum", 2}, {"disappearTime", 0}});
    Fire("Test/SF", nullptr);
    EXPECT_EQ(Listed().size(), 2u);
    // Two listed units are fewer than 3, so the list does not count as full: nothing is replaced
    // and the new pair brings it to 4. The maximum is tested before a shot adds its units, not
    // after.
    Fire("Test/SF", nullptr);
    EXPECT_EQ(Listed().size(), 4u) << "the raised cap of 3 is not reached by two";
}

TEST_F(SummonShotTest, StatSharesAndTheUndeadHalf) {
    hero->statData.AttackPoint(1001);
    // The rates are percentages of the owner's stats: 50 % of 1,000 hit points is 500 and 10 % of
    // 300 defense is 30.
    AddFriendShot("Test/SF", {{"healthRate", 50}, {"attackRate", 30}, {"defenseRate", 10},
                              {"moveSpeed", 2}, {"attackDelay", 1.5}, {"disappearTime", 0}});
    Fire("Test/SF", nullptr);
    const FriendUnit* f = Listed().at(0);
    EXPECT_EQ(f->statData.MaxHealthPoint(), 500);
    EXPECT_EQ(f->statData.HealthPoint(), 500);
    EXPECT_EQ(f->statData.AttackPoint(), 300) << "1001 x 30 % truncates";
    EXPECT_EQ(f->statData.DefensePoint(), 30);
    EXPECT_FLOAT_EQ(f->statData.MoveSpeed(), 2.0f) << "2 x 0.5 x the owner's 2";
    EXPECT_FLOAT_EQ(f->statData.AttackDelay(), 1.5f);
    EXPECT_EQ(f->statData.Name(), "Summon");
    EXPECT_EQ(f->unitType, E_UnitType::FRIEND);

    // The undead rule needs two things, a table row with the race under the unit's id and the
    // active skill. Together they halve the hit points the unit starts with, 250 of 500, but not
    // its maximum.
    FriendDB row;
    row.unit_id = "Skel";
    row.use_race = "undead";
    GX::gd->dicUnitFriendDB.TryAdd("Skel", row);
    gm->AddSpecialSkill("demon_bone_cloth_1", std::make_shared<Dummy>());
    hero->statData.MoveSpeed(0.0f);
    Fire("Test/SF", nullptr);
    // The first companion is still listed at index 0, so the new one is read from index 1.
    const FriendUnit* undead = Listed().at(1);
    EXPECT_EQ(undead->statData.MaxHealthPoint(), 500);
    EXPECT_EQ(undead->statData.HealthPoint(), 250);
    EXPECT_FLOAT_EQ(undead->statData.MoveSpeed(), 1.0f) << "an owner at speed 0 gives moveSpeed x 0.5";
}

TEST_F(SummonShotTest, NextStageListDespawnsAtPlayGame) {
    AddFriendShot("Test/SF", {{"destroyOnNextStage", true}, {"disappearTime", 0}});
    Fire("Test/SF", nullptr);
    // Besides the registry, the unit is entered in the party's own list; starting the next stage
    // must empty both.
    ASSERT_EQ(party->destroyUnitOnNextStageList.size(), 1u);
    const engine::Handle<engine::GameObject> made = Registry().at(0);
    party->isPlayGame = true;
    party->PlayGame();
    engine.Frame();
    EXPECT_FALSE(made);
    EXPECT_TRUE(Registry().empty());
    EXPECT_TRUE(party->destroyUnitOnNextStageList.empty());
}

// A companion that copies itself lists the copies under prefab_summon's name though
// they carry the owner's name; each must leave the list when it goes.
TEST_F(SummonShotTest, CopiesOfItselfLeaveTheRegistryAndTheCap) {
    AddNamed("Prefabs/Unit/Friend/F_Ego/F_Ego", "F_Ego", "UnitLayer", "FriendUnit");
    engine::GameObject* ownerObject = Library().Instantiate("Prefabs/Unit/Friend/F_Ego/F_Ego");
    auto* egoOwner = ownerObject->GetComponent<FriendUnit>();
    egoOwner->statData.UnitId("F_Ego");
    egoOwner->unitType = E_UnitType::FRIEND;
    egoOwner->direction = 1;
    egoOwner->gm = gm;
    egoOwner->statData.MaxHealthPoint(1000);
    // duplicateEgo makes the shot copy its owner, yet AddFriendShot still sets prefab_summon to
    // Skel, and so Registry finds the copies.
    AddFriendShot("Test/Ego", {{"duplicateEgo", true}, {"maxUnitNum", 2}, {"disappearTime", 3}});
    Fire("Test/Ego", nullptr, egoOwner);
    ASSERT_EQ(Registry().size(), 1u);
    EXPECT_EQ(Registry()[0]->Name(), "F_Ego");
    EXPECT_EQ(Registry()[0]->GetComponent<FriendUnit>()->statData.UnitId(), "F_Ego");
    const engine::Handle<engine::GameObject> copy = Registry()[0];
    EXPECT_TRUE(RunUntil([&] { return !copy; }, 3.2));
    EXPECT_TRUE(Registry().empty()) << "the copy that went is no longer listed";

    Fire("Test/Ego", nullptr, egoOwner);
    Fire("Test/Ego", nullptr, egoOwner);
    ASSERT_EQ(Registry().size(), 2u);
    // One of two copies is taken away by hand. If its entry stayed, the list would still count as
    // full and the next shot would cost the remaining copy its place.
    Registry()[0]->GetComponent<FriendUnit>()->DespawnFriend();
    engine.Frame();
    Fire("Test/Ego", nullptr, egoOwner);
    EXPECT_EQ(Registry().size(), 2u) << "one live copy and one new: the cap of 2 replaces nothing";
}

TEST_F(SummonShotTest, SummonedMonstersLandOnTheGroundLineOfTheirSummoner) {
    // A summoner standing on a ground line below the world's origin: a monster scattered
    // around y 0 would float above every party unit's target line and hold its wave open.
    struct Case {
        const char* component;
        engine::Json fields;
        float below, above; ///< the height scatter
    } const cases[] = {
        {"AttackShot", {{"shotType", 6}, {"summonRange", 1}, {"randY", 0.05}}, -0.05f, 0.05f},
        {"Attack_Summon", {{"shotRange", 1}}, -0.25f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        BaseUnit& caller = Mon(3.0f, -1.2f);
        engine::Json fields = c.fields;
        fields["prefab_summonList"] = engine::Json::array({"Test/Mon/Bat"});
        AddShot("Test/Grounded", fields, c.component);
        // The counter is reset so that the cap cannot stop the next case.
        gm->summonMonCount = 0;
        Fire("Test/Grounded", nullptr, &caller);
        engine::GameObject* bat = engine.FindObject("Bat0");
        ASSERT_NE(bat, nullptr);
        const engine::Vec3 at = bat->GetTransform().Position();
        // For a summoner at y -1.2 the kind's monster may land from -1.25 to -1.15, the
        // standalone's from -1.45 to -1.0.
        EXPECT_GE(at.y, -1.2f + c.below - 1e-4f);
        EXPECT_LE(at.y, -1.2f + c.above + 1e-4f);
        // Depth follows height: a monster 0.05 above its summoner's line also lies 0.05 further
        // along z.
        EXPECT_NEAR(at.z - caller.GetTransform().Position().z, at.y + 1.2f, 1e-4f) << "drawn by the same scatter";
        // The next case looks up the same name, so this monster has to go first or it could be
        // found again.
        bat->Destroy();
        caller.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(SummonShotTest, StandaloneFormsDifferByTheirTable) {
    BaseUnit& caller = Mon(3.0f);
    // The summoner at 3 faces -x, so a shotRange of 2 puts the monster at 3 - 2 = 1. The randX of
    // 5 must not shift it.
    AddShot("Test/ASummon", {{"shotRange", 2}, {"randX", 5}, {"prefab_summonList", engine::Json::array({"Test/Mon/Bat"})}},
            "Attack_Summon");
    gm->summonMonCount = 0;
    Fire("Test/ASummon", nullptr, &caller);
    const engine::GameObject* bat = engine.FindObject("Bat0");
    ASSERT_NE(bat, nullptr);
    EXPECT_FLOAT_EQ(bat->GetTransform().Position().x, 1.0f) << "x is B.x exactly, shotRange ahead";
    const float y = bat->GetTransform().Position().y;
    EXPECT_GE(y, -0.25f);
    EXPECT_LE(y, 0.2f);
    EXPECT_EQ(gm->summonMonCount, 1);

    AddShot("Test/ASF", {{"prefab_summon", "Test/Friend/Skel"}, {"disappearTime", 2}, {"moveSpeed", 3}},
            "Attack_SummonFriend");
    Fire("Test/ASF", nullptr);
    Fire("Test/ASF", nullptr);
    EXPECT_EQ(Named("Skel"), 2u) << "one a shot, no replacement";
    EXPECT_TRUE(gm->summonFriendCountDic.empty()) << "no registry";
    const auto* f = engine.FindObject("Skel")->GetComponent<FriendUnit>();
    // The shared kind would turn this 3 into 3 x 0.5 x the owner's 2; only a changed factor or
    // owner speed would tell the two forms apart.
    EXPECT_FLOAT_EQ(f->statData.MoveSpeed(), 3.0f) << "moveSpeed unchanged";
    EXPECT_EQ(f->statData.MaxHealthPoint(), 500);
    // Runs just past the disappearTime of 2 s, which ends these units although no registry tracks
    // them.
    RunUntil([] { return false; }, 2.1);
    EXPECT_EQ(Named("Skel"), 0u);
}

} // namespace
