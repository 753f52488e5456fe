// The lobby backdrop on the shipped zone and background-colour tables, by taps from boot: the
// three tiles and the mask painted for the zone the lobby starts on, and the zone picker's
// arrows sliding the carousel and painting the tile that comes in with its chapter's colours;
// on the champion, who has cleared into the second chapter, the arrows carry the mask into that
// chapter's colours and back.
#include "ScriptFixture.h"
#include "app/MainScene.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "ui/BackgroundManager.h"
#include "ui/CustomHSVColor.h"
#include "ui/UITextureGradientChangable.h"

#include <array>
#include <string>

namespace {

using LobbyBackdropScriptTest = ScriptTest;

/// The tile sprites and tints as the backdrop holds them: previous, current, next.
struct Tiles {
    std::array<std::string, 3> sprite;
    std::array<float, 3> hue{};
};

Tiles TilesOf(const BackgroundManager& bg) {
    Tiles tiles;
    for (std::size_t i = 0; i < 3; ++i) {
        tiles.sprite[i] = bg.sprTile[i] ? bg.sprTile[i]->spriteName : "<no tile>";
        const auto* hsv = bg.sprTile[i] ? bg.sprTile[i]->Owner().GetComponent<CustomHSVColor>() : nullptr;
        tiles.hue[i] = hsv ? hsv->hue : -1.0f;
    }
    return tiles;
}

TEST_F(LobbyBackdropScriptTest, TheTilesTakeTheChaptersColoursAndThePickersArrowsSlideThem) {
    // The new player's lobby starts on ZN_001 (no zone played on this device yet): chapter 1's
    // forest in the middle and, with no zone 0, on the left; ZN_002 is of chapter 1 too.
    PlayFromTheLobby("");
    if (HasFatalFailure()) return;
    const BackgroundManager& bg = *GX::gd->GetMainSceneComponent()->backGroundMgr;
    const engine::Color forestTop{0x7F / 255.0f, 0xB7 / 255.0f, 0xE8 / 255.0f, 1};
    Tiles tiles = TilesOf(bg);
    EXPECT_EQ(tiles.sprite, (std::array<std::string, 3>{"bg_tile_forest", "bg_tile_forest", "bg_tile_forest"}));
    EXPECT_EQ(bg.sprMask->gradientTop, forestTop);
    const float start = bg.tr_movableTile->GetTransform().LocalPosition().x;

    // Forward to ZN_002, which the first zone's clear opened: the carousel slides one step and
    // the tile that comes in on the right is ZN_003's, chapter 2's desert with its tint.
    Play(R"(click MainScene/UI/Menu/Zone
text MainScene/Popups/PopZone/ZoneName 초원 1
click MainScene/Popups/PopZone/Next
text MainScene/Popups/PopZone/ZoneName 초원 2
wait 0.5
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(bg.nCenter, -1);
    EXPECT_FLOAT_EQ(bg.tr_movableTile->GetTransform().LocalPosition().x, start - bg.fMoveX);
    tiles = TilesOf(bg);
    EXPECT_EQ(tiles.sprite, (std::array<std::string, 3>{"bg_tile_forest", "bg_tile_forest", "bg_tile_desert"}));
    EXPECT_FLOAT_EQ(tiles.hue[2], 0.08f);
    EXPECT_EQ(bg.sprMask->gradientTop, forestTop) << "ZN_002 is still chapter 1";

    // ZN_003 is shut until ZN_002's boss falls: the arrow shows it but the backdrop stays.
    Play(R"(click MainScene/Popups/PopZone/Next
text MainScene/Popups/PopZone/ZoneName 초원 3
wait 0.5
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(bg.nCenter, -1);

    // Back to ZN_001 and before it: the carousel returns to where it started.
    Play(R"(click MainScene/Popups/PopZone/Prev
click MainScene/Popups/PopZone/Prev
text MainScene/Popups/PopZone/ZoneName 초원 1
wait 0.5
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(bg.nCenter, 0);
    EXPECT_FLOAT_EQ(bg.tr_movableTile->GetTransform().LocalPosition().x, start);
    EXPECT_EQ(bg.sprMask->gradientTop, forestTop);
}

using ChampionBackdropScriptTest = ChampionScriptTest;

TEST_F(ChampionBackdropScriptTest, ThePickersArrowsCarryTheMaskIntoTheSecondChaptersColoursAndBack) {
    // The champion has cleared ZN_001 to ZN_003, so ZN_002 to ZN_004 are open and ZN_005 is shut
    // until ZN_004's boss falls. Its lobby starts on ZN_001 (no zone played on this device yet).
    PlayFromTheLobby("click MainScene/UI/Menu/Zone\ntext MainScene/Popups/PopZone/ZoneName 초원 1\n");
    if (HasFatalFailure()) return;
    const BackgroundManager& bg = *GX::gd->GetMainSceneComponent()->backGroundMgr;
    const engine::Color forestTop{0x7F / 255.0f, 0xB7 / 255.0f, 0xE8 / 255.0f, 1};
    const engine::Color desertTop{0xE8 / 255.0f, 0xB0 / 255.0f, 0x7F / 255.0f, 1};
    const float start = bg.tr_movableTile->GetTransform().LocalPosition().x;
    using Sprites = std::array<std::string, 3>;
    struct Step {
        const char* arrow;
        const char* zone;
        const char* chapter;
        bool locked;
        int center;        ///< the carousel's place in steps after the arrow
        engine::Color top; ///< the mask's top colour after the arrow
        Sprites tiles;     ///< previous, current and next tile after the arrow
        float incomingHue; ///< the tint of the tile the step painted (-1: no step)
    };
    const Step steps[] = {
        {"Next", "초원 2", "CHAPTER 1", false, -1, forestTop, {"bg_tile_forest", "bg_tile_forest", "bg_tile_desert"}, 0.08f},
        // Into the second chapter: the mask takes its top colour, and ZN_004's desert comes in.
        {"Next", "초원 3", "CHAPTER 2", false, -2, desertTop, {"bg_tile_forest", "bg_tile_desert", "bg_tile_desert"}, 0.08f},
        // ZN_004 is of the second chapter too; the third chapter's cave comes in with ZN_005.
        {"Next", "초원 4", "CHAPTER 2", false, -3, desertTop, {"bg_tile_desert", "bg_tile_desert", "bg_tile_cave"}, 0.6f},
        // ZN_005 is shut: the arrow shows it, the backdrop stays, and so on the way back from it.
        {"Next", "초원 5", "CHAPTER 3", true, -3, desertTop, {"bg_tile_desert", "bg_tile_desert", "bg_tile_cave"}, -1},
        {"Prev", "초원 4", "CHAPTER 2", false, -3, desertTop, {"bg_tile_desert", "bg_tile_desert", "bg_tile_cave"}, -1},
        // Back from ZN_004: the mask keeps the second chapter's colour on ZN_003, and ZN_002's
        // forest comes in on the left; back from ZN_003 the mask is the first chapter's again.
        {"Prev", "초원 3", "CHAPTER 2", false, -2, desertTop, {"bg_tile_forest", "bg_tile_desert", "bg_tile_desert"}, 0.0f},
        {"Prev", "초원 2", "CHAPTER 1", false, -1, forestTop, {"bg_tile_forest", "bg_tile_forest", "bg_tile_desert"}, 0.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.arrow) + " to " + step.zone);
        const Tiles before = TilesOf(bg);
        Play(std::string("click MainScene/Popups/PopZone/") + step.arrow + "\ntext MainScene/Popups/PopZone/ZoneName " +
             step.zone + "\ntext MainScene/Popups/PopZone/Chapter " + step.chapter + "\nwait 0.5\n");
        if (HasFatalFailure()) return;
        EXPECT_EQ(Shown("MainScene/Popups/PopZone/Locked"), step.locked);
        EXPECT_EQ(bg.nCenter, step.center);
        EXPECT_FLOAT_EQ(bg.tr_movableTile->GetTransform().LocalPosition().x, start + step.center * bg.fMoveX);
        EXPECT_EQ(bg.sprMask->gradientTop, step.top);
        const Tiles tiles = TilesOf(bg);
        EXPECT_EQ(tiles.sprite, step.tiles);
        if (step.incomingHue < 0) {
            EXPECT_EQ(tiles.sprite, before.sprite) << "nothing slid";
            continue;
        }
        const std::size_t incoming = std::string(step.arrow) == "Next" ? 2 : 0;
        EXPECT_FLOAT_EQ(tiles.hue[incoming], step.incomingHue) << "the incoming tile takes its chapter's tint";
    }
}

} // namespace
