#pragma once
// One extracted costume option: a loose option that can be put onto a costume.

#include <array>
#include <cstdint>

class AvatarAddingOption {
public:
    /// Option kind.
    std::int32_t type = 0;
    /// Option ids, 0 = empty.
    std::array<std::int32_t, 3> index{};
    std::array<float, 3> value{};
    std::int64_t option_uid = 0;
};
