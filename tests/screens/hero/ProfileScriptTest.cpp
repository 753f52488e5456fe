// A player opens the profile from the lobby's info button, from boot on against the local
// server: the level panel shows the account's hero level, kills and play time.
#include "../ScriptFixture.h"

namespace {

using ProfileScriptTest = ScriptTest;

TEST_F(ProfileScriptTest, TheInfoButtonShowsTheHerosLevelKillsAndPlayTime) {
    // The shipped account: level 15, 4321 kills, ten hours played.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Info
shown MainScene/Popups/PopHeroInfo
text MainScene/Popups/PopHeroInfo/HeroInfo/Level 15
text MainScene/Popups/PopHeroInfo/HeroInfo/KillNum 4321
text MainScene/Popups/PopHeroInfo/HeroInfo/PlayTime 10:00:00
click MainScene/Popups/PopHeroInfo/Close
)");
}

} // namespace
