// The self-destruct attack: arming, the countdown bar, the trigger below a fraction
// of the maximum hit points, and the blast that kills the unit.

#include "battle/BaseUnit.h"
#include "battle/Rsc.h"
#include "battle/ShotBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "platform/Log.h"
#include "skills/HitOptionDamage.h"
#include "skills/SuicideAttackData.h"
#include "state/GX.h"
#include "state/PersistData.h"

void BaseUnit::AttachSuicide() {
    if (!hasSuicide) return;
    // Data that already has a shot is kept. Otherwise the whole object is replaced, not just its
    // shot.
    if (!suicideData || !suicideData->suicideShot)
        suicideData = std::make_shared<SuicideAttackData>(engine::TemplateRef(SuicideAttackData::kDefaultShot));
    if (!suicideBar) AttachSuicideBar();
}

void BaseUnit::AttachSuicideBar() {
    engine::GameObject* bar = Rsc::Instance("SuicideBar");
    // Without a bar both handles stay empty, and the countdown runs with nothing shown.
    if (!bar) return;
    bar->SetParent(&Owner(), false);
    suicideBar = bar;
    suicideBar_spr = bar->FindChild(kBarFill);
    bar->SetActive(false);
    bar->GetTransform().SetLocalPosition({0, GetHpLocalPosY() + 0.2f, 0});
}

void BaseUnit::CheckSuicideAttack() {
    if (!hasSuicide || !suicideData || isDead) return;
    const float fraction =
        static_cast<float>(statData.HealthPoint()) / static_cast<float>(statData.MaxHealthPoint());
    // With suicideHp 0.25, 24 of 100 points arm the attack and 25 do not. The negated form also
    // returns when 0 of 0 points yields NaN.
    if (!(suicideData->suicideHp > fraction)) return;
    const engine::GameObject* shown = suicideBar.Get();
    // Without a bar template the running routine alone marks the countdown.
    if ((shown && shown->ActiveSelf()) || suicideCor.Running()) return;
    if (!suicideBar_spr) AttachSuicideBar();
    if (engine::GameObject* bar = suicideBar.Get()) bar->SetActive(true);
    suicideCor = StartRoutine(SuicideAttackCor());
}

engine::Routine BaseUnit::SuicideAttackCor() {
    // Read once, so data swapped during the countdown does not change its length. A duration of 0
    // skips the loop, and with it the division by duration.
    const float duration = suicideData->duration;
    float time = duration;
    while (time > 0.0f) {
        co_await engine::NextFrame{};
        time -= GetEngine().GetTime().DeltaTime();
        // Runs from 0 down to about -1: with 3 of 4 seconds left it is -0.25.
        suicideClipX = -(1.0f - time / duration);
        if (isDead) {
            if (engine::GameObject* bar = suicideBar.Get()) bar->SetActive(false);
            // Death during the countdown cancels the blast, unless the time ran out in the same
            // frame; then it still fires.
            if (time > 0.0f) co_return;
        }
    }
    SuicideAttack();
}

void BaseUnit::SuicideAttack() {
    if (!hasSuicide) return;
    // The summoned-monster count drops in Die alone, once per summoned monster.
    AttachSuicide();
    const engine::TemplateRef& ref = suicideData->suicideShot;
    engine::GameObject* made = CreateShot(ref.Get());
    ShotBase* shot = made ? made->GetComponent<ShotBase>() : nullptr;
    if (!shot) {
        platform::Log::Warning("self-destruct of \"" + Owner().Name() + "\": the blast " + ref.Path() +
                               " does not load; no blast");
        if (made) made->Destroy();
    } else {
        made->GetTransform().SetPosition(GetShotPos());
        if (auto* damage = made->GetComponent<HitOptionDamage>())
            damage->attackRate = suicideData->attackRate;
        else
            platform::Log::Warning("self-destruct blast " + ref.Path() +
                                   " has no damage option; it fires without the attack rate");
        if (!shot->snd_motion.empty())
            engine::Audio::Of(GetEngine()).PlayOneShot(shot->snd_motion, GX::pd->sfxVolume);
        shot->Fire(this, &Owner());
        StartShotEffect(shot);
    }
    // The unit dies even if no blast could be made. One that died in the countdown's last frame
    // arrives here already dead and must not go through Die twice.
    if (!isDead) {
        OnDeath();
        Die();
    }
}
