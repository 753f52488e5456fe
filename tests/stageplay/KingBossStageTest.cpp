// A zone whose boss wave brings the king boss, played from the lobby through the
// clear: at 30 % of its hit points the king is healed back to 30 % and steps away once; the
// clear report waits out its death, then the next zone loads.

#include "StagePlayFixture.h"
#include "battle/BossKingUnit.h"
#include "battle/TeleportOption.h"
#include "engine/template/TemplateLibrary.h"
#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <fstream>
#include <optional>

namespace stageplay {
namespace {

constexpr double kKingFrame = 1.0 / 60.0;

TEST_F(StagePlayTest, TheKingBossesDeathDelaysTheZoneClearByThreeSeconds) {
    StartServer();
    // The first zone's boss wave brings the king in place of its boss, with that boss's table row.
    std::ifstream file(std::string(platform::SourceDir()) + "/Assets/Resources/Prefabs/Unit/Monster/M_401/M_401.json");
    nlohmann::json king = testing_support::ParseJson(file);
    king["name"] = "M_201";
    engine::TemplateLibrary::Of(engine).Add("Prefabs/Unit/Monster/M_201/M_201", king);

    std::optional<double> kingDown, reported;
    bool teleported = false;
    engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const auto* unit = engine.FindComponent<BossKingUnit>();
        if (const auto* teleport = unit ? unit->GetComponent<TeleportOption>() : nullptr; teleport && teleport->bTeleported)
            teleported = true;
        if (!kingDown && unit && unit->statData.HealthPoint() <= 0) kingDown = engine.GetTime().Now();
        if (!reported && !clears.empty()) reported = engine.GetTime().Now();
    });
    EnterStage();
    Play("said clear 1\nsaid stage ZN_002: begins\n");

    ASSERT_TRUE(kingDown && reported);
    EXPECT_TRUE(teleported) << "the king's teleport at 30 %";
    EXPECT_NEAR(*reported - *kingDown, 3.0, kKingFrame * 1.5) << "not before the king's death ends";
    const auto reports = Received("VHZone/ClearZone");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["zone_id"], "ZN_001");
    EXPECT_EQ(Whole(reports[0], "is_clear"), 1);
    ASSERT_TRUE(Find("stage ZN_002: begins"));
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

} // namespace
} // namespace stageplay
