/*
 * Fills two kinds of cells for a reusing list: avatars and avatar options. UpdateData stores the
 * cell's index and hands the cell to action_on_update, while SetData takes the item and redraws.
 * Selection, tint, equipped colour and the effect of a click come from function members, so the
 * owner decides them; an unset one is skipped or replaced by a default.
 */
#include "screens/hero/AvatarCells.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "state/AvatarAddingOption.h"
#include "state/AvatarData.h"
#include "state/GX.h"

#include <algorithm>

namespace {
// Opaque black stands for "not equipped". The comparison is exact, so even a red of 1/255 counts
// as equipped.
bool AvatarCellIsBlack(const engine::Color& c) {
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 1;
}
} // namespace

// ---- AvatarItem ----------------------------------------------------------------------------

void AvatarItem::UpdateData(const ReuseCellPtr& CellData) {
    // -1 marks a cell without data; the callback is then not called.
    index_ = CellData ? CellData->Index() : -1;
    if (action_on_update && CellData) action_on_update(*this, index_);
}

void AvatarItem::SetData(Avatar avatar, bool isShape) {
    avatarData = std::move(avatar);
    if (avatarData) cAvatarDB = GX::gd->GetAvatarDB(avatarData->AvatarId);
    RefreshUI(isShape);
}

void AvatarItem::RefreshUI(bool isShape) {
    cAvatarIcon.SetData(avatarData, isShape);
    // An empty cell keeps its marks: the list hides the icon group only.
    const AvatarData* avatar = avatarData.get();
    if (!avatar) return;
    if (auto* s = spr_icon.Get()) s->color = func_check ? func_check(avatar) : engine::Color::White();
    if (auto* s = spr_sel.Get()) s->Owner().SetActive(func_selected && func_selected(avatar));
    RefreshUI_EquipMark();
    const auto& fresh = GX::gd->newAvatarItemList;
    // The search compares avatarData itself, not its AvatarId.
    if (auto* o = noti.Get()) o->SetActive(std::find(fresh.begin(), fresh.end(), avatarData) != fresh.end());
}

void AvatarItem::RefreshUI_EquipMark() {
    auto* label = lb_equipped.Get();
    if (!label) return;
    const engine::Color mark = func_equippedAvatar_currentPage && avatarData
                                   ? func_equippedAvatar_currentPage(avatarData.get())
                                   : engine::Color::FromBytes(0, 0, 0);
    const bool equipped = !AvatarCellIsBlack(mark);
    label->Owner().SetActive(equipped);
    if (equipped) label->color = mark;
}

void AvatarItem::OnClick() {
    // avatarData is null for an empty cell, so the callback has to accept that.
    if (action_onClick) action_onClick(avatarData);
}

void AvatarItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &AvatarItem::OnClick);
}

// ---- AvatarOptionItem ----------------------------------------------------------------------

void AvatarOptionItem::UpdateData(const ReuseCellPtr& CellData) {
    index_ = CellData ? CellData->Index() : -1;
    if (action_on_update && CellData) action_on_update(*this, index_);
}

void AvatarOptionItem::SetData(Option option) {
    cAvatarAddingOption = std::move(option);
    // A reused cell may still show the icon of its last option, so all are hidden before one is
    // switched on.
    HideIconType();
    if (cAvatarAddingOption) {
        // A type without a part icon shows none.
        const auto at = static_cast<std::size_t>(cAvatarAddingOption->type);
        if (cAvatarAddingOption->type >= 0 && at < obj_iconType.size())
            if (auto* icon = obj_iconType[at].Get()) icon->SetActive(true);
    }
    // func_selected is also called for an empty cell, with a null pointer; AvatarItem returns
    // before that point.
    if (auto* o = obj_selected.Get()) o->SetActive(func_selected && func_selected(cAvatarAddingOption.get()));
}

void AvatarOptionItem::HideIconType() {
    for (auto& icon : obj_iconType)
        if (auto* o = icon.Get()) o->SetActive(false);
}

void AvatarOptionItem::OnClick() {
    if (action_onClick) action_onClick(cAvatarAddingOption);
}

void AvatarOptionItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &AvatarOptionItem::OnClick);
}
