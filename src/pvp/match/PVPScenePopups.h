#pragma once
// The least forms of the PVP scene's popups that the match needs: the season
// information, the opponent detail, the season reward, the reward list, the confirm
// and the exit popup. Each opens on the stack and closes by its button or the back key.

#include "pvp/match/PVPPopupBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OtherUserInfo;

class PVPPopSeasonInfo : public PVPPopupBase {
public:
    void InitLink() override {}
    void RefreshUI() override {}
    void OpenUI();
};

class PVPPopOtherUserInfo : public PVPPopupBase {
public:
    std::shared_ptr<OtherUserInfo> cOtherUserInfo;
    void InitLink() override {}
    void RefreshUI() override {}
    void OpenUI(std::shared_ptr<OtherUserInfo> info);
};

class PVPPopSeasonReward : public PVPPopupBase {
public:
    void InitLink() override {}
    void RefreshUI() override {}
    void OpenUI();
};

/// The reward list: the back key leaves it open, its OK closes it.
class PVPPopReward : public PVPPopupBase {
public:
    std::vector<std::string> list_reward;
    void InitLink() override;
    void RefreshUI() override {}
    void OnClick_Close() override {}
    void OpenUI(std::vector<std::string> rewards);
    void OnClick_OK() { Close(); }
    static void DeclareMethods(engine::MethodTable& table);
};

/// The yes/no confirm of the lobby.
class PVPPopCheck : public PVPPopupBase {
public:
    std::function<void()> action_yes;
    void InitLink() override;
    void RefreshUI() override {}
    void OpenUI();
    void SetAction_Yes(std::function<void()> action) { action_yes = std::move(action); }
    void OnClick_Yes();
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
