#pragma once
// The lobby root, on the object "MainScene" of the lobby scene: it builds the lobby
// display when the scene loads, sends the lobby's start requests, opens the door,
// shows the pending popups once the door has opened, handles the back key and the
// long-pause check, and carries the references that screens of every subsystem reach
// through it (the toast, the popup registry, the loading screen, the backdrop).
//
// A root without its popup registry is a bare holder of the toast and the
// error-level popup (screens tested alone use one): it binds the request overlay and
// runs nothing of the lobby.

#include "data/OrderedMap.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/LineMsg.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BackgroundManager;
class GuildEmblemController;
class GameData;
class InterfaceAnim;
class Loading;
class PersistData;
class PopHeroInfo;
class PopReboot;
class PreLoader;
class PopupManager;
class UI_SetCostume;
class VHWebView;
class VHCapture;
class ShareObject;
struct NewShopDB;
struct T_WEB_ACCOUNT_MYREFUNDLIST;
struct T_WEB_ACCOUNT_REBIRTH;
struct T_WEB_ACCOUNT_REFRESH_LOBBY;
struct T_WEB_GUILD_GET_LAST_CHATTING;
struct T_WEB_GOODS_DATA;
struct T_WEB_SHOP_GET_EVENT_SHOP_LIST;
struct T_WEB_SPEECH_INSERT_USER_SPEECH;
struct T_WEB_USER_OPTION_SET_USER_OPTION;

namespace GameType {
/// The frames into which screens move the one lobby hero model.
enum class E_HeroPosition {
    MAIN = 0,
    EQUIP = 1,
    AVATAR = 2,
    COLLECTION_EQUIP = 3,
    COLLECTION_AVATAR = 4,
    AVATAR_SHOP = 5,
    RANK_INFO = 6,
    RANDOM_BOX = 7
};
} // namespace GameType

class MainScene : public engine::Component {
public:
    // Defined in the source, so that the units that add or copy one call them.
    MainScene();
    MainScene(const MainScene& other);
    ~MainScene() override;

    static constexpr int kPages = 5;

    PersistData* pd = nullptr;
    GameData* gd = nullptr;

    /// Real seconds since start when the application was last paused.
    double pausedTime = 0.0;
    /// Seconds counted towards the next guild chat poll.
    float m_fGuildChattingCheck = 0.0f;
    /// Working storage of the reward list: material sums by goods type (in the order the
    /// types first appeared) and the merged goods strings.
    data::OrderedMap<std::string, std::int64_t> dicReward;
    std::vector<std::string> realgoods;

    // ---- scene references ----------------------------------------------------------
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::Label> txt_ver;
    engine::Handle<engine::Label> labelServerMessage;
    engine::Handle<PopupManager> pop;
    engine::Handle<engine::GameObject> obj_btn_refund;
    engine::Handle<engine::GameObject> obj_attendanceNew;
    engine::Handle<BackgroundManager> backGroundMgr;
    engine::Handle<Loading> cLoading;
    engine::Handle<LineMsg> cLineMsg; ///< the lobby's toast
    engine::Handle<PopReboot> cPopReboot;
    engine::Handle<PreLoader> preLoader; ///< the network wait indicator
    engine::Handle<VHWebView> webView;
    engine::Handle<VHCapture> captureMgr; ///< screen capture and share
    engine::Handle<ShareObject> cShare;   ///< the share buttons of the item and companion cards
    engine::Handle<InterfaceAnim> interfaceAnim; ///< the interface panels full screens slide out
    // Top bar, chapter and identity.
    engine::Handle<engine::Label> txt_gold;
    engine::Handle<engine::Label> txt_oracle;
    engine::Handle<engine::Label> txt_QuestPoint;
    engine::Handle<engine::Label> lbl_chapterNo;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_nameSmall;
    engine::Handle<engine::Label> txt_main_adv_level;
    engine::Handle<engine::Label> txt_main_adv_exp_per;
    engine::Handle<engine::Sprite> spr_main_adv_exp_fg;
    engine::Handle<engine::Sprite> spr_portrait;
    engine::Handle<engine::GameObject> trf_edge;
    engine::Handle<engine::GameObject> obj_edge; ///< made at run time
    engine::Handle<engine::GameObject> m_transTitleParent;
    engine::Handle<PopHeroInfo> cPopHeroInfo;
    engine::Handle<GuildEmblemController> m_objGuildEmblem; ///< the badge of the player's guild
    engine::Handle<engine::GameObject> noti_chat;      ///< the guild chat badge
    std::array<engine::Handle<engine::Sprite>, kPages> spr_circles;
    // Hero model and its anchors.
    engine::Handle<UI_SetCostume> ui_setCostume;
    engine::Handle<engine::GameObject> pos_hero_main;
    engine::Handle<engine::GameObject> pos_hero_equip;
    engine::Handle<engine::GameObject> pos_hero_collection;
    engine::Handle<engine::GameObject> pos_hero_collectionAvatar;
    engine::Handle<engine::GameObject> pos_hero_avatar;
    engine::Handle<engine::GameObject> pos_hero_avatar_shop;
    engine::Handle<engine::GameObject> pos_hero_rank_info;
    engine::Handle<engine::GameObject> pos_hero_random_box;
    engine::Handle<engine::GameObject> pos_input_hero_name;
    engine::Handle<engine::GameObject> pos_vehicle;
    // Menu badges (`NoticeManager`) and the guild chat badge.
    engine::Handle<engine::GameObject> noti_month;
    engine::Handle<engine::GameObject> noti_post;
    engine::Handle<engine::GameObject> noti_collect;
    engine::Handle<engine::GameObject> noti_randombox;
    engine::Handle<engine::GameObject> noti_equip;
    engine::Handle<engine::GameObject> noti_friend;
    engine::Handle<engine::GameObject> noti_relic;
    engine::Handle<engine::GameObject> noti_skill;
    engine::Handle<engine::GameObject> noti_hero_info;
    engine::Handle<engine::GameObject> noti_box;
    engine::Handle<engine::GameObject> noti_guild;
    engine::Handle<engine::GameObject> noti_vchieve;
    engine::Handle<engine::GameObject> noti_extraction;

    // ---- start -----------------------------------------------------------------------
    void SendHeroStat();
    void CallbackOnEnable(const T_WEB_SHOP_GET_EVENT_SHOP_LIST& reply);
    /// Keeps the refund history and shows its button while it lists a refund.
    void CallbackAccountMygoodsRefund(const T_WEB_ACCOUNT_MYREFUNDLIST& reply);
    void SetAttendanceNew();
    /// The name and kingdom gate before the pending popups.
    void CoShowContents();
    [[nodiscard]] bool IsNoHeroName() const;
    [[nodiscard]] bool IsNoNation() const;
    void OpenPopInput(int step);
    void OpenPopInputSelecting();
    /// Repeats the start steps once the hero name and kingdom were chosen.
    void RefreshSelectKindomData();
    /// True while a popup the back key must not leave is open.
    [[nodiscard]] bool IsPopEscapeLock() const;
    /// The reply of the dialogue panels' speech insert: its speech list goes to the player state.
    void CallbackOnFinishDialogSystem(const T_WEB_SPEECH_INSERT_USER_SPEECH& reply);

    // ---- hero display and top bar ------------------------------------------------------
    /// Builds the lobby display: top bar, chapter, level, portrait, hero, page dots.
    void Make();
    void SetTopData();
    void SetChapter();
    void SetUIHeroLevel();
    void SetUIPortraitEdge();
    void SetUIHeroName();
    void SetUserTitlePrefeb();
    /// The badge of the player's guild; hidden without a guild.
    void SetLobbyGuildEmblem();
    void SetPage();
    void CoShowHero();
    void SetHeroPosition(int heroPostion);
    void SetMainHero();
    engine::GameObject* CreateVehicleHero();
    void RemoveVehicleHero();
    void SetVehicleEquipEffect();
    void SetEquipSlotIndex_prev();
    void SetEquipSlotIndex_next();
    /// Sends the current loadout page.
    void SetEquipSlotIndex();
    void CallbackSetEquipSlotIndex(const T_WEB_USER_OPTION_SET_USER_OPTION& reply);
    void PlayBGM();
    void StopBGM();

    // ---- pending popups, reward list and exits ------------------------------------------
    /// Shows the next pending item (at most one per call).
    void ShowStuffs();
    /// Asks for the waiting season and ranking rewards.
    void SetChallengeTowerReward();
    /// The tower season reward of a reply: its change bundle applied, a season entry with
    /// the bundle's added goods and the rank before the reset queued on the rank result
    /// popup, the reward flag kept, and the popup opened when it waits hidden.
    void CallbackChallengeTowerReward(const T_WEB_GOODS_DATA* goods, std::int64_t beforeRank,
                                      int beforeReward);
    /// The dungeon ranking reward of a reply with its first ranking row (none: nothing). Its
    /// change bundle is applied too, so the reward is credited.
    void CallbackTotalRankingReward(const T_WEB_GOODS_DATA* goods, std::optional<std::int64_t> totalRanking,
                                    int rewardFlag);
    /// The reward list: other goods one entry each, then one entry per material type
    /// with its summed value; up to 8 entries to the reward popup, more to the
    /// many-materials popup.
    void OpenRewardType(const std::vector<std::string>& goods);
    void LoadGameScene();
    void LoadPvpScene();
    void OnClickManageDungeon();
    void OnClickManageMakeEquip();
    void OnClickManageGuild();
    void OnExit();
    /// The hero panel's rebirth button: asks for a confirm, then rebirths at the highest stage reached.
    void OnClickRebirth();
    /// Sends the rebirth at a stage; the reply goes to `CallbackAccountRebirth`.
    void OkRebirth(int stage);
    /// Applies the rebirth's change bundle and redraws the equipment, top bar, chapter,
    /// level and the box badge.
    void CallbackAccountRebirth(const T_WEB_ACCOUNT_REBIRTH& reply);
    /// The first beginner package (shop tab 99) that can still be bought; null when none.
    [[nodiscard]] const NewShopDB* GetNewShopDB_beginner_package() const;
    [[nodiscard]] static char GetSeparatorOfCategory() { return ':'; }
    void RefreshUI_beginner_package() {}

    // ---- badges, lobby refresh and guild chat poll (MainSceneRefresh.cpp) ----------------
    static constexpr float kGuildChatPollSeconds = 30.0f;
    /// True when a free random-box draw is due: a next free-draw time strictly before now.
    [[nodiscard]] bool IsFreeRandomBoxTiime() const;
    /// True when the guild badge exists and the player's guild attendance reward waits.
    [[nodiscard]] bool SetGuildAttendNoti() const;
    /// Counts the poll's time (standing still while the player's guild has unseen chat)
    /// and sends the poll every 30 s.
    void UpdateGuildChatPoll(float deltaSeconds);
    /// Sends the lobby refresh; its reply goes to `CallbackRefreshLobby`.
    void SendRefreshLobby();
    void CallBackGuildLastChatting(const T_WEB_GUILD_GET_LAST_CHATTING& reply);
    /// The refresh reply; `titleBefore` is the title the player held before the reply's
    /// user record was applied.
    void CallbackRefreshLobby(const T_WEB_ACCOUNT_REFRESH_LOBBY& reply, std::int32_t titleBefore);

    static void DeclareMethods(engine::MethodTable& m);
    static void Lookups(engine::ChildLookups& l) { l.Given("cPopReboot").Given("preLoader"); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("audioSource", &MainScene::audioSource)
            .Add("txt_ver", &MainScene::txt_ver)
            .Add("labelServerMessage", &MainScene::labelServerMessage)
            .Add("pop", &MainScene::pop)
            .Add("obj_btn_refund", &MainScene::obj_btn_refund)
            .Add("obj_attendanceNew", &MainScene::obj_attendanceNew)
            .Add("backGroundMgr", &MainScene::backGroundMgr)
            .Add("cLoading", &MainScene::cLoading)
            .Add("cLineMsg", &MainScene::cLineMsg)
            .Add("cPopReboot", &MainScene::cPopReboot)
            .Add("preLoader", &MainScene::preLoader)
            .Add("webView", &MainScene::webView)
            .Add("captureMgr", &MainScene::captureMgr)
            .Add("cShare", &MainScene::cShare)
            .Add("interfaceAnim", &MainScene::interfaceAnim)
            .Add("txt_gold", &MainScene::txt_gold)
            .Add("txt_oracle", &MainScene::txt_oracle)
            .Add("txt_QuestPoint", &MainScene::txt_QuestPoint)
            .Add("lbl_chapterNo", &MainScene::lbl_chapterNo)
            .Add("txt_name", &MainScene::txt_name)
            .Add("txt_nameSmall", &MainScene::txt_nameSmall)
            .Add("txt_main_adv_level", &MainScene::txt_main_adv_level)
            .Add("txt_main_adv_exp_per", &MainScene::txt_main_adv_exp_per)
            .Add("spr_main_adv_exp_fg", &MainScene::spr_main_adv_exp_fg)
            .Add("spr_portrait", &MainScene::spr_portrait)
            .Add("trf_edge", &MainScene::trf_edge)
            .Add("m_transTitleParent", &MainScene::m_transTitleParent)
            .Add("m_objGuildEmblem", &MainScene::m_objGuildEmblem)
            .Add("noti_chat", &MainScene::noti_chat)
            .Add("cPopHeroInfo", &MainScene::cPopHeroInfo)
            .Add("spr_circles", &MainScene::spr_circles)
            .Add("ui_setCostume", &MainScene::ui_setCostume)
            .Add("pos_hero_main", &MainScene::pos_hero_main)
            .Add("pos_hero_equip", &MainScene::pos_hero_equip)
            .Add("pos_hero_collection", &MainScene::pos_hero_collection)
            .Add("pos_hero_collectionAvatar", &MainScene::pos_hero_collectionAvatar)
            .Add("pos_hero_avatar", &MainScene::pos_hero_avatar)
            .Add("pos_hero_avatar_shop", &MainScene::pos_hero_avatar_shop)
            .Add("pos_hero_rank_info", &MainScene::pos_hero_rank_info)
            .Add("pos_hero_random_box", &MainScene::pos_hero_random_box)
            .Add("pos_input_hero_name", &MainScene::pos_input_hero_name)
            .Add("pos_vehicle", &MainScene::pos_vehicle)
            .Add("noti_month", &MainScene::noti_month)
            .Add("noti_post", &MainScene::noti_post)
            .Add("noti_collect", &MainScene::noti_collect)
            .Add("noti_randombox", &MainScene::noti_randombox)
            .Add("noti_equip", &MainScene::noti_equip)
            .Add("noti_friend", &MainScene::noti_friend)
            .Add("noti_relic", &MainScene::noti_relic)
            .Add("noti_skill", &MainScene::noti_skill)
            .Add("noti_hero_info", &MainScene::noti_hero_info)
            .Add("noti_box", &MainScene::noti_box)
            .Add("noti_guild", &MainScene::noti_guild)
            .Add("noti_vchieve", &MainScene::noti_vchieve)
            .Add("noti_extraction", &MainScene::noti_extraction);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    /// The back key of this frame; true when the frame's work ends here.
    bool HandleBackKey();
    [[nodiscard]] bool IsLobby() const;
};
