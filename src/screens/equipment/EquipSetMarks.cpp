#include "screens/equipment/EquipSetMarks.h"

#include "data/GameData.h"
#include "state/GX.h"

std::vector<EquipSetMark> EquipSetMarks(bool isPvp) {
    auto& gd = *GX::gd;
    std::vector<EquipSetMark> marks;
    bool firstGiven = false;
    for (const auto& [setId, pieces] : gd.GetDicSetID(isPvp)) {
        const std::int32_t active = gd.GetActivatingEquipSetCount(setId, isPvp);
        if (active >= 2 && pieces == 1) {
            marks.push_back({setId, "bg_select_3"});
        } else if (pieces >= 2) {
            marks.push_back({setId, firstGiven ? "bg_select_2" : "bg_select_1"});
            firstGiven = true;
        }
    }
    return marks;
}
