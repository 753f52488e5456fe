/*
 * Keeps one label per goods kind, each sitting directly under the row object it stands for.
 * SetData stores the target screen and fills the labels through SetUICount, and the show and hide
 * hooks use that stored screen to decide whether the equipment screen's state changes.
 */
#pragma once
// The goods of a sale or a dismantling, one row per goods kind; rows of nothing are hidden.
// Opened for the equipment screen it holds that screen in DISASSEMBLE_RESULT.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <string>

class MoneyTogether;
class PopEquip;

class PopSellResult : public PopSubBase {
public:
    /// The lobby screen it was opened for, an `E_PopupState` value; 0 is the equipment screen.
    static constexpr std::int32_t kStatEquip = 0;

    // Touched only when stat equals kStatEquip; if it is missing, the popup still works and no
    // state changes.
    engine::Handle<PopEquip> cPopEquip;
    engine::Handle<engine::Label> txt_title;
    engine::Handle<engine::Label> txt_desc;
    // The count labels from here on must be direct children of their rows, because SetUICount
    // switches the label's parent.
    engine::Handle<engine::Label> txt_stone_num;
    engine::Handle<engine::Label> txt_awStone_num;
    engine::Handle<engine::Label> txt_ticket_num;
    engine::Handle<engine::Label> txt_gold_num;
    engine::Handle<engine::Label> txt_soul_num;
    // SetData passes 0 for this one, so its row is hidden on every fill.
    engine::Handle<engine::Label> txt_starStone_num;
    engine::Handle<engine::Label> txt_pieceDivine_num;
    engine::Handle<engine::Label> txt_pieceSDivine_num;
    engine::Handle<engine::Label> txt_pieceHell_num;
    engine::Handle<engine::Label> txt_pieceAncient_num;
    engine::Handle<engine::Label> txt_duct_num;
    // The five soul stone labels match the keys "soulstone1" to "soulstone5" in order.
    engine::Handle<engine::Label> txt_soulStone1_num;
    engine::Handle<engine::Label> txt_soulStone2_num;
    engine::Handle<engine::Label> txt_soulStone3_num;
    engine::Handle<engine::Label> txt_soulStone4_num;
    engine::Handle<engine::Label> txt_soulStone5_num;
    // Repositioned in OnShow, not in SetData; refilling an open popup does not lay the rows out
    // again.
    engine::Handle<engine::Grid> grid;
    // Starts at -1, which differs from kStatEquip, so showing the popup before any SetData leaves
    // the equipment screen alone. The value stays after hiding, because OnHide still needs it.
    std::int32_t stat = -1;

    // Replaces the title, the message and every count, so no row carries over from an earlier
    // sale.
    void SetData(std::int32_t screen, const std::string& title, const std::string& message,
                 const MoneyTogether& totals);
    /// Hides the label's row for 0 or less, else shows the count with digit grouping.
    static void SetUICount(const engine::Handle<engine::Label>& label, std::int64_t count);
    void OnClickOk() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The strings are the binding names; a label left out here is not bound through this
        // table, and SetUICount skips a label that is missing.
        f.Add("cPopEquip", &PopSellResult::cPopEquip)
            .Add("txt_title", &PopSellResult::txt_title)
            .Add("txt_desc", &PopSellResult::txt_desc)
            .Add("txt_stone_num", &PopSellResult::txt_stone_num)
            .Add("txt_awStone_num", &PopSellResult::txt_awStone_num)
            .Add("txt_ticket_num", &PopSellResult::txt_ticket_num)
            .Add("txt_gold_num", &PopSellResult::txt_gold_num)
            .Add("txt_soul_num", &PopSellResult::txt_soul_num)
            .Add("txt_starStone_num", &PopSellResult::txt_starStone_num)
            .Add("txt_pieceDivine_num", &PopSellResult::txt_pieceDivine_num)
            .Add("txt_pieceSDivine_num", &PopSellResult::txt_pieceSDivine_num)
            .Add("txt_pieceHell_num", &PopSellResult::txt_pieceHell_num)
            .Add("txt_pieceAncient_num", &PopSellResult::txt_pieceAncient_num)
            .Add("txt_duct_num", &PopSellResult::txt_duct_num)
            .Add("txt_soulStone1_num", &PopSellResult::txt_soulStone1_num)
            .Add("txt_soulStone2_num", &PopSellResult::txt_soulStone2_num)
            .Add("txt_soulStone3_num", &PopSellResult::txt_soulStone3_num)
            .Add("txt_soulStone4_num", &PopSellResult::txt_soulStone4_num)
            .Add("txt_soulStone5_num", &PopSellResult::txt_soulStone5_num)
            .Add("grid", &PopSellResult::grid);
    }

protected:
    void OnShow() override;
    void OnHide() override;
};
