// The client's own start-up fills every hook the lower layers reach up through. Each
// table's fields are listed here one by one, and the list must name as many fields as
// the table has, so a field added to a table fails this test until it is installed (or
// listed as unused, with the reason nothing in the client calls it).
//
// Not held here, as they are no hooks of the start-up: the seams that work on their own
// when empty and that tests replace (GameData::loadScene, GameData::ownMoney and the relic
// value source, the clocks of MgrTime, Sleepmode and VHSendManager, data::GameDataCreated,
// the debug logger's sink), the title's status label that the title scene sets while it is
// shown (VHRecvManager::lb_logoscene_message), and the two actions of each PVP loadout
// screen, which the PVP ready screen gives the screens it owns (PVPPopReadyBattle::OwnLoadout;
// the shipped loadout screens' test drives them).
#include "app/VHPushMessage.h"
#include "battle/PvpMatchHooks.h"
#include "battle/StageScreens.h"
#include "client/StageScene.h"
#include "data/SceneLinks.h"
#include "net/NetSceneHooks.h"
#include "net/PushTokenHook.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/guild/GuildLobbyLinks.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroLinks.h"
#include "screens/relics/RelicLinks.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/social/SocialLinks.h"
#include "skills/SkillEffectHooks.h"
#include "skills/SkillHeroLinks.h"
#include "state/AccountSync.h"
#include "support/ClientHooks.h"
#include "support/EngineTest.h"
#include "ui/LobbyLoading.h"
#include "ui/PopBase.h"
#include "ui/PopupStagePause.h"

#include <cstddef>
#include <set>
#include <string>

namespace {

/// Converts to any field's type, so that a braced list of these probes an aggregate's size.
struct AnyHookField {
    template <class T>
    operator T() const; // NOLINT: only named in unevaluated probes
};

/// The number of fields of an aggregate hook table.
template <class Table, class... Fields>
consteval std::size_t HookFieldCount() {
    if constexpr (requires { Table{Fields{}..., AnyHookField{}}; })
        return HookFieldCount<Table, Fields..., AnyHookField>();
    else
        return sizeof...(Fields);
}

/// One field of a table: whether it is set, and for a field the client leaves empty on
/// purpose, why.
template <class Table>
struct HookField {
    const char* name;
    bool (*set)(const Table&);
    const char* unusedBecause = nullptr;
};

#define VH_HOOK(field) HookField<HookTable>{#field, [](const HookTable& t) { return static_cast<bool>(t.field); }}
#define VH_UNUSED_HOOK(field, reason)                                                                            \
    HookField<HookTable>{#field, [](const HookTable& t) { return static_cast<bool>(t.field); }, reason}

template <class Table, std::size_t N>
void ExpectInstalled(const char* tableName, const Table& table, const HookField<Table> (&fields)[N]) {
    static_assert(HookFieldCount<Table>() == N, "list every field of the hook table");
    std::set<std::string> names;
    for (const auto& field : fields) {
        EXPECT_TRUE(names.insert(field.name).second) << tableName << "." << field.name << " is listed twice";
        if (field.unusedBecause)
            EXPECT_FALSE(field.set(table)) << tableName << "." << field.name
                                           << " is installed now: list it as a hook the client fills";
        else
            EXPECT_TRUE(field.set(table)) << tableName << "." << field.name << " is left empty by the client";
    }
}

class ClientHooksTest : public testing_support::EngineTest {
protected:
    ClientHooksTest() {
        // Nothing left over from an earlier test: every table starts empty.
        testing_support::ResetClientHooks();
        data::InstallSceneLinks({});
        state::InstallAccountSync({});
        SkillEffectHooks::Reset();
        skill_links::GiantTimeUp() = nullptr;
        client::StartUp(engine);
    }
    ~ClientHooksTest() override {
        VHPushMessage::ResetInstance();
        testing_support::ResetClientHooks();
    }
};

TEST_F(ClientHooksTest, TheStartUpFillsEveryHookOfTheLowerLayers) {
    {
        using HookTable = data::SceneLinks;
        ExpectInstalled("SceneLinks", data::Scenes(),
                        {VH_HOOK(mainScene), VH_HOOK(titleScene), VH_HOOK(gameManager), VH_HOOK(pvpGameManager),
                         VH_HOOK(lobbyToast), VH_HOOK(hudToast), VH_HOOK(toast), VH_HOOK(rebootPopup),
                         VH_HOOK(openRebootPopup), VH_HOOK(lobbyShowsReward), VH_HOOK(openUnlockPopup),
                         VH_HOOK(openNoticeGame), VH_HOOK(refreshBoxNotice), VH_HOOK(refreshNotices),
                         VH_HOOK(inputLocked)});
    }
    {
        using HookTable = state::AccountSync;
        ExpectInstalled("AccountSync", state::Sync(),
                        {VH_HOOK(setRelic), VH_HOOK(setAchievement), VH_HOOK(setUserOption), VH_HOOK(setPvpStat),
                         VH_HOOK(extractAvatarOptions), VH_HOOK(dropPendingRequests), VH_HOOK(isConnecting),
                         VH_HOOK(pastRanking)});
    }
    {
        using HookTable = net::SceneHooks;
        ExpectInstalled("net::SceneHooks", net::InstalledSceneHooks(),
                        {VH_HOOK(pauseForNetworkFailure), VH_HOOK(pauseStageForError)});
    }
    {
        using HookTable = PopupStagePause;
        ExpectInstalled("PopupStagePause", PopupStagePause::Current(),
                        {VH_HOOK(pause), VH_HOOK(resume), VH_HOOK(resumeAtNormalSpeed)});
    }
    {
        using HookTable = LobbyLoading;
        ExpectInstalled("LobbyLoading", LobbyLoading::Current(), {VH_HOOK(loadScene)});
    }
    {
        using HookTable = StageScreens;
        ExpectInstalled("StageScreens", StageScreens::Current(),
                        {VH_HOOK(RegisterTemplateTypes), VH_HOOK(OpenTowerClear), VH_HOOK(ShowClearReward),
                         VH_HOOK(OpenDungeonRevive), VH_HOOK(OpenMysteryBoxOffer), VH_HOOK(LoadSceneBehindLoading),
                         VH_HOOK(OpenErrorPopup), VH_HOOK(ErrorPopupOpen), VH_HOOK(UpdateGamespeed),
                         VH_HOOK(OpenStatDecreaseHelp)});
    }
    {
        using HookTable = DungeonLinks;
        ExpectInstalled("DungeonLinks", DungeonLinks::Current(),
                        {VH_HOOK(loadGameScene), VH_HOOK(loadPvpScene), VH_HOOK(refreshLobby), VH_HOOK(setTopData),
                         VH_HOOK(openRewardType), VH_HOOK(confirmPopup), VH_HOOK(background),
                         VH_HOOK(interfacePanels), VH_HOOK(showStuffs), VH_HOOK(showOtherUser)});
    }
    {
        using HookTable = PvpMatchHooks;
        ExpectInstalled("PvpMatchHooks", PvpMatchHooks::Current(),
                        {VH_HOOK(HeroOfSide), VH_HOOK(FriendsOfSide), VH_HOOK(PlayHitSfx), VH_HOOK(ShotLayer), VH_HOOK(CameraNode),
                         VH_HOOK(Manager), VH_HOOK(Pool), VH_HOOK(ActingLayer), VH_HOOK(TakeLabel), VH_HOOK(IsPause),
                         VH_HOOK(SummonFriendCountDic), VH_HOOK(AddSpecialSkill), VH_HOOK(IsContainSpecialSkills),
                         VH_HOOK(IsReadySpecialSkills), VH_HOOK(ActiveSpecialSkill), VH_HOOK(RevivalAllFriend),
                         VH_HOOK(DieEffect), VH_HOOK(UnitDead), VH_HOOK(CheckRevival)});
    }
    {
        using HookTable = SkillEffectHooks;
        ExpectInstalled("SkillEffectHooks", SkillEffectHooks::Current(),
                        {VH_HOOK(GetHeroSkillPrefab), VH_HOOK(ClearSkillEffectList),
                         VH_HOOK(SetStatOption_FriendSkillEffect), VH_HOOK(SetStatOption_SkillEffect),
                         VH_HOOK(SetUnitOption_SkillEffect), VH_HOOK(SetUseOption_SkillEffect),
                         VH_HOOK(SetHitOption_SkillEffect), VH_HOOK(SetShotOption_SkillEffect),
                         VH_HOOK(SetEquipSpecialOption)});
    }
    {
        using HookTable = social::LobbyLinks;
        ExpectInstalled("social::LobbyLinks", social::Links(),
                        {VH_HOOK(lobbyOf), VH_HOOK(toast), VH_HOOK(setTopData), VH_HOOK(showStuffs),
                         VH_HOOK(openRewardType), VH_HOOK(refreshPostNotice), VH_HOOK(openMoneyView),
                         VH_HOOK(openNewItemView), VH_HOOK(openOtherHero)});
    }
    {
        using HookTable = shop::LobbyLinks;
        ExpectInstalled("shop::LobbyLinks", shop::Links(), {VH_HOOK(refreshTopBar)});
    }
    {
        using HookTable = HeroFigureLinks;
        ExpectInstalled("HeroFigureLinks", HeroFigureLinks::Current(),
                        {VH_HOOK(setHeroPosition), VH_HOOK(setMainHero), VH_HOOK(setTopData), VH_HOOK(rig),
                         VH_HOOK(confirmPopup), VH_HOOK(background), VH_HOOK(notiOptionOn)});
    }
    {
        using HookTable = HeroLinks;
        ExpectInstalled("HeroLinks", HeroLinks::Current(),
                        {VH_HOOK(refreshBadges), VH_HOOK(refreshHeroInfoBadge), VH_HOOK(redrawPortrait),
                         VH_HOOK(redrawTitleBadge), VH_HOOK(restartLobby), VH_HOOK(heroNameLabel)});
    }
    {
        using HookTable = guild::LobbyLinks;
        ExpectInstalled("guild::LobbyLinks", guild::Lobby(),
                        {VH_HOOK(setTopData), VH_HOOK(setUserTitle), VH_HOOK(setLobbyGuildEmblem),
                         VH_HOOK(lobbyChatBadgeShown), VH_HOOK(lobbyChatBadgeOff), VH_HOOK(showOtherUser)});
    }
    {
        using HookTable = equipment::EquipLinks;
        ExpectInstalled("equipment::EquipLinks", equipment::Links(),
                        {VH_HOOK(setHeroPosition), VH_HOOK(equipSlotIndexPrev), VH_HOOK(equipSlotIndexNext),
                         VH_HOOK(showBackdrop), VH_HOOK(setPage), VH_HOOK(setTopData), VH_HOOK(playHeroIdle),
                         VH_HOOK(resetCostume), VH_HOOK(preLoaderNone)});
    }
    {
        using HookTable = RelicLinks;
        ExpectInstalled("RelicLinks", RelicLinks::Current(),
                        {VH_HOOK(notiOptionOn), VH_HOOK(refreshBadges), VH_HOOK(refreshHeroLevel),
                         VH_HOOK(rebuildEquip), VH_HOOK(heroRig), VH_HOOK(setHeroPosition),
                         VH_HOOK(openFriendInfoDetail)});
    }
    // The single hooks the lower layers keep as class or function statics.
    EXPECT_TRUE(PopBase::sendLobbyRefresh);
    EXPECT_TRUE(PopFriendInfo::openInfoDetail);
    EXPECT_TRUE(PopFriend::resetWaitIndicator);
    EXPECT_TRUE(skill_links::GiantTimeUp());
    VHPushMessage::Instance().sToken = "push-token";
    EXPECT_EQ(net::PushToken(), "push-token") << "the login carries the push service's token";
}

} // namespace
