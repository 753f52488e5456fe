#pragma once
// A crawl of the shipped client's screens: from the lobby of an account it presses every shown
// button, tab and toggle it reaches below a lobby menu button (the first cell of each list only),
// going back to the lobby and pressing its way there again before each branch, and after each
// press gathers what a player would see wrong: a shown label reading nothing, a raw "TXT_" key or
// a "{…}" placeholder, a shown sprite without a picture, and a press that changes nothing on
// screen and sends nothing.

#include "../ScriptFixture.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

/// One thing a player sees wrong after a route of presses from the lobby.
struct CrawlFinding {
    std::string kind;  ///< "blank label", "raw key", "raw placeholder", "no picture", "dead press", "stuck"
    std::string path;  ///< the object's path below its scene root
    std::string route; ///< the presses from the lobby that showed it
    std::string detail;
};

/// A finding the crawl lets pass: a kind pattern and a path pattern (ECMAScript regular expressions
/// over the whole kind and path), with the reason the screen shows it so.
struct CrawlAllowance {
    std::string_view kind;
    std::string_view path;
    std::string_view reason;
};

/// A press the crawl never makes: a path pattern and the reason (it leaves the lobby, spends what
/// the next branch needs, ...).
struct CrawlSkip {
    std::string_view path;
    std::string_view reason;
};

class CrawlTest : public ScriptTest {
protected:
    CrawlTest() = default;
    explicit CrawlTest(devserver::Options options) : ScriptTest(std::move(options)) {}

    /// Boots from the logo into the lobby, crawls below every lobby menu button the account shows
    /// (three presses deep below it, but for the skipped presses) and fails on each finding no
    /// allowance covers. `lastly`, when given, is a route from the lobby that changes the account
    /// for good (joining a guild): it is pressed once after the menus' crawl, and the crawl goes
    /// below its first press (a lobby menu button) again.
    void CrawlTheLobby(const std::vector<CrawlSkip>& skipped, const std::vector<CrawlAllowance>& allowed,
                       const std::vector<std::string>& lastly = {});

    /// Boots into the lobby, taps through the dungeon list into the PVP lobby and crawls from
    /// there the same way (three presses deep), going back to the PVP lobby by the back key
    /// before each branch, and fails on each finding no allowance covers.
    void CrawlThePvpLobby(const std::vector<CrawlSkip>& skipped, const std::vector<CrawlAllowance>& allowed);

private:
    /// Boots from the logo into the lobby and checks the lobby as it first shows.
    void BootIntoTheLobby();
    /// Presses the lobby menu button (a path below the scene root, "MainScene/UI/Menu/Equip") and
    /// below it every control it reaches, `depth` presses deep at most after the menu button.
    void CrawlFromMenu(const std::string& menu, int depth);
    /// The findings no allowance covers, one line each.
    [[nodiscard]] std::vector<std::string> Unexplained(const std::vector<CrawlAllowance>& allowed) const;

    using Route = std::vector<std::string>;
    void Explore(const Route& route, int depth);
    /// Back to the lobby and the presses of the route; false when a press could not be made.
    bool Replay(const Route& route);
    /// Back to where the crawl starts its branches (the lobby, or the PVP lobby), no popup open.
    bool BackToTheLobby();
    /// One press where a player would tap (waiting until the client takes it), then frames until
    /// the client rests; false when the press could not be made.
    bool Press(const std::string& path);
    bool Rest();
    /// Every shown button and toggle a player can press, by path, in screen order.
    [[nodiscard]] std::vector<std::string> Pressables();
    [[nodiscard]] std::string Snapshot();
    void Inspect(const Route& route);
    void Note(std::string kind, std::string path, const Route& route, std::string detail = {});
    [[nodiscard]] bool Skipped(const std::string& path) const;

    std::vector<CrawlFinding> findings_;
    std::set<std::string> seen_;    ///< "kind|path" already noted
    std::set<std::string> pressed_; ///< control paths pressed in this menu's crawl
    std::vector<CrawlSkip> skips_;
    int presses_ = 0;
    bool left_ = false; ///< a press left the lobby's scene
    std::string home_ = "MainScene"; ///< the scene whose lobby the crawl starts from
};

class VeteranCrawlTest : public CrawlTest {
protected:
    VeteranCrawlTest();
};
