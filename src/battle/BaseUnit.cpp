/*
 * Sets a unit up and plays its body animation. At creation the template's stats go into the live
 * record, markers and components are looked up, and the sprite or bone animator is wired so that
 * its clip events come back as AnimationTrigger calls; at start the timers, the HP bar and the
 * rush and self-destruct parts follow. The clip names chosen during wiring are shared state that
 * InitAniWrapMode and AniPlay compare against, so they must be set first. A sprite animator takes
 * precedence, and the body's bone animator is looked up only without one.
 */
#include "battle/GorePieces.h"
#include "ui/CustomColor.h"
#include "battle/BaseUnit.h"

#include "battle/BattleResources.h"
#include "battle/GameManager.h"
#include "battle/PartsUnit.h"
#include "battle/ShotBase.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/TemplateFields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "skills/CShotData.h"
#include "skills/CTimeStatData.h"
#include "skills/HitBuf.h"
#include "skills/SuicideAttackData.h"
#include "ui/BuffIconManager.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
// Stats a unit template may carry, by the record's field names.
template <class V>
void ReadStat(const engine::Json& json, const char* key, V& field) {
    // A key that is missing or not a number leaves the field as it was, so a template needs to
    // name only the stats it changes.
    if (const auto it = json.find(key); it != json.end() && it->is_number()) field = it->get<V>();
}
} // namespace

void RegisterUnitTemplateTypes() {
    engine::TemplateTypes::Register<BaseUnit>();
    engine::TemplateTypes::Register<ShotOptionSlide>();
    engine::TemplateTypes::Register<Blood>();
    engine::TemplateTypes::Register<MeatPiece>();
    RegisterPartsUnitTemplateTypes();
}

BaseUnit::BaseUnit() = default;
BaseUnit::BaseUnit(const BaseUnit&) = default;
BaseUnit::~BaseUnit() = default;

void BaseUnit::Lookups(engine::ChildLookups& l) {
    l.Below("pos_shot").Below("pos_center").Below("pos_hp");
    // A unit without these does without them; the bar and the rush effect are attached when missing.
    for (const char* part : {"HpBar", "spr_shadow", "pos_shot_skill", "pos_air", "Sub", "Group", "Rush"})
        l.OptionalBelow(part);
    // The fill is declared inside the bar templates as well, because AttachHpBar searches each new
    // bar for a child of that name.
    l.InTemplate("Prefabs/Etc/HpBar", std::string(kBarFill))
        .InTemplate("Prefabs/Etc/SuicideBar", std::string(kBarFill));
}

engine::Json BaseUnit::TemplateStats() const {
    return templateStats ? *templateStats : engine::Json();
}

// The record is const and held by a shared pointer: copying a unit copies only the pointer, and
// new stats replace this unit's pointer without touching the copies. Nothing reaches statData
// until ApplyTemplateStats runs.
void BaseUnit::SetTemplateStats(engine::Json stats) {
    templateStats = std::make_shared<const engine::Json>(std::move(stats));
}

void BaseUnit::OnCreate() {
    ApplyTemplateStats();
    // A self-destruct record read from the template is shared by every copy of it: each
    // unit takes its own, so what a later option merges into it stays with this unit.
    if (suicideData) suicideData = std::make_shared<SuicideAttackData>(*suicideData);
    Init();
    InitAnimator();
}

// Needs statData.unitData to be set, as it is dereferenced without a test once the template has
// stats.
void BaseUnit::ApplyTemplateStats() {
    if (templateStats && templateStats->is_object()) {
        UnitData& d = *statData.unitData;
        ReadStat(*templateStats, "MaxHealthPoint", d.MaxHealthPoint);
        // Current hit points follow the maximum before their own key is read. A template with only
        // MaxHealthPoint 500 starts at 500; one that also gives HealthPoint 200 starts at 200.
        // Reading the keys in the other order would lose the 200.
        d.HealthPoint = d.MaxHealthPoint;
        ReadStat(*templateStats, "HealthPoint", d.HealthPoint);
        ReadStat(*templateStats, "AttackPoint", d.AttackPoint);
        ReadStat(*templateStats, "DefensePoint", d.DefensePoint);
        ReadStat(*templateStats, "AttackSpeed", d.AttackSpeed);
        ReadStat(*templateStats, "MoveSpeed", d.MoveSpeed);
        ReadStat(*templateStats, "AttackDelay", d.AttackDelay);
        ReadStat(*templateStats, "CriticalRate", d.CriticalRate);
        ReadStat(*templateStats, "CriticalPoint", d.CriticalPoint);
        ReadStat(*templateStats, "AvoidRate", d.AvoidRate);
        ReadStat(*templateStats, "PiercePoint", d.PiercePoint);
    }
}

void BaseUnit::Init() {
    unable = false;
    InitData();
    // The link is replaced only when a manager is found, so one set earlier survives.
    if (GameManager* found = GX::gd->GetGameManagerComponent()) gm = found;
    engine::GameObject& self = Owner();
    if (engine::GameObject* bar = self.FindChild("HpBar")) {
        spr_hp_fg = bar->FindChild(kBarFill);
        hpBar = bar;
        bar->SetActive(false);
    }
    shadow = self.FindChild("spr_shadow");
    // The range comes from the normal attack's template; without a template, or without a ShotBase
    // on it, shotRange keeps its current value.
    if (engine::GameObject* shotTemplate = template_shot.Get())
        if (auto* shot = shotTemplate->GetComponent<ShotBase>()) shotRange = shot->shotRange;
    bStopRangeCheck = true;
    pos_shot = self.FindChild("pos_shot");
    pos_shot_skill = self.FindChild("pos_shot_skill");
    pos_center = self.FindChild("pos_center");
    pos_hp = self.FindChild("pos_hp");
    pos_air = self.FindChild("pos_air");
    // GetHpLocalPosY falls back on this collider, so Init has to run before AttachHpBar places a
    // bar.
    coll2d = self.GetComponent<engine::BoxCollider2D>();
}

void BaseUnit::InitData() {
    GameData& gd = GX::gd;
    // Until the game data is loaded the three fields keep their declared defaults: 0.1 for the
    // step, 0.3 and 20 for the delay limits.
    if (!gd.isLoaded) return;
    damageStep = gd.GetGlobalFloat(16);
    minAttackDelay = gd.GetGlobalFloat(56);
    maxAttackDelay = gd.GetGlobalFloat(57);
}

std::vector<engine::Handle<engine::BoneAnimator>>& BaseUnit::Bone_vehicles() {
    // A flag, not the list's size, marks the work as done, since a unit without mount points has
    // an empty list for good. Two mount points give two empty handles, and mount points added
    // after the first call get no place.
    if (!bBoneVehiclesMade) {
        c_bone_vehicles.assign(tr_bone_vehicles.size(), {});
        bBoneVehiclesMade = true;
    }
    return c_bone_vehicles;
}

// The body is wired first, so that a rider's clip names replace the body's. With only the empty
// places made by the base Bone_vehicles there is no rider, and the body's names stay.
void BaseUnit::InitAnimator() {
    InitBodyAnimator();
    if (tr_bone_vehicles.empty()) return;
    auto& riders = Bone_vehicles();
    engine::BoneAnimator* rider = riders.empty() ? nullptr : riders.front().Get();
    if (!rider) return;
    // The callback holds a plain pointer to this unit, which must therefore outlive any event the
    // rider can raise.
    rider->onAnyEvent = [this](const std::string& clipName, const engine::ClipEvent&) {
        AnimationTrigger(clipName);
    };
    base_clip_name_attack = clip_name_attack = "attack_a";
    clip_name_move = "move_a";
    clip_name_idle = "idle_a";
    clip_name_fall = "fall_a";
}

void BaseUnit::InitBodyAnimator() {
    engine::GameObject& self = Owner();
    animator = self.GetComponentInChildren<engine::FrameAnimator>(true);
    if (engine::FrameAnimator* body = animator.Get()) {
        ListenTo(*body);
        base_clip_name_attack = clip_name_attack = std::string(ClipAttackName(template_shot_clipname));
        clip_name_move = "move";
        clip_name_idle = "idle";
        clip_name_fall = "fall";
        // Has to follow the name assignments above, because clips are matched by those names.
        InitAniWrapMode();
        if (engine::GameObject* sub = self.FindChild("Sub"); sub && sub->ChildCount() > 0)
            sub_animator = sub->Child(0)->GetComponentInChildren<engine::FrameAnimator>(true);
        partsUnit = GetComponent<PartsUnit>();
        if (PartsUnit* parts = partsUnit.Get()) parts->AttachParts(body);
        // A tinted body and sub-body join the materials the unit tints; the body's add
        // colour is the unit's colour at rest.
        for (engine::FrameAnimator* drawn : {body, sub_animator.Get()})
            if (auto* custom = drawn ? drawn->GetComponent<CustomColor>() : nullptr)
                if (engine::MaterialPtr material = custom->GetMaterial()) {
                    cachedMats.push_back(material);
                    // Only the main body sets the resting colour; the sub-body adds its material
                    // to the tinted list and nothing more.
                    if (drawn == body) currentColor = originColor = custom->add;
                }
        return;
    }
    bone_animation = self.GetComponentInChildren<engine::BoneAnimator>(true);
    if (engine::BoneAnimator* bone = bone_animation.Get()) {
        bone->onAnyEvent = [this](const std::string& clipName, const engine::ClipEvent&) {
            AnimationTrigger(clipName);
        };
        const std::string_view wanted = ClipAttackName(template_shot_clipname);
        // A rig that lacks the wanted attack clip falls back to "attack_a". The sprite branch
        // makes no such check, and AniPlay skips a clip the sprite does not have.
        base_clip_name_attack = clip_name_attack = bone->HasClip(wanted) ? std::string(wanted) : "attack_a";
        clip_name_move = "move_a";
        clip_name_idle = "idle_a";
        clip_name_fall = "fall_a";
    }
}

void BaseUnit::ListenTo(engine::FrameAnimator& body) {
    // Only the clip's name is passed on, not the event, so AnimationTrigger cannot tell two events
    // of one clip apart.
    body.onEvent = [this](engine::FrameAnimator&, const engine::AnimationClip& clip, const engine::ClipEvent&) {
        AnimationTrigger(clip.name);
    };
    // Clip ends are reported for sprite bodies only; the bone wiring in this class sets no
    // matching callback.
    body.onCompleted = [this](engine::FrameAnimator&, const engine::AnimationClip& clip) {
        AnimationCompleted(clip.name);
    };
}

void BaseUnit::InitAniWrapMode() {
    engine::FrameAnimator* body = animator.Get();
    if (!body) return;
    // Attack and fall clips play once, idle and move clips repeat, and clips with other names keep
    // their own setting. The loop test comes last, so it wins if one name serves both purposes.
    for (engine::AnimationClip& clip : body->clips) {
        if (clip.name == clip_name_attack || clip.name == clip_name_fall) clip.loop = false;
        if (clip.name == clip_name_idle || clip.name == clip_name_move) clip.loop = true;
    }
}

void BaseUnit::OnStart() {
    if (animator) {
        // Elapsed time starts equal to the delay, so with a delay of 1.5 both are 1.5 and the wait
        // counts as already served; the rush timer starts at its full cool-down in the same way.
        // Units without a sprite animator skip this and keep the values they had.
        attackDelayTime = attackElapsedTime = statData.AttackDelay();
        currRushTime = rushCoolTime;
    }
    groundPosY = GetTransform().Position().y;
    // Without a stage manager, or in another kind of scene, no bar is attached here.
    if (GameManager* stage = gm.Get(); stage && stage->sceneType == GameType::E_SceneType::GAME_PLAY)
        AttachHpBar("HpBar", false);
    AttachRush();
    AttachSuicide();
}

void BaseUnit::AttachHpBar(std::string_view resName, bool bShow) {
    engine::GameObject& self = Owner();
    // A child already carrying this name ends the call, and bShow is then not applied. The new bar
    // is given the same name below, which is what makes a second call stop here.
    if (self.FindChild(resName)) return;
    engine::GameObject* bar = BattleResources::Instance(resName, &self);
    if (!bar) return;
    bar->SetName(std::string(resName));
    // The bar sits 0.1 above the height found: a marker at y = 1.2 puts it at 1.3.
    bar->GetTransform().SetLocalPosition({0, GetHpLocalPosY() + 0.1f, 0});
    spr_hp_fg = bar->FindChild(kBarFill);
    buffMgr = bar->GetComponentInChildren<BuffIconManager>(true);
    hpBar = bar;
    bar->SetActive(bShow);
}

float BaseUnit::GetHpLocalPosY() const {
    // The marker's height is used as it stands, while the fallback scales the box: a height of 2
    // at a y scale of 1 gives 2. With neither, the result is 0.
    if (const engine::GameObject* marker = pos_hp.Get()) return marker->GetTransform().LocalPosition().y;
    // The body's box stands in for the sprite's bounds.
    if (const engine::BoxCollider2D* body = coll2d.Get()) return body->size.y * GetTransform().LocalScale().y;
    return 0.0f;
}

float BaseUnit::GetHpLocalPosX() const {
    const engine::GameObject* marker = pos_hp.Get();
    return marker ? marker->GetTransform().LocalPosition().x : 0.0f;
}

void BaseUnit::ShowGage(bool b) {
    if (engine::GameObject* bar = hpBar.Get()) bar->SetActive(b);
}

void BaseUnit::SetDirection(std::int32_t dir) {
    direction = dir;
    // Facing is done by mirroring the x scale, so -1 flips the unit and its children. The whole
    // scale is overwritten, which drops any other size set on the unit, and a dir of 0 would
    // flatten it.
    GetTransform().SetLocalScale({static_cast<float>(dir), 1, 1});
}

HitBuf* BaseUnit::GetDebuf(E_BufState s) const {
    // An effect whose object is on its way out reads as gone.
    HitBuf* buf = debufList[Slot(s)].Get();
    return buf && !buf->Owner().PendingDestroy() ? buf : nullptr;
}

void BaseUnit::SetDebuf(E_BufState s, HitBuf* debuf) {
    // Each state has one slot, so a new effect replaces the stored link without ending the old
    // effect. The state indexes the array unchecked and must lie below LEN.
    debufList[Slot(s)] = debuf;
}

std::string_view BaseUnit::GetBufName(E_BufState state) {
    switch (state) {
    case E_BufState::STUN:
        return "9";
    case E_BufState::FREEZING:
        return "4";
    case E_BufState::BURN:
        return "2";
    case E_BufState::ELECTRIC_SHOCK:
        return "3";
    case E_BufState::POISONING:
        return "7";
    case E_BufState::BLEEDING:
        return "1";
    case E_BufState::KNOCKBACK:
        return "5";
    case E_BufState::KNOCKDOWN:
        return "6";
    case E_BufState::SLOW:
        return "8";
    default:
        // States without a name give an empty view, so callers have to allow for it. The views
        // point at literals and stay valid after the call.
        return "";
    }
}

// ---- animation ---------------------------------------------------------------------------------

void BaseUnit::AniPlay(std::string_view clipName) {
    if (engine::FrameAnimator* body = animator.Get()) {
        // Body, sub-body and parts are each asked on their own: a clip the body lacks leaves the
        // body as it is, yet can still play on the others.
        if (body->FindClip(clipName)) body->PlayFromFrame(clipName, 0);
        if (engine::FrameAnimator* sub = sub_animator.Get(); sub && sub->FindClip(clipName))
            sub->PlayFromFrame(clipName, 0);
        if (PartsUnit* parts = partsUnit.Get()) parts->PlayPartsAni(clipName);
        return;
    }
    // Bone clips take this flag on every call, true for idle and move alone, the same two that
    // InitAniWrapMode sets to loop on a sprite.
    if (engine::BoneAnimator* bone = bone_animation.Get(); bone && bone->HasClip(clipName))
        bone->Play(clipName, clipName == clip_name_idle || clipName == clip_name_move);
}

bool BaseUnit::IsAniPlaying(std::string_view clipName) {
    // The main body answers alone; a clip running only on the sub-body or the parts does not
    // count.
    if (engine::FrameAnimator* body = animator.Get()) return body->IsPlaying(clipName);
    if (engine::BoneAnimator* bone = bone_animation.Get()) return bone->IsPlaying(clipName);
    return false;
}

void BaseUnit::AniStop() {
    if (engine::FrameAnimator* body = animator.Get()) {
        body->Stop();
        if (PartsUnit* parts = partsUnit.Get()) parts->StopPartsAni();
    } else if (engine::BoneAnimator* bone = bone_animation.Get())
        bone->Stop();
    if (engine::FrameAnimator* sub = sub_animator.Get()) {
        sub->Stop();
        sub->Rewind();
    }
}

bool BaseUnit::SleepMode() const {
    return GX::pd->IsSleepMode();
}
