#include "app/lobby/NoticeScreenRules.h"

namespace lobby {

// The screens' badge rules (`PopMonth::IsNotiOn_Main`, `PopCollection::RefreshNoti`,
// `PopEquip::IsNotiOn_Main`, `PopFriend::IsNotiOn_Main`, `PopRelic::IsNotiOn_Main`,
// `PopSkill::SetNoti`, `PopVehicle::MainNotiCheck`, `PopAlchemy::SetNoti`) belong to
// those screens; until they exist the badges they drive stay off.
bool MonthNotiOnMain(MainScene&) {
    return false;
}
bool CollectionNoti(MainScene&) {
    return false;
}
bool EquipNotiOnMain(MainScene&) {
    return false;
}
bool FriendNotiOnMain(MainScene&) {
    return false;
}
bool RelicNotiOnMain(MainScene&) {
    return false;
}
bool SkillNoti(MainScene&) {
    return false;
}
bool VehicleMainNotiCheck(MainScene&) {
    return false;
}
bool AlchemyNoti(MainScene&) {
    return false;
}

} // namespace lobby
