/*
 * Draws the profile's portrait and portrait-edge cells and turns a click on one into the profile's
 * new choice. SetData stores the id and the selection, then redraws; OnClick hands the stored id
 * to Pick, which writes it into the profile through a pointer to member, so one routine serves
 * both choices.
 */
#include "screens/hero/PortraitSlots.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"

void ProfileRelicCell::Setnoti(bool on) {
    shop::SetShown(spr_noti, on);
}

void ProfileRelicCell::Pick(std::string PopHeroInfo::*choice, const std::string& relicId) {
    if (relicId.empty()) return;
    if (PopHeroInfo* profile = cPopHeroInfo.Get()) {
        profile->*choice = relicId;
        profile->RefreshUI(false);
    }
}

void PortraitSlot::SetData(std::string id, bool selected) {
    portrait_id = std::move(id);
    bSelected = selected;
    RefreshUI();
}

void PortraitSlot::RefreshUI() {
    // An empty id skips the lookup. An id with no row hides the portrait and the mark alike, even
    // when bSelected is true.
    const RelicDB* row = portrait_id.empty() ? nullptr : GX::gd->relicDBList.Find(portrait_id);
    shop::SetShownOf(spr_portrait, row != nullptr);
    if (row) shop::SetSprite(spr_portrait, row->icon_id);
    shop::SetShown(obj_selected, row && bSelected);
}

void PortraitSlot::OnClick() {
    Pick(&PopHeroInfo::portrait_id, portrait_id);
}

void PortraitSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PortraitSlot::OnClick);
}

void PortraitEdgeSlot::SetData(std::string id, bool selected) {
    portrait_edge_id = std::move(id);
    bSelected = selected;
    RefreshUI();
}

void PortraitEdgeSlot::RefreshUI() {
    if (portrait_edge_id.empty()) {
        // The picture stays; only the mark goes.
        shop::SetShown(obj_selected, false);
        return;
    }
    engine::GameObject* picture = edge.Get();
    // The picture's object name tells which edge it shows. A different name destroys the old
    // picture and makes a new one; if CreateEdge returns null, the handle stays reset and the next
    // redraw tries again.
    if (!picture || picture->Name() != portrait_edge_id) {
        if (picture) picture->Destroy();
        edge.Reset();
        if (engine::GameObject* root = trf_iconRoot.Get())
            if (engine::GameObject* made = PopHeroInfo::CreateEdge(portrait_edge_id, *root)) {
                // Named after the relic, so a redraw of the same edge keeps the picture.
                made->SetName(portrait_edge_id);
                edge = made;
            }
    }
    shop::SetShown(obj_selected, bSelected);
}

void PortraitEdgeSlot::OnClick() {
    Pick(&PopHeroInfo::portrait_edge_id, portrait_edge_id);
}

void PortraitEdgeSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PortraitEdgeSlot::OnClick);
}
