#pragma once
// A companion icon cell: the party rows of the ready screen and of the PVP party screen.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <memory>

class FriendData;

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

class PVPSlot_FriendIcon : public engine::Component {
public:
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Sprite> spr_friend_icon;
    engine::Handle<engine::Sprite> spr_friend_grade;
    engine::Handle<engine::GameObject> obj_empty;

    /// Shows the companion, or the empty look for none.
    void SetData(const std::shared_ptr<FriendData>& friendData);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_info", &PVPSlot_FriendIcon::obj_info)
            .Add("spr_friend_icon", &PVPSlot_FriendIcon::spr_friend_icon)
            .Add("spr_friend_grade", &PVPSlot_FriendIcon::spr_friend_grade)
            .Add("obj_empty", &PVPSlot_FriendIcon::obj_empty);
    }
};
