/*
 * Copies the hero's current stats into HUD labels on a timer. Each update adds the frame time, and
 * once the interval has passed the refresh finds the stage's hero and rewrites the labels from its
 * stat data. The gold, experience and box labels come instead from game-wide percentages plus the
 * bonus of a mystery box whose buff is running.
 */
#include "battle/PartialUIHeroStatus.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/BoxTables.h"
#include "engine/Engine.h"
#include "rules/RuleTypes.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

namespace {

// A label that is not set is skipped, so a sheet may show only some of the stats.
void Write(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

/// `param_01` of a mystery box while its buff runs, else 0.
std::int32_t RunningBoxBonus(std::int32_t id) {
    // The box id is also the index into the list of remaining seconds, so it is range-checked
    // first. A box with less than 1 second left, or without a table row, adds 0.
    const auto& seconds = GX::pd->mysterybox_bufftime;
    if (id < 0 || static_cast<std::size_t>(id) >= seconds.size() || seconds[static_cast<std::size_t>(id)] < 1)
        return 0;
    const MysteryBoxDB* row = GX::gd->dicMysteryBoxDB.Find(id);
    return row ? row->param_01 : 0;
}

} // namespace

void PartialUIHeroStatus::OnUpdate() {
    currTime += GetEngine().GetTime().DeltaTime();
    if (currTime < updateTime) return;
    // Restarts from 0 and drops the excess, so rewrites are at least one full interval apart.
    currTime = 0.0f;
    RefreshUI();
}

void PartialUIHeroStatus::RefreshUI() {
    if (!gm) gm = GX::gd->GetGameManagerComponent();
    const GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    // Without a stage or hero the labels keep their last text.
    if (!hero) return;
    const StatManager& stat = hero->statData;
    const GameData& data = GX::gd;
    Write(txt_att, std::to_string(stat.AttackPoint()));
    Write(txt_hp, std::to_string(stat.MaxHealthPoint()));
    Write(txt_aspd, text::Format("{0:F1}", stat.AttackSpeed()));
    Write(txt_def, std::to_string(stat.DefensePoint()));
    Write(txt_crirt, text::Format("{0:F1}", stat.CriticalRate()) + "%");
    Write(txt_avd, text::Format("{0:F1}", stat.AvoidRate()) + "%");
    Write(txt_cri, text::Format("{0}", stat.CriticalPoint()) + "%");
    Write(txt_mspd, text::Format("{0:F1}", stat.MoveSpeed()));
    Write(txt_coolt, text::Format("{0}", stat.SkillCoolDown()) + "%");
    Write(txt_pierce, std::to_string(data.GetLimit_pierce_point(stat.PiercePoint())) + "%");
    Write(SkillDamage, text::Format("{0}", stat.SkillPoint()) + "%");
    Write(txt_elitedmg, text::Format("{0}", stat.EliteBossAttackPoint()));
    // A gold percentage of 20 with box 11 running at a `param_01` of 50 shows "70%".
    Write(txt_goldadd, std::to_string(data.GetGoldPercent() + RunningBoxBonus(11)) + "%");
    Write(txt_expadd, std::to_string(data.GetExpPercent() + RunningBoxBonus(12)) + "%");
    const auto boxIndex = static_cast<std::size_t>(GameType::E_StatOption::BOX_DROP_RATE);
    // An option array too short to hold this entry counts as a rate of 0.
    const float boxRate = boxIndex < data.array_stat_option.size() ? data.array_stat_option[boxIndex] : 0.0f;
    Write(txt_boxadd, text::Format("{0}", boxRate + static_cast<float>(RunningBoxBonus(13))) + "%");
}
