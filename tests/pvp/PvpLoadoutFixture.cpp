/*
 * Builds small widget trees for the loadout screens and reads back what the tests did. The
 * builders reach their objects through Node, so a path that does not exist yet is created on the
 * way. Own ties a screen to the ready screen and wraps its two actions with records. Option, Cell
 * and Field turn stored and sent values into plain strings for comparison.
 */
#include "PvpLoadoutFixture.h"

#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

engine::GameObject& PvpLoadoutTest::Node(engine::GameObject& root, std::string_view path) {
    engine::GameObject* at = &root;
    // Takes one name per turn: "Lock/Icon" finds or adds "Lock", then "Icon" below it. An empty
    // path returns the root itself.
    while (!path.empty()) {
        const auto cut = path.find('/');
        const std::string_view name = path.substr(0, cut);
        engine::GameObject* next = at->FindChild(name);
        at = next ? next : &at->AddChild(std::string(name));
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    return *at;
}

engine::GameObject& PvpLoadoutTest::Btn(engine::GameObject& root, std::string_view path) {
    Add<engine::Button>(root, path);
    return Node(root, path);
}

engine::GameObject& PvpLoadoutTest::Tab(engine::GameObject& root, std::string_view path) {
    engine::GameObject& tab = Btn(root, path);
    Add<engine::Sprite>(tab, "spr_bg");
    Add<engine::Sprite>(tab, "spr_icon");
    Add<engine::Label>(tab, "lb_name");
    Node(tab, "Lock").SetActive(false);
    return tab;
}

void PvpLoadoutTest::ReuseList(engine::GameObject& root, const std::string& viewPath) {
    engine::GameObject& view = Node(root, viewPath);
    auto& panel = view.AddComponent<engine::Panel>();
    panel.clipping = engine::Panel::Clipping::SoftClip;
    // With 100 by 100 cells this window shows five columns and four rows; centred at y -200, it
    // spans y 0 to -400.
    panel.clipSize = {500, 400};
    panel.clipCenter = {0, -200};
    auto& scroll = view.AddComponent<UIReuseScrollView>();
    auto& grid = Add<UIReuseGrid>(view, "Grid");
    grid.m_ReuseScrollView = engine::Handle<UIReuseScrollView>(&scroll);
    grid.m_cellWidth = 100;
    grid.m_cellHeight = 100;
    grid.m_Column = 5;
}

std::string PvpLoadoutTest::Bg(engine::GameObject& root, std::string_view path) {
    return Node(root, std::string(path) + "/spr_bg").GetComponent<engine::Sprite>()->spriteName;
}

void PvpLoadoutTest::Own(PVPLoadoutHooks& screen) {
    PVPPopReadyBattle& ready = *Ui().cPopupManager->cPopReadyBattle;
    ready.OwnLoadout(screen);
    // Records around the ready screen's own actions.
    screen.SetAction_Parent_Hide([this, hide = screen.action_parent_hide](bool hidden) {
        parentHidden.push_back(hidden);
        hide(hidden);
    });
    screen.SetAction_Change_Equipped([this, &ready, change = screen.action_change_equipped](std::function<void()> then) {
        // Counts only a call that turns an empty closing step into a set one, so a report made
        // while another is pending adds nothing.
        const bool idle = !ready.callback_change_player_equipped;
        change(std::move(then));
        if (idle && ready.callback_change_player_equipped) ++reloads;
    });
}

// A timeout fails the test but returns only from this function, so the caller runs on.
void PvpLoadoutTest::Settle() { ASSERT_TRUE(Until([] { return !GX::gd->IsConnecting(); })); }
std::string PvpLoadoutTest::Option(const char* key) const {
    return server->Account()["tbl_user_option"].value(key, std::string());
}

std::string PvpLoadoutTest::ToastText() {
    LineMsg* line = Ui().cLineMsg.Get();
    return line ? std::string(line->lastMsg) : std::string();
}

std::string PvpLoadoutTest::Cell(const std::string& page, int p) {
    std::size_t at = 0;
    // Skips p separators: in "~/7/" entry 1 is "7", while entry 2 starts at the end of the text,
    // is empty and becomes "~".
    for (int i = 0; i < p; ++i) {
        at = page.find('/', at);
        if (at == std::string::npos) return "~";
        ++at;
    }
    const std::string cell = page.substr(at, page.find('/', at) - at);
    return cell.empty() ? "~" : cell;
}

std::string PvpLoadoutTest::Field(const nlohmann::json& sent, const char* key) {
    const auto it = sent.find(key);
    if (it == sent.end()) return {};
    // Strings come back without quotes and other values as JSON text, so 99 and "99" both compare
    // equal to "99".
    return it->is_string() ? it->get<std::string>() : testing_support::DumpJson(*it);
}
