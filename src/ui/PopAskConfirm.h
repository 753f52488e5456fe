#pragma once
// The battle's yes/no confirm with an optional cost row. Unlike the other battle
// popups it does not pause the stage; hiding it sets the time scale to 1 and ends
// the stage's pause.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopEscapeKey.h"

#include <cstdint>
#include <functional>
#include <string>

class PopAskConfirm : public PopEscapeKey {
public:
    engine::Handle<engine::Label> lb_title;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Label> lb_money;
    engine::Handle<engine::GameObject> obj_money; ///< the currency row
    std::function<void()> onClickYes;

    /// Fills the dialog (no currency row when free) and shows it with the action for "yes".
    void OpenUI(std::function<void()> yes, const std::string& title, const std::string& currencyType,
                std::int64_t cost, bool isFree);
    void OnClickYes();

    static void DeclareMethods(engine::MethodTable& m) {
        PopEscapeKey::DeclareMethods(m);
        m.Add("OnClickYes", &PopAskConfirm::OnClickYes);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &PopAskConfirm::gm)
            .Add("lb_title", &PopAskConfirm::lb_title)
            .Add("spr_money", &PopAskConfirm::spr_money)
            .Add("lb_money", &PopAskConfirm::lb_money)
            .Add("obj_money", &PopAskConfirm::obj_money);
    }

protected:
    void OnShow() override {}
    void OnHide() override;
};
