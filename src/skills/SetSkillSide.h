#pragma once
// The equip-set special skills of a side: the stage manager's registry in a stage,
// else the running match's registry of the side (+1 the player's, -1 the opponent's).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BaseUnit;
class EquipSetSpecialSkill;
class GameManager;

namespace special_skill {

[[nodiscard]] bool IsContain(GameManager* gm, std::int32_t side, std::string_view key);
[[nodiscard]] bool IsReady(GameManager* gm, std::int32_t side, std::string_view key, BaseUnit* unit);
/// Runs the registered skill on the unit; nothing for a code that is not there.
void Active(GameManager* gm, std::int32_t side, std::string_view key, BaseUnit* unit);
void Add(GameManager* gm, std::int32_t side, const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill);

/// The skill codes an "equip_set_option" row can name, in code order.
[[nodiscard]] std::vector<std::string_view> Codes();

} // namespace special_skill
