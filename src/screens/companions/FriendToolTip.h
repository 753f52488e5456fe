#pragma once
// The floating stat card of a pressed party slot: name in grade colours, attack, health and
// defence as the party would field them, and the companion's sex, ground, attack type and race.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <vector>

class FriendData;

namespace engine {
class Camera;
class Grid;
} // namespace engine

class FriendToolTip : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    /// World point splitting the screen into the four quadrants that decide the card's side.
    engine::Vec2 pivotVector;
    /// Offset of the card from the pressed slot.
    engine::Vec2 adjustVector;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_attack_heal;
    engine::Handle<engine::Label> lb_attack;
    engine::Handle<engine::Label> lb_health;
    engine::Handle<engine::Label> lb_defence;
    engine::Handle<engine::Label> lb_sex;
    engine::Handle<engine::Label> lb_groundType;
    engine::Handle<engine::Label> lb_attackType;
    engine::Handle<engine::Label> lb_race;
    engine::Handle<engine::Sprite> sprite_attackType;
    engine::Handle<engine::Sprite> sprite_race;
    engine::Handle<engine::GameObject> trf_groundType;
    engine::Handle<engine::GameObject> trf_sex;
    std::vector<engine::Handle<engine::Grid>> grids;

    /// Places the card beside the target and fills it for the companion; a companion without
    /// its table rows hides the card.
    void Set(engine::GameObject& target, const FriendData& unit);
    /// Places the card on the pivot's side of the target, by the adjust vector.
    void SetTransform(const engine::GameObject& target);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cam", &FriendToolTip::cam)
            .Add("adjustVector", &FriendToolTip::adjustVector)
            .Add("lb_name", &FriendToolTip::lb_name)
            .Add("lb_attack_heal", &FriendToolTip::lb_attack_heal)
            .Add("lb_attack", &FriendToolTip::lb_attack)
            .Add("lb_health", &FriendToolTip::lb_health)
            .Add("lb_defence", &FriendToolTip::lb_defence)
            .Add("lb_sex", &FriendToolTip::lb_sex)
            .Add("lb_groundType", &FriendToolTip::lb_groundType)
            .Add("lb_attackType", &FriendToolTip::lb_attackType)
            .Add("lb_race", &FriendToolTip::lb_race)
            .Add("sprite_attackType", &FriendToolTip::sprite_attackType)
            .Add("sprite_race", &FriendToolTip::sprite_race)
            .Add("trf_groundType", &FriendToolTip::trf_groundType)
            .Add("trf_sex", &FriendToolTip::trf_sex)
            .Add("grids", &FriendToolTip::grids);
    }

protected:
    void OnCreate() override;
};
