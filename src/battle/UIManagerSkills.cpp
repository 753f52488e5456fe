// The battle HUD's auto-skill switch and the fifth-skill buff.

#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/tables/SkillTables.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"

namespace {

// Switches automatic skills and runs the fifth-skill buff from start to end. SetSkill_FIFTH reads
// the skill's effect row, plays the sound, lights the weapon glow and takes a HUD slot under this
// type number, then starts a repeating countdown. That countdown releases the slot and the glow.
// The number must differ from the other slot types, box ids and 200 among them.
constexpr std::int32_t kFifthSkillSlot = 300;

} // namespace

void UIManager::OnClickSkillAuto() {
    GX::gd->SetSkillAuto(!GX::gd->IsSkillAuto());
    SetUISkillAuto();
}

void UIManager::SetUISkillAuto() {
    if (engine::GameObject* mark = obj_skillAutoOn.Get()) mark->SetActive(GX::gd->IsSkillAuto());
}

void UIManager::SetSkill_FIFTH() {
    GameManager* stage = gm.Get();
    BaseUnit* unit = stage ? stage->cHero.Get() : nullptr;
    auto* hero = dynamic_cast<HeroUnit*>(unit);
    const GameData& data = GX::gd;
    if (!hero || !data.fifthSkillName) return;
    const std::string& key = *data.fifthSkillName;
    const NewSkillDB* skill = data.GetNewSkillDB(key);
    const SkillEffectDB* effect = skill ? data.GetSkillEffectDB_fifth_skill(key, true) : nullptr;
    // All lookups come before the first change, so a missing hero, skill or effect row leaves a
    // running buff as it was.
    if (!effect) return;
    fifthSkillRate = effect->incidence_rate;
    fifthSkillRscName = key;

    // The sound object is created once and then found again under the hero by the name given
    // below, so repeated casts replay it rather than add copies.
    engine::GameObject* sound = hero->Owner().FindChild("sound_fifth");
    if (!sound)
        if (engine::GameObject* copy =
                engine::TemplateLibrary::Of(GetEngine()).Instantiate("Prefabs/Skill/" + key + "/sound_fifth")) {
            copy->SetName("sound_fifth");
            copy->SetParent(&hero->Owner(), false);
            copy->GetTransform().SetLocalPosition({0, 0, 0});
            sound = copy;
        }
    if (sound)
        if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Play();
    if (engine::GameObject* glow = hero->bone_eff2_weapon.Get()) glow->SetActive(true);

    // The duration loses its fraction: 7.9 seconds count as 7. If the buff is still running,
    // SetUIBuffSlot keeps its slot and renews the seconds.
    SetUIBuffSlot(2, kFifthSkillSlot, skill->icon_id, static_cast<std::int32_t>(effect->duration));
    // The old repeat is cancelled first, as two running at once would count down twice as fast.
    // The first new call comes without delay.
    CancelCalls("CoCalcFitthSkillRemainTime");
    CallRepeating("CoCalcFitthSkillRemainTime", 0.0f, 1.0f);
}

void UIManager::CoCalcFitthSkillRemainTime() {
    if (StagePaused()) return;
    if (engine::Label* label = txt_fifthSkillRemainTime.Get()) label->text = std::to_string(fifthSkillRemainTime);
    // A count of 7 is shown at once, then falls to 0 a second at a time, and the call that shows 0
    // drops it to -1 and ends the buff. Paused calls do not count.
    fifthSkillRemainTime -= 1;
    if (fifthSkillRemainTime >= 0) return;
    fifthSkillRemainTime = 0;
    ClearUIBuffSlot(kFifthSkillSlot);
    CancelCalls("CoCalcFitthSkillRemainTime");
    GameManager* stage = gm.Get();
    if (auto* hero = dynamic_cast<HeroUnit*>(stage ? stage->cHero.Get() : nullptr))
        if (engine::GameObject* glow = hero->bone_eff2_weapon.Get()) glow->SetActive(false);
}
