#pragma once
// What the owner of a PVP loadout screen gives it: a way to hide the owner's own content
// while the screen is open, and a way to report a loadout change so the owner reloads the
// player's PVP record before running the screen's closing step.

#include <functional>

struct PVPLoadoutHooks {
    /// True hides the owner's content, false shows it again.
    std::function<void(bool)> action_parent_hide;
    /// Reloads the player's PVP record, then runs the given closing step.
    std::function<void(std::function<void()>)> action_change_equipped;

    void SetAction_Parent_Hide(std::function<void(bool)> action) { action_parent_hide = std::move(action); }
    void SetAction_Change_Equipped(std::function<void(std::function<void()>)> action) {
        action_change_equipped = std::move(action);
    }
};
