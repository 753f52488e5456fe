#pragma once
// The icon of one owned companion in most companion lists and cards: picture, grade frame,
// rank marks and lock mark. Every widget may be left empty by its owner.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>

class FriendData;
struct FriendDB;

class FriendIcon : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_icon_grade;
    engine::Handle<engine::GameObject> obj_equipped;
    engine::Handle<engine::GameObject> obj_lock;
    /// Parent of the rank marks: child r - 1 stands for rank r.
    engine::Handle<engine::GameObject> t_rank;
    /// The companion and table row last set; a null companion keeps them.
    std::shared_ptr<FriendData> friendData;
    const FriendDB* friendDB = nullptr;

    /// Shows the companion; none, or one whose table row is missing or withdrawn, leaves the
    /// icon empty.
    void SetData(std::shared_ptr<FriendData> unit);
    void AllClose();
    void RefreshUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &FriendIcon::spr_icon)
            .Add("spr_icon_grade", &FriendIcon::spr_icon_grade)
            .Add("obj_equipped", &FriendIcon::obj_equipped,
                 engine::Optional("an owner may show no party mark; an absent widget is skipped"))
            .Add("obj_lock", &FriendIcon::obj_lock,
                 engine::Optional("an owner may show no lock mark; an absent widget is skipped"))
            .Add("t_rank", &FriendIcon::t_rank,
                 engine::Optional("an owner may show no rank marks; an absent widget is skipped"));
    }
};
