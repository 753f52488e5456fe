/*
 * Writes the totals into the rows and, when opened for the equipment screen, moves that screen's
 * state along with the popup. SetData only fills and toggles rows; OnShow reads the stored screen
 * and lays out the grid, so SetData has to come before the popup is shown.
 */
#include "screens/equipment/PopSellResult.h"

#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "screens/equipment/PopEquip.h"
#include "state/MoneyTogether.h"

#include <utility>

void PopSellResult::OnShow() {
    PopSubBase::OnShow();
    if (stat == kStatEquip)
        if (auto* equip = cPopEquip.Get()) equip->eEquipState = GameType::E_EquipState::DISASSEMBLE_RESULT;
    // Laid out after SetData has switched rows on and off, so the grid works from the final set.
    if (auto* g = grid.Get()) g->Reposition();
}

void PopSellResult::OnHide() {
    // Undoes the state set in OnShow, using the same stored screen value.
    if (stat == kStatEquip)
        if (auto* equip = cPopEquip.Get()) equip->eEquipState = GameType::E_EquipState::MAIN;
}

void PopSellResult::SetData(std::int32_t screen, const std::string& title, const std::string& message,
                            const MoneyTogether& totals) {
    stat = screen;
    if (auto* l = txt_title.Get()) l->text = title;
    if (auto* l = txt_desc.Get()) l->text = message;
    // Pairs each label with its key for GetCost; a new goods kind needs an entry here as well as a
    // bound label.
    const std::pair<engine::Handle<engine::Label>*, const char*> rows[] = {
        {&txt_stone_num, "stone"},
        {&txt_awStone_num, "awstone"},
        {&txt_ticket_num, "ticket"},
        {&txt_gold_num, "gold"},
        {&txt_soul_num, "soul"},
        {&txt_pieceDivine_num, "piecedivine"},
        {&txt_pieceSDivine_num, "piecesdivine"},
        {&txt_pieceHell_num, "piecehell"},
        {&txt_pieceAncient_num, "pieceancient"},
        {&txt_duct_num, "duct"},
        {&txt_soulStone1_num, "soulstone1"},
        {&txt_soulStone2_num, "soulstone2"},
        {&txt_soulStone3_num, "soulstone3"},
        {&txt_soulStone4_num, "soulstone4"},
        {&txt_soulStone5_num, "soulstone5"},
    };
    for (const auto& [label, kind] : rows) SetUICount(*label, totals.GetCost(kind));
    // No goods kind feeds the star stone row.
    SetUICount(txt_starStone_num, 0);
}

void PopSellResult::SetUICount(const engine::Handle<engine::Label>& label, std::int64_t count) {
    auto* l = label.Get();
    if (!l) return;
    auto* row = l->Owner().Parent();
    // A count of 0 hides the row and leaves the old text in place; 1234567 is written with
    // grouping as 1,234,567 and the row comes back on.
    if (count <= 0) {
        if (row) row->SetActive(false);
        return;
    }
    l->text = text::Format("{0:N0}", count);
    if (row) row->SetActive(true);
}

void PopSellResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopSellResult::OnClickOk);
}
