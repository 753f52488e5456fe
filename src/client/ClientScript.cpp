/*
 * Turns a plain-text script into a list of actions and plays them against the running client,
 * frame by frame. ParseScript reads one action per line and throws a ScriptError at the first bad
 * one, before anything is played. ScriptRunner::Run hands the actions in order to Step, which for
 * most kinds waits through RunUntil until its target or condition is there. While it lives, the
 * runner collects progress and log lines, so a step can also find a line that came before it. The
 * built-in scripts are texts for the same parser, and two of them are made by inserting lines into
 * another.
 */
#include "client/ClientScript.h"

#include "app/AppLog.h"
#include "app/PopReboot.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/TouchRouter.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "state/GX.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace client {
namespace {

/// The first word of a line, and the rest after one run of spaces.
std::pair<std::string, std::string> SplitWord(std::string_view line) {
    line = platform::TrimSpace(line);
    // Only a space splits, so a tab between two words stays inside the first one.
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, space)), std::string(platform::TrimSpace(line.substr(space + 1)))};
}

/// A path and what follows it: a path in double quotes runs to the closing quote (and may
/// hold spaces), any other to the first space.
std::pair<std::string, std::string> SplitPath(std::string_view rest) {
    rest = platform::TrimSpace(rest);
    // An empty rest also goes this way and gives two empty strings.
    if (rest.empty() || rest.front() != '"') return SplitWord(rest);
    // The text "Cell: 0x0" 5 gives the path Cell: 0x0 and the rest 5. There is no escape, so a
    // path cannot hold a double quote itself.
    const auto close = rest.find('"', 1);
    // This message has no line number; pathOf in ParseScript catches it and adds one.
    if (close == std::string_view::npos) throw ScriptError("a quoted path has no closing quote");
    return {std::string(rest.substr(1, close - 1)), std::string(platform::TrimSpace(rest.substr(close + 1)))};
}

// Serves both directions: the parser looks keys up by name, and KeyName finds the name for a
// description. Names must match exactly, including case.
constexpr std::pair<std::string_view, engine::Key> kKeyNames[] = {
    {"Escape", engine::Key::Escape}, {"Return", engine::Key::Return}, {"Space", engine::Key::Space},
    {"Left", engine::Key::Left},     {"Right", engine::Key::Right},   {"Up", engine::Key::Up},
    {"Down", engine::Key::Down},     {"F1", engine::Key::F1},         {"F2", engine::Key::F2},
    {"F3", engine::Key::F3},         {"F4", engine::Key::F4},         {"F5", engine::Key::F5},
    {"M", engine::Key::M},           {"I", engine::Key::I},           {"A", engine::Key::A},
    {"Q", engine::Key::Q},           {"F", engine::Key::F},           {"H", engine::Key::H}};

std::string_view KeyName(engine::Key key) {
    for (const auto& [name, k] : kKeyNames)
        if (k == key) return name;
    return "?";
}

/// A number that is the whole of `text`.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // An empty text also leaves end on the terminator, hence the separate test. In "3s" end stops
    // on the s, so the text is refused. The out value is written even when the result is false.
    return !text.empty() && *end == '\0';
}

/// The component C of the object when the object is shown and C is enabled, else null.
template <class C>
C* Usable(engine::GameObject* object) {
    C* component = object ? object->GetComponent<C>() : nullptr;
    return component && component->ActiveAndEnabled() ? component : nullptr;
}

/// An object name against a target name whose trailing "*" matches any ending.
bool NameMatches(const std::string& name, std::string_view target) {
    // "Slot*" matches "Slot0" and "Slot", and "*" alone matches any name. A "*" elsewhere in the
    // target is an ordinary character.
    if (!target.empty() && target.back() == '*') return name.starts_with(target.substr(0, target.size() - 1));
    return name == target;
}

/// The screen pixel where the target of a `tapon` is drawn: the object at a path, else the first
/// shown object of the active scene, depth-first, whose name matches and which the screen shows.
std::optional<engine::Vec2> TapPointOf(engine::Engine& engine, const std::string& target) {
    const engine::TouchRouter& router = engine::TouchRouter::Of(engine);
    // A slash makes the target a path. A single root object can therefore only be named by the
    // second way, through the search over the active scene.
    if (target.find('/') != std::string::npos) {
        const engine::GameObject* object = engine.FindObject(target);
        return object ? router.ScreenPointOf(*object) : std::nullopt;
    }
    std::optional<engine::Vec2> point;
    for (const auto& root : engine.GetScenes().Active().Roots()) {
        root->Visit(false, [&](const engine::GameObject& object) {
            // A matching object that the screen does not show leaves the point empty, so the
            // search goes on to later objects with the same name.
            if (NameMatches(object.Name(), target)) point = router.ScreenPointOf(object);
            return !point;
        });
        if (point) break;
    }
    return point;
}

std::string Quoted(const std::string& path) {
    // Quotes appear only where a space would otherwise end the path, so the printed path can be
    // read back by SplitPath.
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

} // namespace

// Writes the action much as the script spells it, for the progress print and the failure messages.
// Numbers held as double come out with six decimals, so a drag to 0.5 reads 0.500000, and the
// times carry an added "s" that the parser would not take back.
std::string Action::Describe() const {
    switch (kind) {
    case Kind::Click:
        return "click " + Quoted(path);
    case Kind::Type:
        return "type " + Quoted(path) + " \"" + text + "\"";
    case Kind::Submit:
        return "submit " + Quoted(path);
    case Kind::Drag:
        return "drag " + Quoted(path) + " " + std::to_string(value);
    case Kind::Hold:
        return "hold " + Quoted(path) + " " + std::to_string(seconds) + " s";
    case Kind::Key:
        return "key " + std::string(KeyName(key));
    case Kind::Tap:
        // The pixel is cut to whole numbers for display only; the tap itself uses the full values.
        return "tap " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
    case Kind::TapOn:
        return "tapon " + Quoted(path);
    case Kind::Back:
        return "back";
    case Kind::Settle:
        return "settle";
    case Kind::Wait:
        return "wait " + std::to_string(seconds) + " s";
    case Kind::Suspend:
        return "suspend " + std::to_string(seconds) + " s";
    case Kind::Scene:
        return "scene " + path;
    case Kind::Text:
        return "text " + Quoted(path) + " \"" + text + "\"";
    case Kind::TextNot:
        return "textnot " + Quoted(path) + " \"" + text + "\"";
    case Kind::Shown:
        return "shown " + Quoted(path);
    case Kind::Said:
        return "said \"" + text + "\"";
    case Kind::Logged:
        return "logged \"" + text + "\"";
    }
    return "?";
}

std::vector<Action> ParseScript(std::string_view text) {
    std::vector<Action> actions;
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        // Blank and comment lines count too, so the number matches the line in the script text.
        ++number;
        const std::string_view line = platform::TrimSpace(raw);
        // A "#" starts a comment only at the beginning of a line; later on it belongs to the path
        // or text.
        if (line.empty() || line.front() == '#') continue;
        const auto words = SplitWord(line); // not a structured binding: clang 14 lambdas cannot capture one
        const std::string& verb = words.first;
        const std::string& rest = words.second;
        Action action;
        action.line = number;
        // Always throws. The code after each call relies on that, for example when it reads an
        // iterator or a first character that the check has just vouched for.
        auto fail = [&](const std::string& why) {
            throw ScriptError("line " + std::to_string(number) + ": " + why + " (\"" + std::string(line) +
                              "\")");
        };
        auto needPath = [&] {
            if (rest.empty()) fail(verb + " needs a path");
        };
        auto pathOf = [&](const std::string& from) {
            try {
                return SplitPath(from);
            } catch (const ScriptError& e) {
                // Adds the line number and the line's text to the message from SplitPath.
                fail(e.what());
            }
            // Not reached, since fail throws; it gives the lambda a value to return on this path.
            return std::pair<std::string, std::string>{};
        };
        if (verb == "click" || verb == "submit" || verb == "shown" || verb == "scene" || verb == "tapon") {
            // Must come before the next statement, which reads the first character of rest.
            needPath();
            // The whole rest is the path; quotes around it are optional.
            auto [path, extra] = rest.front() == '"' ? pathOf(rest) : std::pair{rest, std::string()};
            // Text after a closing quote is refused here. Without quotes there is no extra part,
            // because spaces belong to the path.
            if (path.empty() || !extra.empty()) fail(verb + " takes one path");
            action.kind = verb == "click"    ? Action::Kind::Click
                          : verb == "submit" ? Action::Kind::Submit
                          : verb == "shown"  ? Action::Kind::Shown
                          : verb == "tapon"  ? Action::Kind::TapOn
                                             : Action::Kind::Scene;
            action.path = path;
        } else if (verb == "type" || verb == "text" || verb == "textnot") {
            // Unlike a click, an unquoted path ends at the first space here, as a text follows.
            // The text may be empty, so a "text" line with only a path waits for a blank label.
            auto [path, value] = pathOf(rest);
            if (path.empty()) fail(verb + " needs a path and a text");
            action.kind = verb == "type"   ? Action::Kind::Type
                          : verb == "text" ? Action::Kind::Text
                                           : Action::Kind::TextNot;
            action.path = path;
            action.text = value;
        } else if (verb == "drag") {
            auto [path, value] = pathOf(rest);
            double to = 0;
            // The order matters: ParseNumber fills the value that the range tests then read. Both
            // 0 and 1 are allowed.
            if (path.empty() || !ParseNumber(value, to) || to < 0 || to > 1)
                fail("drag needs a path and a value from 0 to 1");
            action.kind = Action::Kind::Drag;
            action.path = path;
            action.value = to;
        } else if (verb == "hold") {
            auto [path, value] = pathOf(rest);
            if (path.empty() || !ParseNumber(value, action.seconds) || action.seconds < 0)
                fail("hold needs a path and a number of seconds");
            action.kind = Action::Kind::Hold;
            action.path = path;
        } else if (verb == "key") {
            const auto* named = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                             [&](const auto& entry) { return entry.first == rest; });
            if (named == std::end(kKeyNames)) fail("key needs a key name (F1 to F5, Escape, ...)");
            action.kind = Action::Kind::Key;
            action.key = named->second;
        } else if (verb == "tap") {
            // A third number is refused: for "tap 10 20 30" the second part is "20 30", which is
            // not one number.
            auto [xText, yText] = SplitWord(rest);
            if (!ParseNumber(xText, action.x) || !ParseNumber(yText, action.y))
                fail("tap needs two numbers, the screen pixel from the bottom left");
            action.kind = Action::Kind::Tap;
        } else if (verb == "said" || verb == "logged") {
            if (rest.empty()) fail(verb + " needs a text");
            action.kind = verb == "said" ? Action::Kind::Said : Action::Kind::Logged;
            // The text is taken as it stands, so quotes around it would be searched for as well.
            action.text = rest;
        } else if (verb == "back") {
            // Anything after this verb is ignored, and the same goes for settle.
            action.kind = Action::Kind::Back;
        } else if (verb == "settle") {
            action.kind = Action::Kind::Settle;
        } else if (verb == "wait" || verb == "suspend") {
            char* end = nullptr;
            action.seconds = std::strtod(rest.c_str(), &end);
            // Tests for an empty rest first, since strtod reads it as 0 without complaint; "3 s"
            // is refused because of what follows the number.
            if (rest.empty() || *end != '\0' || action.seconds < 0) fail(verb + " needs a number of seconds");
            action.kind = verb == "wait" ? Action::Kind::Wait : Action::Kind::Suspend;
        } else {
            fail("unknown action \"" + verb + "\"");
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

// The view points at a string literal and stays valid for the whole run. NewHeroScript and
// PlayerScript search this text for the lobby line and for the zone click. If either line is
// reworded here but not there, find returns npos and insert throws std::out_of_range. The comma
// after "wave 1" is part of the searched text, so that step does not match a wave 12.
std::string_view NewPlayerScript() {
    return R"(# A new player: permissions, terms, the first server, guest sign-in, to the lobby,
# then the zone picker and the first zone, whose battle runs on its own: each clear
# moves on to the next zone; in the second zone's first wave and again against its boss
# the hero casts its active skill from the HUD.
scene LogoScene
click LogoScene/PermissionManager/Canvas
scene TitleScene
click TitleScene/PopAgree/Check1
click TitleScene/PopAgree/Check2
click TitleScene/PopAgree/BtnOk
click TitleScene/PopServerSelect/Grid/Slot0/Select
click TitleScene/BtnLogin
click TitleScene/PlatformSelector/BtnGuest
click TitleScene/PopNotice/Two/BtnClose
scene MainScene
said lobby: the door is open
click MainScene/UI/Menu/Zone
click MainScene/Popups/PopZone/Join
scene GameScene
said clear 1
said stage ZN_002: wave 1,
wait 3
click GameScene/UIManager/Dynamic_Low_Panel/Bottom/Skills/Skill0
said stage ZN_002: wave 6 (boss)
wait 3
click GameScene/UIManager/Dynamic_Low_Panel/Bottom/Skills/Skill0
said clear 2
said clear 3
)";
}

std::string_view EquipVisitScript() {
    // Meant to be inserted in front of another line, so it must end with a line break. The grid
    // cell's path holds a space and needs no quotes, because a click takes the whole rest of its
    // line.
    return R"(click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/SlotPage/PageArrows/Next
text MainScene/Popups/PopEquip/SlotPage/SlotNum 2
click MainScene/Popups/PopEquip/Equip/Grid/CellTemplate: 0x0
click MainScene/Popups/PopEquip/PopEquipInfo/Buttons/Equip
click MainScene/Popups/PopEquip/Close
)";
}

std::string NewHeroScript() {
    std::string script(NewPlayerScript());
    // The new lines go in front of the lobby line, so the name is entered and confirmed before the
    // script waits for that line.
    script.insert(script.find("said lobby: the door is open"), R"(shown MainScene/Popups/PopInput
type MainScene/Popups/PopInput/Input 새용사
click MainScene/Popups/PopInput/Ok
click MainScene/Popups/PopInput/PopDecision/Yes
)");
    return script;
}

std::string PlayerScript() {
    std::string script(NewPlayerScript());
    // The equipment visit lands between the lobby line and the click that opens the zone picker.
    script.insert(script.find("click MainScene/UI/Menu/Zone"), EquipVisitScript());
    return script;
}

ScriptRunner::ScriptRunner(engine::Engine& engine, std::function<void(const std::string&)> print,
                           RunOptions options)
    : engine_(engine), print_(std::move(print)), options_(options), previousSink_(app::ProgressSink()) {
    // The sink found at construction was saved in the initialiser list and is still called, so
    // earlier output goes on. Both callbacks hold a pointer to this runner, so it must stay at the
    // same address until its destructor takes them away.
    app::ProgressSink() = [this](const std::string& line) {
        said_.push_back(line);
        if (previousSink_) previousSink_(line);
    };
    logListener_ = platform::Log::AddListener([this](const platform::LogLine& line) { logged_.push_back(line.text); });
}

ScriptRunner::~ScriptRunner() {
    platform::Log::RemoveListener(logListener_);
    // Puts back the sink that was there before. Runners that overlap must therefore end in the
    // reverse order of their construction, or an old callback would be set again.
    app::ProgressSink() = std::move(previousSink_);
}

bool ScriptRunner::Fail(const std::string& reason) {
    failure_ = reason;
    // An open error popup can be the reason why a target never became usable, so its text is added
    // to the failure. The false result lets callers return this call directly.
    if (const auto popup = OpenErrorPopup(); !popup.empty()) failure_ += " (error popup: " + popup + ")";
    return false;
}

std::string ScriptRunner::OpenErrorPopup() const {
    // A popup counts only when it is marked open and its object is active; the first such one
    // supplies the text, and an empty string means none.
    for (const PopReboot* popup : engine_.FindComponents<PopReboot>(true))
        if (popup->isOpen && popup->Owner().ActiveInHierarchy())
            return popup->strSubTitle + " / " + popup->strTitle + ": " + popup->strContent;
    return {};
}

void ScriptRunner::OneFrame() {
    const auto start = std::chrono::steady_clock::now();
    engine_.Frame();
    auto& http = platform::HttpClient::Instance();
    // Two ways to pace a frame. In real time the call lasts as long as the step that the engine
    // advanced; on the virtual clock it lasts only as long as the network needs.
    if (options_.realTime) {
        const auto step = std::chrono::duration<double>(engine_.GetTime().UnscaledDeltaTime());
        const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
        while (std::chrono::steady_clock::now() < due) {
            // While requests are pending the time is spent in short waits on the network; with
            // none left the thread sleeps for the remainder.
            if (http.Pending() > 0)
                http.Wait(1);
            else
                std::this_thread::sleep_until(due);
        }
    } else if (http.Pending() > 0 && !networkHeld_) {
        // On the virtual clock the next frame waits until the network has answered, so an
        // exchange spans the same frames on every run and the battle that goes on meanwhile
        // plays the same from its seed. A reply that is not back within a wall-clock bound is
        // being held back on purpose (a test's server): frames run on until it comes.
        const auto bound = start + std::chrono::seconds(2);
        while (http.Pending() > 0 && std::chrono::steady_clock::now() < bound) {
            http.Wait(5);
            http.Poll();
        }
        // Remembers that the bound ran out. Later frames then take the short wait below and do not
        // spend the whole bound again each time.
        networkHeld_ = http.Pending() > 0;
    } else if (http.Pending() > 0) {
        http.Wait(5);
    } else {
        // Nothing is pending any more, so the next request gets the full bound again.
        networkHeld_ = false;
    }
}

bool ScriptRunner::RunUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    // The limit is in the engine's unscaled time, so on the virtual clock it counts the steps of
    // the frames and not the seconds that pass outside.
    const double until = engine_.GetTime().UnscaledNow() + seconds;
    // The condition is tested before the quit and the time limit, so one that already holds passes
    // without running a frame, even with a limit of 0.
    while (!done()) {
        if (engine_.GetApplication().QuitRequested())
            return Fail("the client quit while waiting for " + what);
        if (engine_.GetTime().UnscaledNow() >= until)
            return Fail("gave up after " + std::to_string(static_cast<int>(seconds)) + " s waiting for " +
                        what);
        OneFrame();
    }
    return true;
}

bool ScriptRunner::Step(const Action& action) {
    // Looks the object up anew on each call, since the frames between two tests can create,
    // replace or remove it.
    auto object = [&]() -> engine::GameObject* { return engine_.FindObject(action.path); };
    const std::string where = "line " + std::to_string(action.line) + " (" + action.Describe() + ")";
    switch (action.kind) {
    case Action::Kind::Click: {
        // A button, or a toggle (a tab): whichever the object has, once it can be pressed.
        auto pressable = [&] {
            auto* o = object();
            // While the client is connecting the click waits, even if the button itself looks
            // enabled.
            if (!o || GX::gd->IsConnecting()) return false;
            // A button decides alone: if it is disabled, a toggle on the same object is not tried
            // instead.
            if (auto* button = o->GetComponent<engine::Button>())
                return button->ActiveAndEnabled() && button->isEnabled;
            return Usable<engine::Toggle>(o) != nullptr;
        };
        if (!RunUntil(pressable, options_.stepTimeout, where)) return false;
        // No frame has run since the condition held, so the object and its button or toggle are
        // still there and need no null test.
        if (auto* button = object()->GetComponent<engine::Button>())
            button->Tap();
        else
            object()->GetComponent<engine::Toggle>()->Click();
        OneFrame();
        return true;
    }
    case Action::Kind::Drag: {
        if (!RunUntil([&] { return Usable<engine::Slider>(object()) != nullptr; }, options_.stepTimeout, where))
            return false;
        auto* slider = Usable<engine::Slider>(object());
        slider->DragTo(static_cast<float>(action.value));
        slider->EndDrag();
        OneFrame();
        return true;
    }
    case Action::Kind::Hold: {
        auto pressable = [&] {
            auto* o = object();
            auto* button = o && !GX::gd->IsConnecting() ? o->GetComponent<engine::Button>() : nullptr;
            return button && button->ActiveAndEnabled() && button->isEnabled;
        };
        if (!RunUntil(pressable, options_.stepTimeout, where)) return false;
        // The button is held across many frames, in which the client may destroy it. The handle
        // shows whether it still exists when the time comes to let go.
        engine::Handle<engine::Button> button(object()->GetComponent<engine::Button>());
        button->Press(true);
        const double until = engine_.GetTime().UnscaledNow() + action.seconds;
        // The limit is one second longer than the hold, so reaching the end of the hold is a
        // success and not a timeout.
        const bool held =
            RunUntil([&] { return engine_.GetTime().UnscaledNow() >= until; }, action.seconds + 1.0, where);
        // The release also happens when the wait failed, so the button is not left pressed.
        if (engine::Button* still = button.Get()) still->Press(false);
        OneFrame();
        return held;
    }
    case Action::Kind::Key:
        // Input is booked for a numbered frame. The count plus one is the frame that the next call
        // runs.
        engine_.GetInput().PressKey(engine_.GetTime().FrameCount() + 1, action.key);
        OneFrame();
        return true;
    case Action::Kind::Tap:
        engine_.GetInput().Tap(engine_.GetTime().FrameCount() + 1,
                               {static_cast<float>(action.x), static_cast<float>(action.y)});
        OneFrame();
        OneFrame(); // the touch ends in the frame after it began
        return true;
    case Action::Kind::TapOn: {
        std::optional<engine::Vec2> point;
        // The assignment inside the condition keeps the point of the last test, which is the one
        // tapped below. An object that is missing or not on the screen just prolongs the wait.
        if (!RunUntil([&] { return (point = TapPointOf(engine_, action.path)).has_value(); }, options_.stepTimeout,
                      where))
            return false;
        engine_.GetInput().Tap(engine_.GetTime().FrameCount() + 1, *point);
        OneFrame();
        OneFrame();
        return true;
    }
    case Action::Kind::Type:
    case Action::Kind::Submit: {
        if (!RunUntil([&] { return Usable<engine::TextInput>(object()) != nullptr; }, options_.stepTimeout, where))
            return false;
        auto* input = Usable<engine::TextInput>(object());
        if (action.kind == Action::Kind::Type)
            input->Type(action.text);
        else
            input->Submit();
        OneFrame();
        return true;
    }
    case Action::Kind::Back:
        // Pressed once the client takes input, as a tap is: a popup's tween or a request holds it.
        if (!RunUntil([] { return !GX::gd->IsConnecting(); }, options_.stepTimeout, where)) return false;
        // Booked like the key action, with the key for going back, which has no name in the
        // script's key table.
        engine_.GetInput().PressKey(engine_.GetTime().FrameCount() + 1, engine::Key::Back);
        OneFrame();
        return true;
    case Action::Kind::Settle: // a frame at least, then none of the client's requests waits for its reply
        OneFrame();
        return RunUntil([] { return platform::HttpClient::Instance().Pending() == 0; }, options_.stepTimeout, where);
    case Action::Kind::Wait: {
        const double until = engine_.GetTime().UnscaledNow() + action.seconds;
        // As with a hold, the extra second keeps the limit from being reached before the wait is
        // over.
        return RunUntil([&] { return engine_.GetTime().UnscaledNow() >= until; }, action.seconds + 1.0,
                        where);
    }
    case Action::Kind::Suspend:
        // Away from the app: the pause and resume events, real time moved on, then a frame.
        engine_.Suspend(action.seconds);
        OneFrame();
        return true;
    case Action::Kind::Scene:
        return RunUntil([&] { return engine_.GetScenes().ActiveName() == action.path; }, options_.stepTimeout,
                        where);
    case Action::Kind::Text:
    case Action::Kind::TextNot: {
        // Holds what the label showed at the latest test, or that no label was found, for the
        // failure message.
        std::string reads = "no label there";
        const bool ok = RunUntil(
            [&] {
                auto* o = object();
                auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
                if (label) reads = "it read \"" + label->PlainText() + "\" when last shown";
                // Both kinds need a label to exist. With a label reading "2", "text" passes for 2
                // and "textnot" passes for 3, while a missing label passes neither.
                return label && (label->PlainText() == action.text) == (action.kind == Action::Kind::Text);
            },
            options_.stepTimeout, where);
        if (!ok) failure_ += "; " + reads; // what the label showed instead, to mend the script by
        return ok;
    }
    case Action::Kind::Shown:
        return RunUntil([&] { return object() != nullptr; }, options_.stepTimeout, where);
    case Action::Kind::Said:
    case Action::Kind::Logged: {
        const bool said = action.kind == Action::Kind::Said;
        const std::vector<std::string>& lines = said ? said_ : logged_;
        // Each kind has its own position in its own list, kept from step to step, so waiting for a
        // log line does not use up progress lines.
        std::size_t& from = said ? saidFrom_ : loggedFrom_;
        auto heard = [&] {
            // Lines passed over are not searched again. After "clear 1", "wave 2", "clear 2", a
            // step for "clear 2" moves past all three, and a following step for "wave 2" needs a
            // new line. Script steps must thus follow the order in which the lines appear.
            for (; from < lines.size(); ++from)
                if (lines[from].find(action.text) != std::string::npos) {
                    // Moves past the match, so two equal steps in a row need two matching lines.
                    ++from;
                    return true;
                }
            return false;
        };
        return RunUntil(heard, options_.stepTimeout, where);
    }
    }
    return true;
}

bool ScriptRunner::Run(const std::vector<Action>& actions) {
    // Drops the reason of an earlier run. The positions in the collected lines are kept, so a
    // second run goes on listening where the first stopped.
    failure_.clear();
    for (const auto& action : actions) {
        if (print_) print_("> " + action.Describe());
        // The first failed step ends the run, and its reason stays in failure_. An empty list
        // succeeds.
        if (!Step(action)) return false;
    }
    return true;
}

} // namespace client
