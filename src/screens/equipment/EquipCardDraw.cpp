/*
 * Draws the parts of an equipment card from an item and its table row. The functions are
 * independent and keep no state of their own: the caller passes in the widgets, and the show, text
 * and relayout helpers skip null ones, so a card may leave parts out. Where cells or buttons are
 * hidden, the grid is repositioned afterwards to lay out what remains.
 */
#include "screens/equipment/EquipCardDraw.h"

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "data/JewelTables.h"
#include "data/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "screens/equipment/JewelHallItem.h"
#include "state/EquipData.h"
#include "state/GX.h"

#include <string>

namespace equipcard {

namespace {

void EquipCardShow(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void EquipCardText(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
void EquipCardRelayout(engine::GameObject* object) {
    if (auto* grid = object ? object->GetComponent<engine::Grid>() : nullptr) grid->Reposition();
}

} // namespace

// One of the three frames is shown: 7 picks hell, 6 picks sdivine, and other values, even
// unexpected ones, fall back to common.
void DrawGrade(engine::Label* name, engine::GameObject* common, engine::GameObject* sdivine,
               engine::GameObject* hell, std::int32_t grade) {
    GameData::SetNameColorGrade(name, grade, false);
    EquipCardShow(hell, grade == 7);
    EquipCardShow(sdivine, grade == 6);
    EquipCardShow(common, grade != 6 && grade != 7);
}

void DrawMainStat(const EquipData& item, const EquipDB* row, engine::Label* type, engine::Label* init,
                  engine::Label* scale, engine::Label* value) {
    // Without a table row the range reads (0~0), while the stat's name and values still come from
    // the item.
    const int low = row ? row->option_value_min : 0;
    const int high = row ? row->option_value_max : 0;
    EquipCardText(type, GX::gd->GetUIStatOptionName(item.nMain_option_index));
    EquipCardText(init, text::Format("[6EFF68FF]{0}[-]", item.nInitValue_scaled));
    EquipCardText(scale, text::Format("({0}~{1})", low, high));
    EquipCardText(value, std::to_string(item.nExpansionValue));
}

void DrawOptionLines(engine::GameObject* lines, const EquipData& item) {
    if (!lines) return;
    // All lines are hidden first, so those used by a previous item with more options don't stay
    // visible.
    for (std::size_t i = 0; i < lines->ChildCount(); ++i)
        lines->Child(i)->SetActive(false);
    std::size_t next = 0;
    for (std::size_t i = 0; i < item.OptionIdx.size() && next < lines->ChildCount(); ++i) {
        // Index -1 marks an unused option, and values of 0 or less are skipped too. Since `next`
        // advances only for drawn options, lines stay packed: with the second of three options
        // unused, the first and third take cells 0 and 1. Options beyond the number of cells are
        // dropped.
        if (item.OptionIdx[i] == -1 || !(item.OptionValue[i] > 0)) continue;
        auto* cell = lines->Child(next++);
        cell->SetActive(true);
        // The cell's star gets no sprite here, so one set earlier on the same cell does not
        // remain.
        if (auto* star = engine::FindIn<engine::Sprite>(*cell, "spr_star")) star->spriteName.clear();
        if (auto* desc = engine::FindIn<engine::Label>(*cell, "lb_desc"))
            desc->SetText(GX::gd->GetUIStatOption(item.OptionIdx[i], text::ToString(item.OptionValue[i])));
    }
    EquipCardRelayout(lines);
}

void DrawBottomTabs(const BottomTabs& tabs, std::int32_t selected, const EquipData& item, const EquipDB* row) {
    static const engine::Color kOffTop = engine::Color::FromBytes(178, 147, 124);
    static const engine::Color kOffBottom = engine::Color::FromBytes(146, 114, 92);
    static const engine::Color kOnTop = engine::Color::FromBytes(127, 190, 206);
    static const engine::Color kOnBottom = engine::Color::FromBytes(63, 176, 232);
    // A negative selection becomes a huge index that matches no tab, so the tabs take the off
    // colours and the panels are hidden.
    const auto tab = static_cast<std::size_t>(selected);
    for (std::size_t i = 0; i < tabs.sprites.size(); ++i)
        if (auto* s = tabs.sprites[i].Get()) {
            s->gradient = true;
            s->gradientTop = i == tab ? kOnTop : kOffTop;
            s->gradientBottom = i == tab ? kOnBottom : kOffBottom;
        }
    for (std::size_t i = 0; i < tabs.panels.size(); ++i)
        EquipCardShow(tabs.panels[i].Get(), i == tab);
    // A set id of "~" counts as having no set, and so does a missing row.
    const bool setShown = row && row->equip_setid != "~";
    const bool jewelShown = GameData::IsJewelhole(item);
    for (std::size_t i = 0; i < tabs.buttons.size(); ++i)
        EquipCardShow(tabs.buttons[i].Get(), (i == 0 && setShown) || (i == 1 && jewelShown));
    if (tabs.grid) tabs.grid->Reposition();
    // The background goes away when neither button is shown.
    EquipCardShow(tabs.background, setShown || jewelShown);
}

void DrawJewelHalls(const std::shared_ptr<EquipData>& item, engine::GameObject* cells, engine::Label* stat,
                    PopEquipInfo* owner) {
    // A null item leaves the widgets as they were; nothing is cleared.
    if (!item) return;
    auto& gd = *GX::gd;
    std::string stats;
    for (std::size_t i = 0; i < item->JewelSlot.size(); ++i) {
        const auto socket = static_cast<std::int32_t>(i);
        const auto status = GameData::GetJewelStatus(*item, socket);
        if (auto* cell = cells ? cells->Child(i) : nullptr) {
            // A locked socket hides its cell. Other states show it, empty sockets included, and
            // hand it the item and socket number.
            cell->SetActive(status != GameType::E_JewelStatus::LOCK);
            if (status != GameType::E_JewelStatus::LOCK)
                if (auto* hall = cell->GetComponent<JewelHallItem>()) hall->SetData(owner, item, socket);
        }
        // Only a set jewel adds to the stat text. This part also runs without cells, so the text
        // can be drawn alone.
        if (status != GameType::E_JewelStatus::JEWELED) continue;
        // A jewel without a table row gives no line.
        const auto* jewel = gd.GetJewelDB(item->JewelSlot[i]);
        if (!jewel) continue;
        const auto type = static_cast<std::int32_t>(item->Type);
        // The same jewel can give a different option depending on the type of the item it sits in,
        // so both lookups take the item's type.
        stats += gd.GetUIStatOption(jewel->GetOptionType(type), std::to_string(jewel->GetOptionValue(type)));
        stats += '\n';
    }
    // Drops the newline after the last line, so two jewels give two lines and no blank third. The
    // check matters because pop_back on an empty string is undefined.
    if (!stats.empty()) stats.pop_back();
    // Set even when empty, which clears the text of a previous item.
    EquipCardText(stat, stats);
    EquipCardRelayout(cells);
}

} // namespace equipcard
