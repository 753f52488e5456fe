#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "engine/GameObject.h"

#include <algorithm>

void BaseUnit::DespawnFriend() {
    engine::GameObject& object = Owner();
    PvpMatchHooks::SummonRegistry* registry = nullptr;
    if (GameManager* stage = gm.Get())
        registry = &stage->summonFriendCountDic;
    else if (const auto& dic = PvpMatchHooks::Current().SummonFriendCountDic)
        registry = dic();
    // A copy of a companion carries its owner's name, not the key of its list: look in
    // every list, and drop entries that are gone as well.
    if (registry)
        for (auto& [name, list] : *registry)
            std::erase_if(list, [&](const engine::Handle<engine::GameObject>& h) {
                const engine::GameObject* o = h.Get();
                return !o || o == &object;
            });
    object.Destroy();
}
