#pragma once
// One step row of an equipment set's bonus table: the piece count and up to two stat
// options, drawn active or greyed.

#include "data/TableCodec.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <string>

class EquipSetSlot : public engine::Component {
public:
    /// Stores the step's data: active or not, the step index, the option types and values and,
    /// with a range, the maxima.
    void SetData(bool active, std::int32_t index, const data::Grid<std::int32_t>& types,
                 const data::Grid<std::string>& values, const data::Grid<std::string>* maxima) {
        bActive = active;
        step = index;
        optionTypes = types;
        optionValues = values;
        optionMaxima = maxima ? std::optional<data::Grid<std::string>>(*maxima) : std::nullopt;
        RefreshUI();
    }
    /// "{n}세트" and the options' texts, one a line, with no break after the last.
    void RefreshUI();

    bool bActive = false;
    std::int32_t step = -1;
    data::Grid<std::int32_t> optionTypes;
    data::Grid<std::string> optionValues;
    std::optional<data::Grid<std::string>> optionMaxima;
    engine::Handle<engine::Label> lb_num;
    engine::Handle<engine::Label> lb_desc;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_num", &EquipSetSlot::lb_num).Add("lb_desc", &EquipSetSlot::lb_desc);
    }
};
