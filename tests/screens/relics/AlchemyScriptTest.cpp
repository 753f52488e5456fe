// A player fills an alchemy slot by taps, from boot on against the local server: the champion
// opens the guardian kind's first slot for free and extracts into it the guardian's set it keeps
// in the bag (the supernova bow and two rings), paying the kind's 2000 oracle; the third kind
// takes the hell set for 3000.
#include "../ScriptFixture.h"
#include "state/ProgressRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"
#include "app/MainScene.h"
#include "data/GameData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using AlchemyScriptTest = ChampionScriptTest;

/// From the lobby: the alchemy screen, a kind's first slot opened for free, its extraction shown.
std::string ToTheExtraction(int kind) {
    const std::string cell = "MainScene/Popups/PopAlchemy/Kinds/Kind" + std::to_string(kind);
    return "click MainScene/UI/Menu/Extraction\nshown MainScene/Popups/PopAlchemy\nclick " + cell +
           "/Lock/Open\nclick MainScene/Popups/PopAlchemy/OpenSlot/Yes\nsettle\n"
           "text MainScene/Popups/PopAlchemy/OpenSlotResult/Name 1번 슬롯 잠금해제\n"
           "click MainScene/Popups/PopAlchemy/OpenSlotResult/Close\nclick " + cell + "/Extract\n";
}

/// The first free item of the chosen set's part put on it.
std::string PickPart(int part) {
    return "click MainScene/Popups/PopAlchemy/Extraction/Sources/Source" + std::to_string(part) +
           "\nclick MainScene/Popups/PopAlchemy/Extraction/Equips/Equip0\n";
}

/// The extraction confirmed, its result played out and closed, the kind's slot filled.
std::string ExtractAndClose(int kind) {
    return "click MainScene/Popups/PopAlchemy/Extraction/ExtractButton\n"
           "click MainScene/Popups/PopAlchemy/Extraction/Confirm/Yes\nsettle\n"
           "shown MainScene/Popups/PopAlchemy/Extraction/Result/Result/Close\n"
           "click MainScene/Popups/PopAlchemy/Extraction/Result/Result/Close\n"
           "shown MainScene/Popups/PopAlchemy/Kinds/Kind" + std::to_string(kind) + "/Info\n";
}

TEST_F(AlchemyScriptTest, TheChampionOpensASlotAndExtractsTheGuardiansSetIntoIt) {
    PlayFromTheLobby(ToTheExtraction(2) + R"(text MainScene/Popups/PopAlchemy/Extraction/SetName 초신성세트
text MainScene/Popups/PopAlchemy/Extraction/Sets/Set0/Name 수호자의 세트
click MainScene/Popups/PopAlchemy/Extraction/Sets/Set0
)" + PickPart(0) + PickPart(1) + PickPart(2) +
                     "shown MainScene/Popups/PopAlchemy/Extraction/Noti\n" + ExtractAndClose(2));
    if (HasFatalFailure()) return;
    const nlohmann::ordered_json account = server.Account();
    EXPECT_EQ(account["tbl_user"].value("user_oracle", std::int64_t{0}), 3000 - 2000);
    EXPECT_EQ(GX::pd->oracle, 1000);
    // The three pieces are gone on both sides; the locked immortal ring stays.
    for (const std::int64_t uid : {50000000215LL, 50000000217LL, 50000000218LL}) {
        SCOPED_TRACE(uid);
        const auto& items = account["tbl_user_item_list"];
        EXPECT_TRUE(std::none_of(items.begin(), items.end(),
                                 [&](const auto& row) { return row.value("item_uid", std::int64_t{0}) == uid; }));
        EXPECT_EQ(GX::pd->GetEquipData(uid), nullptr);
    }
    EXPECT_NE(GX::pd->GetEquipData(50000000216LL), nullptr);
    const auto slot = GX::pd->GetAlchemyData(2, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->option_type, -1) << "the slot holds the rolled option";
}

TEST_F(AlchemyScriptTest, TheThirdKindTakesTheHellSetForAllTheOracleHeld) {
    PlayFromTheLobby(ToTheExtraction(3) + R"(text MainScene/Popups/PopAlchemy/Extraction/SetName 지옥세트
text MainScene/Popups/PopAlchemy/Extraction/Sets/Set0/Name 지옥의 세트
shown MainScene/Popups/PopAlchemy/Extraction/Sets/Set0/Active
click MainScene/Popups/PopAlchemy/Extraction/Sets/Set0
)" + PickPart(0) + "click MainScene/Popups/PopAlchemy/Extraction/ExtractButton\n");
    if (HasFatalFailure()) return;
    // One piece of three: refused, nothing sent.
    EXPECT_FALSE(Shown("MainScene/Popups/PopAlchemy/Extraction/Sets/Set1")) << "the one grade-7 set";
    EXPECT_FALSE(Shown("MainScene/Popups/PopAlchemy/Extraction/Confirm"));
    EXPECT_EQ(GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg, "모든 세트장비가 등록되어야 추출 가능합니다.");
    Play(PickPart(1) + PickPart(2) + ExtractAndClose(3));
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", std::int64_t{0}), 0) << "the kind's 3000 oracle";
    for (const std::int64_t uid : {50000000219LL, 50000000220LL, 50000000221LL})
        EXPECT_EQ(GX::pd->GetEquipData(uid), nullptr) << uid;
    const auto slot = GX::pd->GetAlchemyData(3, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->option_type, -1);
}

} // namespace
