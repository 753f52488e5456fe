// The player script's actions as a developer writes them: quoted paths, the toggle, slider,
// key, tap and hold actions, and the debug-log wait, played on a small engine.

#include "client/ClientScript.h"
#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "support/EngineTest.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ClientScriptParse, PathsWithSpacesAndTheDeveloperActions) {
    // An unquoted click path runs to the end of the line, spaces included. Where a value follows,
    // as in text or textnot, an unquoted path ends at the first space, so a path with spaces needs
    // quotes there.
    const auto actions = client::ParseScript(R"(click PVPGameManager/UI Root/Menu/Btn Close
click "Scene/A B"
text "PVPGameManager/UI Root/Info/lb_score" 1,200점
type "Scene/Name Input" 새 용사
textnot Scene/Total 0
drag Scene/Slider 0.25
key F4
tap 1180 570.5
logged 동료명 : F_001
hold "Scene/Guard Button" 2.5
)");
    ASSERT_EQ(actions.size(), 10u);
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
    EXPECT_EQ(actions[9].kind, client::Action::Kind::Hold);
    EXPECT_EQ(actions[9].path, "Scene/Guard Button");
    EXPECT_DOUBLE_EQ(actions[9].seconds, 2.5);
    // Describe puts both the path and the text in quotes, so the two stay apart even when they
    // contain spaces.
    EXPECT_EQ(actions[2].Describe(), "text \"PVPGameManager/UI Root/Info/lb_score\" \"1,200점\"");
}

TEST(ClientScriptParse, MalformedDeveloperActionsNameTheirLine) {
    // The rows cover missing arguments, wrong types and values out of range: a drag of 1.5 lies
    // past the slider's end at 1, and negative times are refused. Text after a quoted click path
    // is an error too, since the closing quote has already ended the path.
    for (const char* line : {"text \"Scene/Open quote 1", "drag Scene/Slider 1.5", "drag Scene/Slider", "key F9",
                             "key", "tap 10", "tap ten 20", "click \"Scene/A\" extra", "logged", "hold Scene/Button",
                             "hold Scene/Button -1", "tapon", "suspend", "suspend -5", "suspend soon"}) {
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
    // Each call builds a new runner on the same engine, so the scene carries over from one run to
    // the next but the runner's own state does not. The failure text is copied out because the
    // runner is gone on return.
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
            // Logged so that the script's later "logged pressed F4" step has a line to find.
            platform::Log::Message("pressed F4");
        }
        // Only the first phase of a touch is noted, so a finger held over many frames gives one
        // entry. Positions are cut to whole pixels.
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
    // Both toggles share group 1 and the first starts on, so clicking the second has to switch the
    // first off as well.
    first.group = second.group = 1;
    first.value = true;
    engine::Add(second.onChange, [&probe] { probe.seen.push_back("change"); });
    auto& hold = root.AddChild("Hold").AddComponent<engine::Button>();
    engine::Add(hold.onPress, [&probe] { probe.seen.push_back("press"); });
    engine::Add(hold.onRelease, [&] { probe.seen.push_back("release"); });
    engine::Add(hold.onClick, [&probe] { probe.seen.push_back("click"); });
    std::int64_t releasedAt = 0;
    engine::Add(hold.onRelease, [&] { releasedAt = engine.GetTime().FrameCount(); });
    auto& slider = root.AddChild("Slider").AddComponent<engine::Slider>();
    engine::Add(slider.onDragFinished, [&probe] { probe.seen.push_back("drag end"); });
    // The stored text has colour tags around it, yet the script's text step compares with the
    // plain 12점, so the match is made on what the player reads.
    root.AddChild("UI Root").AddChild("Label").AddComponent<engine::Label>().text = "[FFE300FF]12점[-]";
    engine.Frame();

    ASSERT_TRUE(Run(R"(click Scene/Tabs/Second Tab
drag Scene/Slider 0.75
text "Scene/UI Root/Label" 12점
key F4
logged pressed F4
tap 100 200
)")) << failure;
    const std::int64_t before = engine.GetTime().FrameCount();
    ASSERT_TRUE(Run("hold Scene/Hold 1\n")) << failure;
    // If the release never came, releasedAt would still be 0 and the difference could not reach
    // 55.
    EXPECT_GE(releasedAt - before, 55) << "held down for about a second of frames";
    EXPECT_TRUE(second.value);
    EXPECT_FALSE(first.value) << "the toggles of a group act as radio buttons";
    EXPECT_FLOAT_EQ(slider.value, 0.75f);
    // The list is exact and in script order. The single touch entry comes from the tap step:
    // click, drag and hold reach their controls without starting a touch that the probe sees.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"change", "drag end", "F4", "touch 100,200", "press", "release"}))
        << "a hold presses and lets go, and does not click";

    // The line was logged during the first run, which a fresh runner does not count, so the step
    // fails.
    EXPECT_FALSE(Run("logged pressed F4\n")) << "a new run hears only the lines logged since it began";
    EXPECT_NE(failure.find("logged"), std::string::npos) << failure;
    EXPECT_FALSE(Run("textnot \"Scene/UI Root/Label\" 12점\n")) << "the label still reads 12점";
}

/// A world object that takes taps, writing its name.
class Tapped : public engine::Component {
public:
    explicit Tapped(std::vector<std::string>* taps) : taps_(taps) {}
    void OnClick() { taps_->push_back(Owner().Name()); }
    // Registers OnClick under its name, so it can be called on this component without a common
    // base class declaring it.
    static void DeclareMethods(engine::MethodTable& t) { t.Add("OnClick", &Tapped::OnClick); }

private:
    std::vector<std::string>* taps_;
};

TEST_F(ClientScriptRun, TapOnTouchesTheScreenWhereTheCameraShowsTheObject) {
    engine::GameObject& root = engine.CreateObject("Scene");
    auto& probe = root.AddComponent<Probe>();
    engine::GameObject& cam = root.AddChild("Camera");
    // The orthographic size is half the visible height: 7.2 units over 720 pixels is 100 pixels a
    // unit. The width is then 12.8 units, so a camera at x 20 shows x from 13.6 to 26.4.
    cam.AddComponent<engine::Camera>().orthographicSize = 3.6f; // 100 pixels a unit on 1280 by 720
    cam.GetTransform().SetPosition({20, 0, -10});
    std::vector<std::string> taps;
    const auto coin = [&](const std::string& name, float x) -> engine::GameObject& {
        engine::GameObject& o = root.AddChild(name);
        o.GetTransform().SetPosition({x, 1, 0});
        o.AddComponent<engine::BoxCollider2D>();
        o.AddComponent<Tapped>(&taps);
        return o;
    };
    // Of the three, only the one at x 21 is in view. The one at 5 is off to the left and matches
    // Coin* first, so the pattern step has to pass over it, and the one at 40 is off to the right.
    coin("Coin left behind", 5);
    coin("Coin", 21);
    coin("Far", 40);
    engine.Frame();

    // The first object of the name the screen shows, at its pixel through the engine's input.
    ASSERT_TRUE(Run("tapon Coin*\ntapon Scene/Coin\n")) << failure;
    EXPECT_EQ(taps, (std::vector<std::string>{"Coin", "Coin"}));
    // The coin is one unit right of and one above the camera's centre: 640 + 100 = 740 and 360 +
    // 100 = 460, with y counted upwards from the bottom.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"touch 740,460", "touch 740,460"}));
    // An object the screen does not show is waited for, up to the step's time-out.
    EXPECT_FALSE(Run("tapon Scene/Far\n"));
    EXPECT_NE(failure.find("tapon Scene/Far"), std::string::npos) << failure;
}

/// Answers each request a wall-clock delay after it started, as a server on another thread does.
class SlowTransport : public platform::HttpTransport {
public:
    explicit SlowTransport(std::chrono::milliseconds delay) : delay_(delay) {}
    void Start(const platform::HttpRequestPtr& request) override {
        pending_.push_back({request, std::chrono::steady_clock::now() + delay_});
    }
    // Requests are completed only in here, however long ago they fell due. The predicate completes
    // a due request and returns true, so it is removed and cannot be completed twice.
    void Poll() override {
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(pending_, [&](const Waiting& p) {
            if (now < p.due) return false;
            p.request->status = 200;
            p.request->Complete();
            return true;
        });
    }
    // Sleeps for the full time and completes nothing itself, so a waiting caller has to Poll
    // afterwards to get a reply.
    void Wait(int timeoutMs) override { std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs)); }
    [[nodiscard]] std::size_t Pending() const override { return pending_.size(); }

private:
    struct Waiting {
        platform::HttpRequestPtr request;
        std::chrono::steady_clock::time_point due;
    };
    std::chrono::milliseconds delay_;
    std::vector<Waiting> pending_;
};

/// Sends a request on its first frame and notes the frames it was sent and answered in.
class Asker : public engine::Component {
public:
    std::int64_t sentAt = -1, answeredAt = -1;

private:
    // Polling and checking come before sending, so even a reply with no delay is noted one frame
    // after the request at the earliest. The answeredAt test keeps the first such frame.
    void OnUpdate() override {
        auto& http = platform::HttpClient::Instance();
        const std::int64_t frame = GetEngine().GetTime().FrameCount();
        // As the game's sender does: the replies first, then what is to be sent.
        http.Poll();
        if (request_ && answeredAt < 0 && request_->done) answeredAt = frame;
        if (!request_) {
            request_ = http.Get("http://127.0.0.1/slow");
            sentAt = frame;
        }
    }
    platform::HttpRequestPtr request_;
};

TEST_F(ClientScriptRun, OnTheVirtualClockAReplyLandsOnTheFrameAfterItsRequestHoweverLongTheServerTakes) {
    // Frames that ran on while the reply travelled would step the battle a number of times the
    // machine's speed chose, and a fight would not replay from its seed.
    for (const int ms : {0, 40}) {
        platform::HttpClient::Instance().SetTransport(std::make_unique<SlowTransport>(std::chrono::milliseconds(ms)));
        engine::GameObject& root = engine.CreateObject("Asking " + std::to_string(ms));
        auto& asker = root.AddComponent<Asker>();
        ASSERT_TRUE(Run("wait 0.5\n")) << failure;
        platform::HttpClient::Instance().SetTransport(nullptr);
        ASSERT_GE(asker.sentAt, 0);
        EXPECT_EQ(asker.answeredAt, asker.sentAt + 1) << "a reply " << ms << " ms away";
        // Removed so that the next pass measures its own Asker alone, without the old one also
        // polling the client.
        root.Destroy();
    }
}

} // namespace
