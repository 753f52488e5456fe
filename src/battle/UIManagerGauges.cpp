// The battle HUD's gauges: hero HP and EXP, and the monster bar with its segmented
// gauge and icon row.

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/UIHpGage.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/UnitData.h"

#include <string>

namespace {

// Draws the hero's health and experience bars and the single bar shared by ordinary monsters and
// bosses. Hero health moves through a short tween under this id, while experience is set directly.
// Monster hits enter at CalcMonHpGage, which opens the bar and schedules its hiding, then pass
// through CalcBossHpGage to the segmented gauge and the buff icons. buf_boss records that a boss
// has taken over the icon row.
constexpr long long kHeroHpTween = 111;

bool NoExpStage() {
    const auto mode = GX::gd->stageMode;
    return mode == GameType::E_StageMode::EXTRA_DUNGEON || mode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB ||
           mode == GameType::E_StageMode::CHALLENGE_TOWER;
}

} // namespace

void UIManager::SetUIHeroHpGage(bool forceSet) {
    GameManager* stage = gm.Get();
    BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    if (!hero || !hero->statData.unitData) return;
    const std::int64_t maxHp = hero->statData.MaxHealthPoint();
    if (maxHp <= 0) return;
    // An unforced call during the 0.2 second tween is dropped, number included, so the bar shows
    // that health only at a later call. forceSet replaces the running tween.
    if (engine::Tweens::IsTweening(engine::TweenId(kHeroHpTween)) && !forceSet) return;
    // Health below zero is shown as 0. With 250 of 1000 left, the fill moves to 0.25.
    const std::int64_t hp = std::max<std::int64_t>(0, hero->statData.HealthPoint());
    if (engine::Label* label = txt_hp_num.Get()) label->text = std::to_string(hp) + "/" + std::to_string(maxHp);
    engine::Sprite* fill = spr_hp_fg.Get();
    if (!fill) return;
    engine::Tweens::Kill(engine::TweenId(kHeroHpTween));
    engine::Handle<engine::Sprite> handle = fill;
    engine::Tweens::To(
        GetEngine(), [handle] { return handle ? handle->fillAmount : 0.0f; },
        [handle](float v) {
            if (engine::Sprite* s = handle.Get()) s->SetFillAmount(v);
        },
        static_cast<float>(hp) / static_cast<float>(maxHp), 0.2f)
        ->SetId(engine::TweenId(kHeroHpTween));
}

void UIManager::SetUIHeroExpGage() {
    GameManager* stage = gm.Get();
    BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    if (!hero || !hero->statData.unitData) return;
    engine::Sprite* fill = spr_exp_fg.Get();
    if (!fill) return;
    // Stages without experience show an empty bar and leave before the tooltip is touched.
    if (NoExpStage()) {
        fill->SetFillAmount(0.0f);
        return;
    }
    const UnitData& data = *hero->statData.unitData;
    fill->SetFillAmount(static_cast<float>(GX::pd->GetHeroExpScale(data.Level, data.Exp)));
    // An open tooltip prints the same experience, so it is rewritten along with the bar.
    if (isToolTipOn) ShowUIHeroExpToolTip();
}

void UIManager::SetMonGage() {
    if (engine::GameObject* bar = monHp.Get()) {
        bar->SetActive(false);
        bar->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (engine::Sprite* fill = spr_mon_hp_fg.Get()) fill->SetFillAmount(1.0f);
}

void UIManager::MonGageDisable() {
    if (engine::GameObject* bar = monHp.Get()) bar->SetActive(false);
}

void UIManager::CoHideMonHpBar() {
    const GameManager* stage = gm.Get();
    const MonCamp* monsters = stage ? stage->monCamp.Get() : nullptr;
    // While the camp has a boss the timed hiding is skipped, because the bar is then the boss's.
    if (monsters && monsters->cBoss) return;
    MonGageDisable();
}

void UIManager::SetMonName(const UnitData* data) {
    if (!data) return;
    if (engine::Label* label = txt_mon_name.Get()) label->text = data->Name;
}

void UIManager::CalcMonHpGage(BaseUnit* unit, std::int64_t point) {
    if (IsAlone() || !unit) return;
    engine::GameObject* bar = monHp.Get();
    if (bar && !bar->ActiveSelf()) {
        bar->SetActive(true);
        CancelCalls("CoHideMonHpBar");
        // The timer starts only when a hit finds the bar hidden. Later hits on a visible bar do
        // not extend the 3 seconds; after it hides, the next hit opens it again.
        CallLater("CoHideMonHpBar", 3.0f, [this] { CoHideMonHpBar(); });
    }
    CalcBossHpGage(unit, point);
}

void UIManager::CalcBossHpGage(BaseUnit* unit, std::int64_t point) {
    if (!unit) return;
    if (engine::GameObject* bar = monHp.Get(); bar && !bar->ActiveSelf()) bar->SetActive(true);
    if (!unit->statData.unitData) return;
    SetMonName(unit->statData.unitData.get());
    if (UIHpGage* gauge = cHpGage.Get())
        gauge->CalcGage(unit->statData.HealthPoint(), unit->statData.MaxHealthPoint(), point);
    RefreshMonBufUI(unit);
}

void UIManager::ShowBossStatus(const UnitData* data) {
    if (!data) return;
    SetMonName(data);
    if (engine::GameObject* bar = monHp.Get()) bar->SetActive(true);
    // No hit is involved here, so the gauge gets a damage of 0 along with the current and maximum
    // health.
    if (UIHpGage* gauge = cHpGage.Get()) gauge->CalcGage(data->HealthPoint, data->MaxHealthPoint, 0);
}

void UIManager::OnShakeBossHpFinish() {
    if (engine::GameObject* bar = monHp.Get()) bar->GetTransform().SetLocalPosition(orgBossHpPos);
}

// Chooses between the ordinary icon row and the boss's. A unit with its own icons has them copied
// to the ordinary row, unless a boss has already claimed the display.
void UIManager::RefreshMonBufUI(BaseUnit* unit) {
    if (!unit) return;
    auto show = [](const engine::Handle<BuffIconManager>& row, bool on) {
        if (BuffIconManager* r = row.Get()) r->Owner().SetActive(on);
    };
    if (BuffIconManager* own = unit->buffMgr.Get()) {
        if (buf_boss) return;
        show(bufMgr_mon, true);
        show(bufMgr_boss, false);
        // The comparison keeps a unit that already uses this row from copying it onto itself.
        if (BuffIconManager* mon = bufMgr_mon.Get(); mon && mon != own) mon->CopySlots(*own);
        return;
    }
    if (unit->monType == E_MonType::BOSS) {
        show(bufMgr_boss, true);
        show(bufMgr_mon, false);
        buf_boss = true;
        // The boss adopts the HUD's boss row as its own manager. Its later refreshes then take the
        // branch above and stop at buf_boss, which leaves the row visible.
        unit->buffMgr = bufMgr_boss;
    }
}
