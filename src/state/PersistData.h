#pragma once
// The player's account state. This holds only what the static-data code reads so
// far; the player-state subsystem fills it in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct T_WEB_SERVER_INFORMATION;

class PersistData {
public:
    static PersistData& GetInstance();
    /// Replaces the instance with a fresh one (tests only).
    static void ResetInstance();

    /// Effects volume, set from global row 22 when the tables load.
    float sfxVolume = 1.0f;
    /// The hero's name.
    std::string heroName;
    /// The sign-in id of the account.
    std::string login_id;
    /// The session text of the last reply that brought one; empty before the first.
    std::string strRefreshSession;
    /// The held server information (defaults until the first reply); never null.
    std::shared_ptr<T_WEB_SERVER_INFORMATION> m_tServerInformation;
    /// The held server information's base address of every request.
    [[nodiscard]] std::string SERVER_URL() const;
    void SetServerURL(const std::string& url);
    PersistData();
    /// The tutorial progress text of the user option "tutorial_data".
    std::optional<std::string> tutorial_data;
    /// Zone or tower floor being played.
    std::string current_zone_id;
    /// VIP points accumulated over time; they decide the VIP rank.
    std::int32_t vipPoint = 0;
    /// Bank slots opened: the holding cap of the goods kind "goldbar".
    std::int32_t openBankSlotCount = 0;
};
