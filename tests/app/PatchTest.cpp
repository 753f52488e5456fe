// The patch step against the local game server on the virtual clock: a returning player
// whose build takes its table files from downloaded bundles (patching on) starts at the
// title; the bundles come from the server's patch folder into a cache in a temporary folder.

#include "AppFixture.h"
#include "DevServer.h"
#include "client/ClientScript.h"
#include "client/Roads.h"
#include "client/StageScene.h"
#include "net/bundle/AssetBundle.h"
#include "net/bundle/BundleCache.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/SourceDir.h"
#include "support/LocalServer.h"
#include "support/TempDir.h"
#include "support/JsonText.h"
#include "app/LogoScene.h"
#include "app/PatchManager.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The common end of a script that reaches the lobby: close the notice, then wait for the scene. A
// script has one step per line, so whatever is put before this must end in a line break.
constexpr const char* kToLobby = "click TitleScene/PopNotice/Two/BtnClose\nscene MainScene\n";

// Runs the client against a local server with a bundle cache of its own. Play starts at the title
// and Continue goes on from wherever the client stands, so a test can check between two steps.
// NextStart acts as a restart of the client that keeps saved settings and cached bundles.
// Afterwards the tests compare what the server received, what the client logged and what lies on
// disk.
class PatchTest : public AppFixture {
protected:
    PatchTest() {
        TitleConnection::Install(nullptr); // the game server protocol
        client::InstallStage(engine);
        EXPECT_TRUE(server.Start());
        testing_support::PointClientAt(server, true);
        server.SetPatchVersion(1);
        // The cache is a subfolder of the temporary folder, so Files can also notice anything
        // written beside it.
        net::BundleCache::SetFolder(temp / "cache");
        // A patching build's settings text, as vhclient --patching chooses it.
        auto settings = platform::DeploymentSettings::Instance();
        // Changes a copy of the settings and then installs it. This has to happen before
        // SetSystemSettingInfo, which sets the game up as a patching build.
        settings.Set(GameData::kSettingsTextKey, GameData::kPatchingSettingsText);
        platform::DeploymentSettings::Override(settings);
        GX::gd->SetSystemSettingInfo();
        ReturningPlayer();
    }
    // Undoes the settings that reach beyond this test: transport, deployment settings and cache
    // folder. The client's transport goes before the server it talks to.
    ~PatchTest() override {
        platform::HttpClient::Instance().SetTransport(nullptr);
        server.Stop();
        platform::DeploymentSettings::Reset();
        net::BundleCache::SetFolder({});
    }

    // With these values saved the title needs no further choices, so a script can go from the
    // login button straight to the patch step.
    void ReturningPlayer() {
        Store().SetString("agree", "agree");
        Store().SetString("login_platform", "GUEST");
        Store().SetInt("connect_server_number", 1);
    }
    /// A new run of the client: fresh holders and patcher, the same settings and cache.
    void NextStart() {
        // The scenes of the last run go first: they hold the holders that are reset.
        engine.GetScenes().Register("Empty", [](engine::Scene&) {});
        engine.GetScenes().Load("Empty");
        ResetHolders();
        // The holders are new after the reset and have to be set up again, as in the constructor.
        GX::gd->SetSystemSettingInfo();
        ReturningPlayer();
        // The patcher can outlive a scene change, so it is looked up and destroyed by name. If it
        // stayed, the manifest it has loaded would still count and the new run would fetch
        // nothing.
        if (auto* patcher = engine.FindObject("PatchManager")) patcher->Destroy();
        engine.Frame();
        // Cleared last, so that what the steps above sent or logged does not count for the new
        // run. Faults are gone too, which means a test has to set its own after calling NextStart.
        server.ClearReceived();
        server.ClearFaults();
        progress.clear();
    }
    /// Loads the title and plays the script from there.
    bool Play(std::string_view script, bool expectPass = true) {
        // Whatever scene was showing is replaced, so each call begins with the login button. With
        // expectPass false a failure is not reported here, but the result is still returned to the
        // caller.
        engine.GetScenes().Load("TitleScene");
        client::ScriptRunner runner(engine, nullptr);
        const bool passed = runner.Run(client::ParseScript(script));
        if (expectPass) {
            EXPECT_TRUE(passed) << runner.Failure();
        }
        return passed;
    }
    /// Plays on in the scene that shows.
    bool Continue(std::string_view script) {
        // A new runner on the same engine: it picks up the client in its present scene and state.
        client::ScriptRunner runner(engine, nullptr);
        const bool passed = runner.Run(client::ParseScript(script));
        EXPECT_TRUE(passed) << runner.Failure();
        return passed;
    }
    /// Lets the requests in flight (the client log) reach the server.
    void Settle() {
        // No script step waits for a client log to arrive, so counting logs without this could
        // come too early.
        EXPECT_TRUE(testing_support::FramesUntil(
            engine, [] { return platform::HttpClient::Instance().Pending() == 0; }));
    }
    bool Shown(const char* path) {
        auto* o = engine.FindObject(path);
        return o && o->ActiveInHierarchy();
    }
    // A path without an object or label gives an empty text, so the caller's comparison fails with
    // a readable message instead of a crash.
    std::string Text(const char* path) {
        auto* o = engine.FindObject(path);
        auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
        return label ? label->text : std::string();
    }
    /// The patch paths the server served, in order.
    std::vector<std::string> PatchPaths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.Received())
            if (r.path.starts_with("patch/")) paths.push_back(r.path);
        return paths;
    }
    // Counts the received client logs that contain the text anywhere in their JSON.
    long ClientLogs(std::string_view text) const {
        const auto received = server.Received();
        return std::count_if(received.begin(), received.end(), [&](const devserver::Receipt& r) {
            return r.path == "VHApi/InsertClientLog" && r.json.find(text) != std::string::npos;
        });
    }
    /// Progress lines that start with the text.
    std::vector<std::string> Lines(std::string_view start) const {
        // Searches the progress lines of the present run, since NextStart empties them.
        std::vector<std::string> lines;
        for (const auto& line : progress)
            if (line.starts_with(start)) lines.push_back(line);
        return lines;
    }
    /// Every file below the temporary folder, as "<folder>/<file>" relative to the cache;
    /// each cache file must be whole: its name is the SHA-256 of its bytes.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
            if (!entry.is_regular_file()) continue;
            // A file beside the cache gets a path that starts with "../". Folders turns that into
            // "..", which matches no expected list, so stray files fail a test too.
            const auto relative = fs::relative(entry.path(), temp / "cache");
            files.push_back(relative.generic_string());
            const auto bytes = platform::ReadFile(entry.path());
            // Makes each call a check as well: a partial or altered file fails here even if the
            // list of names is as expected.
            EXPECT_EQ(net::BundleManifest::HashOf(bytes.value_or("")), entry.path().filename().string())
                << relative;
        }
        // Directory iteration has no fixed order; sorting makes lists comparable and lets a test
        // pick a bundle by position.
        std::sort(files.begin(), files.end());
        return files;
    }
    // Cuts each path at its first slash, so "tables2/" and a hash becomes "tables2". Duplicates
    // stay, so a list with three different names also shows that no bundle has two versions on
    // disk.
    static std::vector<std::string> Folders(const std::vector<std::string>& files) {
        std::vector<std::string> folders;
        for (const auto& f : files)
            folders.push_back(f.substr(0, f.find('/')));
        return folders;
    }

    testing_support::TempDir temp{"vh-patch"};
    devserver::DevServer server{devserver::Options{}};
};

TEST_F(PatchTest, TheServerPacksTheTablesInThreeBundlesThatMatchTheirManifest) {
    auto& http = platform::HttpClient::Instance();
    // Fetches straight from the server without the patcher. No scene is loaded that would drive
    // the HTTP client, so the loop polls it itself.
    auto get = [&](const std::string& name) {
        auto request = http.Get(server.BaseUrl() + "patch/1/Android/" + name);
        EXPECT_TRUE(testing_support::FramesUntil(engine, [&] {
            http.Poll();
            return request->done;
        }));
        EXPECT_EQ(request->status, 200) << name;
        // The announced and the received byte counts must both agree with the body.
        EXPECT_EQ(request->announcedBytes, request->text.size()) << name;
        EXPECT_EQ(request->receivedBytes, request->text.size()) << name;
        return request->text;
    };
    // The manifest travels as a bundle itself, named after the platform folder it lies in, hence
    // "Android" twice in its path.
    auto manifestBundle = net::AssetBundle::Parse(get("Android"));
    ASSERT_TRUE(manifestBundle);
    std::string why;
    auto manifest = net::BundleManifest::FromBundle(*manifestBundle, &why);
    ASSERT_TRUE(manifest) << why;
    ASSERT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"tables1", "tables2", "tables3"}));
    std::vector<std::string> kinds;
    for (const auto& name : manifest->GetAllAssetBundles()) {
        const std::string bytes = get(name);
        // The same comparison decides later whether a download is accepted, so the server must
        // pack and hash the very same bytes.
        EXPECT_EQ(net::BundleManifest::HashOf(bytes), *manifest->GetAssetBundleHash(name)) << name;
        auto bundle = net::AssetBundle::Parse(bytes);
        ASSERT_TRUE(bundle) << name;
        for (const auto& asset : bundle->GetAllAssetNames())
            if (!bundle->LoadAsset(asset)->IsText()) kinds.push_back(name + ":" + asset);
    }
    // Just one asset in all bundles is not text. The later tests rely on it to check that the
    // patcher skips such assets.
    EXPECT_EQ(kinds, std::vector<std::string>{"tables3:PatchStamp"});
    // Another version or platform, or a name the manifest does not list, is not there.
    for (const char* path : {"patch/2/Android/tables1", "patch/1/Linux/tables1", "patch/1/Android/evil"}) {
        // Each path is wrong in one part only: the version, the platform or the bundle name.
        auto request = http.Get(server.BaseUrl() + path);
        ASSERT_TRUE(testing_support::FramesUntil(engine, [&] {
            http.Poll();
            return request->done;
        }));
        EXPECT_EQ(request->status, 404) << path;
    }
}

TEST_F(PatchTest, AnEmptyCacheAsksDownloadsOneAtATimeLoadsEveryTableAndReachesTheLobby) {
    // Stops at the question. Up to here only the manifest may have been fetched and no version
    // saved.
    ASSERT_TRUE(Play("click TitleScene/BtnLogin\nshown TitleScene/PopDownLoad\n"));
    EXPECT_EQ(Text("TitleScene/PopDownLoad/Text"), "신규 다운로드 파일 3개\n다운로드 하시겠습니까?");
    EXPECT_EQ(PatchPaths(), std::vector<std::string>{"patch/1/Android/Android"});
    EXPECT_FALSE(Store().HasKey("ParchVersion"));

    ASSERT_TRUE(Continue(std::string("click TitleScene/PopDownLoad/BtnYes\n") + kToLobby));
    EXPECT_EQ(PatchPaths(), (std::vector<std::string>{"patch/1/Android/Android", "patch/1/Android/tables1",
                                                      "patch/1/Android/tables2", "patch/1/Android/tables3"}))
        << "each bundle once, in manifest order";
    // The progress line of each download, in turn.
    std::vector<std::string> positions;
    // A download can write many lines, so the last word of each is taken and repeats are dropped:
    // "1/3", "1/3", "2/3" becomes "1/3", "2/3".
    for (const auto& line : Lines("patch: Download File - ")) {
        const std::string position = line.substr(line.rfind(' ') + 1);
        if (positions.empty() || positions.back() != position) positions.push_back(position);
    }
    EXPECT_EQ(positions, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    // The version is saved once the patch has gone through; the question alone left it unset.
    EXPECT_EQ(Store().GetInt("ParchVersion", -1), 1);
    EXPECT_EQ(Lines("patch: loaded "),
              (std::vector<std::string>{"patch: loaded tables1 (1/3)", "patch: loaded tables2 (2/3)",
                                        "patch: loaded tables3 (3/3)"}));
    // Every built-in table came from the bundles, and the non-text asset did not.
    const auto& files = PatchManager::dicPatchDataFile();
    std::size_t tables = 0;
    // Takes the list of expected tables from the source folder, so a table added there is covered
    // without a change here.
    for (const auto& entry : fs::directory_iterator(fs::path(platform::SourceDir()) / "Assets/Resources/Data")) {
        if (entry.path().extension() != ".bytes") continue;
        ++tables;
        EXPECT_TRUE(files.contains(entry.path().stem().string())) << entry.path().stem();
    }
    // Each table was found above, so an equal count means that the patcher holds nothing besides
    // them.
    EXPECT_EQ(files.size(), tables);
    EXPECT_FALSE(files.contains("PatchStamp"));
    EXPECT_TRUE(GX::gd->isLoaded);
    EXPECT_EQ(Folders(Files()), (std::vector<std::string>{"tables1", "tables2", "tables3"}));

    // Back at the title in the same run: the manifest is loaded, nothing is fetched.
    server.ClearReceived();
    // Restarts the game inside the same run. The patcher stays, unlike in NextStart.
    GX::gd->ReStart();
    ASSERT_TRUE(Play(std::string("click TitleScene/BtnLogin\n") + kToLobby));
    EXPECT_TRUE(PatchPaths().empty());

    // The next run: every bundle cached at its hash, so no question and only the manifest.
    NextStart();
    ASSERT_TRUE(Play(std::string("click TitleScene/BtnLogin\n") + kToLobby));
    // The manifest is fetched in each run, because only its hashes tell whether the cached bundles
    // are still current.
    EXPECT_EQ(PatchPaths(), std::vector<std::string>{"patch/1/Android/Android"});
    EXPECT_TRUE(Lines("patch: asks").empty());
    EXPECT_EQ(Lines("patch: loaded ").size(), 3u) << "all bundles still load, from the cache";
    EXPECT_EQ(PatchManager::dicPatchDataFile().size(), tables);
}

TEST_F(PatchTest, NoQuitsAndAnIPhoneAsksForTheIosBundles) {
    // The platform comes from the application's facts and decides both the folder and the
    // manifest's name on the server.
    auto facts = engine.GetApplication().Facts();
    facts.platform = engine::RuntimePlatform::IPhonePlayer;
    engine.GetApplication().SetFacts(facts);
    ASSERT_TRUE(
        Play("click TitleScene/BtnLogin\nshown TitleScene/PopDownLoad\nclick TitleScene/PopDownLoad/BtnNo\n",
             false));
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
    // The answer was no, so the manifest stays the only thing fetched, and the cache stays empty.
    EXPECT_EQ(PatchPaths(), std::vector<std::string>{"patch/1/iOS/iOS"});
    EXPECT_TRUE(Files().empty());
}

// A text with the length and digits of a SHA-256 in hex. It gets past the check of the hash
// format, so a manifest built with it is refused for the fault under test.
std::string HexOf(char c) {
    return std::string(64, c);
}

// Each case breaks one thing in an otherwise good patch and expects the same end: exit popup, one
// client log, no saved version and only whole files on disk.
TEST_F(PatchTest, AFailureShowsTheExitPopupLogsOnceAndLeavesNoBadFile) {
    struct Case {
        const char* name;
        const char* path;
        devserver::Fault fault;
        bool asks;                       ///< the manifest was taken, the question shown
        std::vector<std::string> cached; ///< the bundle folders in the cache afterwards
        const char* text;                ///< the exit popup's text
        const char* log;                 ///< in the client log line
    };
    // Cut after 100 bytes, so the body ends before its announced length.
    devserver::Fault cut;
    cut.cut_after = 100;
    devserver::Fault status;
    status.http_status = 500;
    // The body arrives complete, so only the comparison with the manifest's hash can find it out.
    devserver::Fault wrong;
    wrong.wrong_bytes = true;
    // "12ab" has four digits where a SHA-256 has 64.
    devserver::Fault badManifest;
    badManifest.manifest =
        testing_support::ParseOrderedJson(R"({"bundles": [{"name": "tables1", "hash": "12ab"}]})");
    // Used as a folder name, "../evil" would lead out of the cache. The hash is well formed, so
    // the name is the only reason to refuse it.
    devserver::Fault slashName;
    slashName.manifest = testing_support::ParseOrderedJson(R"({"bundles": [{"name": "../evil", "hash": ")" +
                                                       HexOf('a') + R"("}]})");
    // Both entries are valid by themselves; they clash because one name has two hashes.
    devserver::Fault twice;
    twice.manifest =
        testing_support::ParseOrderedJson(R"({"bundles": [{"name": "tables1", "hash": ")" + HexOf('a') +
                                      R"("}, {"name": "tables1", "hash": ")" + HexOf('b') + R"("}]})");
    devserver::Fault manifestDown;
    manifestDown.http_status = 500;
    // Bundles are fetched in manifest order, so those ahead of the broken one remain cached: a
    // fault in tables2 leaves tables1, one in tables3 leaves the first two. A fault in the
    // manifest comes before the question and leaves nothing.
    const std::vector<Case> cases = {
        {"a cut in bundle 2", "patch/1/Android/tables2", cut, true, {"tables1"}, PatchManager::kExitText, ""},
        {"status 500",
         "patch/1/Android/tables1",
         status,
         true,
         {},
         PatchManager::kExitText,
         "status 500 tables1"},
        {"a body missing its hash",
         "patch/1/Android/tables3",
         wrong,
         true,
         {"tables1", "tables2"},
         PatchManager::kExitText,
         "hash mismatch tables3"},
        {"a bad manifest",
         "patch/1/Android/Android",
         badManifest,
         false,
         {},
         PatchManager::kExitText,
         "is not a SHA-256"},
        {"a name with a slash",
         "patch/1/Android/Android",
         slashName,
         false,
         {},
         PatchManager::kExitText,
         "not a plain name"},
        {"a bundle listed twice",
         "patch/1/Android/Android",
         twice,
         false,
         {},
         PatchManager::kExitText,
         "twice"},
        {"the manifest's status 500",
         "patch/1/Android/Android",
         manifestDown,
         false,
         {},
         PatchManager::kExitText,
         "status 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NextStart();
        // Each case starts without bundles; otherwise those cached by the case before would
        // shorten its downloads.
        fs::remove_all(temp / "cache");
        // Set after NextStart, which clears all faults.
        server.SetFault(c.path, c.fault);
        std::string script = "click TitleScene/BtnLogin\n";
        // With a refused manifest there is no question to answer, and a step waiting for one would
        // fail the script.
        if (c.asks) script += "shown TitleScene/PopDownLoad\nclick TitleScene/PopDownLoad/BtnYes\n";
        script += "shown TitleScene/PopExit\n";
        ASSERT_TRUE(Play(script));
        Settle();
        EXPECT_EQ(Text("TitleScene/PopExit/Text"), c.text);
        // Exactly one: a failure that is logged again on its way up would raise the count.
        EXPECT_EQ(ClientLogs("patch http error - "), 1);
        EXPECT_EQ(ClientLogs(c.log), 1);
        EXPECT_EQ(Folders(Files()), c.cached) << "no partial or bad file, nothing outside the cache";
        // Saved settings survive NextStart, so this also shows that none of the earlier cases
        // stored a version.
        EXPECT_FALSE(Store().HasKey("ParchVersion"));
        EXPECT_FALSE(GX::gd->isLoaded);
        // Nothing goes on after the failure.
        const auto served = PatchPaths().size();
        // Runs the virtual clock on, so a download or retry still waiting would reach the server
        // and raise the count.
        engine.AdvanceSeconds(2.0);
        EXPECT_EQ(PatchPaths().size(), served);
    }

    // After the cut the next start asks for the two bundles left and completes.
    NextStart();
    fs::remove_all(temp / "cache");
    server.SetFault("patch/1/Android/tables2", cut);
    ASSERT_TRUE(
        Play("click TitleScene/BtnLogin\nclick TitleScene/PopDownLoad/BtnYes\nshown TitleScene/PopExit\n"));
    // The cache is not emptied this time: tables1 came through before the cut, which leaves two of
    // three bundles to ask for.
    NextStart();
    ASSERT_TRUE(Play("click TitleScene/BtnLogin\nshown TitleScene/PopDownLoad\n"));
    EXPECT_EQ(Text("TitleScene/PopDownLoad/Text"), "신규 다운로드 파일 2개\n다운로드 하시겠습니까?");
    ASSERT_TRUE(Continue(std::string("click TitleScene/PopDownLoad/BtnYes\n") + kToLobby));
    EXPECT_EQ(Folders(Files()), (std::vector<std::string>{"tables1", "tables2", "tables3"}));
    EXPECT_EQ(Store().GetInt("ParchVersion", -1), 1);
}

TEST_F(PatchTest, ARaisedVersionWhoseBundleFailsKeepsTheOldBundle) {
    ASSERT_TRUE(
        Play("click TitleScene/BtnLogin\nclick TitleScene/PopDownLoad/BtnYes\n" + std::string(kToLobby)));
    // Holds names and hashes, so the comparison at the end notices a replaced bundle as well as a
    // lost one.
    const auto before = Files();
    ASSERT_EQ(before.size(), 3u);

    NextStart();
    server.SetPatchVersion(2);
    devserver::Fault status;
    status.http_status = 500;
    // Hits the one bundle whose hash differs between versions 1 and 2, as it carries the version
    // stamp.
    server.SetFault("patch/2/Android/tables3", status);
    ASSERT_TRUE(Play("click TitleScene/BtnLogin\nshown TitleScene/PopDownLoad\n"));
    EXPECT_EQ(Text("TitleScene/PopDownLoad/Text"), "신규 다운로드 파일 1개\n다운로드 하시겠습니까?")
        << "only the bundle that names the version changed";
    ASSERT_TRUE(Continue("click TitleScene/PopDownLoad/BtnYes\nshown TitleScene/PopExit\n"));
    // The old file of tables3 may go only when its successor is complete and verified. Here the
    // download fails, so all three files of version 1 remain.
    EXPECT_EQ(Files(), before);
    // The saved version must not run ahead of the bundles on disk.
    EXPECT_EQ(Store().GetInt("ParchVersion", -1), 1);
}

TEST_F(PatchTest, ACachedBundleThatNoLongerMatchesItsHashIsALoadErrorAndIsDropped) {
    ASSERT_TRUE(
        Play("click TitleScene/BtnLogin\nclick TitleScene/PopDownLoad/BtnYes\n" + std::string(kToLobby)));
    const auto files = Files();
    // Files is sorted and has one entry per bundle, so index 1 is tables2.
    ASSERT_EQ(files.size(), 3u);
    // The second bundle's file changes on disk under its hash name.
    const fs::path second = temp / "cache" / files[1];
    // The content is still readable JSON, but its bytes no longer give the hash in the file name.
    ASSERT_TRUE(platform::WriteFileAtomic(second, R"({"assets": []})"));

    NextStart();
    // No download question appears: by its name the file still counts as cached, and the mismatch
    // comes to light when the bundle is loaded.
    ASSERT_TRUE(Play("click TitleScene/BtnLogin\nshown TitleScene/PopExit\n"));
    Settle();
    // A failure while loading has its own text, different from that of a failed download.
    EXPECT_EQ(Text("TitleScene/PopExit/Text"), PatchManager::kLoadExitText);
    EXPECT_EQ(ClientLogs("patch http error - hash mismatch tables2"), 1);
    // If the file stayed, it would pass as cached at each later start and fail again.
    EXPECT_FALSE(fs::exists(second));
}

TEST_F(PatchTest, PatchedToTheLobbyPolledRefreshedAndIntoTheFirstZone) {
    // The patching build's road from the logo: the title asks to download the bundles the
    // empty cache lacks, and the road answers yes.
    client::RoadChoice choice;
    choice.returning = {true, true, true};
    // Taken from the cache instead of being set to true, so the road's answer fits what the title
    // will really ask.
    choice.asksDownload = net::BundleCache::Current().HoldsNoBundle();
    ASSERT_TRUE(choice.asksDownload);
    const std::string road = *client::RoadScript("zone", choice);
    const std::string door = "said lobby: the door is open\n";
    engine.GetScenes().Load("LogoScene");
    // Keeps the road up to and including the door line and then adds its own steps. Nothing is
    // clicked during the wait, so the refresh that follows must come from the lobby's own polling.
    ASSERT_TRUE(Continue(road.substr(0, road.find(door) + door.size()) + "wait 31\nsaid lobby: refreshed\n"));
    EXPECT_EQ(Lines("boot: version 1.0.0, live, patching").size(), 1u);
    EXPECT_EQ(Lines("patch: loaded ").size(), 3u) << "the tables came from the downloaded bundles";
    EXPECT_FALSE(net::BundleCache::Current().HoldsNoBundle());
    EXPECT_EQ(scenes.front(), "LogoScene");
    EXPECT_EQ(Store().GetInt("ParchVersion", -1), 1);
    auto count = [&](const std::string& path) {
        // Counts on one snapshot, so both iterators belong to the same list.
        const auto received = server.Received();
        return std::count_if(received.begin(), received.end(),
                             [&](const devserver::Receipt& r) { return r.path == path; });
    };
    EXPECT_EQ(count("VHGuild/GetGuildLastChattingIndex"), 1);
    EXPECT_EQ(count("VHAccount/RefreshLobby"), 1) << "the poll reported a newer server message";
    EXPECT_EQ(GX::pd->n64LastSMessageIndex, 5) << "the account's newest shipped message";
    EXPECT_NE(Text("MainScene/UI/TopBar/ServerMessage").find("용사박영희"), std::string::npos)
        << "the newest message in the lobby ticker: " << Text("MainScene/UI/TopBar/ServerMessage");

    // Opens the zone picker twice: the first time it is closed, which must refresh the lobby, the
    // second time the zone is joined.
    ASSERT_TRUE(
        Continue("click MainScene/UI/Menu/Zone\nwait 1\nclick MainScene/Popups/PopZone/Close\n"
                 "said lobby: refreshed\nclick MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\n"
                 "scene GameScene\n"));
    // One refresh from the poll and one from the close button; joining the zone adds none.
    EXPECT_EQ(count("VHAccount/RefreshLobby"), 2) << "the picker's close button refreshed the lobby";
    EXPECT_EQ(count("VHZone/EnterZone"), 1);
    EXPECT_EQ(GX::pd->current_zone_id, "ZN_001");
    // Goes over the receipts of the whole run, from the logo to the zone, and names the path of
    // any request the server objected to.
    for (const auto& r : server.Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

TEST_F(PatchTest, ANewerPatchAnnouncedWhileInTheLobbyAsksForARestartWhoseButtonQuits) {
    client::RoadChoice choice;
    choice.returning = {true, true, true};
    choice.asksDownload = true;
    const std::string road = *client::RoadScript("zone", choice);
    const std::string door = "said lobby: the door is open\n";
    engine.GetScenes().Load("LogoScene");
    ASSERT_TRUE(Continue(road.substr(0, road.find(door) + door.size())));
    // The lobby was reached with version 1, so the version announced below is the newer one.
    ASSERT_EQ(Store().GetInt("ParchVersion", -1), 1);

    // A new data patch goes live while the player is in the lobby: the next refresh (the
    // zone picker's close button) asks for a restart and takes nothing else of the reply.
    server.SetPatchVersion(2);
    // A marker in the same reply: if the lobby took over the rest of the reply, the mail count
    // would become 4.
    server.UpdateAccount([](nlohmann::ordered_json& account) { account["new_mail_count"] = 4; });
    ASSERT_TRUE(Continue("click MainScene/UI/Menu/Zone\nwait 1\nclick MainScene/Popups/PopZone/Close\n"
                         "said lobby: a newer data patch 2\nshown MainScene/Popups/PopReboot\n"));
    EXPECT_EQ(Text("MainScene/Popups/PopReboot/Content"), "새로운 데이터 패치를 받기위해\n 게임을 다시 실행하여 주세요.");
    // The subtitle of the popup's PATCH level, whose button quits the game.
    EXPECT_EQ(Text("MainScene/Popups/PopReboot/SubTitle"), "패치 안내");
    EXPECT_NE(GX::pd->nNewMailCount, 4) << "nothing else applied under the prompt";
    // Checked before and after the click, to show that the button quits and not the prompt itself.
    EXPECT_FALSE(engine.GetApplication().QuitRequested());
    ASSERT_TRUE(Continue("click MainScene/Popups/PopReboot/Ok\n"));
    EXPECT_TRUE(engine.GetApplication().QuitRequested()) << "the player starts the game again for the patch";
}

} // namespace
