/*
 * Lists the materials of the chosen tab and shows the details of one of them. Opening the popup or
 * changing tab first selects the tab's first material, then RefreshUI rebuilds everything from
 * eTabType and mat_info_key. The list cells are existing children of the content object that get
 * refilled, not created, so their number limits how many materials appear.
 */
#include "screens/equipment/PopMaterial.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/GoodsTables.h"
#include "engine/ComponentType.h"
#include "screens/equipment/MaterialWidgets.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::uint32_t kMaterialTabOffTop = 0xB2937CFF, kMaterialTabOffBottom = 0x92725CFF;
constexpr std::uint32_t kMaterialTabOnTop = 0x7FBECEFF, kMaterialTabOnBottom = 0x3FB0E8FF;
/// The content index of the materials screen's new mark.
constexpr int kMaterialContent = 11;

void MaterialText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}

/// A description line; the tables' "none" mark "~" shows as no line.
void MaterialLine(const engine::Handle<engine::Label>& label, const std::string& text) {
    MaterialText(label, text == "~" ? std::string() : text);
}

} // namespace

void PopMaterial::OnShow() {
    PopBase::OnShow();
    // Selected before RefreshUI, which draws the details from the key set here.
    SetItem_first();
    if (auto* a = anim.Get()) a->Open();
    RefreshUI();
    closeCallBack = [this] { CloseCallBack(); };
    OpenManager::Instance().UpdateUI(kMaterialContent, 0);
}

void PopMaterial::CloseCallBack() {
    closeCallBack = nullptr;
    // With an animation, closing is handed to it; without one the popup leaves the stack at once.
    if (auto* a = anim.Get()) a->Close();
    else PopStack::CloseAt(*this);
}

void PopMaterial::OnClickTab(E_TabType tab) {
    eTabType = tab;
    SetItem_first();
    RefreshUI();
}

bool PopMaterial::IsSameTab(int tabType) const {
    // Rows of tab type 0 are hidden everywhere, even under ALL. A row of type 2 shows under ALL
    // and under tab 2.
    if (tabType == 0) return false;
    return eTabType == E_TabType::ALL || tabType == static_cast<int>(eTabType);
}

// Takes the first match in the dictionary's iteration order, the same order the cells are filled
// in. A tab without materials leaves the previous key, so the details keep showing that material.
void PopMaterial::SetItem_first() {
    for (const auto& [key, row] : GX::gd->dicMatInfoDB)
        if (IsSameTab(row.tab_type)) {
            mat_info_key = row.item_id;
            return;
        }
}

void PopMaterial::RefreshUI() {
    auto& gd = *GX::gd;
    auto& pd = *GX::pd;
    std::vector<PopMaterialItem*> cells;
    if (auto* parent = trf_contents.Get())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* cell = parent->Child(i)->GetComponent<PopMaterialItem>()) cells.push_back(cell);
    // All cells are emptied first; otherwise a tab with fewer materials would leave entries of the
    // previous tab in the remaining cells.
    for (auto* cell : cells)
        cell->SetData(this, std::nullopt);
    std::size_t next = 0;
    for (const auto& [key, row] : gd.dicMatInfoDB) {
        // Stops once the cells run out: with 20 cells and 25 matching rows, the first 20 are
        // shown.
        if (next >= cells.size()) break;
        if (IsSameTab(row.tab_type)) cells[next++]->SetData(this, row.item_id);
    }
    // A key without a table row leaves the detail widgets unchanged.
    if (const MatInfoDB* row = gd.GetMatInfoDB(mat_info_key)) {
        MaterialText(lb_name, row->data_name);
        SetUINameColor(lb_name.Get(), row->item_id);
        MaterialText(lb_type, row->mat_type);
        MaterialLine(lb_desc1, row->data_desc_1);
        MaterialLine(lb_desc2, row->data_desc_2);
        if (auto* icon = spr_icon.Get()) icon->spriteName = row->icon_id;
        // A limit of 0 means no cap is displayed. Owning 5 with a limit of 20 shows "5 / 20", the
        // limit in its own colour; with limit 0 it shows just "5".
        const std::int64_t limit = gd.GetMaxMoney(row->item_id);
        const std::int64_t owned = pd.GetOwnMoney(row->item_id);
        MaterialText(lb_max, limit != 0 ? text::Format("{0:n0} / [cecece]{1:n0}[-]", owned, limit)
                                        : text::Format("{0:n0}", owned));
    }
    for (std::size_t i = 0; i < spr_tab.size(); ++i) {
        auto* tab = spr_tab[i].Get();
        // Each tab is painted as unselected first, so the one selected before loses its highlight.
        // The sprite's index must equal its tab's enum value.
        GameData::SetUISpriteGradient(tab, kMaterialTabOffTop, kMaterialTabOffBottom);
        if (static_cast<int>(i) == static_cast<int>(eTabType))
            GameData::SetUISpriteGradient(tab, kMaterialTabOnTop, kMaterialTabOnBottom);
    }
}

void PopMaterial::SetUINameColor(engine::Label* label, const std::string& itemId) {
    if (!label) return;
    std::string id = itemId;
    // Ids are compared in lower case, so "Ticket" and "ticket" get the same colour. The unsigned
    // char parameter matters because tolower is undefined for negative char values.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    std::uint32_t rgba = 0xFFFFFFFF;
    if (id == "ticket") rgba = 0xFF5454FF;
    else if (id == "devilcoin") rgba = 0x47ABFFFF;
    else if (id == "shard" || id == "helldust") rgba = 0xCA52FFFF;
    else if (id == "user_star_stone") rgba = 0xECACFFFF;
    // Written for unlisted ids too, as white, so the reused label does not keep the colour of the
    // material shown before.
    label->color = engine::Color::FromRgba(rgba);
}

void PopMaterial::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickTab_all", &PopMaterial::OnClickTab_all);
    m.Add("OnClickTab_1", &PopMaterial::OnClickTab_1);
    m.Add("OnClickTab_2", &PopMaterial::OnClickTab_2);
    m.Add("OnClickTab_3", &PopMaterial::OnClickTab_3);
}
