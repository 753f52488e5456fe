#pragma once
// What the lobby badges ask of the screens of other areas: whether each screen has
// something for the player. Each asks its screen's own rule; without the screen, no.

class MainScene;

namespace lobby {

[[nodiscard]] bool MonthNotiOnMain(MainScene& lobby);      ///< monthly pass: something to claim
[[nodiscard]] bool CollectionNoti(MainScene& lobby);       ///< collection book: a reward to claim
[[nodiscard]] bool EquipNotiOnMain(MainScene& lobby);      ///< equipment screen
[[nodiscard]] bool FriendNotiOnMain(MainScene& lobby);     ///< companion screen
[[nodiscard]] bool RelicNotiOnMain(MainScene& lobby);      ///< relic screen
[[nodiscard]] bool SkillNoti(MainScene& lobby);            ///< skill screen
[[nodiscard]] bool VehicleMainNotiCheck(MainScene& lobby); ///< vehicle screen
[[nodiscard]] bool AlchemyNoti(MainScene& lobby);          ///< alchemy screen

} // namespace lobby
