#pragma once
// A fresh player state, static-data holder, settings store and server clock for
// every test, with helpers that put table rows in place.

#include "app/SceneLinksInstall.h"
#include "state/MgrTime.h"
#include "app/NoticeManager.h"
#include "state/OpenManager.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "net/AccountSyncInstall.h"
#include "net/VHRecvManager.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "platform/HttpClient.h"
#include "platform/SettingsStore.h"
#include "state/RelicManager.h"
#include "state/MgrAchieve.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class StateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
        ReadOnly::ResetInstance();
        OpenManager::ResetInstance();
        platform::SettingsStore::ResetCurrent();
        RelicManager::ResetInstance();
        VHSendManager::ResetInstance();
        VHRecvManager::ResetInstance();
        MgrAchieve::ResetInstance();
        app::InstallSceneLinks();   // the lobby toasts and the error-level popup
        net::InstallAccountSync(); // the uploads of the player state
        platform::HttpClient::Instance().SetTransport(std::make_unique<HeldTransport>());
        platform::NetworkReachability::Override(true);
        PersistData::GetInstance().SetServerURL("http://127.0.0.1:9/");
        MgrTime::Instance().realSeconds = [this] { return realNow; };
        // The device clock shows the server's time: date texts convert without a gap.
        MgrTime::Instance().deviceLocalSeconds = [this] { return deviceNow; };
        SetServerNow(1'000'000);
    }

    void TearDown() override {
        VHSendManager::ResetInstance();
        platform::HttpClient::Instance().SetTransport(nullptr);
        platform::NetworkReachability::Override(std::nullopt);
    }

    static PersistData& pd() { return PersistData::GetInstance(); }
    static GameData& gd() { return GameData::GetInstance(); }

    /// Sets the server clock's current time.
    void SetServerNow(std::int64_t seconds) {
        realNow = 0.0;
        deviceNow = seconds;
        MgrTime::Instance().SetServerTime(seconds);
    }
    /// Lets real seconds pass on the device.
    void AdvanceReal(double seconds) { realNow += seconds; }
    std::int64_t deviceNow = 0;

    static void SetGlobal(std::int32_t row, const std::string& value) {
        SPEC_GLOBALDATA r;
        r.nGlobalIndex = row;
        r.GlobalValue = value;
        gd().specGlobalData.Remove(row);
        gd().specGlobalData.TryAdd(row, r);
    }

    static std::shared_ptr<EquipData> Item(std::int64_t uid, std::int32_t grade = 1) {
        auto item = std::make_shared<EquipData>();
        item->equip_uid = uid;
        item->Grade = grade;
        return item;
    }
    static std::shared_ptr<AvatarData> Costume(const std::string& id) {
        auto avatar = std::make_shared<AvatarData>();
        avatar->AvatarId = id;
        return avatar;
    }
    static std::shared_ptr<FriendData> Companion(std::int64_t uid) {
        auto unit = std::make_shared<FriendData>();
        unit->unit_uid = uid;
        return unit;
    }

    /// The paths of the requests sent and still waiting for their reply, in order.
    static std::vector<std::string> SentPaths() {
        std::vector<std::string> paths;
        for (const auto& command : VHSendManager::Instance().ListWWW())
            paths.push_back(command->GetPath());
        return paths;
    }

private:
    /// Keeps every request pending: nothing leaves the process.
    class HeldTransport final : public platform::HttpTransport {
    public:
        void Start(const platform::HttpRequestPtr& request) override { held.push_back(request); }
        void Poll() override {}
        void Wait(int) override {}
        [[nodiscard]] std::size_t Pending() const override { return held.size(); }
        std::vector<platform::HttpRequestPtr> held;
    };

    double realNow = 0.0;
};
