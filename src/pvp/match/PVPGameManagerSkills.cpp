// The per-side equip-set special skills of a PVP match, forwarded to the camp of the side.

#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "skills/EquipSetSkill.h"

// Each forwarder asks CampOf for the side's camp and passes the call on unchanged, so no skill
// state is kept here. Where CampOf gives null, the changing calls do nothing and the queries
// answer false, so callers need no camp check.
void PVPGameManager::ClearEquipSpecialSkill(std::int32_t direction) {
    if (PVPCamp* camp = CampOf(direction)) camp->ClearEquipSpecialSkill();
}

void PVPGameManager::AddSpecialSkill(const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill,
                                     std::int32_t direction) {
    // The skill is handed over only when there is a camp; otherwise this reference to it ends with
    // the call.
    if (PVPCamp* camp = CampOf(direction)) camp->AddSpecialSkill(key, std::move(skill));
}

bool PVPGameManager::IsContainSpecialSkills(std::string_view key, std::int32_t direction) const {
    const PVPCamp* camp = CampOf(direction);
    return camp && camp->IsContainSpecialSkills(key);
}

bool PVPGameManager::IsReadySpecialSkills(std::string_view key, BaseUnit* unit, std::int32_t direction) const {
    const PVPCamp* camp = CampOf(direction);
    return camp && camp->IsReadySpecialSkills(key, unit);
}

void PVPGameManager::ActiveSpecialSkill(std::string_view key, BaseUnit* unit, std::int32_t direction) {
    if (PVPCamp* camp = CampOf(direction)) camp->ActiveSpecialSkill(key, unit);
}
