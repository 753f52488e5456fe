#pragma once
// A destructible stage object: it counts hits, not damage; each hit may drop a reward,
// and when its hits run out it drops its rewards and explodes. A dungeon's boss object
// also stops the party and clears the stage.

#include "battle/BaseUnit.h"

#include <cstdint>
#include <vector>

class FixedObject : public BaseUnit {
public:
    FixedObject() = default;
    FixedObject(const FixedObject&) = default;

    std::int32_t obj_hp = 1; ///< hits the object takes

    /// An object only takes hits: it has none of a unit's markers.
    static void Lookups(engine::ChildLookups&) {}
    void InitData() override {}
    void InitAnimator() override;
    /// The hit reward, then one point off, whatever the shot.
    void Hited(engine::GameObject* shot) override;
    void SetHealthPoint(std::int64_t point) override;

    void DropReward();
    /// Tells the camp (zone stages and the tower only), then the death effect and removal.
    void DieObject();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseUnit::Fields(f);
        f.Add("obj_hp", &FixedObject::obj_hp);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Ties several units to one body: disabling it blows all of them apart.
class OneInBody : public engine::Component {
public:
    std::vector<engine::Handle<BaseUnit>> unitList;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("unitList", &OneInBody::unitList);
    }

protected:
    void OnHide() override;
};
