#pragma once
// A companion of the hero: a unit whose normal attack is a configured shot record,
// whose skills become stat, unit, shot and on-hit options and timer skills (a ready
// timer skill takes the place of the next due attack), with a combined HP and
// attack bar, a warp back beside the hero and two low-health skill effects.

#include "battle/BaseUnit.h"
#include "skills/FriendTimerSKill.h"
#include "ui/HeroEffects.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class PvpFriendHpBar;

class FriendUnit : public BaseUnit {
public:
    FriendUnit();
    FriendUnit(const FriendUnit&);

    /// Beyond this distance from the hero a walking companion is put back beside it.
    static constexpr float kWarpDistance = 11.0f;

    bool cancelKnockback = false;
    std::int32_t cKnockbackRate = 0; ///< percent
    bool cancelKnockdown = false;
    std::int32_t cKnockdownRate = 0; ///< percent
    bool cancelStun = false;
    std::int32_t cStunRate = 0; ///< percent
    /// The speed-up aura under the unit, shown by the party while a speed-up runs.
    engine::Handle<SpeedUpEffect> cSpeedUp;
    std::int32_t partyIndex = 0;
    std::shared_ptr<CShotData> s3_shot_attack;
    std::vector<std::shared_ptr<FriendTimerSKill>> friendTimerSkillList;

    /// The combined bar and the fill of its attack gauge.
    engine::Handle<engine::GameObject> hpspBar;
    engine::Handle<engine::GameObject> spr_sp_fg;
    float spClipX = -1.0f; ///< x of the gauge's clip rectangle: -(1 - ratio)
    /// The PVP HUD's cell of a match companion (a component implementing PvpFriendHpBar).
    engine::Handle<engine::Component> pvp_friend_hpBar;

    // ---- what others call ------------------------------------------------------------
    /// Plays an attack with a skill's shot record.
    void SkillPlay(std::shared_ptr<CShotData> cShot, E_AttackStyle style);
    [[nodiscard]] std::shared_ptr<CShotData> GetAttack() const { return s3_shot_attack; }
    /// Builds the attack record from the unit's own shot template.
    void LoadShot();
    void PVPLoadShot(std::int32_t attrIdx);
    void SetPVPUnit(engine::Component* pvp);
    /// Keeps the PVP HUD's cell (a component implementing PvpFriendHpBar, or null) and binds it.
    void Attach_PVP_HpBar(engine::Component* bar);
    void SetUnit(std::int32_t dir, std::int32_t attrIdx);
    void SetDir(std::int32_t dir);
    /// Turns the companion's skills into options and timer skills.
    void SetNewSkill();
    void AttachSpeedUp();
    /// Attaches the combined bar template `resName` (once).
    void AttachHpSpBar(std::string_view resName);

    // ---- replaced slots ----------------------------------------------------------------
    bool Update_CheckFirstState() override;
    void Update_ElapseTime() override;
    void AttackPlayStyle(E_AttackStyle style) override;
    void SetHealthPoint(std::int64_t point) override;
    void OnDeath() override;
    void Hited(engine::GameObject* shot) override;
    void CalcHpGage() override;

    void CheckWarpToHero(float dist);
    void SetUIAttackGauge();
    void Update_BattleNormal();
    /// The two low-health skill effects.
    void OnSetHealth();

    /// The HP and attack fills of the combined bar, children of its template.
    static constexpr std::string_view kHpFill = "spr_hp_fg";
    static constexpr std::string_view kAttackFill = "spr_sp_fg";
    static void Lookups(engine::ChildLookups& l) {
        BaseUnit::Lookups(l);
        l.OptionalBelow("SpeedUp") // the speed-up aura, where the companion has one
            .InTemplate("Prefabs/Etc/HpSpBar", std::string(kHpFill))
            .InTemplate("Prefabs/Etc/HpSpBar", std::string(kAttackFill));
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseUnit::Fields(f);
        f.Add("cancelKnockback", &FriendUnit::cancelKnockback)
            .Add("cKnockbackRate", &FriendUnit::cKnockbackRate)
            .Add("cancelKnockdown", &FriendUnit::cancelKnockdown)
            .Add("cKnockdownRate", &FriendUnit::cKnockdownRate)
            .Add("cancelStun", &FriendUnit::cancelStun)
            .Add("cStunRate", &FriendUnit::cStunRate);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

/// Registers the companion and the hold component for templates.
void RegisterPartyTemplateTypes();
