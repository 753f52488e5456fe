#include "screens/shop/PopCoupon.h"

#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Text.h"
#include "screens/shop/ShopWidgets.h"

void PopCoupon::OnShow() {
    PopSubBase::OnShow();
    // Stored once and kept: the reply only toasts.
    auto& slot = VHRecvManager::Instance().callback_coupon_reward;
    if (!slot) slot.Set(&PopCoupon::CallbackCoupon);
    if (auto* input = inputField.Get()) input->value.clear();
    shop::SetText(txt_name, std::string());
}

void PopCoupon::OnClickOk() {
    auto* input = inputField.Get();
    const std::string code = input ? input->value : std::string();
    shop::SetText(txt_name, code);
    if (code.empty()) {
        shop::Toast("정상적인 쿠폰 번호를 입력해주세요.", 2.0f);
        Close();
        return;
    }
    // A code of blanks only is not empty here, so it is sent as an empty code.
    const std::string trimmed(platform::TrimSpace(code));
    if (input) input->value = trimmed;
    VHSendManager::Instance().VHCouponReward(trimmed);
    Close();
}

void PopCoupon::CallbackCoupon(const T_WEB_COUPON_REWARD& reply) {
    if (reply.success_flag == 1)
        shop::Toast("쿠폰 사용을 성공 하였습니다 메일함을 확인해주세요.", 3.0f);
    else
        shop::Toast("쿠폰 사용에 실패 하였습니다.", 2.0f);
}

void PopCoupon::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopCoupon::OnClickOk);
}
