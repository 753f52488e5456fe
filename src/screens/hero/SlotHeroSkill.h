#pragma once
// One hero skill cell: the skill's icon, its lock and a click that reports the cell.
// The skill screen and the PVP loadout screens use it.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <functional>

struct HeroSkillDB;

class SlotHeroSkill : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::Sprite> spr_lock_bg;

    const HeroSkillDB* heroSkillDB = nullptr;
    bool isLocked = false;

    /// Stores the action a click runs with this cell.
    void OnClickSlot(std::function<void(SlotHeroSkill&)> action) { onClick = std::move(action); }
    /// Shows the row's icon, or no icon for none.
    void SetSlot(const HeroSkillDB* row);
    /// Shows the lock; an invisible icon darkens the lock's backdrop fully.
    void LockSlot(bool locked, bool invisibleIcon);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &SlotHeroSkill::spr_icon)
            .Add("obj_lock", &SlotHeroSkill::obj_lock)
            .Add("spr_lock_bg", &SlotHeroSkill::spr_lock_bg);
    }

private:
    std::function<void(SlotHeroSkill&)> onClick;
};
