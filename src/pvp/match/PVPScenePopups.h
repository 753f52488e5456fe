#pragma once
// The least forms of the PVP scene's popups that the match needs: the opponent detail,
// the reward list, the confirm and the exit popup. Each opens on the stack and closes
// by its button or the back key.

#include "pvp/match/PVPPopupBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OtherUserInfo;

namespace engine {
class Label;
class Sprite;
} // namespace engine

class PVPPopOtherUserInfo : public PVPPopupBase {
public:
    std::shared_ptr<OtherUserInfo> cOtherUserInfo;
    void InitLink() override {}
    void RefreshUI() override {}
    void OpenUI(std::shared_ptr<OtherUserInfo> info);
};

/// The received goods, one at a time: the back key leaves it open, each OK shows the next
/// and the OK of the last one closes it.
class PVPPopReward : public PVPPopupBase {
public:
    std::vector<std::string> list_reward;
    void InitLink() override;
    void RefreshUI() override {}
    void OnClick_Close() override {}
    void OpenUI(std::vector<std::string> rewards);
    void OnClick_OK();
    static void DeclareMethods(engine::MethodTable& table);
};

/// The yes/no confirm of the lobby: a title, a text and an optional cost, filled by the
/// caller after opening (which clears every earlier content). The chosen action runs first.
class PVPPopCheck : public PVPPopupBase {
public:
    engine::Handle<engine::Label> lb_title;
    engine::Handle<engine::Sprite> spr_title_icon;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::GameObject> obj_cost;
    engine::Handle<engine::Sprite> spr_cost_icon;
    engine::Handle<engine::Label> lb_cost_value;
    std::function<void()> callback_yes;
    std::function<void()> callback_no;
    void InitLink() override;
    void RefreshUI() override {}
    void OpenUI();
    void ResetData();
    PVPPopCheck& SetTitle(const std::string& text);
    PVPPopCheck& SetTitleIcon(const std::string& sprite);
    PVPPopCheck& SetDesc(const std::string& text);
    /// Shows the cost: the goods kind's icon and the amount text as given.
    PVPPopCheck& SetCost(const std::string& kind, const std::string& amount);
    PVPPopCheck& SetCallback(std::function<void()> yes, std::function<void()> no);
    void OnClick_Yes();
    void OnClick_No();
    static void DeclareMethods(engine::MethodTable& table);
};

/// Leaving the PVP scene: Yes goes back to the main scene.
class PVPPopExit : public PVPPopupBase {
public:
    void InitLink() override;
    void RefreshUI() override {}
    void OpenUI();
    void OnClick_Yes();
    static void DeclareMethods(engine::MethodTable& table);
};
