#pragma once
// One companion cell of the PVP battle HUD: the portrait and grade of the bound
// companion, a cover in proportion to the hit points lost, the dead mark and the
// empty look of a slot without a companion.

#include "battle/PvpFriendHpBar.h"
#include "engine/Component.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>

class FriendUnit;

class PVPSlot_Friend_HpBar : public engine::Component, public PvpFriendHpBar {
public:
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_grade;
    engine::Handle<engine::Sprite> spr_health;
    engine::Handle<engine::GameObject> obj_die;
    engine::Handle<engine::GameObject> obj_empty;
    engine::Handle<FriendUnit> cFriendUnit;
    bool is_have_unit = false;
    bool is_dead = false;

    void SetData(FriendUnit* unit) override;
    void SetHpBar(std::int64_t health_point, std::int64_t max_health_point) override;
    void SetFriendDie() override;
    [[nodiscard]] bool IsSettingFriend() const { return static_cast<bool>(cFriendUnit); }
    [[nodiscard]] bool IsDeadFriendUnit() const { return is_have_unit && is_dead; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_info", &PVPSlot_Friend_HpBar::obj_info)
            .Add("spr_icon", &PVPSlot_Friend_HpBar::spr_icon)
            .Add("spr_grade", &PVPSlot_Friend_HpBar::spr_grade)
            .Add("spr_health", &PVPSlot_Friend_HpBar::spr_health)
            .Add("obj_die", &PVPSlot_Friend_HpBar::obj_die)
            .Add("obj_empty", &PVPSlot_Friend_HpBar::obj_empty);
    }
};
