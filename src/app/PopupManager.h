#pragma once
// The registry of the lobby's popups and the switch between its full screens: Open
// closes whatever is open and shows the screen of a state, or, for four contents just
// unlocked, the content guide instead.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <memory>

// The screens are only named: a handle needs its class complete only where it is
// dereferenced or converted, and the files that do so include the screen's header.
class FriendData;
class GenericToolTip;
class PopAchieve;
class PopAlchemy;
class PopAttendance;
class PopBase;
class PopBox;
class PopBoxResultView;
class PopConfirmFunc;
class PopCoupon;
class PopDungeonResult;
class PopEquip;
class PopEquipView;
class PopExtentInven;
class PopFriend;
class PopFriendInfoDetail;
class PopFriendView;
class PopGallery;
class PopGetReward;
class PopGuide;
class PopGuild;
class PopGuildChatting;
class PopHighGrade;
class PopInput;
class PopMaterial;
class PopMessageBox;
class PopMoneyView;
class PopMonth;
class PopMultiMatResult;
class PopOdinJewel;
class PopOdinPower;
class PopOdinWarning;
class PopOfflineMode;
class PopPackage;
class PopQuest;
class PopRandomBox;
class PopRankHeroInfo;
class PopRankResult;
class PopReboot;
class PopRefund;
class PopShop;
class PopShopBuyPackage;
class PopShopMonth;
class PopShopMonthResult;
class PopSkill;
class PopUnlock;
class PopVehicle;
class PopVip;
class PopZone;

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
    engine::Handle<PopAchieve> cPopAchieve;
    engine::Handle<PopGallery> cPopGallery;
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

    /// Defined in PopupManager.cpp, where the screens are complete, and compiled there
    /// for the one table that reads it, FieldTable<PopupManager>.
    template <class T>
    static void Fields(engine::FieldTable<T>& f);
};
