// The battle HUD's hero tooltip: experience line and hero point against the dungeon's.

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/StageScreens.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

// Opens and closes the hero tooltip and fills in its experience line and its hero point against
// the dungeon's. Opening refreshes the contents before the panel is shown and scaled up; closing
// scales it down and hides it afterwards. isToolTipOn is the shared state: it decides what a click
// does, tells the experience gauge whether to update the text, and settles a reopening during the
// closing tween.
bool NoExpLine() {
    const auto mode = GX::gd->stageMode;
    using GameType::E_StageMode;
    return mode == E_StageMode::EXTRA_DUNGEON || mode == E_StageMode::EXTRA_DUNGEON_PREFAB ||
           mode == E_StageMode::CHALLENGE_TOWER;
}

// Adds to the present angle rather than setting one, so each opening turn of 180 must be matched
// by one closing turn of -180.
void TurnArrow(engine::GameObject* arrow, float degrees) {
    if (!arrow) return;
    engine::Vec3 angles = arrow->GetTransform().LocalEulerAngles();
    angles.z += degrees;
    arrow->GetTransform().SetLocalEulerAngles(angles);
}

} // namespace

void UIManager::OnClickHeroStatus() {
    if (isToolTipOn)
        HeroToolTipOff();
    else
        HeroToolTipOn();
}

void UIManager::HeroToolTipOn() {
    heroInfo.RefreshUI();
    ShowUIHeroExpToolTip();
    SetDungeonPoint();
    if (engine::GameObject* tip = tr_tooltip.Get()) {
        // The panel is activated before the tween so that the growth to its open height of 0.7 can
        // be seen.
        tip->SetActive(true);
        engine::Tweens::ScaleY(tip->GetTransform(), 0.7f, 0.5f)->SetEase(engine::Ease::OutBack);
    }
    TurnArrow(tr_toolTipArrow.Get(), 180.0f);
    isToolTipOn = true;
}

void UIManager::HeroToolTipOff() {
    TurnArrow(tr_toolTipArrow.Get(), -180.0f);
    // The flag drops before the tween starts, because the completion callback reads it.
    isToolTipOn = false;
    engine::GameObject* tip = tr_tooltip.Get();
    if (!tip) return;
    engine::Handle<engine::GameObject> handle = tip;
    engine::Tweens::ScaleY(tip->GetTransform(), 0.0f, 0.5f)
        ->SetEase(engine::Ease::OutExpo)
        .OnComplete([this, handle] {
            // If the tooltip was opened again within the half second of closing, the flag is back
            // on and the panel stays active.
            if (engine::GameObject* t = handle.Get(); t && !isToolTipOn) t->SetActive(false);
        });
}

void UIManager::ShowUIHeroExpToolTip() {
    engine::Label* line = txt_exp_tooltip.Get();
    if (!line) return;
    if (NoExpLine()) {
        line->Owner().SetActive(false);
        return;
    }
    // The line may have been hidden by an earlier call in a stage without experience, so it is
    // switched on each time.
    line->Owner().SetActive(true);
    const GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    const UnitData* data = hero ? hero->statData.unitData.get() : nullptr;
    // Without a hero the line reads the player's level at no experience.
    const std::int32_t level = data ? data->Level : GX::pd->GetHeroLevel();
    const std::int64_t exp = data ? data->Exp : 0;
    line->text = text::Format("{0} \n[A3A3A3FF]/ {1}[-]", GX::pd->GetHeroExp_GapCurrent(level, exp),
                              GX::pd->GetHeroExp_GapTotal(level));
}

void UIManager::SetDungeonPoint() {
    const PersistData& player = GX::pd;
    const bool lack = player.IsLackOfHeroPoint(player.dungeon_point);
    if (engine::Label* label = txt_equipPoint.Get()) {
        label->text = text::Format("{0}/{1}", player.hero_point, player.dungeon_point);
        // A shortfall turns the text red and shows the warning; otherwise both go back to normal,
        // so the method can be called again after any change.
        label->color = lack ? engine::Color{1, 0, 0, 1} : engine::Color::White();
    }
    if (engine::GameObject* warning = obj_equipPointWarning.Get()) warning->SetActive(lack);
}
