/*
 * Switches the lobby between its main screens and holds the handles to its popups. Open turns a
 * state into a screen through ScreenOf, puts the previous screen away, and then shows either the
 * new screen or, for a few states whose content is new, its guide page. curPopup carries the shown
 * screen from one call to the next. Fields binds the handles by name, which has to happen before
 * the other methods can find anything.
 */
#include "app/PopupManager.h"

#include "app/PopReboot.h"
#include "app/PopUnlock.h"
#include "app/lobby/PopZone.h"
#include "data/GameData.h"
#include "engine/template/TemplateFields.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfoDetail.h"
#include "screens/companions/PopFriendView.h"
#include "screens/companions/PopQuest.h"
#include "screens/dungeon/PopDungeonResult.h"
#include "screens/dungeon/PopOfflineMode.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipView.h"
#include "screens/equipment/PopMaterial.h"
#include "screens/equipment/PopOdinJewel.h"
#include "screens/equipment/PopOdinPower.h"
#include "screens/equipment/PopOdinWarning.h"
#include "screens/guild/PopGuild.h"
#include "screens/guild/PopGuildChatting.h"
#include "screens/hero/PopInput.h"
#include "screens/hero/PopRankHeroInfo.h"
#include "screens/hero/PopSkill.h"
#include "screens/hero/PopVehicle.h"
#include "screens/relics/PopAlchemy.h"
#include "screens/shop/PopBox.h"
#include "screens/shop/PopBoxResultView.h"
#include "screens/shop/PopCoupon.h"
#include "screens/shop/PopMonth.h"
#include "screens/shop/PopPackage.h"
#include "screens/shop/PopRandomBox.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/PopShopBuyPackage.h"
#include "screens/shop/PopShopMonth.h"
#include "screens/shop/PopVip.h"
#include "screens/shop/ShopViewers.h"
#include "screens/social/PopAttendance.h"
#include "screens/social/PopRankResult.h"
#include "screens/social/PopAchieve.h"
#include "screens/social/PopGallery.h"
#include "screens/social/PopRefund.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "ui/GoodsSlots.h"
#include "ui/PopBase.h"
#include "ui/PopConfirmFunc.h"
#include "ui/PopExtentInven.h"
#include "ui/PopGetReward.h"
#include "ui/PopGuide.h"
#include "ui/PopHighGrade.h"
#include "ui/PopMessageBox.h"
#include "ui/PopMultiMatResult.h"
#include "ui/PopStack.h"

namespace {

/// The content index and the global row of the guide page of the states that show
/// the content guide while their content is new.
struct GuideOf {
    // Compared with the state passed to Open; the other two members matter only when it matches.
    GameType::E_PopupState state;
    int openIndex;
    int globalRow;
};
// A state without a row here opens its screen directly. To give another screen a guide, add its
// state, its content index in OpenManager and the global text row to show.
constexpr GuideOf kGuides[] = {
    {GameType::E_PopupState::POP_FRIEND, 13, 156},
    {GameType::E_PopupState::POP_SKILL, 8, 147},
    {GameType::E_PopupState::POP_RELIC, 10, 155},
    {GameType::E_PopupState::POP_VEHICLE, 19, 154},
};

} // namespace

// Only these three popups are set up from here. Each handle is tested, so a popup the template
// lacks is passed over.
void PopupManager::Init() {
    if (auto* p = cPopBox.Get()) p->Init();
    if (auto* p = cPopSkill.Get()) p->Init();
    if (auto* p = cPopZone.Get()) p->Init();
}

// Opens the detail popup directly, without going through Open, so popState and curPopup keep their
// values and the current screen stays active beneath it.
void PopupManager::OpenPopFriendInfoDetail(std::shared_ptr<FriendData> unit, bool bApplySkillIconLock,
                                           bool bApplyOtherFriendStat) {
    auto* detail = cPopFriendInfoDetail.Get();
    if (!detail) return;
    detail->Owner().SetActive(true);
    // The step is chosen before SetData, so the popup already stands on its skill step when the
    // data arrives.
    detail->eStep = PopFriendInfoDetail::E_Step::SKILL;
    // The shared pointer is moved on, so this method keeps no share in the unit and must not use
    // it after this call.
    detail->SetData(std::move(unit), bApplySkillIconLock, bApplyOtherFriendStat);
}

// Converting a handle's pointer to PopBase needs the full type of the screen, so a new case here
// also needs its header above. The result is null both for a state without a case and for a screen
// whose handle is empty.
PopBase* PopupManager::ScreenOf(E_PopupState state) const {
    switch (state) {
    case E_PopupState::POP_EQUIP:
        return cPopEquip.Get();
    case E_PopupState::POP_FRIEND:
        return cPopFriend.Get();
    case E_PopupState::POP_SKILL:
        return cPopSkill.Get();
    case E_PopupState::POP_COLLECTION:
        return cPopCollection.Get();
    case E_PopupState::POP_BOX:
        return cPopBox.Get();
    case E_PopupState::POP_SHOP:
        return cPopShop.Get();
    case E_PopupState::POP_RELIC:
        return cPopRelic.Get();
    case E_PopupState::POP_OPTION:
        return cPopOption.Get();
    case E_PopupState::POP_DUNGEON:
        return cPopDungeon.Get();
    case E_PopupState::POP_POST:
        return cPopPost.Get();
    case E_PopupState::POP_MATERIAL:
        return cPopMaterial.Get();
    case E_PopupState::POP_RANDOMBOX:
        return cPopRandomBox.Get();
    case E_PopupState::POP_MONTH:
        return cPopMonth.Get();
    case E_PopupState::POP_VIP:
        return cPopVip.Get();
    case E_PopupState::POP_GUILD:
        return cPopGuild.Get();
    case E_PopupState::POP_VEHICLE:
        return cPopVehicle.Get();
    case E_PopupState::POP_MESSAGEBOX:
        return cPopMessageBox.Get();
    case E_PopupState::POP_RANKING:
        return cPopRanking.Get();
    case E_PopupState::POP_QUEST:
        return cPopQuest.Get();
    case E_PopupState::POP_ZONE:
        return cPopZone.Get();
    default:
        return nullptr;
    }
}

void PopupManager::Open(E_PopupState state) {
    // Recorded before the screen is looked up, so popState holds the last state asked for, even
    // when no screen could be shown for it.
    popState = state;
    if (PopBase* previous = curPopup.Get()) {
        // The stack is emptied before the old screen is hidden, so no popup opened on top of it
        // stays listed for the back key. Asking for the state already shown also comes through
        // here: its screen is switched off, then on again below.
        PopStack::Init();
        previous->Owner().SetActive(false);
    }
    PopBase* screen = ScreenOf(state);
    // Tested ahead of the guides, so a state without a screen does not bring up a guide page
    // either.
    if (!screen) return;
    for (const auto& guide : kGuides) {
        // The state is compared first, so OpenManager is asked only about the content that belongs
        // to this screen. Open(POP_SHOP) matches no row and never asks; Open(POP_SKILL) asks about
        // content 8.
        if (guide.state != state || !OpenManager::Instance().OpenGuideUI(guide.openIndex)) continue;
        if (auto* popGuide = cPopGuide.Get()) {
            popGuide->OpenUI(GX::gd->GetGlobalText(guide.globalRow), true);
        }
        // The index is the content's, not the text row's. For POP_VEHICLE with its guide due, the
        // page shows global row 154 and this call passes 19.
        OpenManager::Instance().UpdateUI(guide.openIndex, 0);
        // The guide takes the place of the screen for this call: the screen is not activated and
        // curPopup is not changed.
        return;
    }
    // Set before the activation, so code that runs as the screen comes up already finds it as the
    // current one.
    curPopup = screen;
    screen->Owner().SetActive(true);
}

// The body is in this file because binding needs the full type of every popup, and the headers for
// those are included here. Other files see only the declaration, which is why the instantiation at
// the end is needed: without it the link would fail.
template <class T>
void PopupManager::Fields(engine::FieldTable<T>& f) {
    // Each string is the name the template knows the field by, so it has to stay the same when a
    // member is renamed. A popup added to the class but not to this chain keeps an empty handle,
    // and code that tests Get() then skips it without a message.
    f.Add("cPopEquip", &PopupManager::cPopEquip)
        .Add("cPopFriend", &PopupManager::cPopFriend)
        .Add("cPopSkill", &PopupManager::cPopSkill)
        .Add("cPopCollection", &PopupManager::cPopCollection)
        .Add("cPopBox", &PopupManager::cPopBox)
        .Add("cPopShop", &PopupManager::cPopShop)
        .Add("cPopRelic", &PopupManager::cPopRelic)
        .Add("cPopOption", &PopupManager::cPopOption)
        .Add("cPopDungeon", &PopupManager::cPopDungeon)
        .Add("cPopPost", &PopupManager::cPopPost)
        .Add("cPopMaterial", &PopupManager::cPopMaterial)
        .Add("cPopRandomBox", &PopupManager::cPopRandomBox)
        .Add("cPopQuest", &PopupManager::cPopQuest)
        .Add("cPopMonth", &PopupManager::cPopMonth)
        .Add("cPopVip", &PopupManager::cPopVip)
        .Add("cPopGuild", &PopupManager::cPopGuild)
        .Add("cPopGuildChat", &PopupManager::cPopGuildChat)
        .Add("cPopFriendInfoDetail", &PopupManager::cPopFriendInfoDetail)
        .Add("cPopVehicle", &PopupManager::cPopVehicle)
        .Add("cPopMessageBox", &PopupManager::cPopMessageBox)
        .Add("cPopRanking", &PopupManager::cPopRanking)
        .Add("cPopZone", &PopupManager::cPopZone)
        .Add("cPopAttendance", &PopupManager::cPopAttendance)
        .Add("cPopAlchemy", &PopupManager::cPopAlchemy)
        .Add("cPopRankResult", &PopupManager::cPopRankResult)
        .Add("cPopConfirm", &PopupManager::cPopConfirm)
        .Add("cPopHighGrade", &PopupManager::cPopHighGrade)
        .Add("cPopOdinWarning", &PopupManager::cPopOdinWarning)
        .Add("cPopOdinJewel", &PopupManager::cPopOdinJewel)
        .Add("cPopOdinPower", &PopupManager::cPopOdinPower)
        .Add("cPopExtentInven", &PopupManager::cPopExtentInven)
        .Add("cPopUnlock", &PopupManager::cPopUnlock)
        .Add("cPopOfflineMode", &PopupManager::cPopOfflineMode)
        .Add("cPopDungeonResult", &PopupManager::cPopDungeonResult)
        .Add("cPopShopBuyPackage", &PopupManager::cPopShopBuyPackage)
        .Add("cPopShopMonth", &PopupManager::cPopShopMonth)
        .Add("cPopShopMonthResult", &PopupManager::cPopShopMonthResult)
        .Add("cPopBoxResultView", &PopupManager::cPopBoxResultView)
        .Add("cPopPackage", &PopupManager::cPopPackage)
        .Add("cPopCoupon", &PopupManager::cPopCoupon)
        .Add("cPopMoneyView", &PopupManager::cPopMoneyView)
        .Add("cPopEquipView", &PopupManager::cPopEquipView)
        .Add("cPopFriendView", &PopupManager::cPopFriendView)
        .Add("cPopMultiMatResult", &PopupManager::cPopMultiMatResult)
        .Add("cPopGetReward", &PopupManager::cPopGetReward)
        .Add("cPopRefund", &PopupManager::cPopRefund)
        .Add("cPopAchieve", &PopupManager::cPopAchieve)
        .Add("cPopGallery", &PopupManager::cPopGallery)
        .Add("cPopGuide", &PopupManager::cPopGuide)
        .Add("cPopRankHeroInfo", &PopupManager::cPopRankHeroInfo)
        .Add("cToolTip", &PopupManager::cToolTip)
        .Add("popReboot", &PopupManager::popReboot)
        .Add("popExit", &PopupManager::popExit)
        .Add("popInput", &PopupManager::popInput)
        .Add("popGuestSuggestion", &PopupManager::popGuestSuggestion);
}

// The lobby registers PopupManager with TemplateTypes, whose field table calls this.
template void PopupManager::Fields<PopupManager>(engine::FieldTable<PopupManager>& f);
