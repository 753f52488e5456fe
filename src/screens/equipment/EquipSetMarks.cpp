/*
 * Turns the loadout's piece counts into marks in a single pass, keeping the order of the sets.
 */
#include "screens/equipment/EquipSetMarks.h"

#include "data/GameData.h"
#include "state/GX.h"

std::vector<EquipSetMark> EquipSetMarks(bool isPvp) {
    auto& gd = *GX::gd;
    std::vector<EquipSetMark> marks;
    bool firstGiven = false;
    for (const auto& [setId, pieces] : gd.GetDicSetID(isPvp)) {
        const std::int32_t active = gd.GetActivatingEquipSetCount(setId, isPvp);
        // Sets with 3 and 2 pieces get styles 0 and 1; one piece with an active count of 2 gets
        // style 2, with 1 no mark.
        if (active >= 2 && pieces == 1) {
            marks.push_back({setId, std::string(kEquipSetMarkStyles[2])});
        } else if (pieces >= 2) {
            marks.push_back({setId, std::string(kEquipSetMarkStyles[firstGiven ? 1 : 0])});
            firstGiven = true;
        }
    }
    return marks;
}
