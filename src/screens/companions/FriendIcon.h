#pragma once
// The icon of one owned companion. Only the portrait and the grade mark exist so far; the
// companion screens fill in the rest of the widget.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>

class FriendData;

class FriendIcon : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_icon_grade;
    std::shared_ptr<FriendData> data;

    /// Shows the companion's portrait; hidden for none or a companion without a table row.
    void SetData(std::shared_ptr<FriendData> unit);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &FriendIcon::spr_icon).Add("spr_icon_grade", &FriendIcon::spr_icon_grade);
    }
};
