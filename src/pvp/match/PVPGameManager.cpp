#include "pvp/match/PVPGameManager.h"

#include "engine/ComponentType.h"
#include "engine/ui/UiSound.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
constexpr std::int32_t kHeroHitSounds = 5;
constexpr std::int32_t kOtherHitSounds = 3;
} // namespace

std::vector<BaseUnit*> PVPGameManager::GetFriendList(std::int32_t side) const {
    std::vector<BaseUnit*> out;
    for (const auto& unit : friendUnits[side == 1 ? 0 : 1])
        if (BaseUnit* u = unit.Get()) out.push_back(u);
    return out;
}

void PVPGameManager::PlayHitSfx(BaseUnit* owner, const std::string& clip) {
    const bool byHero = owner && owner->unitType == E_UnitType::HERO;
    std::int32_t& count = byHero ? sfxCountByHero : sfxCountByOther;
    if (count >= (byHero ? kHeroHitSounds : kOtherHitSounds)) return;
    engine::UiSound::Play(GetEngine(), clip, GX::pd->sfxVolume);
    ++count;
    CallLater(byHero ? "CoStopHitSfxByHero" : "CoStopHitSfxByOther", 1.0f);
}

void PVPGameManager::DeclareMethods(engine::MethodTable& table) {
    table.Add("CoStopHitSfxByHero", &PVPGameManager::CoStopHitSfxByHero);
    table.Add("CoStopHitSfxByOther", &PVPGameManager::CoStopHitSfxByOther);
}
