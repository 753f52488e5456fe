// The player script's actions as a developer writes them: quoted paths, the toggle, slider,
// key and tap actions, and the debug-log wait, played on a small engine.

#include "client/ClientScript.h"
#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace {

TEST(ClientScriptParse, PathsWithSpacesAndTheDeveloperActions) {
    const auto actions = client::ParseScript(R"(click PVPGameManager/UI Root/Menu/Btn Close
click "Scene/A B"
text "PVPGameManager/UI Root/Info/lb_score" 1,200점
type "Scene/Name Input" 새 용사
textnot Scene/Total 0
drag Scene/Slider 0.25
key F4
tap 1180 570.5
logged 동료명 : F_001
)");
    ASSERT_EQ(actions.size(), 9u);
    EXPECT_EQ(actions[0].path, "PVPGameManager/UI Root/Menu/Btn Close") << "a path alone keeps its spaces";
    EXPECT_EQ(actions[1].path, "Scene/A B");
    EXPECT_EQ(actions[2].path, "PVPGameManager/UI Root/Info/lb_score");
    EXPECT_EQ(actions[2].text, "1,200점");
    EXPECT_EQ(actions[3].path, "Scene/Name Input");
    EXPECT_EQ(actions[3].text, "새 용사");
    EXPECT_EQ(actions[4].kind, client::Action::Kind::TextNot);
    EXPECT_EQ(actions[5].kind, client::Action::Kind::Drag);
    EXPECT_DOUBLE_EQ(actions[5].value, 0.25);
    EXPECT_EQ(actions[6].key, engine::Key::F4);
    EXPECT_DOUBLE_EQ(actions[7].x, 1180);
    EXPECT_DOUBLE_EQ(actions[7].y, 570.5);
    EXPECT_EQ(actions[8].kind, client::Action::Kind::Logged);
    EXPECT_EQ(actions[8].text, "동료명 : F_001");
    EXPECT_EQ(actions[2].Describe(), "text \"PVPGameManager/UI Root/Info/lb_score\" \"1,200점\"");
}

TEST(ClientScriptParse, MalformedDeveloperActionsNameTheirLine) {
    for (const char* line : {"text \"Scene/Open quote 1", "drag Scene/Slider 1.5", "drag Scene/Slider", "key F9",
                             "key", "tap 10", "tap ten 20", "click \"Scene/A\" extra", "logged"}) {
        try {
            (void)client::ParseScript(std::string("wait 1\n") + line + "\n");
            ADD_FAILURE() << line;
        } catch (const client::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << line << ": " << e.what();
        }
    }
}

class ClientScriptRun : public testing_support::EngineTest {
protected:
    ClientScriptRun() { GameData::ResetInstance(); }
    ~ClientScriptRun() override { GameData::ResetInstance(); }
    bool Run(const std::string& script) {
        client::ScriptRunner runner(engine, nullptr, client::RunOptions{5.0, false});
        const bool passed = runner.Run(client::ParseScript(script));
        failure = runner.Failure();
        return passed;
    }
    std::string failure;
};

/// Records what reaches it through the engine's input and the controls.
class Probe : public engine::Component {
public:
    std::vector<std::string> seen;

private:
    void OnUpdate() override {
        const engine::Input& input = GetEngine().GetInput();
        if (input.KeyDown(engine::Key::F4)) {
            seen.push_back("F4");
            platform::Log::Message("pressed F4");
        }
        for (const engine::Touch& touch : input.Touches())
            if (touch.phase == engine::TouchPhase::Began)
                seen.push_back("touch " + std::to_string(static_cast<int>(touch.position.x)) + "," +
                               std::to_string(static_cast<int>(touch.position.y)));
    }
};

TEST_F(ClientScriptRun, TogglesSlidersKeysTapsAndTheDebugLogAreDrivenAsAPlayerDoes) {
    engine::GameObject& root = engine.CreateObject("Scene");
    auto& probe = root.AddComponent<Probe>();
    engine::GameObject& tabs = root.AddChild("Tabs");
    auto& first = tabs.AddChild("First").AddComponent<engine::Toggle>();
    auto& second = tabs.AddChild("Second Tab").AddComponent<engine::Toggle>();
    first.group = second.group = 1;
    first.value = true;
    engine::Add(second.onChange, [&probe] { probe.seen.push_back("change"); });
    auto& slider = root.AddChild("Slider").AddComponent<engine::Slider>();
    engine::Add(slider.onDragFinished, [&probe] { probe.seen.push_back("drag end"); });
    root.AddChild("UI Root").AddChild("Label").AddComponent<engine::Label>().text = "[FFE300FF]12점[-]";
    engine.Frame();

    ASSERT_TRUE(Run(R"(click Scene/Tabs/Second Tab
drag Scene/Slider 0.75
text "Scene/UI Root/Label" 12점
key F4
logged pressed F4
tap 100 200
)")) << failure;
    EXPECT_TRUE(second.value);
    EXPECT_FALSE(first.value) << "the toggles of a group act as radio buttons";
    EXPECT_FLOAT_EQ(slider.value, 0.75f);
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"change", "drag end", "F4", "touch 100,200"}));

    EXPECT_FALSE(Run("logged pressed F4\n")) << "a new run hears only the lines logged since it began";
    EXPECT_NE(failure.find("logged"), std::string::npos) << failure;
    EXPECT_FALSE(Run("textnot \"Scene/UI Root/Label\" 12점\n")) << "the label still reads 12점";
}

} // namespace
