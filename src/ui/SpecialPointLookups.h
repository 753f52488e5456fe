#pragma once
// The children of a special-point block (title, gauge, points, completion mark, description and
// text) that the shop slot, the dungeon entry popup and the enhancement popup look up below the
// block by name where their own fields leave them unset.

#include "engine/template/ChildLookups.h"

#include <string>

inline void SpecialPointLookups(engine::ChildLookups& l, const std::string& blockField) {
    for (const char* child : {"lb_specialpoint_title", "spr_specialpoint_gauge", "lb_specialpoint_point",
                              "obj_specialpoint_complete", "lb_specialpoint_desc", "lb_specialpoint_text"})
        l.IfGivenBelow(blockField, child);
}
