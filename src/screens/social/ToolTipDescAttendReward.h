#pragma once
// The reward tooltip of the attendance cells: the goods kind and count a cell gives,
// shown while the cell is pressed. Only what the attendance screen uses: opening it
// with a goods kind (nothing for "~") and hiding its object.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

class ToolTipDescAttendReward : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_name;
    /// The goods kind shown.
    std::string kind;
    std::int64_t count = 0;

    /// Shows the tooltip for the goods kind (the text before the separator) and count;
    /// nothing for "~".
    void Open(const std::string& goods, std::int64_t amount, char separator);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &ToolTipDescAttendReward::spr_icon).Add("lb_name", &ToolTipDescAttendReward::lb_name);
    }
};
