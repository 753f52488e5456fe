#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "engine/GameObject.h"

#include <algorithm>

void BaseUnit::DespawnFriend() {
    engine::GameObject& object = Owner();
    // A copy of a companion carries its owner's name, not the key of its list: look in
    // every list of the stage's and the match's registries, and drop entries that are gone.
    const auto remove = [&object](PvpMatchHooks::SummonRegistry& registry) {
        for (auto& [name, list] : registry)
            std::erase_if(list, [&](const engine::Handle<engine::GameObject>& h) {
                const engine::GameObject* o = h.Get();
                return !o || o == &object;
            });
    };
    if (GameManager* stage = gm.Get()) remove(stage->summonFriendCountDic);
    if (const auto& dic = PvpMatchHooks::Current().SummonFriendCountDic)
        if (PvpMatchHooks::SummonRegistry* registry = dic()) remove(*registry);
    object.Destroy();
}
