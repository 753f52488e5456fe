#pragma once
// One line of a companion's skill list: icon, name and description, grey while locked.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string_view>

struct NewSkillDB;

class FriendSkillSlot : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_desc;
    const NewSkillDB* skillDB = nullptr;

    /// Shows the skill; grey when the lock flag is set and the unit's level is below the
    /// unlock level. A skill without a table row leaves the line as it was.
    void SetData(std::string_view skillId, std::int32_t unlockLevel, std::int32_t unitLevel, bool applyLock);
    void SetDesc(std::string_view text);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &FriendSkillSlot::spr_icon)
            .Add("txt_name", &FriendSkillSlot::txt_name)
            .Add("txt_desc", &FriendSkillSlot::txt_desc);
    }
};
