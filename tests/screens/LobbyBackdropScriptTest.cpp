// The lobby backdrop on the shipped zone and background-colour tables, by taps from boot: the
// three tiles and the mask painted for the zone the lobby starts on, and the zone picker's
// arrows sliding the carousel and painting the tile that comes in with its chapter's colours.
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

} // namespace
