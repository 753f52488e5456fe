#pragma once
// What a player of the shipped accounts can get: the accounts as the local server serves them,
// and whether one of them holds, or can get by play and pay, a hero skill or a vehicle. The
// checks that say a player meets a shipped option count only the skills and vehicles that pass.

#include "DevServer.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace shipped_reach {

/// A shipped account: who plays it, the server's options that serve it and the account as served.
struct Account {
    std::string who;
    devserver::Options options;
    nlohmann::ordered_json data;
};

/// The new player, the veteran and the champion, in that order.
[[nodiscard]] const std::vector<Account>& Accounts();

/// Whether the account holds the hero skill of a skill-table row, or can open it: its level and
/// open condition reachable by play (a clear the local server counts toward the condition,
/// played there) and its price payable with what the account holds and its mail brings; or
/// its instant price payable.
[[nodiscard]] bool CanGetHeroSkill(const Account& account, const nlohmann::json& row);

/// Whether the account owns the vehicle of a vehicle-table row, or can buy it with what it
/// holds and its mail brings.
[[nodiscard]] bool CanGetVehicle(const Account& account, const nlohmann::json& row);

/// How much of a money kind the account holds with what its mail brings.
[[nodiscard]] std::int64_t Funds(const Account& account, const std::string& kind);

} // namespace shipped_reach
