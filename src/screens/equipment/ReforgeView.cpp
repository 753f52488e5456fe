/*
 * Draws one panel either from the item's current values or from a pending result text. The pending
 * overload parses the text, computes base and enhanced values from its roll, then fills option
 * lines and socket marks; text that does not parse falls back to the current-value overload. Both
 * look up the table row first, because SetRange reads it from equipDB.
 */
#include "screens/equipment/ReforgeView.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/ui/Layout.h"
#include "screens/equipment/EquipIcon.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/TextSplit.h"

#include <algorithm>

namespace {

void ReforgeViewText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
// Stops at the smaller of count and the child total, so children past count keep their state.
void ReforgeViewHideChildren(engine::GameObject* parent, std::size_t count) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->ChildCount() && i < count; ++i)
        parent->Child(i)->SetActive(false);
}
/// Shows option line `index` with its text; a line past the list is skipped.
void ReforgeViewLine(engine::GameObject* lines, std::size_t index, const std::string& text) {
    if (!lines || index >= lines->ChildCount()) return;
    auto* line = lines->Child(index);
    line->SetActive(true);
    if (auto* desc = engine::FindIn<engine::Label>(*line, "lb_desc")) desc->SetText(text);
}

} // namespace

std::optional<ReforgeView::Pending> ReforgeView::ParsePending(std::string_view text) {
    // Splits at the first colon only: "80:4=10/35=2" gives roll 80 and options "4=10/35=2".
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto roll = state::ParseInt32(text.substr(0, colon));
    if (!roll) return std::nullopt;
    return Pending{*roll, std::string(text.substr(colon + 1))};
}

void ReforgeView::SetRange() {
    // Without a table row the range reads "0~0".
    const int low = equipDB ? equipDB->option_value_min : 0;
    const int high = equipDB ? equipDB->option_value_max : 0;
    ReforgeViewText(lb_InitMinMaxValue, std::to_string(low) + "~" + std::to_string(high));
}

void ReforgeView::SetData(const std::shared_ptr<EquipData>& item) {
    if (!item) return;
    auto& gd = *GX::gd;
    equipDB = gd.GetEquipDB(item->EquipId);
    if (auto* i = icon.Get()) i->SetData(item);
    ReforgeViewText(lb_equipname, equipDB ? equipDB->data_name : std::string());
    ReforgeViewText(lb_InitValue, std::to_string(item->nInitValue_scaled));
    ReforgeViewText(lb_InitType, gd.GetUIStatOptionName(item->nMain_option_index));
    SetRange();
    ReforgeViewText(lb_ExpansionValue, std::to_string(item->nExpansionValue));
    auto* lines = tr_default_option_list.Get();
    if (!lines) return;
    // Lines from the previous item are cleared first, since the loop below only switches lines on.
    ReforgeViewHideChildren(lines, lines->ChildCount());
    // Line i belongs to option i: the lines are not packed.
    for (std::size_t i = 0; i < item->OptionValue.size(); ++i)
        if (item->OptionIdx[i] != -1 && item->OptionValue[i] > 0)
            ReforgeViewLine(lines, i, gd.GetUIStatOption(item->OptionIdx[i], text::ToString(item->OptionValue[i])));
}

void ReforgeView::SetData(const std::shared_ptr<EquipData>& item, std::string_view pending) {
    if (!item) return;
    const auto parsed = ParsePending(pending);
    if (!parsed) {
        SetData(item);
        return;
    }
    auto& gd = *GX::gd;
    equipDB = gd.GetEquipDB(item->EquipId);
    const int low = equipDB ? equipDB->option_value_min : 0;
    const int high = equipDB ? equipDB->option_value_max : 0;
    // The roll is not shown as it stands: it is converted with the item's option range, and the
    // result feeds both the base text and the enhanced value.
    const std::int32_t base = GameData::GetRecaculatedPoint(parsed->roll, low, high);
    ReforgeViewText(lb_InitType, gd.GetUIStatOptionName(item->nMain_option_index));
    // Rate 100 below level 1, else the level's enhancement rate, in single precision.
    const std::int64_t expansion = gd.GetEnhancedValue(*item, item->Level, base);
    // Changes the shared item, so a panel meant to show the current value has to be drawn before
    // this one.
    item->nExpansionValue = expansion;
    ReforgeViewText(lb_equipname, equipDB ? equipDB->data_name : std::string());
    if (auto* l = lb_InitValue.Get()) {
        // The colour is given the item's InitValue and the raw roll, while the text shows the
        // converted base.
        GameData::SetReforgeValueColor(l, static_cast<float>(item->InitValue), static_cast<float>(parsed->roll), false);
        l->SetText(std::to_string(base));
    }
    SetRange();
    ReforgeViewText(lb_ExpansionValue, std::to_string(expansion));

    auto* lines = tr_default_option_list.Get();
    auto* marks = tr_after_juwel.Get();
    if (lines) ReforgeViewHideChildren(lines, lines->ChildCount());
    ReforgeViewHideChildren(marks, kSocketMarks);
    const auto entries = state::Split(parsed->options, '/', true);
    for (std::size_t j = 0; j < entries.size(); ++j) {
        const auto parts = state::Split(entries[j], '=', true);
        if (parts.size() != 2) continue;
        if (const auto type = state::ParseInt32(parts[0]))
            ReforgeViewLine(lines, j, gd.GetUIStatOption(*type, parts[1]));
        if (parts[0] != kSocketOption || !marks) continue;
        const auto open = state::ParseInt32(parts[1]).value_or(0);
        // Negative counts become 0 before the cast, which would otherwise make them huge. A count
        // of 7 lights at most five marks, or fewer if fewer children exist.
        const std::size_t shown = std::min({static_cast<std::size_t>(std::max(open, 0)), kSocketMarks, marks->ChildCount()});
        for (std::size_t m = 0; m < shown; ++m) marks->Child(m)->SetActive(true);
    }
    // Runs after the marks are switched, so the layout matches the ones now shown.
    if (auto* grid = marks ? marks->GetComponent<engine::Grid>() : nullptr) grid->Reposition();
    // Drawn last because the icon must see the nExpansionValue written above.
    if (auto* i = icon.Get()) i->SetData(item);
}
