#pragma once
// The title scene's root: a step machine that turns a started client into a
// logged-in one. Terms, server information and list, the server choice, platform
// sign-in, the table load, the server notice and the login chain; then the notice
// (when there is one), the fade, the door, and the lobby through the loading screen.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <string_view>

class Loading;
class PopAgree;
class PopNotice;
class PopReboot;
class ServerListSlot;
struct T_WEB_SERVER_LIST;

/// What the title asks of the server protocol. The replies come back through the
/// protocol's handlers: the server information reply stores the record and, when
/// it lets the client on, sends the server list, whose reply calls
/// `TitleScene::ReceiveServerList`; the notice reply sends the login, whose reply
/// starts the account chain, whose last reply raises `GameData::bReceivedAllInfo`.
class TitleConnection {
public:
    virtual ~TitleConnection() = default;
    virtual void GetServerInformation() = 0;
    virtual void GetServerNotice() = 0;
    /// A client log line for the server.
    virtual void InsertClientLog(const std::string& text) = 0;

    /// The connection in use (the game server protocol unless a test installed another).
    static TitleConnection& Current();
    /// Installs a connection; null puts the protocol's back.
    static void Install(std::unique_ptr<TitleConnection> connection);
};

class TitleScene : public engine::Component {
public:
    // Defined in the source, so that the units that add or copy one call them.
    TitleScene();
    TitleScene(const TitleScene& other);
    ~TitleScene() override;

    enum class E_Step {
        NONE = 0,
        AGREEMENT = 1,
        GET_SERVER_INFO = 2,
        WAIT_SERVER_INFO = 3,
        SELECTING_SERVER = 4,
        SELECTING_LOGIN_PLATFORM = 5,
        WAITING_PLATFROM_CHOICE = 6,
        WAITING_LOGIN_CHOICE = 7,
        CONNECTING_LOGIN_PLATFORM = 8,
        WATING_PATCH = 9,
        CONNECTING_GAME_SERVER = 10,
    };
    [[nodiscard]] static const char* StepName(E_Step step);

    /// The most servers the list shows.
    static constexpr int kMaxServerSlots = 30;

    E_Step eStep = E_Step::NONE;
    std::string m_strLoginPlatform;

    engine::Handle<Loading> cLoading;
    engine::Handle<PopReboot> cPopReboot;
    engine::Handle<PopAgree> obj_agree;
    engine::Handle<PopNotice> obj_notice;
    engine::Handle<engine::GameObject> fadeIn;
    engine::Handle<engine::GameObject> fadeOut;
    engine::Handle<engine::AudioSource> au;
    std::string clickSound;
    engine::Handle<engine::Label> lb_message;
    engine::Handle<engine::Label> lb_version;
    engine::Handle<engine::GameObject> obj_touch_the_screen;
    engine::Handle<engine::GameObject> obj_login_btn;
    engine::Handle<engine::GameObject> obj_title;
    engine::Handle<engine::GameObject> obj_joinEffect;
    engine::Handle<engine::GameObject> objPopServerSelect;
    engine::Handle<engine::GameObject> objServerListGrid;
    engine::Handle<ServerListSlot> currentMyServerSlot;
    engine::Handle<engine::GameObject> objLoginPlatformSelector;
    engine::Handle<engine::GameObject> objGoogleLogin;
    engine::Handle<engine::GameObject> objGameCenter;
    engine::Handle<engine::GameObject> objSwitchPlatform;
    engine::Handle<engine::GameObject> objPopError;
    engine::Handle<engine::Label> lb_error;
    engine::Handle<engine::GameObject> objPopDownLoad;
    engine::Handle<engine::Label> lb_download;
    engine::Handle<engine::GameObject> objPopExit;
    engine::Handle<engine::Label> labelExitDesc;
    engine::Handle<engine::BoneAnimator> bone_animation;

    // ---- steps ---------------------------------------------------------------------------
    void SetStep(E_Step step);
    /// The status line.
    void SetUIMessage(const std::string& text);
    void SetFadeIn();
    void SetFadeOut();

    // ---- server list -----------------------------------------------------------------------
    /// The server list arrived (`PersistData::tServerList`).
    void ReceiveServerList();
    /// Fills and shows the list popup (nothing when it is shown already).
    void ViewServerListSlot();
    /// Shows a row in the my-server slot, with the mark of the list slot that showed it.
    void SetReadySelectServer(const std::shared_ptr<T_WEB_SERVER_LIST>& row, ServerListSlot* slot);
    /// The server is chosen: its address becomes the base of every later request.
    void SetSelectServer(const std::shared_ptr<T_WEB_SERVER_LIST>& row);
    void JoinEffect();
    /// The account load stopped after the server was chosen: the chosen server and the
    /// login button show again, so a press logs in anew. An error popup that restarts or
    /// quits the client still does so when closed.
    void OfferLoginAgain();

    // ---- buttons ---------------------------------------------------------------------------
    void OnClickSelectServer();
    void OnClickLogin();
    void OnClickExit();
    void StartPatchDownload();
    void PatchDownloadCancel();

    // ---- platform sign-in --------------------------------------------------------------------
    void ConnectMultiPlatformLoginSelecting();
    void OnClickGoogleLogin();
    void OnClickSocialLogin();
    void OnClickGameCenterLogin();
    void OnClickGuestLogin();
    void CallBackSocialLogin(bool success);
    void CallBackGameCenterLogin(bool success);
    /// The one exit of every successful sign-in.
    void SetUniqueID(const std::string& id);
    /// The guest account the development sign-in uses while the guest-login test switch is on.
    static constexpr const char* kGuestTestLoginId = "vh-guest-test-0001";
    void ErrorPopClose();
    void OnClickSwitchPlatform();
    void ConnectGameCenter();
    /// The development sign-in; it does nothing in a live build.
    void ConnectEditorLogin();

    // ---- to the game server and out ----------------------------------------------------------
    void ConnectGameServer();
    /// Sets `CONNECTING_GAME_SERVER` (the patch step's way back).
    void ConnectGameSserver();
    /// Loads the tables (the exit popup when they cannot be read), then asks for the server notice.
    void LoadTablesAndNotice();
    void FinishedFadeIn();
    void FinishedFadeOut();
    /// The door clip's trigger: the lobby through the loading screen.
    void LoadNextScene();
    void PlayBGM();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cLoading", &TitleScene::cLoading)
            .Add("cpopReboot", &TitleScene::cPopReboot)
            .Add("obj_agree", &TitleScene::obj_agree)
            .Add("obj_notice", &TitleScene::obj_notice)
            .Add("fadeIn", &TitleScene::fadeIn)
            .Add("fadeOut", &TitleScene::fadeOut)
            .Add("au", &TitleScene::au)
            .Add("clickSound", &TitleScene::clickSound)
            .Add("lb_message", &TitleScene::lb_message)
            .Add("lb_version", &TitleScene::lb_version)
            .Add("obj_touch_the_screen", &TitleScene::obj_touch_the_screen)
            .Add("obj_login_btn", &TitleScene::obj_login_btn)
            .Add("obj_title", &TitleScene::obj_title)
            .Add("obj_joinEffect", &TitleScene::obj_joinEffect)
            .Add("objPopServerSelect", &TitleScene::objPopServerSelect)
            .Add("objServerListGrid", &TitleScene::objServerListGrid)
            .Add("currentMyServerSlot", &TitleScene::currentMyServerSlot)
            .Add("objLoginPlatformSelector", &TitleScene::objLoginPlatformSelector)
            .Add("objGoogleLogin", &TitleScene::objGoogleLogin)
            .Add("objGameCenter", &TitleScene::objGameCenter)
            .Add("objSwitchPlatform", &TitleScene::objSwitchPlatform)
            .Add("objPopError", &TitleScene::objPopError)
            .Add("lb_error", &TitleScene::lb_error)
            .Add("objPopDownLoad", &TitleScene::objPopDownLoad)
            .Add("lb_download", &TitleScene::lb_download)
            .Add("objPopExit", &TitleScene::objPopExit)
            .Add("labelExitDesc", &TitleScene::labelExitDesc)
            .Add("bone_animation", &TitleScene::bone_animation);
    }
    static void DeclareMethods(engine::MethodTable& m);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ShowSignInError(const std::string& text);
    void StoreLoginPlatform(std::string_view platform);
    void SignOutEverywhere();

    bool doorBound_ = false;
    int gameCenterListener_ = 0;
};
