#pragma once
// The account screens: which platform the account uses, the sign-in with the Android
// game services or the social network, the switching confirm that sends the
// account-switching request, and (on the settings' account screen) the log-out.
// `PopGuestSuggestion` is the twin the lobby offers once to a guest.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <string>

class MainScene;

/// What both account popups share.
class AccountSwitchPopup : public PopSubBase {
public:
    /// A platform button's look: normal, or the disabled visual state.
    enum class Look { Normal, Disabled };

    engine::Handle<MainScene> main;
    engine::Handle<engine::Button> btnGoogle, btnSocial, btnGameCenter;
    engine::Handle<engine::GameObject> objAccountSwitchingConfirm;
    engine::Handle<engine::Label> labelAccountNotice;
    std::string m_strTargetAccountLoginID;
    bool m_bIsClickGamecenter = false;
    Look googleLook = Look::Normal, socialLook = Look::Normal, gameCenterLook = Look::Normal;

    virtual void RefreshUI();
    void OnClickAccountGoogleSwtiching();
    void OnClickAccountSocialSwtiching();
    void OnClickAccountGameCenterSwtiching() {} // game-centre linking is not wired
    void OnClickAccountSwtichingOK();
    void OnClickAccountSwtichingCancel();
    void OnClickOk() { Owner().SetActive(false); }
    void GameRestart();
    void CallBackSocialLogin(bool success);
    void CallBackGameCenterLogin(bool success);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &T::main)
            .Add("btnGoogle", &T::btnGoogle)
            .Add("btnSocial", &T::btnSocial)
            .Add("btnGameCenter", &T::btnGameCenter)
            .Add("objAccountSwitchingConfirm", &T::objAccountSwitchingConfirm)
            .Add("labelAccountNotice", &T::labelAccountNotice);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void Toast(const std::string& text);
    /// The notice format after a game-services sign-in.
    [[nodiscard]] virtual const char* GoogleNoticeFormat() const = 0;
    /// Steps 2 and 3 of the drawing: the buttons by the account platform; returns the
    /// platform's row of link labels.
    void DrawButtons(std::string labels[3]);

private:
    int gameCenterListener_ = -1;
};

class PopMyAccount : public AccountSwitchPopup {
public:
    engine::Handle<engine::Label> labelCharacterName, labelAccountData;
    engine::Handle<engine::Label> labelGoogleLink, labelSocialLink, labelGameCenterLink;
    engine::Handle<engine::GameObject> objLogoutConfirm, objGameRestartNotice;

    void RefreshUI() override;
    void OnClickLogout();
    void OnClickLogoutOK();
    void OnClickLogoutCancel();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        AccountSwitchPopup::Fields(f);
        f.Add("labelCharacterName", &PopMyAccount::labelCharacterName)
            .Add("labelAccountData", &PopMyAccount::labelAccountData)
            .Add("labelGoogleLink", &PopMyAccount::labelGoogleLink)
            .Add("labelSocialLink", &PopMyAccount::labelSocialLink)
            .Add("labelGameCenterLink", &PopMyAccount::labelGameCenterLink)
            .Add("objLogoutConfirm", &PopMyAccount::objLogoutConfirm)
            .Add("objGameRestartNotice", &PopMyAccount::objGameRestartNotice);
    }

protected:
    [[nodiscard]] const char* GoogleNoticeFormat() const override { return "GOOGLE - {0}\n {1}"; }
};

class PopGuestSuggestion : public AccountSwitchPopup {
public:
    void OnClickLogoutOK();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        AccountSwitchPopup::Fields(f);
    }

protected:
    [[nodiscard]] const char* GoogleNoticeFormat() const override { return "GOOGLE - {0}\n{1}"; }
};
