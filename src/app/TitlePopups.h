#pragma once
// The small panels of the title and the start of the lobby: the terms agreement,
// the server notice, the maintenance notice, the server-closing notice, the cells
// of the server list and the rows of the server-message box.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/LineMsg.h"
#include "ui/PopStack.h"

#include <memory>
#include <string>

class MainScene;
class TitleScene;
struct T_WEB_SERVER_LIST;

/// The terms agreement: two boxes to tick, then OK.
class PopAgree : public engine::Component {
public:
    engine::Handle<TitleScene> titlsScene;
    engine::Handle<LineMsg> cLineMsg;
    engine::Handle<engine::GameObject> spr_check1;
    engine::Handle<engine::GameObject> spr_check2;
    bool check1 = false;
    bool check2 = false;

    void OnClickCheck1();
    void OnClickCheck2();
    void OnClickOk();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("titlsScene", &PopAgree::titlsScene)
            .Add("cLineMsg", &PopAgree::cLineMsg)
            .Add("spr_check1", &PopAgree::spr_check1)
            .Add("spr_check2", &PopAgree::spr_check2);
    }
    static void DeclareMethods(engine::MethodTable& m);

private:
    void OnShow() override;
    void ShowMarks();
};

/// The server notice shown once the account has arrived; its close leads to the lobby.
class PopNotice : public engine::Component {
public:
    engine::Handle<TitleScene> titleScene;
    engine::Handle<engine::Label> lb_desc;
    std::string strLinkURL;
    engine::Handle<engine::GameObject> objOneButtonLayer;
    engine::Handle<engine::GameObject> objTwoButtonLayer;

    void RefreshUI();
    void OnClickClose();
    void OnClickLink();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("titleScene", &PopNotice::titleScene)
            .Add("lb_desc", &PopNotice::lb_desc)
            .Add("objOneButtonLayer", &PopNotice::objOneButtonLayer)
            .Add("objTwoButtonLayer", &PopNotice::objTwoButtonLayer);
    }
    static void DeclareMethods(engine::MethodTable& m);

private:
    void OnShow() override { RefreshUI(); }
};

/// The maintenance notice.
class PopNoticeServer : public engine::Component {
public:
    engine::Handle<engine::Label> txt_time;
    engine::Handle<engine::Label> txt_desc;
    std::string strLink;

    void Open(const std::string& time, const std::string& notice, const std::string& link);
    void OnClickExit();
    void OnClickLink();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_time", &PopNoticeServer::txt_time).Add("txt_desc", &PopNoticeServer::txt_desc);
    }
    static void DeclareMethods(engine::MethodTable& m);
};

/// The server-closing notice: on the popup stack while shown; its button quits.
class PopServerClosing : public PopStackBase {
public:
    engine::Handle<MainScene> main;
    void OnClickClose();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopServerClosing::main);
    }
    static void DeclareMethods(engine::MethodTable& m);

private:
    void OnShow() override { PopStack::Push(*this); }
};

/// One cell of the title's server list, and the my-server slot.
class ServerListSlot : public engine::Component {
public:
    engine::Handle<engine::GameObject> objNewMark;
    engine::Handle<engine::Label> labelServerName;
    engine::Handle<engine::Label> labelServerState;
    engine::Handle<engine::GameObject> btnSelectServer;
    engine::Handle<engine::Sprite> spr_serverMark;
    std::shared_ptr<T_WEB_SERVER_LIST> m_tServerData;
    engine::Handle<TitleScene> cParent;

    /// The crowding word of a user count: above 2000 "혼잡", 11 to 2000 "원활", below 11 "한산".
    [[nodiscard]] static const char* CrowdingOf(int userCount);

    void InitListSlot(const std::shared_ptr<T_WEB_SERVER_LIST>& row);
    [[nodiscard]] std::shared_ptr<T_WEB_SERVER_LIST> GetServerData() const { return m_tServerData; }
    void OnClickServerSlot();
    /// Copies the colour and the sprite name of the given mark; nothing for null.
    void SetMark(const engine::Sprite* mark);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("objNewMark", &ServerListSlot::objNewMark)
            .Add("labelServerName", &ServerListSlot::labelServerName)
            .Add("labelServerState", &ServerListSlot::labelServerState)
            .Add("btnSelectServer", &ServerListSlot::btnSelectServer)
            .Add("spr_serverMark", &ServerListSlot::spr_serverMark)
            .Add("cParent", &ServerListSlot::cParent);
    }
    static void DeclareMethods(engine::MethodTable& m);
};
