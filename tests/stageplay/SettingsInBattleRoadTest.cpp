// The lobby's settings as the battle honours them: a player who turns the music off and the
// damage numbers to "don't see" on the settings screen fights the next zone stage in silence
// and without a damage, miss or heal number, while the picked-up gold still shows its amount.

#include "StagePlayFixture.h"
#include "app/MainScene.h"
#include "battle/UIManager.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <iterator>
#include <map>
#include <set>
#include <string>

namespace stageplay {
namespace {

TEST_F(StagePlayTest, MusicOffAndHiddenDamageNumbersSetInTheLobbyHoldInTheNextStage) {
    StartServer();
    ToTheLobby();
    if (HasFatalFailure()) return;
    const auto* lobby = engine.FindComponent<MainScene>();
    ASSERT_TRUE(lobby && lobby->audioSource);
    EXPECT_TRUE(lobby->audioSource->IsPlaying()) << "the lobby's music plays before";
    // All, only the hero's, simple, none: three presses from the first start's default.
    Play(R"(click MainScene/UI/Menu/Option
click MainScene/Popups/PopOption/BGM
click MainScene/Popups/PopOption/Damage
click MainScene/Popups/PopOption/Damage
click MainScene/Popups/PopOption/Damage
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(lobby->audioSource->IsPlaying()) << "the switch stops the lobby's music at once";
    EXPECT_EQ(Store().GetInt("damageLabelOption", -1), 3);

    // Every label shown under the HUD's label layer during the first zone stage, by kind.
    std::map<std::string, int> shown;
    std::set<const engine::GameObject*> seen;
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const auto* hud = engine.FindComponent<UIManager>();
        const engine::GameObject* layer = hud ? hud->labelLayer.Get() : nullptr;
        if (!layer) return;
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
            const engine::GameObject* label = layer->Child(i);
            if (label->ActiveSelf() && seen.insert(label).second) ++shown[label->Name()];
        }
        // A label back in its pool may be taken again: it counts once more then.
        for (auto it = seen.begin(); it != seen.end();)
            it = (*it)->Parent() != layer ? seen.erase(it) : std::next(it);
    });
    const std::size_t musicBefore = engine::Audio::Of(engine).Events().size();
    Play(R"(click MainScene/Popups/PopOption/Close
click MainScene/UI/Menu/Zone
click MainScene/Popups/PopZone/Join
scene GameScene
said clear 1
)");
    if (HasFatalFailure()) return;
    const auto& events = engine::Audio::Of(engine).Events();
    for (std::size_t i = musicBefore; i < events.size(); ++i)
        EXPECT_FALSE(events[i].kind == engine::AudioEvent::Play && events[i].clip.starts_with("Sounds/BGM/"))
            << events[i].clip << " started with the music off";
    for (const char* hidden : {"LabelHit", "LabelHited", "LabelCritical", "LabelHeal", "LabelMiss"})
        EXPECT_EQ(shown[hidden], 0) << hidden;
    EXPECT_GT(shown["LabelGold"], 0) << "the gold a coin pays still shows";
    EXPECT_FLOAT_EQ(GX::pd->bgmVolume(), 0);
}

} // namespace
} // namespace stageplay
