#pragma once
// The drawing steps the item detail and the item view share: grade colours and backdrop, the
// main stat, the option lines, the bottom tabs and the socket cells. Every widget may be absent;
// each step skips what is.

#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

class EquipData;
struct EquipDB;
class PopEquipInfo;
namespace engine {
class GameObject;
class Grid;
class Label;
class Sprite;
} // namespace engine

namespace equipcard {

/// The name coloured by grade; the backdrop of grade 7, of grade 6, or the ordinary one.
void DrawGrade(engine::Label* name, engine::GameObject* common, engine::GameObject* sdivine,
               engine::GameObject* hell, std::int32_t grade);
/// Main stat name, rolled value (green), the row's range "(min~max)" and the enhanced value.
void DrawMainStat(const EquipData& item, const EquipDB* row, engine::Label* type, engine::Label* init,
                  engine::Label* scale, engine::Label* value);
/// Fills the next line below `lines` for each option set (an id and a value above 0), hides
/// the rest and re-lays the grid.
void DrawOptionLines(engine::GameObject* lines, const EquipData& item);

/// The bottom section: tab sprites, panels and tab buttons (0 set, 1 jewels, others hidden).
struct BottomTabs {
    const std::vector<engine::Handle<engine::Sprite>>& sprites;
    const std::vector<engine::Handle<engine::GameObject>>& panels;
    const std::vector<engine::Handle<engine::GameObject>>& buttons;
    engine::Grid* grid = nullptr;
    engine::GameObject* background = nullptr;
};
/// The selected tab's sprite in the selected gradient, only its panel shown; the set button
/// for an item of a set, the jewel button for an item with an open socket, the background
/// when either shows.
void DrawBottomTabs(const BottomTabs& tabs, std::int32_t selected, const EquipData& item, const EquipDB* row);

/// Shows the cell of every socket that is not locked (filled for `owner`, null for a card that
/// only shows) and writes one stat line per set jewel that has a table row.
void DrawJewelHalls(const std::shared_ptr<EquipData>& item, engine::GameObject* cells, engine::Label* stat,
                    PopEquipInfo* owner);

} // namespace equipcard
