#pragma once
// What the relic, alchemy and collection screens ask of the lobby they sit in: the
// player's notification option, the lobby badges and the hero's level label, the
// rebuild of the equipment screen, the lobby hero's rig and anchor, and the companion
// breakdown popup. The client's start-up fills the one table
// (app::InstallRelicLinks); an entry left empty does nothing (the option reads as on).

#include <functional>
#include <memory>

class FriendData;
class UI_SetCostume;

struct RelicLinks {
    /// The player's notification option.
    std::function<bool()> notiOptionOn;
    /// Redraws the lobby's relic, alchemy and collection badges.
    std::function<void()> refreshBadges;
    /// Redraws the hero level shown in the lobby.
    std::function<void()> refreshHeroLevel;
    /// Rebuilds the equipment screen's item data.
    std::function<void()> rebuildEquip;
    /// The lobby hero's costume rig.
    std::function<UI_SetCostume*()> heroRig;
    /// Moves the lobby hero to an anchor (`GameType::E_HeroPosition`).
    std::function<void(int)> setHeroPosition;
    /// Opens the companion breakdown popup for a companion, without the skill lock or the
    /// other bonuses.
    std::function<void(const std::shared_ptr<FriendData>&)> openFriendInfoDetail;

    static RelicLinks& Current();
    static void Reset() { Current() = RelicLinks{}; }

    [[nodiscard]] static bool NotiOn() { return !Current().notiOptionOn || Current().notiOptionOn(); }
    static void RefreshBadges() {
        if (Current().refreshBadges) Current().refreshBadges();
    }
    static void RefreshHeroLevel() {
        if (Current().refreshHeroLevel) Current().refreshHeroLevel();
    }
    [[nodiscard]] static UI_SetCostume* HeroRig() { return Current().heroRig ? Current().heroRig() : nullptr; }
    static void SetHeroPosition(int position) {
        if (Current().setHeroPosition) Current().setHeroPosition(position);
    }
    static void OpenFriendInfoDetail(const std::shared_ptr<FriendData>& unit) {
        if (Current().openFriendInfoDetail) Current().openFriendInfoDetail(unit);
    }
    static void RebuildEquip() {
        if (Current().rebuildEquip) Current().rebuildEquip();
    }
};
