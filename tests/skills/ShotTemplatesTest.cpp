/*
 * Checks the prefab data behind shots and chain effects through the template library, without
 * running a stage. The first test walks from monster templates to the shots they reference and
 * gathers the shot kinds found there. The second goes from each chain template to its link object.
 * Null checks come before each dereference on the way, so a broken reference is reported with its
 * template's name or id.
 */
#include "ShotKindSupport.h"
#include "battle/EliteUnit.h"
#include "engine/anim/FrameAnimator.h"
#include "skills/ChainPrefab.h"

#include <set>

namespace battle_test {
namespace {

using ShotTemplatesTest = ShotKindTest;

TEST_F(ShotTemplatesTest, TheZoneMonstersFlyEveryKindAndEveryShotTemplateLoads) {
    for (engine::GameObject* templ : Library().LoadAll("Prefabs/Shot"))
        EXPECT_NE(templ->GetComponent<ShotBase>(), nullptr) << templ->Name();

    // Being a set, this checks coverage across the six monsters together: several may share a
    // kind, but a kind that none of them fires fails below.
    std::set<E_ShotType> kinds;
    for (const char* id : {"M_001", "M_002", "M_003", "M_101", "M_201", "M_202"}) {
        const std::string path = std::string("Prefabs/Unit/Monster/") + id + "/" + id;
        engine::GameObject* monster = Library().Load(path);
        ASSERT_NE(monster, nullptr) << path;
        std::vector<engine::GameObject*> shots{monster->GetComponent<BaseUnit>()->template_shot.Get()};
        // A boss adds the three templates of its attack set to its regular shot, so it can
        // contribute up to four kinds.
        if (const auto* boss = monster->GetComponent<BossUnit>())
            for (std::size_t i = 0; i < 3; ++i)
                shots.push_back(boss->attack_set.Template(i));
        for (engine::GameObject* shot : shots) {
            ASSERT_NE(shot, nullptr) << id;
            kinds.insert(shot->GetComponent<ShotBase>()->GetShotType());
        }
    }
    for (E_ShotType kind : {E_ShotType::ATTACK_LINE, E_ShotType::ATTACK_CURVE, E_ShotType::ATTACK_FALL,
                            E_ShotType::ATTACK_PASS, E_ShotType::ATTACK_BEAT, E_ShotType::ATTACK_PAD})
        EXPECT_TRUE(kinds.contains(kind)) << static_cast<int>(kind);
}

TEST_F(ShotTemplatesTest, EachChainOptionHasATemplateAndOneIsABeam) {
    int beams = 0;
    for (const char* name : {"CHAIN_LIGHTNING", "CHAIN_FIRE", "CHAIN_POISONING", "CHAIN_FREEZING"}) {
        engine::GameObject* templ = Library().Load(std::string("Prefabs/HitBuf/") + name);
        ASSERT_NE(templ, nullptr) << name;
        const auto* prefab = templ->GetComponent<ChainPrefab>();
        ASSERT_NE(prefab, nullptr) << name;
        engine::GameObject* link = prefab->chainData.prefab_chainObject.Get();
        ASSERT_NE(link, nullptr) << name;
        // A link that is not a projectile counts as a beam, and its animator may sit on a child
        // object.
        if (!prefab->chainData.isProjectile) {
            ++beams;
            EXPECT_NE(link->GetComponentInChildren<engine::FrameAnimator>(true), nullptr) << name;
        }
    }
    EXPECT_EQ(beams, 1);
}

} // namespace
} // namespace battle_test
