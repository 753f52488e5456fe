#pragma once
// The PVP scene's small popups: the reward list, the confirm and the exit popup. Each
// opens on the stack and closes by its button or the back key; the confirm and exit
// popups fade in and out.

#include "engine/template/ChildLookups.h"
#include "pvp/match/PVPPopupBase.h"
#include "screens/relics/EquipSetItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class Panel;
class Sprite;
class TweenAlpha;
class TweenScale;
} // namespace engine

/// The received goods, one at a time: the back key leaves it open, each OK shows the next
/// and the OK of the last one closes it.
class PVPPopReward : public PVPPopupBase {
public:
    using Reward = PopUnlockRecipe::Reward;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::Sprite> spr_icon_money;
    engine::Handle<engine::TweenAlpha> tween_alpha;
    engine::Handle<engine::TweenScale> tween_scale;
    /// The goods still to show, the front one shown.
    std::vector<Reward> list_reward;
    void InitLink() override;
    /// Shows the front reward: its goods icon and "name n개를 획득했습니다.".
    void RefreshUI() override;
    void OnClick_Close() override {}
    /// Nothing for an empty list.
    void OpenUI(std::vector<Reward> rewards);
    void ResetTween();
    void OnClick_Ok();
    /// The children the popup links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("lb_name")
            .Below("lb_desc")
            .Below("Icon/spr_money")
            .Below("BackGround/spr_bg")
            .Below("BtnOk");
    }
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
    /// Set while it fades out: a second tap acts no more.
    bool isFadingOut = false;
    void InitLink() override;
    void RefreshUI() override {}
    /// Cleared, opened and faded in.
    void OpenUI();
    /// Fades out, then closes.
    void OnClick_Close() override;
    void ResetData();
    PVPPopCheck& SetTitle(const std::string& text);
    PVPPopCheck& SetTitleIcon(const std::string& sprite);
    PVPPopCheck& SetDesc(const std::string& text);
    /// Shows the cost: the goods kind's icon and the amount text as given.
    PVPPopCheck& SetCost(const std::string& kind, const std::string& amount);
    PVPPopCheck& SetCallback(std::function<void()> yes, std::function<void()> no);
    void OnClick_Yes();
    void OnClick_No();
    /// The children the popup links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Title/lb_title")
            .Below("Title/spr_title_icon")
            .Below("lb_desc")
            .Below("Cost/spr_cost_icon")
            .Below("Cost/lb_cost_value")
            .Below("BtnYes")
            .Below("BtnNo");
    }
    static void DeclareMethods(engine::MethodTable& table);
};

/// Leaving the PVP scene: Yes goes back to the main scene.
class PVPPopExit : public PVPPopupBase {
public:
    /// Set while it fades out: a second tap acts no more.
    bool isFadingOut = false;
    void InitLink() override;
    void RefreshUI() override {}
    void OpenUI();
    /// Fades out, then closes.
    void OnClick_Close() override;
    /// Fades out, then closes and leaves the scene.
    void OnClick_Yes();
    /// The children the popup links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("BtnYes")
            .Below("BtnNo");
    }
    static void DeclareMethods(engine::MethodTable& table);
};
