#pragma once
// How a side's companions share their skills: the walk over the companions' skill
// effects with the per-name sharing limit, and the rules by which one effect applies
// to companions (its kind and its check against the companion row). The stage party
// and the PVP camps both use them.

#include "engine/Object.h"

#include <functional>
#include <vector>

class FriendUnit;
class HeroUnit;
struct SkillEffectDB;

namespace party_skill {

/// Each effect of the companions' skills in list order; a skill name counted above its
/// `limit_count` (0: no limit) is skipped from then on.
void ForEachPartySkillEffect(const std::vector<FriendUnit*>& companions,
                             const std::function<void(const SkillEffectDB&)>& apply);

/// Applies one effect to each companion of the list by its kind and check.
void SetSkillOptionToFriend(const SkillEffectDB& effDB, const std::vector<engine::Handle<FriendUnit>>& unitList,
                            float value);

/// Applies the companions' effects aimed at the hero ("hero" or "all"): unit and
/// enemy-hit options on the hero, hit options on its normal attack (every shot for
/// shot index 9, else the first); stat options only when `withStatOption`.
void SetSkillFriendToHero(const std::vector<FriendUnit*>& companions, HeroUnit* hero, bool withStatOption);

} // namespace party_skill
