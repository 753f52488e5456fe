/*
 * Declares a component that holds one label handle per stat and a timer deciding when they are
 * rewritten. The update drives the refresh, which reads the hero through the stage manager handle,
 * and the field table lets a template set the handles and the interval.
 */
#pragma once
// The HUD's live stat sheet of the hero, rewritten once per `updateTime` while shown.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

class GameManager;

class PartialUIHeroStatus : public engine::Component {
public:
    engine::Handle<GameManager> gm; ///< found by name when empty
    float updateTime = 1.0f;        ///< seconds between rewrites
    // Seconds gathered since the last timed rewrite; it is not a template field and starts at 0.
    float currTime = 0.0f;
    // Each handle may stay empty; the refresh then leaves out that stat.
    engine::Handle<engine::Label> txt_att, txt_hp, txt_aspd, txt_def, txt_crirt, txt_avd, txt_cri, txt_mspd,
        txt_coolt, txt_pierce, txt_elitedmg, txt_goldadd, txt_expadd, txt_boxadd, SkillDamage;

    // Rewrites at once, whatever the timer says, and does not restart it. Does nothing while the
    // stage has no hero.
    void RefreshUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &PartialUIHeroStatus::gm)
            .Add("updateTime", &PartialUIHeroStatus::updateTime)
            .Add("txt_att", &PartialUIHeroStatus::txt_att)
            .Add("txt_hp", &PartialUIHeroStatus::txt_hp)
            .Add("txt_aspd", &PartialUIHeroStatus::txt_aspd)
            .Add("txt_def", &PartialUIHeroStatus::txt_def)
            .Add("txt_crirt", &PartialUIHeroStatus::txt_crirt)
            .Add("txt_avd", &PartialUIHeroStatus::txt_avd)
            .Add("txt_cri", &PartialUIHeroStatus::txt_cri)
            .Add("txt_mspd", &PartialUIHeroStatus::txt_mspd)
            .Add("txt_coolt", &PartialUIHeroStatus::txt_coolt)
            .Add("txt_pierce", &PartialUIHeroStatus::txt_pierce)
            .Add("txt_elitedmg", &PartialUIHeroStatus::txt_elitedmg)
            .Add("txt_goldadd", &PartialUIHeroStatus::txt_goldadd)
            .Add("txt_expadd", &PartialUIHeroStatus::txt_expadd)
            .Add("txt_boxadd", &PartialUIHeroStatus::txt_boxadd)
            .Add("SkillDamage", &PartialUIHeroStatus::SkillDamage);
    }

private:
    // Counts frame time, so the first timed rewrite comes one interval after the start.
    void OnUpdate() override;
};
