#pragma once
// A fresh player state, static-data holder, settings store and server clock for
// every test, with helpers that put table rows in place.

#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "platform/SettingsStore.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class StateTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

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
    static std::vector<std::string> SentPaths();

private:
    class HeldTransport;

    double realNow = 0.0;
};
