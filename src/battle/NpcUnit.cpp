/*
 * Runs a gold goblin from its appearance to its removal. It walks until a click hits it; each hit
 * costs health, drops a reward and plays the fall animation, whose end either sets it walking
 * again or removes it. A goblin that is not locked is also removed after a fixed time. The isDead
 * flag joins these paths: once it is set, further clicks and the timeout do nothing.
 */
#include "battle/NpcUnit.h"
#include "engine/template/TemplateFields.h"

#include "battle/GameManager.h"
#include "battle/WeightedPick.h"
#include "data/GameData.h"
#include "data/ZoneTables.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "state/RelicManager.h"
#include "state/GX.h"

namespace {
constexpr float kTimeout = 10.0f;
constexpr float kAutoClickStart = 2.0f;
// With a first click at 2 and one every 0.2 after it, about 40 automatic clicks fit in before the
// timeout at 10.
constexpr float kAutoClickPeriod = 0.2f;
constexpr float kKnockBack = 0.2f;
constexpr int kDropRoll = 10000;
} // namespace

void RegisterNpcTemplateTypes() {
    engine::TemplateTypes::Register<NpcUnit>();
}

// CallLater, CallRepeating and CancelCalls find these methods by name, so the strings must match
// those used there.
void NpcUnit::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick", &NpcUnit::OnClick);
    table.Add("Clear", &NpcUnit::Clear);
}

void NpcUnit::OnCreate() {
    if (GameManager* found = GX::gd->GetGameManagerComponent()) gm = found;
    pd = &PersistData::GetInstance();
    InitAnimator();
    const ZoneRewardDB* reward = GX::gd->dicZoneRewardDB.Find(GX::pd->current_zone_id);
    // The zone's boss gold is read once, at creation, and is the base for gold drops; without a
    // reward row it is 0.
    stageGold = reward ? static_cast<std::int32_t>(reward->boss_gold) : 0;
    isGoblinHunting = false;
}

void NpcUnit::InitAnimator() {
    animator = Owner().GetComponentInChildren<engine::FrameAnimator>(true);
    engine::FrameAnimator* body = animator.Get();
    if (!body) return;
    body->onCompleted = [this](engine::FrameAnimator&, const engine::AnimationClip& clip) {
        AnimationCompleted(clip.name);
    };
    for (engine::AnimationClip& clip : body->clips) {
        // The fall must not loop, since its completion is what lets AnimationCompleted go on.
        if (clip.name == "fall") clip.loop = false;
        if (clip.name == "move") clip.loop = true;
    }
}

void NpcUnit::OnStart() {
    if (engine::FrameAnimator* body = animator.Get()) body->PlayFromFrame("move", 0);
    // The direction doubles as the x scale, so the sprite is mirrored along with its movement.
    GetTransform().SetLocalScale({direction, 1, 1});
    if (!isLock) CallLater("Clear", kTimeout);
}

void NpcUnit::OnUpdate() {
    const GameManager* stage = gm.Get();
    if (stage && stage->IsPause()) return;
    const engine::FrameAnimator* body = animator.Get();
    // Movement is tied to the clip, so a goblin stands still while it falls.
    if (body && body->IsPlaying("move")) Move();
}

void NpcUnit::Move() {
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.x += moveSpeed * direction * GetEngine().GetTime().UnscaledDeltaTime();
    t.SetLocalPosition(p);
}

void NpcUnit::SetAutoClick() {
    CallRepeating("OnClick", kAutoClickStart, kAutoClickPeriod);
}

void NpcUnit::OnClick() {
    const GameManager* stage = gm.Get();
    // Automatic clicks arrive here too, so a pause or a lock stops them in the same way.
    if (isLock || (stage && stage->IsPause()) || isDead) return;
    if (!snd_hited.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_hited, GX::pd->sfxVolume);
    PlayHitEffect(template_hitEff.Get());
    Hited();
}

void NpcUnit::Hited() {
    // With a touch_count of 1, a goblin with 3 health takes three hits. Without a table row a hit
    // takes nothing off.
    healthPoint -= goblinDB ? goblinDB->touch_count : 0;
    if (healthPoint < 1) {
        healthPoint = 0;
        isDead = true;
    }
    // Every hit drops a reward, not only the last one.
    DropReward();
    if (engine::FrameAnimator* body = animator.Get()) body->PlayFromFrame("fall", 0);
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.LocalPosition();
    // The push goes against the walking direction: at -1 the goblin moves 0.2 to the right.
    p.x += direction * -kKnockBack;
    t.SetLocalPosition(p);
}

void NpcUnit::DropReward() {
    const int roll = GetEngine().GetRandom().Range(0, kDropRoll);
    if (!goblinDB) return;
    const NewGoldGoblinDB& row = *goblinDB;
    // The four lists are read side by side, so only places present in all of them count.
    const std::size_t places =
        std::min({row.mat_type.size(), row.mat_rate.size(), row.mat_min.size(), row.mat_max.size()});
    // A "~" place gets rate 0 but keeps its index, so the lists still line up.
    const auto rateOf = [&](std::size_t i) { return row.mat_type[i] == "~" ? 0 : row.mat_rate[i]; };
    const auto pick = PickByWeight(places, rateOf, roll, E_PickRule::SumAboveRoll);
    // The roll is out of a fixed 10000, not the sum of the rates, so a hit may yield nothing.
    if (!pick) return;
    std::int64_t amount = GetEngine().GetRandom().Range(row.mat_min[*pick], row.mat_max[*pick]);
    const std::string& kind = row.mat_type[*pick];
    if (kind == "gold") {
        // For gold the drawn amount is a percentage of stageGold: 50 with a stage gold of 2000
        // gives 1000.
        amount =
            static_cast<std::int64_t>(static_cast<float>(stageGold) * (static_cast<float>(amount) / 100.0f));
        PersistData& player = GX::pd;
        player.AddGold(amount);
        // MonCamp::SendClear adds this counter to the gold it reports.
        if (player.pStageClear) player.pStageClear->gold += amount;
    }
    if (GameManager* stage = gm.Get())
        stage->CreateItem(GetTransform().Position(), amount, kind, false, false);
}

void NpcUnit::PlayHitEffect(engine::GameObject* templ) {
    if (!templ) return;
    engine::Random& random = GetEngine().GetRandom();
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        const engine::GameObject& child = *templ->Child(i);
        engine::GameObject& copy = GetEngine().Instantiate(child, &Owner());
        const engine::Vec3 local = child.GetTransform().LocalPosition();
        copy.GetTransform().SetLocalPosition({local.x, local.y, -0.01f});
        copy.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(random.Range(0, 360))});
        copy.SetActive(true);
        if (auto* anim = copy.GetComponentInChildren<engine::FrameAnimator>(true)) {
            // The handle, unlike a bare pointer, yields null if the copy is already gone when its
            // animation ends.
            const engine::Handle<engine::GameObject> handle(&copy);
            anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
                if (engine::GameObject* o = handle.Get()) o->Destroy();
            };
            anim->PlayDefault();
        }
    }
}

void NpcUnit::AnimationCompleted(const std::string& clip) {
    if (clip != "fall") return;
    if (!isDead) {
        if (engine::FrameAnimator* body = animator.Get()) body->PlayFromFrame("move", 0);
        return;
    }
    // Only a goblin brought down by hits counts as captured; one removed by Clear never gets here.
    RelicManager::Instance().CheckRelicTargetClassCapture_Goblin(static_cast<std::int32_t>(type));
    Die();
}

void NpcUnit::Clear() {
    // A goblin already beaten is left to finish its fall, which removes it.
    if (isDead) return;
    isDead = true;
    Die();
}

void NpcUnit::Die() {
    // Ends the repeating automatic clicks before the object goes.
    CancelCalls("OnClick");
    Owner().Destroy();
}
