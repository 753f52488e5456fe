/*
 * Declares a popup that InitGuildAttendReward fills from a list of strings, with icons and amounts
 * held in two separate lists, and whose one own button handler just ends in the inherited Close().
 */
#pragma once
// What the guild attendance gave: one icon and amount per good (guild experience aside).

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <string>
#include <vector>

class PopAnimCtrl;
class PopGuild;

class PopGuildAttendReward : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    std::vector<engine::Handle<engine::Sprite>> sprGoodsIcon;
    std::vector<engine::Handle<engine::Label>> labelGoodsValue;
    engine::Handle<PopGuild> cParent;

    void InitGuildAttendReward(const std::vector<std::string>& addGoods);
    void OnClickClose() { Close(); }

    // The base class registers its handlers first, and this popup then adds its own to the same
    // table.
    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickClose", &PopGuildAttendReward::OnClickClose);
    }
    // Each field is registered under its member name, so renaming a member means changing the
    // string as well.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopGuildAttendReward::anim)
            .Add("sprGoodsIcon", &PopGuildAttendReward::sprGoodsIcon)
            .Add("labelGoodsValue", &PopGuildAttendReward::labelGoodsValue)
            .Add("cParent", &PopGuildAttendReward::cParent);
    }

protected:
    void OnShow() override;
};
