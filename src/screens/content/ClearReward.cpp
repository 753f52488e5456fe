/*
 * Fills the clear banner and animates it. SetData only writes the labels; Show in the header
 * switches the object off and on, which brings OnShow to restart the rise.
 */
#include "screens/content/ClearReward.h"

#include "data/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
void Write(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}
} // namespace

void ClearReward::SetData(std::int64_t exp, std::int64_t gold, std::int64_t expPlus, std::int64_t goldPlus,
                          std::int32_t honor_coin) {
    Write(txt_gold, text::Format("{0:n0}", gold));
    // Digits are grouped: 12345 reads 12,345.
    Write(txt_exp, text::Format("{0:n0}", exp));
    Write(txt_gold_plus, text::Format("+ {0:n0}", goldPlus));
    Write(txt_exp_plus, text::Format("+ {0:n0}", expPlus));
    Write(txt_honor_coin, text::Format("{0:n0}", honor_coin));
}

void ClearReward::OnShow() {
    engine::Transform& t = GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // A rise still running would otherwise go on beside the new one and hide the banner too early.
    engine::Tweens::Kill(Owner());
    const engine::Handle<engine::GameObject> self(&Owner());
    engine::Tweens::LocalMoveY(t, kRiseY, kRiseTime)->OnComplete([self] {
        if (engine::GameObject* banner = self.Get()) banner->SetActive(false);
    });
}
