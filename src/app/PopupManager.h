#pragma once
// The registry of the lobby's popups and the switch between its full screens: Open
// closes whatever is open and shows the screen of a state, or, for four contents just
// unlocked, the content guide instead.

#include "app/PopReboot.h"
#include "app/lobby/PopZone.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfoDetail.h"
#include "screens/companions/PopQuest.h"
#include "screens/dungeon/PopDungeonResult.h"
#include "screens/dungeon/PopOfflineMode.h"
#include "screens/equipment/PopEquip.h"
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
#include "screens/shop/PopRandomBox.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/PopShopBuyPackage.h"
#include "screens/shop/PopBoxResultView.h"
#include "screens/shop/PopCoupon.h"
#include "screens/shop/PopMonth.h"
#include "screens/shop/PopPackage.h"
#include "screens/shop/PopShopMonth.h"
#include "screens/shop/PopVip.h"
#include "screens/equipment/PopEquipView.h"
#include "screens/shop/ShopViewers.h"
#include "screens/social/PopAttendance.h"
#include "screens/social/PopRankResult.h"
#include "screens/social/PopRefund.h"
#include "ui/GoodsSlots.h"
#include "ui/PopBase.h"
#include "ui/PopConfirmFunc.h"
#include "ui/PopExtentInven.h"
#include "ui/PopGetReward.h"
#include "ui/PopGuide.h"
#include "ui/PopHighGrade.h"
#include "ui/PopMessageBox.h"
#include "ui/PopMultiMatResult.h"
#include "app/PopUnlock.h"

namespace GameType {
/// The lobby's full screens.
enum class E_PopupState {
    NONE = -1,
    POP_EQUIP = 0,
    POP_FRIEND = 1,
    POP_SKILL = 2,
    POP_COLLECTION = 3,
    POP_BOX = 4,
    POP_SHOP = 5,
    POP_RELIC = 6,
    POP_OPTION = 7,
    POP_DUNGEON = 8,
    POP_POST = 9,
    POP_MATERIAL = 10,
    POP_CREATE = 11,
    POP_PUB = 12,
    POP_RANDOMBOX = 13,
    POP_MONTH = 14,
    POP_ACHIEVE = 15,
    POP_VIP = 16,
    POP_ADVANCE = 17,
    POP_GUILD = 18,
    POP_VEHICLE = 19,
    POP_MESSAGEBOX = 20,
    POP_RANKING = 21,
    POP_QUEST = 22,
    POP_ZONE = 23,
};
} // namespace GameType

class PopupManager : public engine::Component {
public:
    using E_PopupState = GameType::E_PopupState;

    // Full screens.
    engine::Handle<PopEquip> cPopEquip;
    engine::Handle<PopFriend> cPopFriend;
    engine::Handle<PopSkill> cPopSkill;
    engine::Handle<PopBase> cPopCollection;
    engine::Handle<PopBox> cPopBox;
    engine::Handle<PopShop> cPopShop;
    engine::Handle<PopBase> cPopRelic;
    engine::Handle<PopBase> cPopOption;
    engine::Handle<PopBase> cPopDungeon;
    engine::Handle<PopBase> cPopPost;
    engine::Handle<PopMaterial> cPopMaterial;
    engine::Handle<PopRandomBox> cPopRandomBox;
    engine::Handle<PopQuest> cPopQuest;
    engine::Handle<PopMonth> cPopMonth;
    engine::Handle<PopVip> cPopVip;
    engine::Handle<PopGuild> cPopGuild;
    engine::Handle<PopGuildChatting> cPopGuildChat;
    engine::Handle<PopVehicle> cPopVehicle;
    engine::Handle<PopFriendInfoDetail> cPopFriendInfoDetail;
    engine::Handle<PopMessageBox> cPopMessageBox;
    engine::Handle<PopBase> cPopRanking;
    engine::Handle<PopZone> cPopZone;
    // Popups and dialogs.
    engine::Handle<PopAttendance> cPopAttendance;
    engine::Handle<PopAlchemy> cPopAlchemy;
    engine::Handle<PopRankResult> cPopRankResult;
    engine::Handle<PopConfirmFunc> cPopConfirm;
    engine::Handle<PopHighGrade> cPopHighGrade;
    engine::Handle<PopOdinWarning> cPopOdinWarning;
    engine::Handle<PopOdinJewel> cPopOdinJewel;
    engine::Handle<PopOdinPower> cPopOdinPower;
    engine::Handle<PopExtentInven> cPopExtentInven;
    engine::Handle<PopUnlock> cPopUnlock;
    engine::Handle<PopOfflineMode> cPopOfflineMode;
    engine::Handle<PopDungeonResult> cPopDungeonResult;
    engine::Handle<PopShopBuyPackage> cPopShopBuyPackage;
    engine::Handle<PopShopMonth> cPopShopMonth;
    engine::Handle<PopShopMonthResult> cPopShopMonthResult;
    engine::Handle<PopBoxResultView> cPopBoxResultView;
    engine::Handle<PopPackage> cPopPackage;
    engine::Handle<PopCoupon> cPopCoupon;
    engine::Handle<PopMoneyView> cPopMoneyView;
    engine::Handle<PopEquipView> cPopEquipView;
    engine::Handle<PopFriendView> cPopFriendView;
    engine::Handle<PopMultiMatResult> cPopMultiMatResult;
    engine::Handle<PopGetReward> cPopGetReward;
    engine::Handle<PopRefund> cPopRefund;
    engine::Handle<PopGuide> cPopGuide;
    engine::Handle<PopRankHeroInfo> cPopRankHeroInfo;
    engine::Handle<GenericToolTip> cToolTip; ///< the shared tooltip panel
    engine::Handle<PopReboot> popReboot;
    engine::Handle<engine::GameObject> popExit; ///< the quit dialog's object
    engine::Handle<PopInput> popInput;
    engine::Handle<engine::GameObject> popGuestSuggestion;

    /// The full screen opened last; null before the first Open.
    engine::Handle<PopBase> curPopup;
    /// The state passed to the last Open (0 until then).
    E_PopupState popState = E_PopupState::POP_EQUIP;

    /// Lets three screens prepare their lists before first use.
    void Init();
    /// Closes the open screen with everything above it, then shows the state's screen
    /// (or the content guide while the content is new).
    void Open(E_PopupState state);
    /// Shows the companion breakdown popup on its skill tab, filled with the companion.
    void OpenPopFriendInfoDetail(std::shared_ptr<FriendData> unit, bool bApplySkillIconLock,
                                 bool bApplyOtherFriendStat);
    /// The screen of a state; null for the states without one.
    [[nodiscard]] PopBase* ScreenOf(E_PopupState state) const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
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
            .Add("cPopGuide", &PopupManager::cPopGuide)
            .Add("cPopRankHeroInfo", &PopupManager::cPopRankHeroInfo)
            .Add("cToolTip", &PopupManager::cToolTip)
            .Add("popReboot", &PopupManager::popReboot)
            .Add("popExit", &PopupManager::popExit)
            .Add("popInput", &PopupManager::popInput)
            .Add("popGuestSuggestion", &PopupManager::popGuestSuggestion);
    }
};
