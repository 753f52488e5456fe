#pragma once
// Another player's companion option sums, read from a stored PVP loadout's stat text.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class SubOtherOption {
public:
    std::int32_t add_friend_attack_percent = 0;
    std::int32_t add_friend_defense_percent = 0;
    std::int32_t add_friend_health_percent = 0;
    std::int32_t add_friend_pierce_point = 0;
    float add_friend_critical_point = 0.0f;
    float add_friend_critical_rate = 0.0f;
    float add_friend_avoid_rate = 0.0f;
    float add_friend_attack_speed = 0.0f;
    float add_friend_move_speed = 0.0f;
    /// The owned vehicle ids, in the writer's order.
    std::vector<std::string> list_vehicle;
    /// Set-plus and immunity option number to its sum.
    std::map<std::int32_t, std::int32_t> dic_stat_option;
    /// Active alchemy option type to its value text; the first of a repeated type holds.
    std::map<std::int32_t, std::string> dic_alchemy;
};
