/*
 * Holds the state behind the three transfer views. The info panel tracks a row and a level, and
 * its arrows move the level within bounds. The result popup hides its effects in OnShow, and
 * SetData turns them on, with the sound, for a success. The skill-effect line keeps its row and
 * value so that RefreshUI can draw them again.
 */
#include "screens/equipment/EquipTransViews.h"

#include "data/GameData.h"
#include "data/tables/EquipTables.h"
#include "data/tables/SkillTables.h"
#include "engine/ComponentType.h"
#include "screens/equipment/EquipLinks.h"
#include "state/EquipData.h"
#include "state/GX.h"

#include <algorithm>

// ---- the info panel -----------------------------------------------------------------------

void PopEquipTransInfo::SetData(const std::string& equipId, int level) {
    equip_id = equipId;
    equipDB = GX::gd->GetEquipDB(equipId);
    // Caps only the upper end: 7 becomes 5, 3 stays 3. The caller must pass at least 1.
    trans_level = std::min(level, kMaxTransLevel);
}

void PopEquipTransInfo::OnClickLeft() {
    // Stops at the end instead of wrapping: left at level 1 stays at 1, as right stays at 5.
    trans_level = std::max(trans_level - 1, 1);
}

void PopEquipTransInfo::OnClickRight() {
    trans_level = std::min(trans_level + 1, kMaxTransLevel);
}

void PopEquipTransInfo::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickLeft", &PopEquipTransInfo::OnClickLeft);
    m.Add("OnClickRight", &PopEquipTransInfo::OnClickRight);
}

// ---- the result popup ---------------------------------------------------------------------

void PopEquipTransResult::OnShow() {
    PopSubBase::OnShow();
    SuccessEff(false);
}

void PopEquipTransResult::OpenUI(std::shared_ptr<EquipData> item, const std::string& outcome) {
    // Activation comes before SetData because OnShow hides the success effects; run afterwards, it
    // would take them off again.
    Owner().SetActive(true);
    SetData(std::move(item), outcome);
}

void PopEquipTransResult::SetData(std::shared_ptr<EquipData> item, const std::string& outcome) {
    equipData = std::move(item);
    result = outcome;
    RefreshUI();
    // Other outcomes leave the effects as they are and rely on OnShow having hidden them.
    if (result != "SUCCESS") return;
    equipment::PlayEffectSound(successSound.Get());
    SuccessEff(true);
}

void PopEquipTransResult::RefreshUI() {
    if (auto* label = lb_desc.Get()) label->SetText({});
}

void PopEquipTransResult::SuccessEff(bool shown) {
    for (const auto& effect : successEff)
        if (auto* object = effect.Get()) object->SetActive(shown);
}

// Matches the outcome exactly, case included. The Korean words mean success, kept and information,
// so a failed transfer is announced as "kept".
std::string PopEquipTransResult::GetTitlePostfix() const {
    if (result == "SUCCESS") return "성공";
    if (result == "FAIL") return "유지";
    if (result == "INFO") return "정보";
    return {};
}

void PopEquipTransResult::OnClickClose() {
    // The click is ignored while IsConnecting holds, so the popup stays open until then.
    if (GX::gd->IsConnecting()) return;
    PopStack::CloseAt(*this);
}

void PopEquipTransResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopEquipTransResult::OnClickClose);
}

// ---- the skill-effect line ----------------------------------------------------------------

void EquipInfoTransSlot::SetData(std::optional<std::string_view> skillEffectId, float value) {
    // Empties only the description; the name, row and value stay, so a later RefreshUI writes the
    // old description back.
    if (!skillEffectId) {
        if (auto* label = lb_desc.Get()) label->SetText({});
        return;
    }
    const SkillEffectDB* row = GX::gd->skillEffectDBDic.Find(*skillEffectId);
    // Returns before either member changes, so the stored row and value always belong together.
    if (!row) return;
    skillEffectDB = row;
    ex_value = value;
    RefreshUI();
}

void EquipInfoTransSlot::RefreshUI() {
    if (!skillEffectDB) return;
    if (auto* label = lb_name.Get()) label->SetText(skillEffectDB->skilleffect_name);
    if (auto* label = lb_desc.Get())
        label->SetText(GameData::GetDesc_skill_effect_db(skillEffectDB, ex_value, true));
}
