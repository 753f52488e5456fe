#pragma once
// What the player state, the relic bookkeeping and the static data ask of the
// server: a relic's state, an achievement goal, a user option, the PVP stat upload and the
// costume option extract, dropping the requests that wait, and whether one is in
// flight. The client's start-up installs the one instance (net::InstallAccountSync);
// an entry left empty sends nothing and answers false, as without a connection.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct T_WEB_DUNGEON_RANKING;
struct T_WEB_USER_OPTION_SET_USER_OPTION;

namespace state {

/// Where the reply of a relic upload goes.
enum class RelicReply : std::uint8_t {
    Ignored,          ///< the reply slot is emptied: the reply reaches no one
    EquipPortrait,    ///< the equipped-portrait handler of the receiver
    RelicBookkeeping, ///< `RelicManager::CallbackRelicOptained`
    RelicLevelUpdate, ///< `RelicManager::CallbackRelicOptained_levelUpdate`
};

struct AccountSync {
    /// Uploads a relic's level, equip flag and counts.
    std::function<void(const std::string& relicId, int level, int isEquip, std::int64_t conditionCount,
                       std::int64_t remainCount, RelicReply reply)>
        setRelic;
    /// Uploads an achievement's goal value; its reply reaches no one.
    std::function<void(const std::string& achievementId, std::int32_t goal)> setAchievement;
    /// Sends one user option (name, value); its reply goes to `onReply`.
    std::function<void(const std::string& name, const std::string& value,
                       std::function<void(const T_WEB_USER_OPTION_SET_USER_OPTION&)> onReply)>
        setUserOption;
    /// Uploads the hero's PVP stat text and PVP hero point.
    std::function<void(const std::string& totalStat, int heroPoint)> setPvpStat;
    /// Turns the options of two copies of a costume into extracted options.
    std::function<void(const std::string& avatarId1, const std::string& avatarId2)> extractAvatarOptions;
    /// Drops the requests waiting to be sent.
    std::function<void()> dropPendingRequests;
    /// True while a request that blocks the input is in flight.
    std::function<bool()> isConnecting;
    /// The past dungeon ranking rows of the login chain (null when none came).
    std::function<const std::vector<T_WEB_DUNGEON_RANKING>*()> pastRanking;
};

/// Replaces the installed account sync.
void InstallAccountSync(AccountSync sync);
/// The installed account sync (all empty until installed).
[[nodiscard]] const AccountSync& Sync();

} // namespace state
