/*
 * Plays each hero clip on two levels: the rider rigs get its full name, while the vehicle body,
 * its second animator and its parts get the shortened name. The rigs are hung on first use by
 * Bone_vehicles, which the rig methods go through, so no separate setup call is needed. isDash
 * keeps AniPlay away from the body until a delayed call clears it. The HeroUnit methods at the end
 * turn the passive skills of the owned vehicles into hero options and stage settings, and shift
 * shot positions by the vehicle's offset.
 */
#include "battle/VehicleUnit.h"

#include "battle/PartsUnit.h"
#include "data/GameData.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/SkillEffectHooks.h"
#include "skills/SkillEffectRow.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "engine/anim/BoneAnimator.h"
#include "battle/GameManager.h"

void VehicleUnit::DeclareMethods(engine::MethodTable& table) {
    HeroUnit::DeclareMethods(table);
    // The name must stay the same as the one Dash passes to CallLater.
    table.Add("CoDashComplete_Vehicle", &VehicleUnit::CoDashComplete_Vehicle);
}

void VehicleUnit::OnCreate() {
    FindEffects();
    Init();
    InitAnimator();
    DefaultUnitType();
    SetDefaultColor();
    SetVehicleShotPos();
    const GameType::E_SceneType scene = GX::gd->curScene;
    // The intro and test scenes go without the equipment load.
    if (scene != GameType::E_SceneType::INTRO && scene != GameType::E_SceneType::TEST) LoadEquip();
    AniPlay(clip_name_move);
}

void VehicleUnit::DefaultUnitType() {
    // The base runs first, so the hero type it leaves is replaced by VEHICLE, the value
    // AdjustVehicleShotPos tests.
    HeroUnit::DefaultUnitType();
    heroType = E_HeroType::VEHICLE;
}

void VehicleUnit::SetVehicleShotPos() {
    // A vehicle without the marker keeps the offset it already had.
    if (const engine::GameObject* marker = Owner().FindChild("pos_shot"))
        pos_shot_vehicle = marker->GetTransform().LocalPosition();
}

RiderRigs HangRiderRigs(engine::Engine& engine,
                        const std::vector<engine::Handle<engine::GameObject>>& mounts) {
    RiderRigs made;
    // Sized to the mounts up front so that index i is the same in both lists. With three mounts
    // the result has three places and the third stays empty, as does the place of a null mount or
    // of a rig that could not be made.
    made.rigs.assign(mounts.size(), {});
    engine::TemplateLibrary& library = engine::TemplateLibrary::Of(engine);
    const char* rigs[] = {VehicleUnit::kFrontRig, VehicleUnit::kBackRig};
    for (std::size_t i = 0; i < 2 && i < mounts.size(); ++i) {
        engine::GameObject* mount = mounts[i].Get();
        engine::GameObject* rig = mount ? library.Instantiate(rigs[i], mount) : nullptr;
        if (!rig) continue;
        rig->GetTransform().SetLocalPosition({0, 0, 0});
        rig->GetTransform().SetLocalScale({1, 1, 1});
        made.rigs[i] = rig->GetComponentInChildren<engine::BoneAnimator>(true);
        if (i == 0) made.front = rig->GetComponentInChildren<VehicleHeroBone>(true);
    }
    return made;
}

std::vector<engine::Handle<engine::BoneAnimator>>& VehicleUnit::Bone_vehicles() {
    // The flag is tested, not the list, so a vehicle without mount points is not tried again on
    // each call.
    if (bBoneVehiclesMade) return c_bone_vehicles;
    bBoneVehiclesMade = true;
    RiderRigs made = HangRiderRigs(GetEngine(), tr_bone_vehicles);
    c_bone_vehicles = std::move(made.rigs);
    // The attach points are copied into the unit's own fields; without a front rig those fields
    // stay as they were.
    if (const VehicleHeroBone* bones = made.front.Get()) {
        t_bone_weapon = bones->t_bone_weapon;
        t_bone_helm = bones->t_bone_helm;
        t_bone_armor = bones->t_bone_armor;
    }
    return c_bone_vehicles;
}

// Leaves out the empty places of the rig list, so callers can use each pointer without a null
// test.
std::vector<engine::BoneAnimator*> VehicleUnit::ClipBodies() {
    std::vector<engine::BoneAnimator*> bodies;
    for (const auto& rig : Bone_vehicles())
        if (engine::BoneAnimator* bone = rig.Get()) bodies.push_back(bone);
    return bodies;
}

void VehicleUnit::Update_MoveAnimation() {
    // A running attack clip is left to finish, and a running move clip is not started again.
    if (!IsAniPlaying(clip_name_attack) && !IsAniPlaying(clip_name_move)) AniPlay(clip_name_move);
    // The body is tested on its own, so it returns to its move clip even while the riders attack.
    // Without the test each call would put it back to frame 0.
    if (!IsAniPlayingVehicle(clip_name_move)) AniPlayVehicle(clip_name_move);
}

void VehicleUnit::Update_MovePosition() {
    Move(statData.MoveSpeed());
}

bool VehicleUnit::IsIgnoreClip(std::string_view clipName) const {
    return ignore_attack_clip && clipName.starts_with("attack");
}

void VehicleUnit::AniPlay(std::string_view clipName) {
    for (engine::BoneAnimator* rig : ClipBodies())
        if (rig->HasClip(clipName)) {
            // Only the idle and move clips loop; others play once.
            rig->Play(clipName, clipName == clip_name_idle || clipName == clip_name_move);
            rig->SetClipSpeed(PlaySpeedOf(clipName));
        }
    // The riders have changed clip by now. The body stays on its own clip during a dash, or for an
    // attack clip when ignore_attack_clip is set.
    if (!animator || isDash || IsIgnoreClip(clipName)) return;
    AniPlayVehicle(clipName);
}

bool VehicleUnit::IsAniPlaying(std::string_view clipName) {
    const auto& rigs = Bone_vehicles();
    // The front rig answers for both riders; without one nothing counts as playing.
    const engine::BoneAnimator* front = rigs.empty() ? nullptr : rigs.front().Get();
    return front && front->IsPlaying(clipName);
}

void VehicleUnit::AniStop() {
    if (engine::FrameAnimator* body = animator.Get()) {
        body->Stop();
        if (PartsUnit* parts = partsUnit.Get()) parts->StopPartsAni();
    }
    for (engine::BoneAnimator* rig : ClipBodies())
        rig->Stop();
}

bool VehicleUnit::IsAniPlayingVehicle(std::string_view clipName) {
    const engine::FrameAnimator* body = animator.Get();
    // For the hero clip "move_a" the body is asked about "move"; a name without "_" is used whole.
    const std::string_view b = BodyClipName(clipName);
    return body && body->FindClip(b) && body->IsPlaying(b);
}

void VehicleUnit::AniPlayVehicle(std::string_view clipName) {
    engine::FrameAnimator* body = animator.Get();
    // The second animator and the parts follow the body: without a main animator they are not told
    // either.
    if (!body) return;
    const std::string_view b = BodyClipName(clipName);
    if (body->FindClip(b)) body->PlayFromFrame(b, 0);
    if (engine::FrameAnimator* sub = sub_animator.Get(); sub && sub->FindClip(b)) sub->PlayFromFrame(b, 0);
    if (PartsUnit* parts = partsUnit.Get()) parts->PlayPartsAni(b);
}

bool VehicleUnit::Update_Guard() {
    // The riders' guard shows through clip_move, while the body is put on its idle clip.
    clip_move = clip_name_shield;
    AniPlayVehicle(clip_name_idle);
    return true;
}

bool VehicleUnit::Dash() {
    if (IsNotAbleToAct(false) || isAir) return false;
    // Set before the attack style starts, so an AniPlay made while it is set leaves the body free
    // for the rush clip. That clip is started directly below, because AniPlay would return before
    // reaching the body.
    isDash = true;
    AttackPlayStyle(E_AttackStyle::ATTACK_DASH);
    AniPlayVehicle("rush");
    CallLater("CoDashComplete_Vehicle", 0.2f, [this] { CoDashComplete_Vehicle(); });
    return true;
}

// ---- the owned vehicles' passive skills on the hero ----------------------------------------

void HeroUnit::SetSkillEffectAll() {
    SkillEffectHooks::Current().ClearSkillEffectList();
    SetVehicleSkillEffect();
}

void HeroUnit::SetVehicleSkillEffect() {
    GameData& gd = GX::gd;
    // Both names are blanked before the scene test, so a skill from an earlier call does not
    // linger, not even in the test scene.
    gd.vehicleJumpSkillName = std::string();
    gd.vehicleGameSpeedSkillName = std::string();
    GameManager* stage = gm.Get();
    if (stage && stage->sceneType == GameType::E_SceneType::TEST) return;
    const SkillEffectHooks& hooks = SkillEffectHooks::Current();
    // Goes through the whole vehicle inventory, not just the vehicle being ridden. A vehicle
    // without a row or a passive skill is passed over.
    for (const auto& [vehicleId, owned] : GX::pd->vehicleInvenData) {
        const VehicleDB* row = gd.GetVehicleDB(vehicleId);
        const NewSkillDB* skill = row ? gd.GetNewSkillDB(row->passive_skill_id) : nullptr;
        if (!skill) continue;
        skill_effect::ForEachEffectRow(gd, *skill, [&](const SkillEffectDB& effect) {
            // Two independent choices follow: apply_type picks the hook and skill_code picks the
            // extra setting, so one effect can do both.
            if (effect.apply_type == "unit_option" || effect.apply_type == "enemy_hit_option") {
                hooks.SetUnitOption_SkillEffect(&effect, this, -1.0f);
            } else if (effect.apply_type == "use_option") {
                hooks.SetUseOption_SkillEffect(&effect);
            }
            if (effect.skill_code == "game_speed") {
                // When several owned vehicles have such an effect, the last one visited gives the
                // name.
                gd.vehicleGameSpeedSkillName = skill->skill_id;
            } else if (effect.skill_code == "meteor" && stage) {
                stage->arti_vehicle_meteor = true;
                stage->rate_vehicle_meteor = static_cast<std::int32_t>(effect.incidence_rate);
            }
        });
    }
}

engine::Vec3 HeroUnit::AdjustVehicleShotPos(float pos_x, float pos_y, float pos_z) const {
    if (heroType != E_HeroType::VEHICLE) return {pos_x, pos_y, pos_z};
    // Only x and y move. With an offset of (0.5, 1), the position (2, 0, 3) becomes (2.5, 1, 3).
    return {pos_x + pos_shot_vehicle.x, pos_y + pos_shot_vehicle.y, pos_z};
}
