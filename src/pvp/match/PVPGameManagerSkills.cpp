// The per-side equip-set special skills and companion revival of a PVP match.

#include "battle/UnitCamp.h"
#include "platform/Log.h"
#include "pvp/match/PVPGameManager.h"
#include "skills/EquipSetSpecialSkill.h"

namespace {
std::size_t SideIndex(std::int32_t side) { return side == 1 ? 0 : 1; }
} // namespace

void PVPGameManager::AddSpecialSkill(const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill,
                                     std::int32_t side) {
    auto& dic = dicEquipSpecialSkill[SideIndex(side)];
    if (dic.contains(key)) {
        platform::Log::Warning("AddSpecialSkill: the key " + key + " is registered on side " +
                               std::to_string(side) + "; the first skill stays");
        return;
    }
    dic.emplace(key, std::move(skill));
}

bool PVPGameManager::IsContainSpecialSkills(std::string_view key, std::int32_t side) const {
    const auto& dic = dicEquipSpecialSkill[SideIndex(side)];
    return dic.find(key) != dic.end();
}

bool PVPGameManager::IsReadySpecialSkills(std::string_view key, BaseUnit* unit, std::int32_t side) const {
    const auto& dic = dicEquipSpecialSkill[SideIndex(side)];
    const auto it = dic.find(key);
    return it != dic.end() && it->second && it->second->IsOn(unit);
}

void PVPGameManager::ActiveSpecialSkill(std::string_view key, BaseUnit* unit, std::int32_t side) {
    auto& dic = dicEquipSpecialSkill[SideIndex(side)];
    if (const auto it = dic.find(key); it != dic.end() && it->second) it->second->Active(unit);
}

void PVPGameManager::RevivalAllFriend(std::int32_t side, float revivalHp) {
    if (UnitCamp* camp = unitCamps[SideIndex(side)].Get()) camp->RevivalAllFriend(revivalHp);
}
