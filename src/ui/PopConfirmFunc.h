#pragma once
// The general yes/no confirm of the lobby. A caller opens it (which forgets the last
// callbacks), fills it, then stores the actions for "yes" and "no"; either button
// closes the dialog through the popup stack first and then runs its action.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class PopConfirmFunc : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim; ///< may be absent
    engine::Handle<engine::Label> txt_title;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> txt_desc;
    engine::Handle<engine::Sprite> spr_cost_icon;
    engine::Handle<engine::Label> txt_cost_num;
    engine::Handle<engine::Sprite> spr_cost_icon2;
    engine::Handle<engine::Label> txt_cost_num2;
    engine::Handle<engine::GameObject> tr_costgrid; ///< child 0: cost 1, child 1: cost 2
    std::function<void()> callback_void_yes;
    std::function<void()> callback_void_no;

    /// Shows the dialog with its icon and cost entries hidden and no callbacks.
    void Open();
    void SetTitle(std::string_view text);
    void SetDesc(std::string_view text);
    void SetIcon(std::string_view spriteName);
    /// Cost 1: the currency's sprite and the amount, red when the player owns less.
    void SetCost(std::int64_t amount, std::string_view costType);
    void SetCost2(std::int64_t amount, std::string_view costType);
    void OnClickYes();
    void OnClickNo();
    /// Plays the close animation (which takes the dialog off the stack).
    void CloseCallback();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopConfirmFunc::anim, engine::Optional("a confirm dialog may have no open animation"))
            .Add("txt_title", &PopConfirmFunc::txt_title)
            .Add("spr_icon", &PopConfirmFunc::spr_icon)
            .Add("txt_desc", &PopConfirmFunc::txt_desc)
            .Add("spr_cost_icon", &PopConfirmFunc::spr_cost_icon)
            .Add("txt_cost_num", &PopConfirmFunc::txt_cost_num)
            .Add("spr_cost_icon2", &PopConfirmFunc::spr_cost_icon2)
            .Add("txt_cost_num2", &PopConfirmFunc::txt_cost_num2)
            .Add("tr_costgrid", &PopConfirmFunc::tr_costgrid);
    }

protected:
    void OnShow() override;

private:
    void ShowCost(int entry, const engine::Handle<engine::Sprite>& icon,
                  const engine::Handle<engine::Label>& label, std::int64_t amount, std::string_view costType);
};
