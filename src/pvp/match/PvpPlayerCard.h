#pragma once
// The pieces a PVP player card draws from a standing or a record: the portrait from the
// relic table, the portrait's frame, the guild emblem and the name row; and the one-axis
// moves the ready screen's parts slide in and out with.

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Grid;
class Label;
class Sprite;
} // namespace engine

namespace pvp_card {

/// The three layers of a guild emblem, each a mark and a colour.
struct Emblem {
    std::int32_t back = 0, back_color = 0;
    std::int32_t front = 0, front_color = 0;
    std::int32_t line = 0, line_color = 0;
};

/// A portrait id of "~" stands for the first portrait.
void FixPortrait(std::string& portrait);
/// The portrait's relic icon, when the id has a relic row; else the sprite keeps its look.
void DrawPortrait(engine::Sprite* sprite, const std::string& portrait);
/// Replaces every child of the portrait by a copy of the frame template of that relic.
void DrawPortraitEdge(engine::Sprite* portrait, const std::string& edge);
/// True when all three layers have an emblem and colour row.
[[nodiscard]] bool IsEmblemValid(const Emblem& emblem);
/// Hides the emblem, then with all three layers valid draws them and shows it; returns
/// whether it shows.
bool DrawEmblem(engine::GameObject* emblem, engine::Sprite* back, engine::Sprite* front, engine::Sprite* line,
                const Emblem& marks);
/// The hero name, the guild name (hidden when empty), then the row re-laid at once.
void DrawNameRow(engine::Label* name, engine::Label* guild, engine::Grid* row, const std::string& heroName,
                 const std::string& guildName);

/// One coordinate of the part's local position (x when `horizontal`, else y) becomes
/// `value`: at once for no seconds, else tweened over them.
void SetAxis(engine::GameObject* part, bool horizontal, float value, float seconds = 0.0f);

} // namespace pvp_card
