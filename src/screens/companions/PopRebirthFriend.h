#pragma once
// The rebirth panel of the companion screen: the companion, the base cost, the rebirth
// texts, the qualifying material companions and the material row; one request raises the
// rebirth level by one.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <vector>

class FriendData;
class FriendIcon;
class PopFriend;
class RebirthFriendSlot;
class RebirthMatSlot;
struct FriendRebirthDB;
struct T_WEB_FRIEND_REBIRTH_USER_FRIEND;

class PopRebirthFriend : public engine::Component {
public:
    engine::Handle<FriendIcon> FriendIcon_;
    engine::Handle<engine::Sprite> spr_cost_type;
    engine::Handle<engine::Label> lb_cost_value;
    engine::Handle<engine::Label> lb_desc_value, lb_desc_value2;
    engine::Handle<engine::Label> lb_txt_name;
    engine::Handle<engine::GameObject> MatSlotParent;
    engine::Handle<engine::GameObject> parent_Slot;
    std::shared_ptr<FriendData> friendData;
    const FriendRebirthDB* RebirthDB = nullptr;
    std::shared_ptr<FriendData> MatFriend;
    engine::Handle<PopFriend> cParent;
    std::string SendUid;

    /// Opens the panel for a companion with a next rebirth level; nothing for none or for a
    /// companion past the last level.
    void OpenUI(std::shared_ptr<FriendData> unit);
    void RefreshUI();
    void SetCost();
    void Setdesc();
    void SetSlot();
    void setfriendMat(const std::shared_ptr<FriendData>& unit);
    /// Builds SendUid from the row's materials; false (with a toast) when one is missing.
    bool CheckMat();
    void CloseUI();
    void onBtnRebirthFriend();
    void friendRebirthOk(const T_WEB_FRIEND_REBIRTH_USER_FRIEND& reply);
    void PlaySlotSound();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("FriendIcon", &PopRebirthFriend::FriendIcon_)
            .Add("spr_cost_type", &PopRebirthFriend::spr_cost_type)
            .Add("lb_cost_value", &PopRebirthFriend::lb_cost_value)
            .Add("lb_desc_value", &PopRebirthFriend::lb_desc_value)
            .Add("lb_desc_value2", &PopRebirthFriend::lb_desc_value2)
            .Add("lb_txt_name", &PopRebirthFriend::lb_txt_name)
            .Add("MatSlotParent", &PopRebirthFriend::MatSlotParent)
            .Add("parent_Slot", &PopRebirthFriend::parent_Slot)
            .Add("cParent", &PopRebirthFriend::cParent);
    }

private:
    [[nodiscard]] std::vector<RebirthFriendSlot*> Candidates() const;
};
