#pragma once
// The hero level panel of the battle HUD's tooltip and of the profile: level, monsters
// killed, play time, fighting stats, the full stat list, bosses killed and the level rates.
// A record its owner holds, with the widget references its template gives the owner; an
// absent widget is skipped.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

struct HeroInfo {
    engine::Handle<engine::Label> txt_advLevel;
    engine::Handle<engine::Label> txt_killNum;
    engine::Handle<engine::Label> txt_playTime;
    engine::Handle<engine::Label> txt_attPower, txt_hpPower; ///< no step writes them
    engine::Handle<engine::Label> txt_bossKilled;
    engine::Handle<engine::GameObject> attr;      ///< root of the full stat list
    engine::Handle<engine::GameObject> attr_base; ///< root of the fighting stats
    engine::Handle<engine::Label> lb_levelRate_attack, lb_levelRate_health, lb_levelRate_defense;

    /// Redraws the whole panel.
    void RefreshUI();
    void SetUIPlayTime();
    /// The three rates of the hero's level row; empty without a row.
    void SetUILevelRate();
    void SetUIMaxStage() {}

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_advLevel", &HeroInfo::txt_advLevel)
            .Add("txt_killNum", &HeroInfo::txt_killNum)
            .Add("txt_playTime", &HeroInfo::txt_playTime)
            .Add("txt_attPower", &HeroInfo::txt_attPower, engine::Optional("no step writes it"))
            .Add("txt_hpPower", &HeroInfo::txt_hpPower, engine::Optional("no step writes it"))
            .Add("txt_bossKilled", &HeroInfo::txt_bossKilled, engine::Optional("a panel without a bosses-killed count"))
            .Add("attr", &HeroInfo::attr, engine::Optional("a panel without the full stat list"))
            .Add("attr_base", &HeroInfo::attr_base, engine::Optional("a panel without the fighting stats"))
            .Add("lb_levelRate_attack", &HeroInfo::lb_levelRate_attack)
            .Add("lb_levelRate_health", &HeroInfo::lb_levelRate_health)
            .Add("lb_levelRate_defense", &HeroInfo::lb_levelRate_defense);
    }
};
