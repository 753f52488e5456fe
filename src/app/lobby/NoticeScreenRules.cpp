/*
 * Answers the lobby's badge questions by passing each to the screen concerned. Five of them go
 * through the popup manager to a live screen and answer false when the manager or the screen is
 * absent; the other three call static rules.
 */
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
#include "screens/shop/PopMonth.h"

namespace lobby {

// The badge rules belong to the screens; a badge whose screen is absent stays off.
bool MonthNotiOnMain(MainScene& lobby) {
    PopupManager* pop = lobby.pop.Get();
    PopMonth* month = pop ? pop->cPopMonth.Get() : nullptr;
    return month && month->IsNotiOn_Main();
}
bool CollectionNoti(MainScene& lobby) {
    PopupManager* pop = lobby.pop.Get();
    // The cast yields null when the handle is empty or holds another class, and the badge then
    // stays off. The answer is RefreshNoti's result, worked out anew at each call.
    auto* collection = pop ? dynamic_cast<PopCollection*>(pop->cPopCollection.Get()) : nullptr;
    return collection && collection->RefreshNoti();
}
// This rule is static, so the lobby argument goes unused and the answer does not depend on the
// screen being loaded.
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
