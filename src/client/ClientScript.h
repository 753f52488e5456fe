#pragma once
// Player scripts: what a player does to the headless client, one action per line.
//
//   click PATH            press the button, or click the toggle, at the object path (waits
//                         until it can be pressed)
//   type PATH TEXT        type TEXT into the text input at PATH
//   submit PATH           submit the text input at PATH
//   drag PATH VALUE       drag the slider at PATH to VALUE (0 to 1) and let go
//   hold PATH SECONDS     press the button at PATH (once it can be pressed), keep it down for
//                         SECONDS of virtual time, and let go: no click
//   key NAME              press a key: F1 to F5, Escape, Return, Space, Left, Right, Up, Down,
//                         M, I, A, Q, F, H
//   tap X Y               touch the screen at the pixel (X, Y), counted from the bottom left,
//                         through the engine's input
//   tapon TARGET          tap, as `tap` does, the screen pixel where TARGET is drawn: the object at
//                         a path (with a "/"), else the first shown object of that name (a
//                         trailing "*" matches any ending) that the screen shows; waits until
//                         the screen shows one
//   back                  press the back key (once the client takes input: no tween or request holds it)
//   wait SECONDS          let virtual time pass
//   suspend SECONDS       send the app to the background for SECONDS of real time and bring it
//                         back, as a player leaving the phone does (the pause and resume events)
//   settle                wait until none of the client's requests waits for its reply
//   scene NAME            wait until the scene NAME is active
//   text PATH TEXT        wait until the label at PATH reads TEXT
//   textnot PATH TEXT     wait until the label at PATH reads anything but TEXT
//   shown PATH            wait until the object at PATH is shown
//   said TEXT             wait until the client's progress log has a line containing TEXT
//   logged TEXT           wait until the engine's debug log has a line containing TEXT (where
//                         the developer tools write their results)
//
// Paths start at a scene root ("TitleScene/PopAgree/BtnOk"). A path followed by a text or a
// value (type, text, textnot, drag, hold) and holding spaces goes in double quotes
// (text "UI Root/Panel/Label" 12); a path alone may be quoted or not. Blank lines and lines
// starting with "#" are skipped. Every waiting action gives up after the step
// time-out (virtual seconds) and fails the run with its reason.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
enum class Key;
}

namespace client {

struct Action {
    enum class Kind { Click, Type, Submit, Drag, Hold, Key, Tap, TapOn, Back, Settle, Wait, Suspend, Scene, Text, TextNot, Shown, Said, Logged };
    Kind kind = Kind::Wait;
    std::string path; ///< object path, or scene name
    std::string text; ///< typed or expected text
    double seconds = 0;
    double value = 0;              ///< the slider value a drag ends at
    engine::Key key{};             ///< the key pressed
    double x = 0, y = 0;           ///< the tapped screen pixel
    int line = 0;
    [[nodiscard]] std::string Describe() const;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws ScriptError naming the line of an action it does not know.
[[nodiscard]] std::vector<Action> ParseScript(std::string_view text);

/// The script of a new player: permissions, terms, the first server, guest sign-in,
/// through the login chain to the lobby until its door has opened, then the zone picker
/// and the entry of the zone shown first, and the battle on its own through three stage
/// clears.
[[nodiscard]] std::string_view NewPlayerScript();

/// From the lobby with its door open: the equipment screen, the next loadout page, the
/// first inventory item's detail and its equip button, then the screen's close.
[[nodiscard]] std::string_view EquipVisitScript();

/// The new player's script for an account without a hero: in the lobby the hero
/// creation asks for a name, which is typed and confirmed before the door opens.
[[nodiscard]] std::string NewHeroScript();

/// What the client plays unless given a script: the new player's, with the equipment
/// visit between the lobby door and the zone picker.
[[nodiscard]] std::string PlayerScript();

struct RunOptions {
    double stepTimeout = 180.0; ///< virtual seconds an action may wait (a stage runs a few minutes)
    bool realTime = false;      ///< pace frames to the wall clock
};

/// @brief Plays a script on a client engine frame by frame, printing what happens.
class ScriptRunner {
public:
    /// Listens to the progress log (for `said`) until destroyed, passing each line on to
    /// the listener there was before.
    ScriptRunner(engine::Engine& engine, std::function<void(const std::string&)> print,
                 RunOptions options = {});
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;
    /// Plays every action; true when all passed. On failure `Failure()` says why.
    bool Run(const std::vector<Action>& actions);
    [[nodiscard]] const std::string& Failure() const { return failure_; }
    /// The text of an error-level popup that is open, empty when none is.
    [[nodiscard]] std::string OpenErrorPopup() const;

private:
    bool Step(const Action& action);
    /// Runs frames until `done` holds; false after the time-out or when the client quit.
    bool RunUntil(const std::function<bool()>& done, double seconds, const std::string& what);
    void OneFrame();
    bool Fail(const std::string& reason);

    engine::Engine& engine_;
    std::function<void(const std::string&)> print_;
    RunOptions options_;
    std::string failure_;
    std::function<void(const std::string&)> previousSink_;
    std::vector<std::string> said_; ///< progress lines since the run started
    std::size_t saidFrom_ = 0;      ///< where the next `said` starts looking
    int logListener_ = -1;
    std::vector<std::string> logged_; ///< debug log lines since the run started
    std::size_t loggedFrom_ = 0;      ///< where the next `logged` starts looking
    bool networkHeld_ = false;        ///< a reply outlasted the wait between frames
};

} // namespace client
