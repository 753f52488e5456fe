#pragma once
// The reward tooltip of the attendance cells, shown while a cell is pressed: the goods in a
// goods slot, its name, kind and description, on the half of the screen away from the touch.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

class AttendanceSlot;

class ToolTipDescAttendReward : public engine::Component {
public:
    engine::Handle<engine::Camera> cam; ///< turns the pointer into a world point
    engine::Handle<AttendanceSlot> slot;
    engine::Handle<engine::Label> lbl_name;
    engine::Handle<engine::Label> lbl_type;
    engine::Handle<engine::Label> lbl_desc;
    engine::Handle<engine::GameObject> obj_desc; ///< the description area, when the goods have one

    /// Resets the slot; for a goods text other than none or "~" shows the tooltip with the goods
    /// (the count drawn with the separator), its texts, and places it away from the pointer.
    void Open(const std::string& goods, std::int64_t amount, char separator);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cam", &ToolTipDescAttendReward::cam)
            .Add("slot", &ToolTipDescAttendReward::slot)
            .Add("lbl_name", &ToolTipDescAttendReward::lbl_name)
            .Add("lbl_type", &ToolTipDescAttendReward::lbl_type)
            .Add("lbl_desc", &ToolTipDescAttendReward::lbl_desc)
            .Add("obj_desc", &ToolTipDescAttendReward::obj_desc);
    }

private:
    /// The local x keeps its size and takes the side opposite the pointer's world x.
    void PlaceAwayFromPointer();
};
