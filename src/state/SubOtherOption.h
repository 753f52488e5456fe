#pragma once
// Another player's companion option sums, read from a stored PVP loadout's stat text.

#include <cstdint>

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
};
