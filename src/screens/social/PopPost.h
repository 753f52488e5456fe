#pragma once
// The mailbox: the player's server mail, latest expiry first (mails that never expire
// last), each claimed alone or all together after the inventory space checks. Closing
// asks the server for a fresh lobby state.

#include "ui/UIReuseGrid.h"
#include "ui/PopBase.h"

#include "engine/Object.h"
#include "ui/PopAnimCtrl.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <memory>

class MailData;
class MailSlot;
struct T_WEB_MAIL_GET_USER_MAILLIST;
struct T_WEB_MAIL_REWARD_MAIL;
struct T_WEB_MAIL_REWARD_MAIL_ALL;

class PopPost : public PopBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::GameObject> obj_list_root;
    engine::Handle<engine::GameObject> obj_empty;
    engine::Handle<engine::Label> lb_count;
    engine::Handle<UIReuseGrid> grid;
    /// The row template the list's cells are copied from.
    engine::Handle<engine::GameObject> obj_slot;
    bool bInit = false;

    /// Rebuilds the map from the list reply, orders it and shows the list.
    void CallbackGetMailList(const T_WEB_MAIL_GET_USER_MAILLIST& reply);
    void CallbackGetMail(const T_WEB_MAIL_REWARD_MAIL& reply);
    void CallbackMaillAll(const T_WEB_MAIL_REWARD_MAIL_ALL& reply);
    /// Redraws the count, the empty marker, the rows and the mail badge.
    void Make() override;
    /// Claims one mail (after the space check).
    void OnClickMailSlot(const std::shared_ptr<MailData>& mail);
    /// Claims every mail (after the space check for all of them).
    void OnClickReceiveAll();
    /// Asks for the lobby refresh, then closes.
    void OnClickClose() override;

    /// Orders the mail map by expiry text, latest first; "-1" (never) after every date;
    /// equal dates keep their order.
    static void SortMails();
    /// The space checks in order (equipment, companions, boxes); the first shortage
    /// toasts its text and fails.
    [[nodiscard]] bool IsEnoughSpaceAndShowMessage(std::int32_t equips, std::int32_t friends,
                                                   std::int32_t boxes) const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopPost::anim)
            .Add("obj_list_root", &PopPost::obj_list_root)
            .Add("obj_empty", &PopPost::obj_empty)
            .Add("lb_count", &PopPost::lb_count)
            .Add("grid", &PopPost::grid)
            .Add("obj_slot", &PopPost::obj_slot);
    }

protected:
    void OnShow() override;

private:
    void UpdateCell(MailSlot& cell, std::int32_t index);
    void ClaimedRedraw(const std::string& toast);
};
