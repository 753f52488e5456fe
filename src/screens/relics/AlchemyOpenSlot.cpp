/*
 * Runs the two popups around unlocking an alchemy sub slot. The confirmation holds a price and a
 * callback from OpenUI until yes or no ends it; the result popup writes its texts, plays its sound
 * and restarts its tweens on each opening.
 */
#include "screens/relics/AlchemyOpenSlot.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/audio/Audio.h"
#include "engine/ui/WidgetTweens.h"
#include "data/TextFormat.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

void PopAlchemyOpenSlot::OpenUI(std::string costType, std::int64_t costValue, std::function<void()> yes) {
    cost_type = std::move(costType);
    cost_value = costValue;
    callback_yes = std::move(yes);
    Owner().SetActive(true);
    RefreshUI();
}

void PopAlchemyOpenSlot::RefreshUI() {
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(cost_type);
    shop::SetSprite(spr_money, sprite ? *sprite : std::string());
    GX::gd->SetUICost_color(lb_cost.Get(), cost_type, cost_value);
}

void PopAlchemyOpenSlot::OnClickYes() {
    // The callback is taken out and the member cleared before anything runs, so it fires once at
    // most. Calling it last, after Close, lets it open this popup again with a new callback that
    // nothing here would then wipe or close.
    auto yes = std::move(callback_yes);
    callback_yes = nullptr;
    Close();
    if (yes) yes();
}

void PopAlchemyOpenSlot::OnClickNo() {
    callback_yes = nullptr;
    Close();
}

void PopAlchemyOpenSlot::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopAlchemyOpenSlot::OnClickYes);
    m.Add("OnClickNo", &PopAlchemyOpenSlot::OnClickNo);
}

void PopAlchemyOpenSlotResult::OpenUI(std::string spriteName, std::int32_t subId) {
    Owner().SetActive(true);
    sprite_name = std::move(spriteName);
    alchemy_sub_id = subId;
    RefreshUI();
    if (auto* sound = snd_open.Get()) {
        sound->volume = GX::pd->sfxVolume;
        sound->Play();
    }
    ResetTweens();
}

void PopAlchemyOpenSlotResult::RefreshUI() {
    shop::SetSprite(spr_icon, sprite_name);
    // Sub ids count from 0 and the player sees numbers from 1, so id 0 is announced as slot 1.
    shop::SetText(lb_name, text::Format("{0}번 슬롯 잠금해제", alchemy_sub_id + 1));
    shop::SetText(lb_desc, text::Format("{0}번 슬롯의 잠금이 해제되었습니다.", alchemy_sub_id + 1));
}

void PopAlchemyOpenSlotResult::ResetTweens() {
    // Tweens are rewound before they play, so a second opening starts from the beginning again.
    for (auto* tween : Owner().GetComponentsInChildren<engine::WidgetTween>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PopAlchemyOpenSlotResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopAlchemyOpenSlotResult::OnClickClose);
}
