#pragma once
// The sprite of the player's hero head: the worn helm costume's icon (of its transferred
// shape when it has one), else the base head of the hero's kingdom and sex.

#include <optional>
#include <string>

/// Null when a costume is worn whose table row is missing (the caller keeps its sprite).
[[nodiscard]] std::optional<std::string> HeroHeadSpriteName();
