#include "client/ClientScript.h"

#include "app/AppLog.h"
#include "app/PopReboot.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/HttpClient.h"
#include "platform/Text.h"
#include "state/GX.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace client {
namespace {

/// The first word of a line, and the rest after one run of spaces.
std::pair<std::string, std::string> SplitWord(std::string_view line) {
    line = platform::TrimSpace(line);
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, space)), std::string(platform::TrimSpace(line.substr(space + 1)))};
}

} // namespace

std::string Action::Describe() const {
    switch (kind) {
    case Kind::Click:
        return "click " + path;
    case Kind::Type:
        return "type " + path + " \"" + text + "\"";
    case Kind::Submit:
        return "submit " + path;
    case Kind::Back:
        return "back";
    case Kind::Wait:
        return "wait " + std::to_string(seconds) + " s";
    case Kind::Scene:
        return "scene " + path;
    case Kind::Text:
        return "text " + path + " \"" + text + "\"";
    case Kind::Shown:
        return "shown " + path;
    case Kind::Said:
        return "said \"" + text + "\"";
    }
    return "?";
}

std::vector<Action> ParseScript(std::string_view text) {
    std::vector<Action> actions;
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string_view line = platform::TrimSpace(raw);
        if (line.empty() || line.front() == '#') continue;
        const auto words = SplitWord(line); // not a structured binding: clang 14 lambdas cannot capture one
        const std::string& verb = words.first;
        const std::string& rest = words.second;
        Action action;
        action.line = number;
        auto fail = [&](const std::string& why) {
            throw ScriptError("line " + std::to_string(number) + ": " + why + " (\"" + std::string(line) +
                              "\")");
        };
        auto needPath = [&] {
            if (rest.empty()) fail(verb + " needs a path");
        };
        if (verb == "click" || verb == "submit" || verb == "shown" || verb == "scene") {
            needPath();
            action.kind = verb == "click"    ? Action::Kind::Click
                          : verb == "submit" ? Action::Kind::Submit
                          : verb == "shown"  ? Action::Kind::Shown
                                             : Action::Kind::Scene;
            action.path = rest;
        } else if (verb == "type" || verb == "text") {
            auto [path, value] = SplitWord(rest);
            if (path.empty()) fail(verb + " needs a path and a text");
            action.kind = verb == "type" ? Action::Kind::Type : Action::Kind::Text;
            action.path = path;
            action.text = value;
        } else if (verb == "said") {
            if (rest.empty()) fail("said needs a text");
            action.kind = Action::Kind::Said;
            action.text = rest;
        } else if (verb == "back") {
            action.kind = Action::Kind::Back;
        } else if (verb == "wait") {
            char* end = nullptr;
            action.seconds = std::strtod(rest.c_str(), &end);
            if (rest.empty() || *end != '\0' || action.seconds < 0) fail("wait needs a number of seconds");
            action.kind = Action::Kind::Wait;
        } else {
            fail("unknown action \"" + verb + "\"");
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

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
    return R"(click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/SlotInfo/PageArrows/Next
text MainScene/Popups/PopEquip/SlotInfo/SlotNum 2
click MainScene/Popups/PopEquip/Equip/Grid/CellTemplate: 0x0
click MainScene/Popups/PopEquip/PopEquipInfo/Buttons/Equip
click MainScene/Popups/PopEquip/Close
)";
}

std::string NewHeroScript() {
    std::string script(NewPlayerScript());
    script.insert(script.find("said lobby: the door is open"), R"(shown MainScene/Popups/PopInput
type MainScene/Popups/PopInput/Input 새용사
click MainScene/Popups/PopInput/Ok
click MainScene/Popups/PopInput/PopDecision/Yes
)");
    return script;
}

std::string PlayerScript() {
    std::string script(NewPlayerScript());
    script.insert(script.find("click MainScene/UI/Menu/Zone"), EquipVisitScript());
    return script;
}

ScriptRunner::ScriptRunner(engine::Engine& engine, std::function<void(const std::string&)> print,
                           RunOptions options)
    : engine_(engine), print_(std::move(print)), options_(options), previousSink_(app::ProgressSink()) {
    app::ProgressSink() = [this](const std::string& line) {
        said_.push_back(line);
        if (previousSink_) previousSink_(line);
    };
}

ScriptRunner::~ScriptRunner() {
    app::ProgressSink() = std::move(previousSink_);
}

bool ScriptRunner::Fail(const std::string& reason) {
    failure_ = reason;
    if (const auto popup = OpenErrorPopup(); !popup.empty()) failure_ += " (error popup: " + popup + ")";
    return false;
}

std::string ScriptRunner::OpenErrorPopup() const {
    for (const PopReboot* popup : engine_.FindComponents<PopReboot>(true))
        if (popup->isOpen && popup->Owner().ActiveInHierarchy())
            return popup->strSubTitle + " / " + popup->strTitle + ": " + popup->strContent;
    return {};
}

void ScriptRunner::OneFrame() {
    const auto start = std::chrono::steady_clock::now();
    engine_.Frame();
    auto& http = platform::HttpClient::Instance();
    if (options_.realTime) {
        const auto step = std::chrono::duration<double>(engine_.GetTime().UnscaledDeltaTime());
        const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
        while (std::chrono::steady_clock::now() < due) {
            if (http.Pending() > 0)
                http.Wait(1);
            else
                std::this_thread::sleep_until(due);
        }
    } else if (http.Pending() > 0) {
        // Virtual time runs on; between frames the client waits for the network only.
        http.Wait(5);
    }
}

bool ScriptRunner::RunUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    const double until = engine_.GetTime().UnscaledNow() + seconds;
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
    auto object = [&]() -> engine::GameObject* { return engine_.FindObject(action.path); };
    const std::string where = "line " + std::to_string(action.line) + " (" + action.Describe() + ")";
    switch (action.kind) {
    case Action::Kind::Click: {
        auto pressable = [&] {
            auto* o = object();
            auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
            return button && button->ActiveAndEnabled() && button->isEnabled && !GX::gd->IsConnecting();
        };
        if (!RunUntil(pressable, options_.stepTimeout, where)) return false;
        object()->GetComponent<engine::Button>()->Tap();
        OneFrame();
        return true;
    }
    case Action::Kind::Type:
    case Action::Kind::Submit: {
        auto ready = [&] {
            auto* o = object();
            auto* input = o ? o->GetComponent<engine::TextInput>() : nullptr;
            return input && input->ActiveAndEnabled();
        };
        if (!RunUntil(ready, options_.stepTimeout, where)) return false;
        auto* input = object()->GetComponent<engine::TextInput>();
        if (action.kind == Action::Kind::Type)
            input->Type(action.text);
        else
            input->Submit();
        OneFrame();
        return true;
    }
    case Action::Kind::Back:
        engine_.GetInput().PressKey(engine_.GetTime().FrameCount() + 1, engine::Key::Back);
        OneFrame();
        return true;
    case Action::Kind::Wait: {
        const double until = engine_.GetTime().UnscaledNow() + action.seconds;
        return RunUntil([&] { return engine_.GetTime().UnscaledNow() >= until; }, action.seconds + 1.0,
                        where);
    }
    case Action::Kind::Scene:
        return RunUntil([&] { return engine_.GetScenes().ActiveName() == action.path; }, options_.stepTimeout,
                        where);
    case Action::Kind::Text:
        return RunUntil(
            [&] {
                auto* o = object();
                auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
                return label && label->PlainText() == action.text;
            },
            options_.stepTimeout, where);
    case Action::Kind::Shown:
        return RunUntil([&] { return object() != nullptr; }, options_.stepTimeout, where);
    case Action::Kind::Said: {
        auto heard = [&] {
            for (; saidFrom_ < said_.size(); ++saidFrom_)
                if (said_[saidFrom_].find(action.text) != std::string::npos) {
                    ++saidFrom_;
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
    failure_.clear();
    for (const auto& action : actions) {
        if (print_) print_("> " + action.Describe());
        if (!Step(action)) return false;
    }
    return true;
}

} // namespace client
