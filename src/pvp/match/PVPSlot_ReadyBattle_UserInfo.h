#pragma once
// One player's panel on the ready screen: tier, name, guild, rank, score and record above,
// the companion row beside; both parts slide in and out, the row keeping its side.

#include "engine/Component.h"
#include "engine/template/ChildLookups.h"

#include <memory>

class OtherUserInfo;
namespace engine {
class Label;
class Sprite;
} // namespace engine

class PVPSlot_ReadyBattle_UserInfo : public engine::Component {
public:
    /// The children the slot links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Info/spr_tier")
            .Below("Info/lb_tier")
            .Below("Info/lb_name")
            .Below("Info/lb_guild_name")
            .Below("Info/lb_score")
            .Below("Info/lb_rank")
            .Below("Info/lb_record")
            .Below("Friends");
    }
    static constexpr float kInfoOutY = 420.0f, kInfoInY = 230.0f;
    static constexpr float kFriendsOutX = 730.0f, kFriendsInX = 538.0f;

    engine::Handle<engine::GameObject> trf_info;
    engine::Handle<engine::Sprite> spr_tier_icon;
    engine::Handle<engine::Label> lb_tier, lb_user_name, lb_guild_name, lb_score, lb_rank, lb_record;
    engine::Handle<engine::GameObject> trf_friends;
    /// The shown account, owned by the player state.
    std::shared_ptr<OtherUserInfo> cOtherUserInfo;
    bool isInit = false;

    void Init();
    void InitLink();
    /// Stores the account and draws it; none is stored without a redraw.
    void SetData(std::shared_ptr<OtherUserInfo> info);
    void RefreshUI();
    void RefreshUI_Hero();
    void RefreshUI_Friend();
    void OpenPosition();
    void OpenAnimation(float seconds);
    void ClosePosition();
    void CloseAnimation(float seconds);

private:
    /// Both parts to their in-view or out-of-view places: at once for no seconds, else tweened.
    void Slide(bool inView, float seconds);
    /// The row's x on its side of the screen: a positive x keeps the plus sign.
    [[nodiscard]] float FriendsX(float distance) const;
};
