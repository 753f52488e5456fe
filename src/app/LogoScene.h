#pragma once
// The boot scene: `LogoScene` fixes the frame rate and the screen's sleep, reads
// the built-in settings text and initialises every persistent manager in one fixed
// order; `PermissionManager` then makes sure the three runtime permissions are
// granted and hands over to the title, which loads 2 s later.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <vector>

class LogoScene : public engine::Component {
public:
    /// Seconds of game time between the hand-over and the title load.
    static constexpr float kTitleDelay = 2.0f;

    bool grantedPhoneState = false;
    bool grantedGetAccounts = false;
    engine::Handle<engine::AudioSource> au;
    std::string logoSound;

    /// Waits 2 s, releases what nothing references and loads "TitleScene"; each call
    /// starts its own wait.
    void LoadTitleScene();
    void PlayLogoSound();
    /// The two-permission check (phone state and accounts) that a scene may bind.
    void CheckPermissions();

    /// The managers in the order they were initialised by the boot sequence.
    static inline std::vector<std::string> initOrder;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("au", &LogoScene::au).Add("logoSound", &LogoScene::logoSound);
    }
    static void DeclareMethods(engine::MethodTable& m);

private:
    void OnCreate() override;
    engine::Routine TitleLoad();
    void OnPermissionResult(const std::vector<std::pair<std::string, bool>>& results);
};

class PermissionManager : public engine::Component {
public:
    static constexpr const char* GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
    static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";

    engine::Handle<LogoScene> logoScene;
    engine::Handle<engine::GameObject> canvas;         ///< the explanation before asking
    engine::Handle<engine::GameObject> denyCanvas;     ///< a permission still missing after a pass
    engine::Handle<engine::GameObject> neverAskCanvas; ///< a permission refused for good
    std::vector<std::string> checkPermissionList;
    int currentIndex = 0;

    void OpenScene();
    void OnClickedCavas();
    void OnClickedDenyCanvas();
    void OnClickedNeverAskCanvas();
    void OnAllow(const std::string& permission);
    void OnDeny(const std::string& permission);
    void OnDenyAndNeverAskAgain(const std::string& permission);
    /// Hides the three panels, then shows the given one (none for null).
    void SetCanvas(engine::GameObject* panel);
    void DataInit() { currentIndex = 0; }
    void CheckCurrentPermission();
    void NextPermission();
    void RequestPermission();
    void CheckTotalPermission();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("logoScene", &PermissionManager::logoScene)
            .Add("canvas", &PermissionManager::canvas)
            .Add("denyCanvas", &PermissionManager::denyCanvas)
            .Add("neverAskCanvas", &PermissionManager::neverAskCanvas);
    }
    static void DeclareMethods(engine::MethodTable& m);

private:
    void OnCreate() override;
    void StartPass();
};
