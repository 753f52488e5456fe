/*
 * Shows the player's mails and claims them singly or all at once. Each showing hides the list,
 * requests it and draws when the reply arrives. The mails live in GX::pd->dicServerMailList, and
 * grid rows refer to them by position, so each change to that map must be followed by Make. Claims
 * check the inventory space first, and their replies remove the mails and redraw.
 */
#include "screens/social/PopPost.h"

#include "data/GameData.h"
#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/social/MailSlot.h"
#include "screens/social/SocialLinks.h"
#include "screens/social/SocialUi.h"
#include "state/AccountRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "wire/ShopRecords.h"

void PopPost::OnShow() {
    PopBase::OnShow();
    social::BindLobby(main, Owner());
    closeCallBack = [this] { OnClickClose(); };
    // The grid gets its cell factory once and keeps it across showings. The factory only creates a
    // cell and connects its handlers; UpdateCell fills in the mail later. It returns null when the
    // template is missing or carries no MailSlot.
    if (!bInit) {
        bInit = true;
        if (auto* list = grid.Get())
            list->InitData([this, list]() -> engine::GameObject* {
                auto* tmpl = obj_slot.Get();
                if (!tmpl) return nullptr;
                auto* cell = engine::Engine::Current().Instantiate(*tmpl, &list->Owner()).GetComponent<MailSlot>();
                if (!cell) return nullptr;
                cell->onUpdate = [this](MailSlot& c, std::int32_t i) { UpdateCell(c, i); };
                cell->onClickMail = [this](const std::shared_ptr<MailData>& mail) { OnClickMailSlot(mail); };
                return cell ? &cell->Owner() : nullptr;
            });
    }
    // Both stay hidden until the reply, so neither the rows of an earlier showing nor an early
    // empty marker is seen.
    social::Show(obj_list_root, false);
    social::Show(obj_empty, false);
    VHRecvManager::Instance().callback_mail_get_user_maillist.Set(
        Owner(), [this](const T_WEB_MAIL_GET_USER_MAILLIST& reply) { CallbackGetMailList(reply); });
    VHSendManager::Instance().VHMailGetUserMailList();
    social::OpenTween(anim.Get());
}

void PopPost::SortMails() {
    // Dates are compared as text, so latest-first holds only for a format whose text order is its
    // time order. Two "-1" mails reach the last comparison and count as equal, which the stable
    // sort needs to keep their order.
    GX::pd->dicServerMailList.StableSort([](const auto& a, const auto& b) {
        const std::string& x = a.second->date;
        const std::string& y = b.second->date;
        const bool neverX = x == "-1", neverY = y == "-1";
        if (neverX != neverY) return neverY; // dated mails before the ones that never expire
        return x > y;
    });
}

// The order matters: the map is filled, then sorted, and only then drawn, because rows find their
// mail by position. A reply without a list passes null on.
void PopPost::CallbackGetMailList(const T_WEB_MAIL_GET_USER_MAILLIST& reply) {
    GX::pd->SetUserMailList_at_first(reply.tbl_user_mail_list ? &*reply.tbl_user_mail_list : nullptr);
    SortMails();
    social::Show(obj_list_root, true);
    Make();
}

void PopPost::Make() {
    const auto& mails = GX::pd->dicServerMailList;
    social::Show(obj_empty, mails.empty());
    social::SetText(lb_count, "읽지 않은 우편 " + std::to_string(mails.size()) + "통");
    if (auto* list = grid.Get()) {
        // The added items are blank placeholders that only tell the grid how many rows there are;
        // the content comes from the map through UpdateCell. Every redraw also returns the list to
        // the top.
        list->ClearItem(false);
        for (std::size_t i = 0; i < mails.size(); ++i)
            list->AddItem(std::make_shared<ReuseCellData>(), false);
        list->SetPostion(0);
        list->UpdateAllCellData();
    }
    if (const auto& refresh = social::Links().refreshPostNotice) refresh(main);
}

// An index outside the map leaves the cell unchanged, which covers a negative index and a map that
// has shrunk since the rows were added.
void PopPost::UpdateCell(MailSlot& cell, std::int32_t index) {
    const auto& mails = GX::pd->dicServerMailList;
    if (index < 0 || static_cast<std::size_t>(index) >= mails.size()) return;
    cell.SetData(mails.At(static_cast<std::size_t>(index)).second);
}

// A count of 0 skips its check, so a mail of another kind can be claimed with full inventories.
// Only the first shortage is reported: with 3 equips and 2 boxes that both lack space, the
// equipment text alone appears.
bool PopPost::IsEnoughSpaceAndShowMessage(std::int32_t equips, std::int32_t friends, std::int32_t boxes) const {
    auto& pd = *GX::pd;
    const char* lack = nullptr;
    if (equips >= 1 && !pd.IsEnoughEquipmentSpace(equips))
        lack = "TXT_LACK_EQUIP_INVEN";
    else if (friends >= 1 && !pd.IsEnoughFriendSpace(friends))
        lack = "TXT_LACK_FRIEND_INVEN";
    else if (boxes >= 1 && !pd.IsEnoughBoxSpace(boxes))
        lack = "TXT_LACK_BOX_INVEN";
    if (!lack) return true;
    social::Toast(main, GX::gd->GetTxt(lack));
    return false;
}

void PopPost::OnClickMailSlot(const std::shared_ptr<MailData>& mail) {
    if (!mail || GX::gd->IsConnecting()) return;
    const std::string& kind = mail->itemType;
    // The kind is read from the prefix of itemType, so every type starting with "equip" counts as
    // equipment.
    if (!IsEnoughSpaceAndShowMessage(kind.starts_with("equip") ? 1 : 0, kind.starts_with("friend") ? 1 : 0,
                                     kind.starts_with("box") ? 1 : 0))
        return;
    VHRecvManager::Instance().callback_mail_reward_mail.Set(
        Owner(), [this](const T_WEB_MAIL_REWARD_MAIL& reply) { CallbackGetMail(reply); });
    VHSendManager::Instance().VHMailRewardMail(mail->mail_uid);
}

// Claims everything or nothing: the mails are counted by kind over the whole list, and one
// shortage stops the request. Two "equip" mails and one "box" mail ask for 2, 0 and 1.
void PopPost::OnClickReceiveAll() {
    const auto& mails = GX::pd->dicServerMailList;
    if (GX::gd->IsConnecting() || mails.empty()) return;
    std::int32_t equips = 0, friends = 0, boxes = 0;
    for (const auto& [uid, mail] : mails) {
        equips += mail->itemType.starts_with("equip") ? 1 : 0;
        friends += mail->itemType.starts_with("friend") ? 1 : 0;
        boxes += mail->itemType.starts_with("box") ? 1 : 0;
    }
    if (!IsEnoughSpaceAndShowMessage(equips, friends, boxes)) return;
    VHRecvManager::Instance().callback_mail_reward_mail_all.Set(
        Owner(), [this](const T_WEB_MAIL_REWARD_MAIL_ALL& reply) { CallbackMaillAll(reply); });
    VHSendManager::Instance().VHMailRewardMailAll();
}

void PopPost::ClaimedRedraw(const std::string& toast) {
    Make();
    social::SetTopData(main);
    social::Toast(main, toast);
}

void PopPost::CallbackGetMail(const T_WEB_MAIL_REWARD_MAIL& reply) {
    auto& pd = *GX::pd;
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    // The mail is removed by the uid in the reply, and the count is taken from the map afterwards,
    // so both agree before the redraw.
    pd.dicServerMailList.Remove(reply.request_mail_uid);
    pd.nNewMailCount = static_cast<std::int32_t>(pd.dicServerMailList.size());
    ClaimedRedraw(GX::gd->GetTxt("TXT_TAKE_REWARD"));
}

void PopPost::CallbackMaillAll(const T_WEB_MAIL_REWARD_MAIL_ALL& reply) {
    auto& pd = *GX::pd;
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    // Every mail was taken: the list is fetched anew at the next showing.
    pd.dicServerMailList.Clear();
    pd.nNewMailCount = 0;
    ClaimedRedraw("모든 " + GX::gd->GetTxt("TXT_TAKE_REWARD"));
    // What the mails held, in the lobby's reward list (the long list for nine kinds or more).
    const auto* client =
        reply.goods_data && reply.goods_data->client_goods_data ? &*reply.goods_data->client_goods_data : nullptr;
    // Opened last, after the list has been redrawn, and only if the reply names added goods and
    // the link is set.
    if (client && client->add_goods)
        if (const auto& open = social::Links().openRewardType) open(main, *client->add_goods);
}

// The lobby refresh is sent only with a main object and a sender set; the screen closes either
// way. The callback is cleared before the tween, so a further close request doesn't come back here
// through it.
void PopPost::OnClickClose() {
    if (!main.Empty() && sendLobbyRefresh) sendLobbyRefresh(main);
    closeCallBack = nullptr;
    social::CloseTween(anim.Get(), *this);
}

void PopPost::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickReceiveAll", &PopPost::OnClickReceiveAll);
    m.Add("OnClickClose", &PopPost::OnClickClose);
}
