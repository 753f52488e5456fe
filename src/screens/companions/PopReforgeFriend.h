#pragma once
// The companion reforge choice: the companion as it is beside the companion with its
// pending roll; the player keeps one side with one request, a burst plays over the side
// the reply names and the popup closes a second later.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <functional>
#include <memory>
#include <vector>

class FriendData;
class ReforgeFriendView;
struct T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND;

class PopReforgeFriend : public PopSubBase {
public:
    engine::Handle<ReforgeFriendView> view_before;
    engine::Handle<ReforgeFriendView> view_after;
    engine::Handle<engine::ParticleSystem> particles;
    float fParticleXLeft = -308;
    float fParticleXRight = 300;
    std::vector<engine::Handle<engine::GameObject>> hide_on_select;
    std::shared_ptr<FriendData> currFData;
    bool bSelected = false;
    std::function<void()> action_info_update;

    /// Opens the choice for a companion holding a pending roll; nothing for none or for a
    /// roll that does not read (a log line).
    void OpenUI(std::shared_ptr<FriendData> unit);
    void SetAction_InfoUpdate(std::function<void()> action) { action_info_update = std::move(action); }
    void OnClickSelectBefore() { Select(0); }
    void OnClickSelectAfter() { Select(1); }
    void CallbackReforgeConfirm(const T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND& reply);
    /// The popup stack's close: waits until a side is chosen.
    void CloseCallback();
    void Close() override;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("view_before", &PopReforgeFriend::view_before)
            .Add("view_after", &PopReforgeFriend::view_after)
            .Add("particles", &PopReforgeFriend::particles)
            .Add("fParticleXLeft", &PopReforgeFriend::fParticleXLeft)
            .Add("fParticleXRight", &PopReforgeFriend::fParticleXRight)
            .Add("hide_on_select", &PopReforgeFriend::hide_on_select);
    }

protected:
    void OnShow() override;

private:
    void Select(int flag);
    void ShowChoiceParts(bool shown);
    void PlayOpen();
};
