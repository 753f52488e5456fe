#pragma once
// One step row of an equipment set's bonus table. This holds only what the display routines give
// it so far (the row keeps its data); the relic and collection screens fill in the drawing.

#include "data/TableCodec.h"
#include "engine/Component.h"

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
    }

    bool bActive = false;
    std::int32_t step = -1;
    data::Grid<std::int32_t> optionTypes;
    data::Grid<std::string> optionValues;
    std::optional<data::Grid<std::string>> optionMaxima;
};
