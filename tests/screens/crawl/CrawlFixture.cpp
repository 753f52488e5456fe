#include "CrawlFixture.h"

#include "client/ClientScript.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "platform/HttpClient.h"
#include "client/StageScene.h"
#include "pvp/match/PVPPopupBase.h"
#include "state/GX.h"
#include "support/LocalServer.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopStack.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>

namespace {

std::string CrawlPath(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

std::string QuotedPath(const std::string& path) {
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

std::string Joined(const std::vector<std::string>& route) {
    std::string text;
    for (const auto& step : route) text += (text.empty() ? "" : " > ") + step;
    return text.empty() ? "(the lobby)" : text;
}

/// Depth-first over the shown objects below `object`, itself first.
void VisitShown(const engine::GameObject& object, const std::function<void(const engine::GameObject&)>& fn) {
    if (!object.ActiveInHierarchy()) return;
    fn(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) VisitShown(*object.Child(i), fn);
}

void VisitScene(engine::Engine& engine, const std::function<void(const engine::GameObject&)>& fn) {
    for (const engine::Scene* scene : {&engine.GetScenes().Active(), &engine.GetScenes().Kept()})
        for (const auto& root : scene->Roots()) VisitShown(*root, fn);
}

/// A name without its trailing cell number: "Cell" of "Cell3", "CellTemplate: " of "CellTemplate: 1x2".
std::string_view CellStem(std::string_view name) {
    const auto end = name.find_last_not_of("0123456789x: ");
    return end == std::string_view::npos || end + 1 == name.size() ? std::string_view{} : name.substr(0, end + 1);
}

bool GroupToggle(const engine::GameObject& o) {
    const auto* toggle = o.GetComponent<engine::Toggle>();
    return toggle && toggle->group > 0;
}

/// Two cells of one list: one name, or one name but for the cell number ("Slot0", "Slot3").
bool OneList(const engine::GameObject& a, const engine::GameObject& b) {
    const std::string_view stem = CellStem(a.Name());
    return a.Name() == b.Name() || (!stem.empty() && stem == CellStem(b.Name()));
}

/// A list's cell other than its first: below a grid and of its first placed cell's list but not
/// that cell, or after a shown sibling of the same numbered name ("Slot1" after "Slot0"). A grid
/// of distinct controls (a row of buttons) holds no list, and tabs (toggles of a group) are no
/// cells.
bool LaterCell(const engine::GameObject& object, const engine::GameObject& top) {
    for (const engine::GameObject* o = &object; o && o != &top; o = o->Parent()) {
        const engine::GameObject* parent = o->Parent();
        if (!parent || GroupToggle(*o)) continue;
        if (const auto* grid = parent->GetComponent<engine::Grid>()) {
            const auto cells = grid->Cells();
            if (!cells.empty() && cells.front() != o && OneList(*cells.front(), *o)) return true;
        }
        const std::string_view stem = CellStem(o->Name());
        if (stem.empty()) continue;
        for (std::size_t i = 0; i < parent->ChildCount() && parent->Child(i) != o; ++i)
            if (parent->Child(i)->ActiveSelf() && CellStem(parent->Child(i)->Name()) == stem) return true;
    }
    return false;
}

constexpr const char* kPvpLobby = "PVPGameManager/UI Root/UIManager/PVPMainUI";

/// The popup a player's taps reach: the top of the popup stack, or the last shown popup inside it
/// (a detail opened over its screen, named "Pop..."). In the PVP scene, the top of its own stack,
/// or the PVP lobby while no popup is open.
const engine::GameObject* TopPopup(engine::Engine& engine, bool pvp) {
    const engine::GameObject* reach = nullptr;
    if (pvp) {
        const PVPPopupBase* top = PVPPopStack::Peek();
        reach = top ? &top->Owner() : engine.FindObject(kPvpLobby);
    } else if (PopStackBase* top = PopStack::Peek()) {
        reach = &top->Owner();
    }
    if (!reach) return nullptr;
    for (bool deeper = true; deeper;) {
        deeper = false;
        const engine::GameObject* inner = nullptr;
        VisitShown(*reach, [&](const engine::GameObject& o) {
            if (&o != reach && o.Name().starts_with("Pop")) inner = &o;
        });
        if (inner) {
            reach = inner;
            deeper = true;
        }
    }
    return reach;
}

/// A sprite that stands for a picture (an icon, a portrait, a badge) rather than a plain panel,
/// which the layouts draw as a sprite without a picture.
bool Picture(const engine::GameObject& o) {
    static const std::regex kPicture("(.*[Ii]con.*|.*[Pp]ortrait.*|.*[Ss]tar|Race|AttackType|Money|CostType|Box)");
    return std::regex_match(o.Name(), kPicture);
}

bool Seen(const engine::Widget& widget) {
    return widget.Visible() && widget.FinalAlpha() > 0.01f;
}

} // namespace

VeteranCrawlTest::VeteranCrawlTest() : CrawlTest(testing_support::VeteranOptions()) {}

void CrawlTest::CrawlTheLobby(const std::vector<CrawlSkip>& skipped, const std::vector<CrawlAllowance>& allowed,
                              const std::vector<std::string>& lastly) {
    skips_ = skipped;
    BootIntoTheLobby();
    if (HasFatalFailure()) return;
    std::vector<std::string> menus;
    if (const engine::GameObject* menu = engine.FindObject("MainScene/UI/Menu"))
        for (std::size_t i = 0; i < menu->ChildCount(); ++i) {
            const engine::GameObject* entry = menu->Child(i);
            const auto* button = entry->GetComponent<engine::Button>();
            if (entry->ActiveInHierarchy() && button && button->ActiveAndEnabled())
                menus.push_back("MainScene/UI/Menu/" + entry->Name());
        }
    ASSERT_FALSE(menus.empty()) << "the lobby shows its menu";
    for (const auto& menu : menus) CrawlFromMenu(menu, 3);
    if (!lastly.empty() && !left_) {
        if (Replay(lastly)) {
            presses_ += static_cast<int>(lastly.size());
            Inspect(lastly);
            CrawlFromMenu(lastly.front(), 3);
        } else {
            Note("stuck", lastly.back(), lastly, runner->Failure());
        }
    }
    EXPECT_GT(presses_, 100) << "the crawl reached the screens";
    for (const auto& line : Unexplained(allowed)) ADD_FAILURE() << line;
}

void CrawlTest::CrawlThePvpLobby(const std::vector<CrawlSkip>& skipped, const std::vector<CrawlAllowance>& allowed) {
    skips_ = skipped;
    client::InstallPvpScene(engine); // as the client's start-up does
    BootIntoTheLobby();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(BackToTheLobby()) << "the lobby's opening popups close";
    const Route in = {"MainScene/UI/Menu/Dungeon", "MainScene/Popups/PopDungeon/Main/Pvp"};
    for (const std::string& step : in) ASSERT_TRUE(Press(step)) << step << ": " << runner->Failure();
    ASSERT_TRUE(runner->Run(client::ParseScript("scene PVPScene\nshown \"" + std::string(kPvpLobby) +
                                                "/Battle\"\nsettle\nwait 1.5\n")))
        << runner->Failure();
    home_ = "PVPScene";
    Rest();
    Inspect({});
    Explore({}, 3);
    EXPECT_GT(presses_, 30) << "the crawl reached the PVP screens";
    for (const auto& line : Unexplained(allowed)) ADD_FAILURE() << line;
}

void CrawlTest::BootIntoTheLobby() {
    PlayFromTheLobby("wait 1.5\n"); // the lobby's own opening tweens end
    if (HasFatalFailure()) return;
    // From here on a press the client does not take within a few seconds is a finding, not a
    // three-minute wait.
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{.stepTimeout = 8.0});
    Rest();
    Inspect({});
}

void CrawlTest::CrawlFromMenu(const std::string& menu, int depth) {
    pressed_.clear();
    if (left_) return;
    if (!Replay({menu})) {
        Note("stuck", menu, {}, runner->Failure());
        return;
    }
    ++presses_;
    Inspect({menu});
    Explore({menu}, depth);
}

void CrawlTest::Explore(const Route& route, int depth) {
    if (depth <= 0) return;
    // The controls of the state the route reaches, taken once; each is pressed from a fresh replay.
    // They are claimed before any is pressed, so that a control shown here and on a state below
    // (a screen's buttons behind a toggle's press) is pressed here, with presses left below it.
    std::vector<std::string> controls;
    for (std::string& control : Pressables()) {
        if (!Skipped(control) && pressed_.insert(control).second) controls.push_back(std::move(control));
    }
    bool fresh = true;
    for (const std::string& control : controls) {
        if (!fresh && !Replay(route)) {
            Note("stuck", route.empty() ? home_ : route.back(), route, "the route no longer plays: " + runner->Failure());
            return;
        }
        fresh = false;
        // A toast of the replay fades before the picture the press is judged against is taken.
        (void)runner->Run(client::ParseScript("wait 1.2\n"));
        Rest();
        if (!engine.FindObject(control)) continue; // the replay reached another state
        const std::string before = Snapshot();
        const std::size_t sent = server.Received().size();
        Route next = route;
        next.push_back(control);
        if (!Press(control)) {
            Note("stuck", control, route, runner->Failure());
            continue;
        }
        ++presses_;
        if (Snapshot() == before && server.Received().size() == sent) Note("dead press", control, route);
        Inspect(next);
        if (engine.GetScenes().ActiveName() != home_) {
            Note("left the lobby", control, route, engine.GetScenes().ActiveName());
            left_ = true;
            return;
        }
        Explore(next, depth - 1);
    }
}

bool CrawlTest::Replay(const Route& route) {
    if (!BackToTheLobby()) return false;
    for (const std::string& step : route)
        if (!Press(step)) return false;
    return true;
}

bool CrawlTest::BackToTheLobby() {
    if (left_) return false; // a press left the lobby: the crawl cannot go on from there
    const auto open = [&] { return home_ == "MainScene" ? !PopStack::IsEmpty() : PVPPopStack::IsNotEmpty(); };
    for (int tries = 0; open(); ++tries) {
        if (tries > 12 || !runner->Run(client::ParseScript("back\n"))) return false;
        if (!Rest()) return false;
    }
    // The PVP lobby opens on its opponents' tab, which a branch may have left for the records.
    if (home_ != "MainScene" && !Shown(std::string(kPvpLobby) + "/Battle/OpponentList"))
        return Press(std::string(kPvpLobby) + "/Battle/Button/OPPONENT");
    return true;
}

bool CrawlTest::Press(const std::string& path) {
    if (!runner->Run(client::ParseScript("click " + QuotedPath(path) + "\n"))) return false;
    return Rest();
}

bool CrawlTest::Rest() {
    // A request answered, a tween ended, then a little time for what the reply shows.
    for (int i = 0; i < 100; ++i) {
        if (!runner->Run(client::ParseScript("settle\nwait 0.25\n"))) return false;
        if (!GX::gd->IsConnecting() && !PopAnimCtrl::isAnimLock &&
            platform::HttpClient::Instance().Pending() == 0)
            return true;
    }
    return false;
}

std::vector<std::string> CrawlTest::Pressables() {
    const engine::GameObject* topPopup = TopPopup(engine, home_ != "MainScene");
    if (!topPopup) return {};
    const engine::GameObject& top = *topPopup;
    std::vector<std::string> paths;
    VisitShown(top, [&](const engine::GameObject& o) {
        const auto* button = o.GetComponent<engine::Button>();
        const auto* toggle = o.GetComponent<engine::Toggle>();
        const bool pressable = (button && button->ActiveAndEnabled() && button->isEnabled) ||
                               (!button && toggle && toggle->ActiveAndEnabled() &&
                                !(toggle->group > 0 && toggle->value)); // the tab already open
        if (!pressable || LaterCell(o, top)) return;
        std::string path = CrawlPath(o);
        // Siblings of one name are one control to a path: the first of them.
        if (engine.FindObject(path) != &o) return;
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    });
    return paths;
}

std::string CrawlTest::Snapshot() {
    std::ostringstream out;
    VisitScene(engine, [&](const engine::GameObject& o) {
        out << CrawlPath(o);
        // A widget faded out counts as not shown, as it does for the findings.
        if (const auto* label = o.GetComponent<engine::Label>(); label && Seen(*label)) out << "=" << label->text;
        if (const auto* sprite = o.GetComponent<engine::Sprite>(); sprite && Seen(*sprite))
            out << "~" << sprite->spriteName;
        if (const auto* texture = o.GetComponent<engine::Texture>(); texture && texture->Visible())
            out << "~" << texture->texture;
        if (const auto* toggle = o.GetComponent<engine::Toggle>()) out << (toggle->value ? "+" : "-");
        if (const auto* slider = o.GetComponent<engine::Slider>()) out << "%" << slider->value;
        if (o.GetComponent<engine::ScrollView>()) {
            const auto at = o.GetTransform().LocalPosition();
            out << "@" << at.x << "," << at.y;
        }
        out << "\n";
    });
    return out.str();
}

void CrawlTest::Inspect(const Route& route) {
    // A text's "{name}" or "{0}" that no code filled in.
    static const std::regex kPlaceholder(R"(\{[^{}\s]*\})");
    VisitScene(engine, [&](const engine::GameObject& o) {
        if (const auto* label = o.GetComponent<engine::Label>(); label && Seen(*label)) {
            const std::string text = label->PlainText();
            if (text.find_first_not_of(" \t\r\n") == std::string::npos)
                Note("blank label", CrawlPath(o), route);
            else if (text.find("TXT_") != std::string::npos)
                Note("raw key", CrawlPath(o), route, text);
            else if (std::regex_search(text, kPlaceholder))
                Note("raw placeholder", CrawlPath(o), route, text);
        }
        if (const auto* sprite = o.GetComponent<engine::Sprite>(); sprite && Seen(*sprite) &&
            (sprite->spriteName.empty() || sprite->spriteName == "~") && Picture(o))
            Note("no picture", CrawlPath(o), route, sprite->atlas.empty() ? "" : "atlas " + sprite->atlas);
    });
}

void CrawlTest::Note(std::string kind, std::string path, const Route& route, std::string detail) {
    if (kind == "stuck") {
        // What held the client: the input lock, a request, a popup left open.
        detail += GX::gd->IsConnecting() ? "; input locked" : "";
        detail += PopAnimCtrl::isAnimLock ? "; a popup tween runs" : "";
        const engine::GameObject* at = engine.FindObject(path);
        detail += "; in " + engine.GetScenes().ActiveName();
        detail += !at ? "; no such object" : !at->ActiveInHierarchy() ? "; not shown" : "";
        for (const engine::GameObject* o = at; o; o = o->Parent())
            if (!o->ActiveSelf()) detail += "; " + o->Name() + " hidden";
        if (const engine::GameObject* popups = engine.FindObject("MainScene/Popups"))
            for (std::size_t i = 0; i < popups->ChildCount(); ++i)
                if (popups->Child(i)->ActiveSelf()) detail += "; " + popups->Child(i)->Name() + " is open";
    }
    if (!seen_.insert(kind + "|" + path).second) return;
    findings_.push_back({std::move(kind), std::move(path), Joined(route), std::move(detail)});
}

bool CrawlTest::Skipped(const std::string& path) const {
    return std::any_of(skips_.begin(), skips_.end(),
                       [&](const CrawlSkip& skip) { return std::regex_match(path, std::regex(std::string(skip.path))); });
}

std::vector<std::string> CrawlTest::Unexplained(const std::vector<CrawlAllowance>& allowed) const {
    std::vector<std::string> lines;
    for (const CrawlFinding& f : findings_) {
        const bool covered = std::any_of(allowed.begin(), allowed.end(), [&](const CrawlAllowance& a) {
            return std::regex_match(f.kind, std::regex(std::string(a.kind))) &&
                   std::regex_match(f.path, std::regex(std::string(a.path)));
        });
        if (!covered)
            lines.push_back(f.kind + ": " + f.path + (f.detail.empty() ? "" : " (" + f.detail + ")") + "  after " +
                            f.route);
    }
    return lines;
}
