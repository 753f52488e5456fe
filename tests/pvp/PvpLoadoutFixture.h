#pragma once
// The PVP loadout screens in the PVP scene against the local server. Each screen is built
// from a small layout made here under the UI root, holding just what its tests read, and
// the test owns it as the ready screen does: hiding the owner's content
// is recorded, and a reported change reloads the player's own account, rebuilds the camps
// and then runs the screen's closing step.

#include "PvpFixtures.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "pvp/loadout/PVPLoadoutHooks.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPPopupBase.h"
#include "state/OtherUserInfo.h"
#include "support/ScreenHarness.h"
#include "ui/LineMsg.h"
#include "ui/UIReuseGrid.h"
#include "engine/ui/Layout.h"

#include <string>
#include <string_view>
#include <vector>

class PvpLoadoutTest : public pvp_test::PvpLobbyTest {
protected:
    ~PvpLoadoutTest() override { PVPPopStack::Reset(); }

    /// The object at the path under `root`, made with every missing step.
    static engine::GameObject& Node(engine::GameObject& root, std::string_view path) {
        engine::GameObject* at = &root;
        while (!path.empty()) {
            const auto cut = path.find('/');
            const std::string_view name = path.substr(0, cut);
            engine::GameObject* next = at->FindChild(name);
            at = next ? next : &at->AddChild(std::string(name));
            path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        }
        return *at;
    }
    template <class T>
    static T& Add(engine::GameObject& root, std::string_view path) {
        engine::GameObject& node = Node(root, path);
        if (T* existing = node.GetComponent<T>()) return *existing;
        return node.AddComponent<T>();
    }
    /// A button at the path.
    static engine::GameObject& Btn(engine::GameObject& root, std::string_view path) {
        Add<engine::Button>(root, path);
        return Node(root, path);
    }
    /// A tab: a button with its backdrop, icon, name and a hidden lock.
    static engine::GameObject& Tab(engine::GameObject& root, std::string_view path) {
        engine::GameObject& tab = Btn(root, path);
        Add<engine::Sprite>(tab, "spr_bg");
        Add<engine::Sprite>(tab, "spr_icon");
        Add<engine::Label>(tab, "lb_name");
        Node(tab, "Lock").SetActive(false);
        return tab;
    }
    /// A recycling list at `viewPath` (its grid at "Grid"), five cells a row.
    static void ReuseList(engine::GameObject& root, const std::string& viewPath) {
        engine::GameObject& view = Node(root, viewPath);
        auto& panel = view.AddComponent<engine::Panel>();
        panel.clipping = engine::Panel::Clipping::SoftClip;
        panel.clipSize = {500, 400};
        panel.clipCenter = {0, -200};
        auto& scroll = view.AddComponent<UIReuseScrollView>();
        auto& grid = Add<UIReuseGrid>(view, "Grid");
        grid.m_ReuseScrollView = engine::Handle<UIReuseScrollView>(&scroll);
        grid.m_cellWidth = 100;
        grid.m_cellHeight = 100;
        grid.m_Column = 5;
    }
    static std::string Bg(engine::GameObject& root, std::string_view path) {
        return Node(root, std::string(path) + "/spr_bg").GetComponent<engine::Sprite>()->spriteName;
    }

    /// A screen of type T built by `layout` under the UI root, initialised with the root and
    /// owned by the test.
    template <class T, class Layout>
    T& MakeScreen(const std::string& name, Layout layout) {
        engine::GameObject& object = Ui().Owner().AddChild(name);
        object.SetActive(false);
        layout(object);
        T& screen = object.template AddComponent<T>();
        screen.Init(&Ui());
        Own(screen);
        harness.SetRoot(object);
        return screen;
    }

    /// The ready screen's two actions.
    void Own(PVPLoadoutHooks& screen) {
        screen.SetAction_Parent_Hide([this](bool hide) { parentHidden.push_back(hide); });
        screen.SetAction_Change_Equipped([this](std::function<void()> then) {
            if (reloading) return;
            reloading = true;
            ++reloads;
            VHRecvManager::Instance().callback_account_other_user_info.Set([this, then](const T_WEB_ACCOUNT_OTHER_USER_INFO& r) {
                GX::pd->SetPvpPlayer_UserInfo(&r);
                Manager()->CreatePvpUnit();
                reloading = false;
                then();
            });
            VHSendManager::Instance().VHAccountOtherUserInfo(GX::pd->user_index, "");
        });
    }

    /// Frames until no request is in flight.
    void Settle() { ASSERT_TRUE(Until([] { return !GX::gd->IsConnecting(); })); }
    [[nodiscard]] std::string Option(const char* key) const {
        return server->Account()["tbl_user_option"].value(key, std::string());
    }
    [[nodiscard]] std::string ToastText() {
        LineMsg* line = Ui().cLineMsg.Get();
        return line ? std::string(line->lastMsg) : std::string();
    }
    /// Entry p of a "/"-ended list; "~" for an empty or missing one.
    static std::string Cell(const std::string& page, int p) {
        std::size_t at = 0;
        for (int i = 0; i < p; ++i) {
            at = page.find('/', at);
            if (at == std::string::npos) return "~";
            ++at;
        }
        const std::string cell = page.substr(at, page.find('/', at) - at);
        return cell.empty() ? "~" : cell;
    }
    [[nodiscard]] static std::string Field(const nlohmann::json& sent, const char* key) {
        const auto it = sent.find(key);
        if (it == sent.end()) return {};
        return it->is_string() ? it->get<std::string>() : it->dump();
    }

    testing_support::ScreenHarness harness{engine};
    std::vector<bool> parentHidden;
    bool reloading = false;
    int reloads = 0;
};
