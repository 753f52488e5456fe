#pragma once
// The coupon entry: the player types a code and sends it; the server mails the rewards,
// and the popup only reports the outcome in a toast.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

struct T_WEB_COUPON_REWARD;

class PopCoupon : public PopSubBase {
public:
    engine::Handle<engine::TextInput> inputField;
    engine::Handle<engine::Label> txt_name; ///< a hidden copy of the input

    void OnClickOk();
    static void CallbackCoupon(const T_WEB_COUPON_REWARD& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("inputField", &PopCoupon::inputField).Add("txt_name", &PopCoupon::txt_name);
    }

protected:
    void OnShow() override;
};
