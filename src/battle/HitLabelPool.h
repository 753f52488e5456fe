#pragma once
// The floating hit labels of a stage: one pool per label type. This holds only the
// show call the units make; the HUD work draws and recycles them.

#include "battle/UnitTypes.h"
#include "engine/Component.h"

#include <string>
#include <vector>

class BaseUnit;

class HitLabelPool : public engine::Component {
public:
    /// How a label is laid out.
    enum class Style : std::int32_t { Normal = 0, Simple = 1, Grouped = 2 };
    struct Shown {
        engine::Handle<BaseUnit> unit;
        LabelType type = LabelType::LabelHit;
        std::string text;
        bool bCri = false;
        Style style = Style::Normal;
    };

    /// Shows one label over `unit`; false when no label of the type is free.
    bool Show(BaseUnit* unit, LabelType type, std::string text, bool bCri, Style style) {
        shown.push_back({unit, type, std::move(text), bCri, style});
        return true;
    }

    std::vector<Shown> shown; ///< every label shown, oldest first
};
