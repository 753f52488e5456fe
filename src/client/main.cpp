// vhclient: the headless game client. Boots on the virtual clock (or paced to real
// time), reads the deployment settings, plays a script of player actions and prints
// what happens. Exits 0 when the script passed, 1 when an expectation failed or the
// client quit, 2 on a usage error.

#include "app/AppLog.h"
#include "app/AppRuntime.h"
#include "client/ClientScript.h"
#include "client/PvpReport.h"
#include "client/Roads.h"
#include "client/StageReport.h"
#include "client/StageScene.h"
#include "data/DataConnectorManager.h"
#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "engine/Engine.h"
#include "net/bundle/BundleCache.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "platform/SettingsStore.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

// Printed as it stands by `--help`, so an option or road added below has to be written in here by
// hand. The text is the same in every build: `--scene` is listed even where the argument loop is
// compiled without it and answers "unknown option".
constexpr const char* kHelp = R"(usage: vhclient [options]

Runs the game client headless: the boot scene, the title (terms, server list,
sign-in, login chain) and on into the lobby until its door has opened and the
pending popups showed, then into the zone picker and the first zone, where the
battle runs on its own through three stage clears, driven by a script of player
actions. The battle's waves, kills, bosses, clears and defeats are printed with
the gold and experience they brought; a clear or a defeat also names the damage
each party member dealt in the stage.

options:
  --road NAME          plays a built-in player script from boot (default zone):
                         zone     the equipment screen, the first zone and on through
                                  three stage clears
                         dungeon  a raid dungeon's two queued runs, won, to the lobby's
                                  result popup (needs vh_devserver --veteran)
                         daily    the daily gold dungeon from the dungeon list: a new
                                  hero's run, revived once for its oracle at the
                                  continue popup, lost at the next fall, back to the lobby
                         tower    a tower floor cleared, the next floor cleared, back
                                  to the lobby (needs vh_devserver --veteran)
                         pvp      one PVP match against the first offered opponent and
                                  back to the lobby
                       With kept settings (no --fresh) the script leaves out the
                       terms, the server choice and the sign-in choice the title no
                       longer shows.
  --script FILE        plays your own player script instead
  --phone FILE         a JSON script for the phone's services (permissions, sign-in
                       results, push token); see platform/PhoneServices.h
  --server-info URL    the server-information address (instead of the deployment's)
  --deployment FILE    the deployment settings file (default config/deployment.json
                       or $VH_DEPLOYMENT_FILE)
  --fresh              start as a new player: settings kept in memory only
  --patching           run as a patching build (the settings text
                       systemSettingInfoPatch): after the sign-in the title
                       downloads the tables of the server's patch version into
                       the download cache, asking first when bundles are
                       missing (a road then answers yes), and loads them from
                       there; the same as the deployment setting
                       system_settings=systemSettingInfoPatch
  --new-hero           the road names a new hero in the lobby (for an account
                       without one: vh_devserver --new-player)
  --realtime           pace frames to the wall clock instead of the virtual clock
  --step-timeout S     virtual seconds one action may wait (default 180,
                       a stage's few minutes of battle)
  --verbose            also print the debug log
  --scene NAME         (development builds) open the tool scene NAME directly
                       (DamageTestScene, UnitTestScene, ZoneEditorScene,
                       SpawnTestScene, PluginTestScene) instead of booting: the
                       scene loads the tables itself where it needs them;
                       without --script the client lets it start for two
                       seconds and exits 0 once it is up (with the tables
                       loaded, where it loads them); with --script it plays
                       your script against the scene (paths start at its root)
  --help               this text

script actions, one per line ("#" starts a comment):
  click PATH           press the button, or click the toggle (a tab), at the object
                       path (waits until it can be pressed)
  type PATH TEXT       type into the text input at PATH
  submit PATH          submit the text input at PATH
  drag PATH VALUE      drag the slider at PATH to VALUE (0 to 1) and let go
  hold PATH SECONDS    press the button at PATH, keep it down SECONDS, let go
                       (the guard button; no click)
  key NAME             press a key: F1 to F5, Escape, Return, Space, Left, Right,
                       Up, Down, M, I, A, Q, F, H
  tap X Y              touch the screen at the pixel (X, Y), counted from the
                       bottom left of the 1280 x 720 screen
  tapon TARGET         tap where TARGET is drawn: the object at a path, else the
                       first shown object of that name ("M_GOBLIN_*" ends in any
                       way) that the screen shows; waits until it shows one
  back                 press the back key (waits until the client takes input)
  wait SECONDS         let time pass
  suspend SECONDS      leave the app for SECONDS (the phone's pause and resume):
                       a long absence restarts a stage or a match
  scene NAME           wait until the scene is active
  text PATH TEXT       wait until the label at PATH reads TEXT
  textnot PATH TEXT    wait until the label at PATH reads anything but TEXT
  shown PATH           wait until the object at PATH is shown
  said TEXT            wait until the client printed a progress line containing TEXT
  logged TEXT          wait until the engine's debug log has a line containing TEXT
                       (where the developer tools write their results)
Paths start at a scene root, as in "TitleScene/PopAgree/BtnOk". A path that a
text or a value follows (type, text, textnot, drag, hold) and that holds spaces
goes in double quotes: text "UI Root/Panel/Label" 12. A path alone may be quoted.

exit status: 0 the script passed; 1 an expectation failed, the client quit or
a tool scene did not load the tables (the reason is printed); 2 a usage or
script error.
)";

// Reads the whole file in one go, as bytes, so line ends arrive as they are stored. A file that
// cannot be opened throws, and `main` turns that into exit status 2. An empty file gives an empty
// string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Prints each exchange: the path posted and the status of its reply.
class LoggingTransport : public platform::HttpTransport {
public:
    // Takes ownership of the transport that does the real work; `print` is called from `Start` and
    // `Poll` and must stay callable as long as this object is installed.
    LoggingTransport(std::unique_ptr<platform::HttpTransport> inner,
                     std::function<void(const std::string&)> print)
        : inner_(std::move(inner)), print_(std::move(print)) {}
    void Start(const platform::HttpRequestPtr& request) override {
        print_("request " + Path(request->url));
        // Remembered before the inner transport sees it, so that even a request that finishes
        // inside `Start` is found, and its reply printed, at the next `Poll`.
        watched_.push_back(request);
        inner_->Start(request);
    }
    void Poll() override {
        inner_->Poll();
        // Runs after the inner poll so that replies it has just completed are printed in the same
        // call. Each finished request is printed and dropped in one step, which is why no reply
        // appears twice; those still running stay for a later poll. Several that finish together
        // are printed in the order they were started.
        std::erase_if(watched_, [this](const platform::HttpRequestPtr& r) {
            if (!r->done) return false;
            // A failed exchange shows its error text in place of a status, as in "failed: timeout"
            // against "HTTP 200".
            print_("reply   " + Path(r->url) + " " +
                   (r->error ? "failed: " + r->errorText : "HTTP " + std::to_string(r->status)));
            return true;
        });
    }
    void Wait(int timeoutMs) override { inner_->Wait(timeoutMs); }
    // Counts what the inner transport still has to do, not `watched_`, which may still hold a
    // finished request whose reply waits to be printed.
    [[nodiscard]] std::size_t Pending() const override { return inner_->Pending(); }

private:
    /// The request path without the scheme and host.
    static std::string Path(const std::string& url) {
        const auto scheme = url.find("://");
        // The search starts behind the scheme mark, or its own slashes would be taken for the
        // start of the path: with "http" the mark is at 4 and the search begins at 7. The leading
        // slash is cut off too, and a URL without any path is returned whole.
        const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
        return slash == std::string::npos ? url : url.substr(slash + 1);
    }
    std::unique_ptr<platform::HttpTransport> inner_;
    std::function<void(const std::string&)> print_;
    // Requests started whose replies have not been printed yet.
    std::vector<platform::HttpRequestPtr> watched_;
};

} // namespace

int main(int argc, char** argv) {
    std::string scriptFile, phoneFile, serverInfo, deployment, firstScene = "LogoScene", road = "zone";
    bool fresh = false, patching = false, newHero = false, realTime = false, verbose = false, roadGiven = false, toolScene = false;
    // The default comes from the runner's own options, so it is kept in one place; only the figure
    // in the help text repeats it.
    double stepTimeout = client::RunOptions{}.stepTimeout;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Fetches the word after the current option and moves `i` onto it, so the loop's own step
        // then passes over it: for "--road tower" at 1 and 2, `i` becomes 2 and the loop goes on
        // at 3. The word is taken whatever it looks like, even another option's name. With no word
        // left the process ends at once, before the engine or any listener exists.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "vhclient: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        // Acted on when the loop reaches it, so an unknown option standing earlier on the command
        // line still ends with status 2.
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 0;
        } else if (arg == "--script") {
            scriptFile = value();
        } else if (arg == "--road") {
            road = value();
            // `road` already holds "zone" by default, so its value cannot tell whether the option
            // was given; the check against `--scene` needs to know.
            roadGiven = true;
        } else if (arg == "--phone") {
            phoneFile = value();
        } else if (arg == "--server-info") {
            serverInfo = value();
        } else if (arg == "--deployment") {
            deployment = value();
        } else if (arg == "--step-timeout") {
            stepTimeout = std::atof(value().c_str());
        } else if (arg == "--fresh") {
            fresh = true;
        } else if (arg == "--patching") {
            patching = true;
        } else if (arg == "--new-hero") {
            newHero = true;
        } else if (arg == "--realtime") {
            realTime = true;
        } else if (arg == "--verbose") {
            verbose = true;
#if defined(VH_DEVELOPER_REQUESTS)
        } else if (arg == "--scene") {
            firstScene = value();
            toolScene = true;
#endif
        } else {
            std::cerr << "vhclient: unknown option " << arg << " (see --help)\n";
            return 2;
        }
    }

    engine::EngineOptions options;
    options.realTime = realTime;
    // Built once the arguments are known to be good, and declared ahead of `print`, the reports
    // and the runner, which all refer to it and so are destroyed before it.
    engine::Engine engine(options);
    auto print = [&engine](const std::string& line) {
        char stamp[32];
        // The engine's clock, not the wall clock, unless frames are paced to real time. At 12.5
        // seconds the stamp reads "[  12.500] "; the fixed width keeps the lines in column up to
        // 9999.999.
        std::snprintf(stamp, sizeof stamp, "[%8.3f] ", engine.GetTime().UnscaledNow());
        std::cout << stamp << line << std::endl;
    };

    std::string script;
    try {
        // The deployment file goes first because the next two options change single settings on
        // top of it; applied later, the file would override them.
        if (!deployment.empty())
            platform::DeploymentSettings::Override(platform::DeploymentSettings::FromFile(deployment));
        if (!serverInfo.empty()) {
            // A copy: it is changed here and then handed back as the override, so the other
            // settings keep the values they have.
            auto settings = platform::DeploymentSettings::Instance();
            // Both keys get the same address, so it holds whichever of the two is read.
            settings.Set("server_info_url", serverInfo);
            settings.Set("server_info_url_global", serverInfo);
            platform::DeploymentSettings::Override(settings);
        }
        if (patching) {
            auto settings = platform::DeploymentSettings::Instance();
            settings.Set(GameData::kSettingsTextKey, GameData::kPatchingSettingsText);
            platform::DeploymentSettings::Override(settings);
        }
        if (!phoneFile.empty())
            platform::PhoneServices::Current().ApplyScript(platform::ParseJson(ReadFile(phoneFile)));
        if (!scriptFile.empty()) script = ReadFile(scriptFile);
    } catch (const std::exception& e) {
        // Reached by an unreadable file, a phone script that does not parse or anything else
        // thrown while the options are applied. No listener is registered yet, so there is none to
        // remove.
        std::cerr << "vhclient: " << e.what() << "\n";
        return 2;
    }
    int listener = -1;
    if (verbose)
        listener = platform::Log::AddListener(
            [&print](const platform::LogLine& line) { print("log: " + line.text); });
    else // errors and warnings always show
        listener = platform::Log::AddListener([&print](const platform::LogLine& line) {
            // Plain messages are left out; every other type is printed. Both listeners hold
            // `print` by reference, so they must be removed before it goes out of scope.
            if (line.type != platform::LogType::Message) print("log: " + line.text);
        });
    // After the log listener: an unreadable settings file is reported as it is kept aside.
    if (!fresh)
        platform::SettingsStore::SetCurrent(
            platform::SettingsStore::OpenFile(platform::SettingsStore::DefaultFile()));
    // Checked only when a road was named explicitly; the default road is simply not used for a
    // tool scene.
    if (toolScene && roadGiven) {
        std::cerr << "vhclient: --road plays from boot and does not go with --scene (see --help)\n";
        platform::Log::RemoveListener(listener);
        return 2;
    }
    // The script has three sources. A file given with `--script` was read above and is kept, also
    // for a tool scene; without one, a tool scene gets the short wait script and a normal boot
    // gets a road. When a file is given, the road's name is not looked up at all.
    if (toolScene && scriptFile.empty()) {
        script = client::ToolSceneScript(firstScene);
    } else if (scriptFile.empty()) {
        const platform::SettingsStore& kept = platform::SettingsStore::Current();
        client::RoadChoice choice;
        choice.newHero = newHero;
        // The cache is looked at only with `--patching`; a single bundle in it is enough to make
        // this false.
        choice.asksDownload = patching && net::BundleCache::Current().HoldsNoBundle();
        // For the terms and the server, the key being there is what counts, whatever its value.
        // The sign-in is compared by value: any kept platform other than guest leaves
        // `guestSignedIn` false, so the road is not told that the sign-in choice is skipped.
        choice.returning.agreed = kept.HasKey("agree");
        choice.returning.serverChosen = kept.HasKey("connect_server_number");
        choice.returning.guestSignedIn = kept.GetString("login_platform") == VHDEFINE::PLATFORM_TYPE_GUEST;
        const std::optional<std::string> roadScript = client::RoadScript(road, choice);
        // No script means the name is not a road, which counts as a usage error rather than a
        // failed run.
        if (!roadScript) {
            std::cerr << "vhclient: no road " << road << " (see --help)\n";
            platform::Log::RemoveListener(listener);
            return 2;
        }
        script = *roadScript;
    }
    std::vector<client::Action> actions;
    try {
        // The whole script is parsed before a scene is loaded, so a mistake in its last line ends
        // with status 2 at once instead of after minutes of play.
        actions = client::ParseScript(script);
    } catch (const std::exception& e) {
        std::cerr << "vhclient: " << e.what() << "\n";
        platform::Log::RemoveListener(listener);
        return 2;
    }
    // Sink and transport are set before `StartUp` and the first scene, so that progress lines and
    // requests from the boot on are printed with the same time stamp.
    app::ProgressSink() = print;
    platform::HttpClient::Instance().SetTransport(
        std::make_unique<LoggingTransport>(platform::MakeCurlTransport(), print));
    client::StartUp(engine);
    // Scenes are found by name among those `StartUp` registered, hence the order. A name that is
    // not found is a usage error, status 2.
    if (!engine.GetScenes().Load(firstScene)) {
        std::cerr << "vhclient: no scene " << firstScene << "\n";
        return 2;
    }

    bool passed = false;
    std::string failure;
    {
        // Both reports are created before the runner so that they watch from the first frame it
        // runs. The inner block ends them and the runner while the engine is still there.
        client::StageReport report(engine);
        client::PvpReport pvpReport(engine);
        client::ScriptRunner runner(engine, print, {stepTimeout, realTime});
        passed = runner.Run(actions);
        // Copied out because the runner is gone after the closing brace, while the reason is
        // printed at the very end.
        failure = runner.Failure();
    }
    // A tool scene that carries the table loader is up only with the tables loaded.
    const GameData& tables = GameData::GetInstance();
    // Asked after the run, with the scene still up: a tool scene without the loader component is
    // not expected to have tables.
    const bool wantsTables = engine.FindComponent<DataConnectorManager>() != nullptr;
    // Applies only to the built-in wait script, which lets time pass but does not look at the
    // tables. With a script of the player's own, that script alone decides the result.
    if (passed && toolScene && scriptFile.empty() && wantsTables && !tables.isLoaded) {
        passed = false;
        failure = "the tool scene " + firstScene + " did not load the tables" +
                  (tables.lastLoadError.empty() ? std::string() : ": " + tables.lastLoadError);
    }
    // The sink, the listener and the transport all reach `print`, and through it the engine. Both
    // are locals of `main`, while the places they are hung on outlive it, so they are detached
    // before the function returns.
    app::ProgressSink() = nullptr;
    platform::Log::RemoveListener(listener);
    platform::HttpClient::Instance().SetTransport(nullptr);
    if (!passed) {
        // One message serves both cases: the runner's own reason, or the missing tables found
        // above.
        std::cerr << "vhclient: " << failure << "\n";
        return 1;
    }
    // `print` is called directly, so these closing lines still appear although the sink is already
    // cleared. The tables are mentioned only if they are loaded, since some tool scenes do without
    // them.
    if (toolScene && scriptFile.empty())
        print("tool scene " + firstScene + " is up" + (tables.isLoaded ? " with the tables loaded" : ""));
    print("script passed");
    return 0;
}
