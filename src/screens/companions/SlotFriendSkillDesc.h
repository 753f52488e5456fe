#pragma once
// The press-and-hold hook of a companion skill icon: tells its owner when the icon is
// pressed and released, for the skill tooltip.

#include "engine/Component.h"

#include <functional>

struct NewSkillDB;

class SlotFriendSkillDesc : public engine::Component {
public:
    const NewSkillDB* skillDB = nullptr;
    std::function<void(SlotFriendSkillDesc&, bool)> onPressSlot;

    /// The icon's press (true) or release (false).
    void OnPress(bool pressed);
    void OnPressDown() { OnPress(true); }
    void OnPressUp() { OnPress(false); }

    static void DeclareMethods(engine::MethodTable& m);
};
