#pragma once
// The companion cell of the PVP battle HUD as a companion unit drives it: bound to the
// unit, redrawn with its hit points, marked at its death. The PVP HUD implements it.

#include <cstdint>

class FriendUnit;

class PvpFriendHpBar {
public:
    /// Binds the cell to the unit (none: the empty look).
    virtual void SetData(FriendUnit* unit) = 0;
    virtual void SetHpBar(std::int64_t health_point, std::int64_t max_health_point) = 0;
    virtual void SetFriendDie() = 0;

protected:
    PvpFriendHpBar() = default;
    ~PvpFriendHpBar() = default;
};
