/*
 * Declares seven test screens and the switcher that pages through them, all drawing through the
 * OnGUI hook of a common base. The switcher holds handles to the screens and turns their owner
 * objects on and off, while the screens hold no reference back. Only the permission and push
 * screens declare state of their own, because their answers arrive in callbacks between draws.
 */
#pragma once
// The platform plugin test screens: a switcher showing one test screen at a time, drawn in the
// developer GUI, for runtime permissions, push messages, the game-services account and the two
// rewarded-video services (two more screens are stubs).

#include "devtools/DevGui.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class VHTestPermission : public devtools::DevGuiScreen {
public:
    std::vector<std::string> xAndroidPermissionList;
    // Position of the total run in the list; it equals the list's size once the last entry has
    // been passed.
    std::int32_t xCurrentPermissionIndex = 0;
    // Tells the answer callbacks whether to go on to the next permission or stop after a single
    // request.
    bool isTotal = false;

    void RequestOne(const std::string& permission);
    void RunTotal();
    void CheckCurrentPermission();
    void NextPermission();
    void CheckTotalPermission();
    void OnAllow(const std::string& permission);
    void OnDeny(const std::string& permission);
    void OnDenyAndNeverAskAgain(const std::string& permission);

private:
    void OnStart() override;
    void OnGUI(devtools::DevGui& gui) override;
};

class VHTestPushMessage : public devtools::DevGuiScreen {
public:
    // Empty until the first token arrives, which is how the screen tells the two states apart.
    std::string sToken;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnGUI(devtools::DevGui& gui) override;
    // True only while this screen's callbacks are installed, so the earlier ones are put back once
    // at most.
    bool subscribed_ = false;
    // The callbacks found on the push service at start; either may be empty, and is tested before
    // it is called.
    std::function<void(const std::string&)> previousToken_, previousMessage_;
};

class VHTestGameServices : public devtools::DevGuiScreen {
private:
    void OnGUI(devtools::DevGui& gui) override;
};

class VHTestRewardedAd : public devtools::DevGuiScreen {
private:
    void OnGUI(devtools::DevGui& gui) override;
};

class VHTestRewardedVideo : public devtools::DevGuiScreen {
private:
    void OnGUI(devtools::DevGui& gui) override;
};

class VHTestAttribution : public devtools::DevGuiScreen {
private:
    void OnGUI(devtools::DevGui& gui) override;
};

class VHTestPushService : public devtools::DevGuiScreen {
private:
    void OnGUI(devtools::DevGui& gui) override;
};

class VHTestPluginManager : public devtools::DevGuiScreen {
public:
    // The highest page number, not the number of pages: 0 to 10 makes eleven. A page added beyond
    // it needs a higher value here and a case in ScreenOf.
    static constexpr std::int32_t MAX_COUNT = 10;
    // Page 0, the starting page, shows no screen.
    std::int32_t status = 0;
    engine::Handle<VHTestPushService> pushService;
    engine::Handle<VHTestGameServices> gameServices;
    engine::Handle<VHTestRewardedVideo> rewardedVideo;
    engine::Handle<VHTestRewardedAd> rewardedAd;
    engine::Handle<VHTestAttribution> attribution;
    engine::Handle<VHTestPermission> permission;
    engine::Handle<VHTestPushMessage> pushMessage;

    void RefreshUI();
    void Prev();
    void Next();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("pushService", &VHTestPluginManager::pushService)
            .Add("gameServices", &VHTestPluginManager::gameServices)
            .Add("rewardedVideo", &VHTestPluginManager::rewardedVideo)
            .Add("rewardedAd", &VHTestPluginManager::rewardedAd)
            .Add("attribution", &VHTestPluginManager::attribution)
            .Add("permission", &VHTestPluginManager::permission)
            .Add("pushMessage", &VHTestPluginManager::pushMessage);
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGUI(devtools::DevGui& gui) override;
    engine::Component* ScreenOf(std::int32_t page) const;
    // The process-wide values the switcher changes, put back when it ends.
    bool savedLive_ = true;
    // The platform type as a plain integer, cast back when restored, so this header needs no
    // definition of the enum.
    std::int32_t savedPlatform_ = 0;
    // Set once both values above hold real copies; until then they are only defaults and must not
    // be written back.
    bool saved_ = false;
};
