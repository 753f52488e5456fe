#pragma once
// A hero skill tab button: its empty face, its skill face with the skill's icon, its
// selection and its lock, found by child name under the button's object.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Widget.h"

#include <any>
#include <array>
#include <string_view>

class SkillIconRadioButton {
public:
    SkillIconRadioButton() = default;
    /// Binds the faces under `button`; a missing child leaves its part unset.
    explicit SkillIconRadioButton(engine::GameObject* button);
    /// The parts every tab button has, for its screen's declared lookups; the lock is optional.
    static constexpr std::array<const char*, 3> kParts{"obj_empty/spr_icon", "obj_skill/spr_icon", "Selected"};

    engine::Handle<engine::GameObject> obj_empty;
    engine::Handle<engine::Sprite> spr_empty;
    engine::Handle<engine::GameObject> obj_skill;
    engine::Handle<engine::Sprite> spr_skill;
    engine::Handle<engine::GameObject> obj_select;
    engine::Handle<engine::GameObject> obj_lock;

    /// Makes the button found under `target` by `link` call `method` of `target` with `value`.
    SkillIconRadioButton& AddOnClickEvent(engine::Component* target, std::string_view link, std::string_view method,
                                          std::any value);
};
