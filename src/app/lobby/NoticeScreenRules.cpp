#include "app/lobby/NoticeScreenRules.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "screens/companions/PopFriend.h"
#include "screens/equipment/PopEquip.h"
#include "screens/hero/PopSkill.h"
#include "screens/hero/PopVehicle.h"
#include "screens/relics/PopAlchemy.h"
#include "screens/relics/PopCollection.h"
#include "screens/relics/PopRelic.h"

namespace lobby {

// The screens' badge rules (`PopMonth::IsNotiOn_Main`, `PopCollection::RefreshNoti`,
// `PopEquip::IsNotiOn_Main`, `PopFriend::IsNotiOn_Main`, `PopRelic::IsNotiOn_Main`,
// `PopVehicle::MainNotiCheck`, `PopAlchemy::SetNoti`) belong to
// those screens; until they exist the badges they drive stay off.
bool MonthNotiOnMain(MainScene&) {
    return false;
}
bool CollectionNoti(MainScene& lobby) {
    PopupManager* pop = lobby.pop.Get();
    auto* collection = pop ? dynamic_cast<PopCollection*>(pop->cPopCollection.Get()) : nullptr;
    return collection && collection->RefreshNoti();
}
bool EquipNotiOnMain(MainScene&) {
    return PopEquip::IsNotiOn_Main();
}
bool FriendNotiOnMain(MainScene&) {
    return PopFriend::IsNotiOn_Main();
}
bool RelicNotiOnMain(MainScene&) {
    return PopRelic::IsNotiOn_Main();
}
bool SkillNoti(MainScene& lobby) {
    PopupManager* pop = lobby.pop.Get();
    PopSkill* skill = pop ? pop->cPopSkill.Get() : nullptr;
    return skill && skill->SetNoti();
}
bool VehicleMainNotiCheck(MainScene& lobby) {
    PopupManager* pop = lobby.pop.Get();
    PopVehicle* vehicle = pop ? pop->cPopVehicle.Get() : nullptr;
    return vehicle && vehicle->MainNotiCheck();
}
bool AlchemyNoti(MainScene& lobby) {
    PopupManager* pop = lobby.pop.Get();
    PopAlchemy* alchemy = pop ? pop->cPopAlchemy.Get() : nullptr;
    return alchemy && alchemy->SetNoti();
}

} // namespace lobby
