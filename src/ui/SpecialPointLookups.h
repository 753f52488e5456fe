#pragma once
// The parts of a special-reward block (title, gauge, points, completion mark, description and
// text) that the shop slot, the dungeon entry popup and the enhancement popup find below the
// block by name when their own fields do not give them.

#include "engine/template/ChildLookups.h"

#include <string>

inline void SpecialPointLookups(engine::ChildLookups& l, const std::string& blockField) {
    for (const char* part : {"lb_specialpoint_title", "spr_specialpoint_gauge", "lb_specialpoint_point",
                             "obj_specialpoint_complete", "lb_specialpoint_desc", "lb_specialpoint_text"})
        l.IfGivenBelow(blockField, part);
}
