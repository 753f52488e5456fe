// Every label a battle shows reads something, as a player meets it from boot against the local
// server: through the veteran's first zones and the new player's PVP match, at every frame's end,
// no shown label of the stage or PVP scene reads blank (the pooled hit labels as they pop over the
// units, the HUD's toast strip, the banners), and the pooled labels that carry no text of their
// own (a miss, a block) are met reading their template's text.
#include "StagePlayFixture.h"

#include "battle/HitedLabel2.h"
#include "client/PvpReport.h"
#include "client/PvpScripts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

namespace stageplay {
namespace {

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

/// A pooled object's name without its number: "LabelMiss" of "LabelMiss3".
std::string Stem(const std::string& name) {
    const auto end = name.find_last_not_of("0123456789");
    return end == std::string::npos ? name : name.substr(0, end + 1);
}

void VisitShown(const engine::GameObject& object, const std::function<void(const engine::GameObject&)>& fn) {
    if (!object.ActiveInHierarchy()) return;
    fn(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) VisitShown(*object.Child(i), fn);
}

/// Shown labels that read nothing for a reason the screen gives: a path pattern and the reason.
const std::pair<const char*, const char*> kAllowedBlank[] = {
    {".*/(Mon|Hero)?Buffs/Slot[0-9]+/Count", "a buff icon's stack count: empty for a buff that does not stack"},
    {"GameScene/UIManager/Gamespeed/Remain", "the speed boost's time left: empty while the boost is off"},
    {"GameScene/UIManager/SideTalk/Typewriter/Center", "a side talk's line types itself in letter by letter from empty"},
    {"PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/(PlayerInfo|OpponentInfo)/Info/lb_guild_name",
     "the guild name: empty for a player in no guild"},
};

bool Allowed(const std::string& path) {
    return std::any_of(std::begin(kAllowedBlank), std::end(kAllowedBlank),
                       [&](const auto& allowed) { return std::regex_match(path, std::regex(allowed.first)); });
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

/// What the frame hook saw; nothing here acts.
class BattleLabelsTest : public StagePlayTest {
protected:
    BattleLabelsTest() {
        watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Look(); });
    }

    void Look() {
        const std::string scene = engine.GetScenes().ActiveName();
        if (scene != "GameScene" && scene != "PVPScene") return;
        for (const auto& root : engine.GetScenes().Active().Roots())
            VisitShown(*root, [&](const engine::GameObject& o) {
                const auto* label = o.GetComponent<engine::Label>();
                if (label && label->Visible() && label->FinalAlpha() > 0.01f && Blank(label->PlainText()))
                    blank.insert(PathOf(o));
                if (const auto* hit = o.GetComponent<HitedLabel2>(); hit && hit->motion != HitedLabel2::Motion::None)
                    if (const engine::Label* text = hit->txt_num.Get(); text && !Blank(text->PlainText()))
                        met[scene].insert(Stem(o.Name()));
            });
    }

    void ExpectNoBlankLabel() const {
        for (const std::string& path : blank)
            if (!Allowed(path)) ADD_FAILURE() << "blank label: " << path;
    }

    engine::Connection watch;
    std::set<std::string> blank;                      ///< shown labels that read nothing, by path
    std::map<std::string, std::set<std::string>> met; ///< by scene, the hit-label kinds met reading text
};

TEST_F(BattleLabelsTest, TheVeteransZonesShowEveryLabelWithText) {
    StartServer(nullptr, Veteran());
    EnterStage();
    Play("said clear 1\nsaid clear 2\n");
    ExpectNoBlankLabel();
    for (const char* kind : {"LabelHit", "LabelHited", "LabelCritical", "LabelMiss", "LabelBlock", "LabelGold"})
        EXPECT_TRUE(met["GameScene"].contains(kind)) << kind << " never popped over a unit reading text";
}

TEST_F(BattleLabelsTest, ThePvpMatchShowsEveryLabelWithText) {
    client::InstallPvpScene(engine);
    StartServer();
    ToTheLobby();
    const client::PvpReport pvpReport(engine);
    // A match may run to its three-minute limit: a step waits that long. The lobby's runner goes
    // first, taking its hold on the client's progress lines with it.
    runner.reset();
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{400.0, false});
    Play(client::PvpRoadScript());
    ExpectNoBlankLabel();
    for (const char* kind : {"LabelHited", "LabelMiss"})
        EXPECT_TRUE(met["PVPScene"].contains(kind)) << kind << " never popped over a unit reading text";
}

} // namespace
} // namespace stageplay
