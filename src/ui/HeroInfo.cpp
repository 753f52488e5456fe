/*
 * Copies the player's current state into the panel's labels. RefreshUI redraws everything in one
 * pass and reads from GX afresh, so nothing is cached between calls; the play time and level rates
 * can also be redrawn alone. The two stat lists are filled by the game data object under the roots
 * handed to it.
 */
#include "ui/HeroInfo.h"

#include "data/GameData.h"
#include "data/UnitTables.h"
#include "data/TextFormat.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

namespace {

// Every label write goes through here, so a handle without a widget is skipped instead of
// dereferenced.
void HeroInfoSet(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

} // namespace

void HeroInfo::RefreshUI() {
    const PersistData& pd = *GX::pd;
    HeroInfoSet(txt_advLevel, std::to_string(pd.GetHeroLevel()));
    HeroInfoSet(txt_killNum, std::to_string(pd.MonsterKilledCount));
    SetUIPlayTime();
    if (engine::GameObject* base = attr_base.Get()) GX::gd->SetUIFightPower(base);
    if (engine::GameObject* total = attr.Get()) GX::gd->SetUITotalStat(total);
    HeroInfoSet(txt_bossKilled,
                std::to_string(pd.gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::BOSS_KILLED)]));
    SetUILevelRate();
}

void HeroInfo::SetUIPlayTime() {
    HeroInfoSet(txt_playTime, GX::pd->GetPlayTime_ui_format());
}

void HeroInfo::SetUILevelRate() {
    const HeroLevelDB* row = GX::gd->dicHeroLevelDB.Find(GX::pd->GetHeroLevel());
    if (!row) {
        // A level the table lacks is a data fault: the rates show nothing rather than stale values.
        platform::Log::Warning("HeroInfo: no hero level row " + std::to_string(GX::pd->GetHeroLevel()));
        // The list holds pointers to the handles, so the loop reaches the members without copying
        // them.
        for (const auto* label : {&lb_levelRate_attack, &lb_levelRate_health, &lb_levelRate_defense})
            HeroInfoSet(*label, std::string());
        return;
    }
    // The rates are already percentages and are not multiplied by 100: a rate of 12.5 shows as
    // "12.50%".
    HeroInfoSet(lb_levelRate_attack, text::Format("{0:F2}%", row->attack_rate));
    HeroInfoSet(lb_levelRate_health, text::Format("{0:F2}%", row->health_rate));
    HeroInfoSet(lb_levelRate_defense, text::Format("{0:F2}%", row->defense_rate));
}
