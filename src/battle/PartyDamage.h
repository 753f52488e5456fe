#pragma once
// The damage each party member dealt to the monster side in a stage manager's stages:
// the hero as "hero", a companion (and the copies it summons) by its unit id, each
// listed from the moment it takes the field, so one that never hits still shows 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BaseUnit;

class PartyDamage {
public:
    using Entry = std::pair<std::string, std::int64_t>;

    /// The name a unit's damage counts under: "hero", a companion's unit id, or empty
    /// for a unit outside the party.
    [[nodiscard]] static std::string MemberOf(const BaseUnit& unit);

    /// Lists a member with nothing dealt yet; a member already listed stays as it is.
    void Join(const BaseUnit& unit);
    /// Adds damage `attacker` dealt to `target`: only a party member's, only on the monster side.
    void Add(const BaseUnit& attacker, const BaseUnit& target, std::int64_t damage);

    /// Every member with its damage so far, in the order they joined.
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::int64_t* Find(std::string_view member);

    std::vector<Entry> entries_;
};
