#pragma once
// A companion's stats split by source for the breakdown rows: its own value, the hero's
// companion option, and the skill part (the current party's skills, plus the party, vehicle
// and own-skill bonuses when the other stats are counted). Move speed always counts them.

#include <string>
#include <string_view>
#include <vector>

class FriendData;
namespace engine {
class GameObject;
}

struct FriendStatBreakdownRow {
    std::string name;  ///< the row object's name ("Att", "CriRate", ...)
    bool main = false; ///< a row of the main panel, else of the sub panel
    float total = 0, base = 0, option = 0, skill = 0;
};

struct FriendStatBreakdown {
    /// The nine rows; "Att" carries the attack numbers, for a healer shown as "Heal".
    /// `equippedCurrentPage`: the companion stands in the current party page;
    /// `applyOther`: count the hero option and the other bonuses into the totals.
    [[nodiscard]] static std::vector<FriendStatBreakdownRow> Rows(const FriendData& unit,
                                                                  bool equippedCurrentPage, bool applyOther);
    /// What the current party page's skills add to `value` of the stat `code` for the
    /// companion's own skill list.
    [[nodiscard]] static float PartySkillPart(const FriendData& unit, const std::string& code, float value);
    /// Writes the rows into the number labels of the two panels and shows "Heal" or "Att".
    static void Show(engine::GameObject* mainPanel, engine::GameObject* subPanel,
                     const std::vector<FriendStatBreakdownRow>& rows, bool healer);
};
