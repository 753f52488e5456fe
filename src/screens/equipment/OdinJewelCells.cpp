/*
 * Handles clicks and effects for a jewel cell of the making popup, and draws a cost cell that
 * turns red when the cost cannot be met. For the jewel cell, an index of -1 means empty and
 * switches off both the click and the effect.
 */
#include "screens/equipment/OdinJewelCells.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/audio/Audio.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/PopOdinJewel.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/MoneyView.h"

#include <algorithm>
#include <cctype>

void OdinJewelInvenItem::SetData(PopOdinJewel* popup, int index) {
    cPopOdinJewel = popup;
    UIIndex = index;
    // Only an empty cell is drawn here, by clearing it; for any other index the widgets are left
    // untouched.
    if (!IsEmpty()) return;
    if (auto* icon = tex_icon.Get()) icon->Owner().SetActive(false);
    if (auto* l = lb_level.Get()) l->text.clear();
    if (auto* l = lb_own.Get()) l->text.clear();
    if (auto* o = obj_selected.Get()) o->SetActive(false);
}

void OdinJewelInvenItem::OnClick() {
    if (IsEmpty()) return;
    // The cell at index 7 answers with a message and never starts making.
    if (UIIndex == 7) {
        equipment::Toast(GX::gd->GetTxt("TXT_DONT_MORE_COMBINE_JEWEL"));
        return;
    }
    auto* popup = cPopOdinJewel.Get();
    if (!popup) return;
    if (auto* sound = popup->audioClip_touch.Get()) {
        sound->volume = GX::pd->sfxVolume;
        sound->Play();
    }
    // Reset before Make so that a count left from an earlier jewel is not carried over.
    popup->countTarget = 0;
    popup->Make();
}

void OdinJewelInvenItem::ShowEffect() {
    if (IsEmpty()) return;
    if (auto* tween = tw_Scale.Get()) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void OdinJewelInvenItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &OdinJewelInvenItem::OnClick);
}

void OdinMaterialItem::SetData(const std::string& kind, std::int64_t cost) {
    if (auto* label = lb_cost.Get()) {
        label->text = text::Format("{0:n0}", cost);
        // Red covers both too little gold and every kind other than gold, since IsEnough is false
        // for those.
        label->color = IsEnough(kind, cost) ? engine::Color::White() : engine::Color::FromBytes(255, 0, 0, 255);
    }
    if (auto* view = moneyView.Get()) view->SetData(kind, cost);
}

bool OdinMaterialItem::IsEnough(const std::string& kind, std::int64_t cost) {
    std::string lower = kind;
    // Taking the character as unsigned matters because std::tolower is undefined for negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Holding exactly the cost is enough: "Gold" at a cost of 500 passes with 500 gold and fails
    // with 499.
    return lower == "gold" && GX::pd->gold >= cost;
}
