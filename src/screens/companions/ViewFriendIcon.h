#pragma once
// The reduced companion picture of the inventory cells, party slots and small cards:
// picture, grade frame and rank marks.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

class FriendData;

class ViewFriendIcon : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_icon_grade;
    /// Parent of the rank marks: child r - 1 stands for rank r.
    engine::Handle<engine::GameObject> tr_rank;

    /// Draws the companion; one without a table row leaves the picture as it was.
    void SetFriendData(const FriendData& unit);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &ViewFriendIcon::spr_icon)
            .Add("spr_icon_grade", &ViewFriendIcon::spr_icon_grade)
            .Add("tr_rank", &ViewFriendIcon::tr_rank, engine::Optional("a picture without rank marks draws none"));
    }
};
