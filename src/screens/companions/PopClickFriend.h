#pragma once
// A small tap popup of one companion: its icon and its name.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>

class FriendData;
class FriendIcon;

class PopClickFriend : public engine::Component {
public:
    engine::Handle<FriendIcon> Icon;
    engine::Handle<engine::Label> lb_Name;
    // Stat lines of the layout, left as laid out.
    engine::Handle<engine::Label> lb_Att, lb_Atttype, lb_AttMinMax;
    engine::Handle<engine::Label> lb_Def, lb_Deftype, lb_DefMinMax;
    engine::Handle<engine::Label> lb_Hp, lb_Hptype, lb_HpMinMax;

    /// Shows the popup with the companion's icon and name.
    void SetData(const std::shared_ptr<FriendData>& unit);
    void ClosePop();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("Icon", &PopClickFriend::Icon)
            .Add("lb_Name", &PopClickFriend::lb_Name)
            .Add("lb_Att", &PopClickFriend::lb_Att)
            .Add("lb_Atttype", &PopClickFriend::lb_Atttype)
            .Add("lb_AttMinMax", &PopClickFriend::lb_AttMinMax)
            .Add("lb_Def", &PopClickFriend::lb_Def)
            .Add("lb_Deftype", &PopClickFriend::lb_Deftype)
            .Add("lb_DefMinMax", &PopClickFriend::lb_DefMinMax)
            .Add("lb_Hp", &PopClickFriend::lb_Hp)
            .Add("lb_Hptype", &PopClickFriend::lb_Hptype)
            .Add("lb_HpMinMax", &PopClickFriend::lb_HpMinMax);
    }
};
