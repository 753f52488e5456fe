/*
 * Turns the fields stored by SetData into the texts and colours of two labels. SetData calls
 * RefreshUI itself, but a field changed directly shows only after RefreshUI runs again.
 */
#include "rules/display/EquipSetSlot.h"

#include "data/GameData.h"
#include "state/GX.h"

namespace {

const engine::Color kGrey = engine::Color::FromBytes(128, 128, 128);

} // namespace

void EquipSetSlot::RefreshUI() {
    if (auto* num = lb_num.Get()) {
        // The step counts from 0, so step 0 reads "1세트".
        num->text = std::to_string(step + 1) + "세트";
        num->effect = bActive ? engine::Label::Effect::Outline : engine::Label::Effect::None;
        num->color = bActive ? GameData::ToColor(0x45f0ffff) : kGrey;
    }
    std::string text;
    for (std::int32_t column = 0; column < 2; ++column) {
        // The two grids may differ in size, so a cell is checked against both before it is read.
        // The default step of -1 draws no option.
        if (step < 0 || step >= optionTypes.rows || step >= optionValues.rows || column >= optionTypes.cols ||
            column >= optionValues.cols)
            continue;
        const std::int32_t type = optionTypes.at(step, column);
        const std::string& value = optionValues.at(step, column);
        if (type == -1 || value == "~") continue;
        const bool ranged =
            optionMaxima && step < optionMaxima->rows && column < optionMaxima->cols;
        if (ranged) {
            text += GX::gd->GetUIStatOption(type, value, optionMaxima->at(step, column));
            text += "\n";
            text += GameData::GetPossibleImpossibleDesc(type);
            text += "\n";
        } else {
            text += GX::gd->GetUIStatOption(type, value);
            text += "\n";
        }
    }
    // Each option's text ends in a break, so the last '\n' is the final character and only it is
    // removed.
    if (!text.empty()) text.erase(text.rfind('\n'));
    if (auto* desc = lb_desc.Get()) {
        desc->text = std::move(text);
        desc->color = bActive ? engine::Color::White() : kGrey;
    }
}
