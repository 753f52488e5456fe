/*
 * Declares the popup that takes a companion through one rank-up, and a second popup that shows a
 * companion afterwards. Control enters through Open with the companion; the material arrives later
 * through SelectFriend, which the material-picking mode calls on an inventory tap. OnClickRankUp
 * is the player's side of the step and CallbackFriendRankUp receives the reply. Both classes reach
 * their widgets through engine handles registered in Fields.
 */
#pragma once
// Raising a companion one rank: the companion before and after, the step's costs and its
// material slot, while the companion screen lists the qualifying materials; and the small
// result card after a successful step.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <string>
#include <vector>

class FriendData;
class FriendIcon;
class GenericItemSlot;
class PopFriend;
class ViewFriendIcon;
struct FriendRankUpDB;
struct T_WEB_FRIEND_UP;

class PopFriendRankUp : public PopSubBase {
public:
    engine::Handle<PopFriend> cParent;
    engine::Handle<FriendIcon> icon_before, icon_after;
    engine::Handle<engine::Label> lb_attPercent_before, lb_defPercent_before, lb_hpPercent_before;
    engine::Handle<engine::Label> lb_attPercent_after, lb_defPercent_after, lb_hpPercent_after;
    engine::Handle<engine::Grid> grid_mat;
    /// Cost 1 and cost 2.
    std::vector<engine::Handle<GenericItemSlot>> matSlots;
    engine::Handle<FriendIcon> matFriend;
    engine::Handle<engine::GameObject> obj_matFriend;
    engine::Handle<engine::GameObject> obj_friendSelect;
    // Shared ownership keeps the companion alive for this popup even if the player's list drops it
    // meanwhile.
    std::shared_ptr<FriendData> targetFriendData;
    std::shared_ptr<FriendData> materialFriendData;
    // Not owned here, and null until a table row is assigned.
    const FriendRankUpDB* rankUpDB = nullptr;

    /// Opens the step of the companion's next rank; nothing without a table row for it.
    void Open(std::shared_ptr<FriendData> unit);
    // The caller passes the result of a uid lookup straight on, so an empty pointer can arrive
    // here.
    void SelectFriend(std::shared_ptr<FriendData> unit);
    void OnClickRankUp();
    // The reply comes by reference, so whatever is needed after the call has to be copied out.
    void CallbackFriendRankUp(const T_WEB_FRIEND_UP& reply);
    void OnClickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // Each string equals its member's name, so a rename has to touch both. The target, the
        // material and the table row are absent because they are run-time state.
        f.Add("cParent", &PopFriendRankUp::cParent)
            .Add("icon_before", &PopFriendRankUp::icon_before)
            .Add("icon_after", &PopFriendRankUp::icon_after)
            .Add("lb_attPercent_before", &PopFriendRankUp::lb_attPercent_before)
            .Add("lb_defPercent_before", &PopFriendRankUp::lb_defPercent_before)
            .Add("lb_hpPercent_before", &PopFriendRankUp::lb_hpPercent_before)
            .Add("lb_attPercent_after", &PopFriendRankUp::lb_attPercent_after)
            .Add("lb_defPercent_after", &PopFriendRankUp::lb_defPercent_after)
            .Add("lb_hpPercent_after", &PopFriendRankUp::lb_hpPercent_after)
            .Add("grid_mat", &PopFriendRankUp::grid_mat)
            .Add("matSlots", &PopFriendRankUp::matSlots)
            .Add("matFriend", &PopFriendRankUp::matFriend)
            .Add("obj_matFriend", &PopFriendRankUp::obj_matFriend)
            .Add("obj_friendSelect", &PopFriendRankUp::obj_friendSelect);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void DrawCost(std::size_t index, const std::string& kind, std::int32_t value);
};

class PopFriendRankUpResult : public PopSubBase {
public:
    engine::Handle<ViewFriendIcon> cViewFriendIcon;

    void OpenUI(std::shared_ptr<FriendData> unit);
    // Goes straight to the inherited Close, with no choice or reply to handle first.
    void OnClickNo() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cViewFriendIcon", &PopFriendRankUpResult::cViewFriendIcon);
    }
};
