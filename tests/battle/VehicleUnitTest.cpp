/*
 * Checks the mounted hero in battle and the model that displays a vehicle with its riders. The
 * battle tests spawn the wolf prefab through the hero fixture, step the engine frame by frame and
 * compare the body's clip with the riders' clip. The passive skill test writes rows into the
 * static tables and the player's inventory, then watches which effects reach the hooks. The
 * display test builds its own template and plays costumes on it, including after the tables are
 * replaced.
 */
#include "HeroTestSupport.h"
#include "battle/VehiclePlay.h"
#include "data/tables/EquipTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/VehicleTables.h"
#include "state/InventoryRecords.h"
#include "battle/UIManager.h"
#include "support/JsonText.h"
#include <nlohmann/json.hpp>
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/VehicleUnit.h"
#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/SkillEffectHooks.h"
#include "state/GX.h"

namespace battle_test {
namespace {

constexpr const char* kWolf = "Prefabs/Unit/Vehicle/Wolf/Wolf";

// Adds vehicles to the hero fixture: a mounted unit, a reader for the body's clip, and table rows
// for owned vehicles and their effects.
class VehicleUnitTest : public HeroTest {
protected:
    VehicleUnit& Mount(float x = 0.0f) {
        // SpawnHero returns the base type, so the cast also proves that the prefab carries a
        // VehicleUnit.
        auto* unit = dynamic_cast<VehicleUnit*>(&SpawnHero(x, kWolf));
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    static std::string BodyClip(VehicleUnit& unit) {
        const engine::AnimationClip* clip = unit.animator->CurrentClip();
        // No current clip reads as an empty string, so a comparison fails cleanly instead of
        // following a null pointer.
        return clip ? clip->name : std::string();
    }

    /// A vehicle owned by the player whose passive skill holds the given effects.
    static void OwnVehicle(const std::string& id, const std::vector<SkillEffectDB>& effects) {
        GameData& gd = GX::gd;
        NewSkillDB skill;
        skill.skill_id = "P_" + id;
        // Five slots are filled with "0" and then overwritten from the front, so at most five
        // effects fit. Two effects leave the last three slots at "0".
        skill.add_effectList.assign(5, "0");
        for (std::size_t i = 0; i < effects.size(); ++i) {
            skill.add_effectList[i] = effects[i].skilleffect_id;
            gd.skillEffectDBDic.TryAdd(effects[i].skilleffect_id, effects[i]);
        }
        gd.newSkillDBDic.TryAdd(skill.skill_id, skill);
        VehicleDB row;
        row.vehicle_id = id;
        // The links run from the inventory to the vehicle row, then to the skill and its effect
        // ids. For "V_1" the skill is "P_V_1".
        row.passive_skill_id = skill.skill_id;
        gd.vehicleDBDic.TryAdd(id, row);
        auto owned = std::make_shared<VehicleData>();
        owned->vehicle_id = id;
        GX::pd->vehicleInvenData[id] = owned;
    }
    static SkillEffectDB Effect(const std::string& id, const std::string& applyType, const std::string& code,
                                float rate = 0) {
        SkillEffectDB row;
        row.skilleffect_id = id;
        row.apply_type = applyType;
        row.skill_code = code;
        row.incidence_rate = rate;
        return row;
    }
};

TEST_F(VehicleUnitTest, TheBodyPlaysTheHeroClipNameUpToItsFirstUnderscore) {
    // The name is cut at the underscore, a name without one is kept whole, and an empty name stays
    // empty.
    for (auto [hero, body] :
         {std::pair{"move_a", "move"}, {"attack_b", "attack"}, {"idle", "idle"}, {"", ""}})
        EXPECT_EQ(VehicleUnit::BodyClipName(hero), body);

    VehicleUnit& unit = Mount();
    unit.forceStop = true;
    EXPECT_EQ(unit.heroType, E_HeroType::VEHICLE);
    ASSERT_EQ(unit.Bone_vehicles().size(), 2u);
    EXPECT_TRUE(unit.t_bone_weapon.Get()) << "costume effects go onto the front rider";
    EXPECT_FLOAT_EQ(unit.pos_shot_vehicle.x, 0.4f);

    unit.AniPlay("attack_c");
    EXPECT_TRUE(unit.IsAniPlaying("attack_c")) << "the riders play the hero clip";
    EXPECT_EQ(BodyClip(unit), "attack");
    // Puts the body on idle first, so an ignored attack clip shows as no change.
    unit.AniPlay("idle_a");
    unit.ignore_attack_clip = true;
    unit.AniPlay("attack_c");
    EXPECT_EQ(BodyClip(unit), "idle") << "the body ignores attack clips";

    // The flag is cleared again so that, further down, the dash alone can be what keeps the body
    // off its attack clip.
    unit.ignore_attack_clip = false;
    ASSERT_TRUE(unit.Dash());
    EXPECT_EQ(BodyClip(unit), "rush");
    unit.AniPlay("attack_a");
    EXPECT_EQ(BodyClip(unit), "rush") << "during a dash the body plays only the rush";
    // Ten frames must fall short of 0.2 s and thirteen must reach it, so these counts fit a frame
    // step between about 0.0154 s and 0.02 s. A different step needs different counts.
    for (int i = 0; i < 10; ++i)
        engine.Frame();
    EXPECT_TRUE(unit.isDash);
    for (int i = 0; i < 3; ++i)
        engine.Frame();
    EXPECT_FALSE(unit.isDash) << "a mounted dash lasts 0.2 s";
}

TEST_F(VehicleUnitTest, AMountedHeroWalksInEveryWalkingFrame) {
    HeroUnit& onFoot = SpawnHero(0);
    VehicleUnit& mounted = Mount(0);
    // With a clip name that matches nothing, neither hero can play its walking clip. That
    // separates walking tied to the clip from walking that is not.
    onFoot.clip_name_move = mounted.clip_name_move = "no_such_clip";
    for (int i = 0; i < 30; ++i)
        engine.Frame();
    EXPECT_FLOAT_EQ(onFoot.GetTransform().LocalPosition().x, 0.0f) << "on foot it walks only with its clip";
    // Covering 0.5 in 30 frames is about 0.017 per frame, so the tolerance allows roughly one
    // frame more or less.
    EXPECT_NEAR(mounted.GetTransform().LocalPosition().x, 0.5f, 0.02f);
}

TEST_F(VehicleUnitTest, AMountedHeroFightsThroughItsFrontRider) {
    VehicleUnit& unit = Mount(0);
    unit.LoadSkill_NormalAttack(&MakePack(CShotFireType::SEQ_AUTO, 1));
    unit.statData.AttackSpeed(2.0f);
    Monster(1.5f);
    bool bodyAttacked = false;
    // Stops at the first shot, or after 120 frames so that a rider who never fires fails the test
    // instead of hanging it.
    for (int i = 0; i < 120 && FireLog::Log().empty(); ++i) {
        engine.Frame();
        // Sampled on each frame and remembered, because the body may have left its attack clip by
        // the time the loop ends.
        bodyAttacked = bodyAttacked || BodyClip(unit) == "attack";
    }
    EXPECT_FALSE(FireLog::Log().empty()) << "the front rider's clip event fires the shot";
    EXPECT_TRUE(bodyAttacked);
    // The stat is not the clip speed itself: the 2.0 set above shows up as 4.0 on the rider.
    EXPECT_FLOAT_EQ(unit.c_bone_vehicles[1]->ClipSpeed(), 4.0f) << "every rider plays at the attack speed";
}

TEST_F(VehicleUnitTest, EveryOwnedVehiclesPassiveSkillActsOnTheHero) {
    std::vector<std::string> unitOptions;
    int clears = 0;
    SkillEffectHooks& hooks = SkillEffectHooks::Current();
    // The hooks are replaced with recorders, so the test sees which effects are handed on without
    // any of them taking hold.
    hooks.ClearSkillEffectList = [&] { ++clears; };
    hooks.SetUnitOption_SkillEffect = [&](const SkillEffectDB* row, BaseUnit*, float value) {
        EXPECT_FLOAT_EQ(value, -1.0f);
        unitOptions.push_back(row->skilleffect_id);
    };
    gm->sceneType = GameType::E_SceneType::GAME_PLAY;
    OwnVehicle("V_1", {Effect("E_RUSH", "unit_option", "rush")});
    // The apply type picks the route: "unit_option" and "enemy_hit_option" rows reach the hook,
    // while the "~" row with code "meteor" sets the stage manager's flag and passes on its rate of
    // 15.
    OwnVehicle("V_2",
               {Effect("E_BLOCK", "enemy_hit_option", "block"), Effect("E_METEOR", "~", "meteor", 15)});
    HeroUnit& hero = SpawnHero();
    hero.SetSkillEffectAll();
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(unitOptions, (std::vector<std::string>{"E_RUSH", "E_BLOCK"})) << "no vehicle is equipped";
    EXPECT_TRUE(gm->arti_vehicle_meteor);
    EXPECT_EQ(gm->rate_vehicle_meteor, 15);

    // Emptied so that ids left from the first call can't hide whether the test scene adds any.
    unitOptions.clear();
    gm->sceneType = GameType::E_SceneType::TEST;
    hero.SetSkillEffectAll();
    EXPECT_TRUE(unitOptions.empty()) << "nothing in a test scene";
}

TEST_F(VehicleUnitTest, TheDisplayModelCarriesTwoRidersOnTheUiLayerAndSwapsTheirEffects) {
    engine::Json root = testing_support::ParseJson(R"({
        "name": "Display",
        "components": [{"type": "VehiclePlay", "sort_order": 7, "animator_parts": [{"ref": "Body"}],
                        "tr_bone_heros": [{"ref": "Front"}, {"ref": "Back"}]}],
        "children": [
            {"name": "Body",
             "components": [{"type": "SpriteRenderer"},
                            {"type": "FrameAnimator", "playAutomatically": false}]},
            {"name": "Front"},
            {"name": "Back"}
        ]
    })");
    // Index 1 is the FrameAnimator in the text above, so the order of Body's components matters
    // here.
    root["children"][0]["components"][1]["clips"] =
        engine::Json::array({Clip("idle", 1, true), Clip("run", 1, true)});
    Library().Add("Test/Display", root);
    AvatarDB costume;
    costume.avatar_id = "A_1";
    costume.idle_clip_name = "idle_a";
    GX::gd->dicAvatarDB.TryAdd("A_1", costume);

    VehiclePlay& display = *Library().Instantiate("Test/Display")->GetComponent<VehiclePlay>();
    ASSERT_EQ(display.c_bone_heros.size(), 2u);
    for (const auto& rig : display.c_bone_heros) {
        ASSERT_TRUE(rig.Get());
        EXPECT_EQ(rig->Owner().Layer(), engine::Layers::NameToLayer("UI"));
        EXPECT_EQ(rig->GetComponent<SkinnedMeshSortingOrder>()->sortingOrder, 7);
        EXPECT_TRUE(rig->IsPlaying("move_a")) << "shown: the rider clip plays";
    }
    EXPECT_TRUE(display.heroBone.Get());
    EXPECT_EQ(display.animator_parts[0]->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
    EXPECT_TRUE(display.animator_parts[0]->IsPlaying("idle"));

    // The second argument marks a preview. The same costume leaves "move_a" playing with true and
    // switches the riders to its own "idle_a" with false.
    display.PlayAvatar("A_1", true);
    EXPECT_EQ(display.bone_clipName, "move_a") << "a preview keeps the rider clip";
    display.PlayAvatar("A_1", false);
    EXPECT_TRUE(display.c_bone_heros[0]->IsPlaying("idle_a"));

    for (const char* none : {"~", ""}) {
        engine::GameObject& old = engine.CreateObject("OldEffect");
        // The handle reads as empty once its object is destroyed, which a plain pointer could not
        // show. The frame below gives the removal time to happen.
        const engine::Handle<engine::GameObject> oldHandle(&old);
        display.bone_eff_weapon = &old;
        display.AttachCostumeEffect(static_cast<std::int32_t>(GameType::E_EquipType::WEAPON), none);
        engine.Frame();
        EXPECT_FALSE(oldHandle.Get()) << "the old effect goes";
        EXPECT_FALSE(display.bone_eff_weapon.Get()) << "and none comes for '" << none << "'";
    }

    // The tables reloaded: a copy made under a hidden parent, played before its creation step,
    // reads the static data of now, not the holder the template was loaded under.
    GameData::ResetInstance();
    // This row is added after the reset, so it exists in the new holder alone. "idle_w" can come
    // from nowhere else.
    EquipDB sword;
    sword.equip_id = "W_1";
    sword.idle_clip_name = "idle_w";
    GX::gd->dicEquipDB.TryAdd("W_1", sword);
    engine::GameObject& hidden = engine.CreateObject("Hidden");
    // An inactive parent holds back the copy's creation step, so Play below has to work without
    // it.
    hidden.SetActive(false);
    VehiclePlay& copy = *Library().Instantiate("Test/Display", &hidden)->GetComponent<VehiclePlay>();
    copy.Play("W_1");
    EXPECT_EQ(copy.bone_clipName, "idle_w");
}

} // namespace
} // namespace battle_test
