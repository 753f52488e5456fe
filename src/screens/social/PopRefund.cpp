/*
 * Shows the refund list from the reply kept in GX::pd, asking the server only while none is
 * stored. OpenUI decides between the two paths; the reply handler stores the answer and refills
 * the grid. Grid entries are blank, and a cell finds its row by index in the stored reply through
 * Rows.
 */
#include "screens/social/PopRefund.h"

#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/social/SocialUi.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"

void SlotRefund::UpdateData(const ReuseCellPtr& CellData) {
    const std::int32_t entryIndex = CellData ? CellData->Index() : -1;
    index = entryIndex;
    if (onUpdate) onUpdate(*this, entryIndex);
}

// Rows are compared by address, so an unchanged row costs no redraw. Null is never skipped: it
// clears the labels each time.
void SlotRefund::SetData(const T_WEB_USER_GOODS_REFUND* row) {
    if (row && row == entry) return;
    entry = row;
    ++drawCount;
    social::SetText(lb_contents, row ? row->content : "");
    social::SetText(lb_target_goods, row ? row->target_goods : "");
    social::SetText(lb_old_value, row ? row->old_goods_value : "");
    social::SetText(lb_refund_goods, row ? row->refund_goods : "");
    // This label takes the value after the adjustment; the adjustment itself goes to
    // lb_refund_goods.
    social::SetText(lb_refund_value, row ? row->new_goods_value : "");
}

namespace {
// Null means either no stored reply or a reply without a list; callers that must tell them apart
// test refund_info too. The pointer leads into the stored reply and must not be kept once that is
// replaced.
const std::vector<T_WEB_USER_GOODS_REFUND>* Rows() {
    const auto& info = GX::pd->refund_info;
    return info && info->refund_list ? &*info->refund_list : nullptr;
}
} // namespace

void PopRefund::OpenUI() {
    Owner().SetActive(true);
    social::OpenTween(anim.Get());
    closeCallBack = [this] { CloseCallback(); };
    auto* list = grid.Get();
    // A missing grid leaves isInit false, so a later opening tries again.
    if (!isInit && list) {
        isInit = true;
        list->InitData([this, list]() -> engine::GameObject* {
            auto* tmpl = obj_slot.Get();
            if (!tmpl) return nullptr;
            auto* cell = engine::Engine::Current().Instantiate(*tmpl, &list->Owner()).GetComponent<SlotRefund>();
            if (!cell) return nullptr;
            cell->onUpdate = [](SlotRefund& c, std::int32_t i) {
                if (!GX::pd->refund_info) return;
                const auto* rows = Rows();
                c.SetData(rows && i >= 0 && static_cast<std::size_t>(i) < rows->size()
                              ? &(*rows)[static_cast<std::size_t>(i)]
                              : nullptr);
            };
            return cell ? &cell->Owner() : nullptr;
        });
        list->ClearItem(false);
    }
    if (!GX::pd->refund_info) {
        // Empties the grid while the answer is awaited; the handler is then stored before the
        // request goes out.
        if (list) list->ClearItem(true);
        Redraw();
        VHRecvManager::Instance().callback_account_mygoods_refund.Set(
            Owner(), [this](const T_WEB_ACCOUNT_MYREFUNDLIST& reply) { CallbackAccountMygoodsRefund(reply); });
        VHSendManager::Instance().VHAccountMyRefundList();
        return;
    }
    // Entries from an earlier opening only need redrawing; an empty grid is filled from the stored
    // reply.
    if (list && list->MaxCellData() > 0)
        Redraw();
    else
        Refresh_Gird();
}

void PopRefund::CallbackAccountMygoodsRefund(const T_WEB_ACCOUNT_MYREFUNDLIST& reply) {
    GX::pd->refund_info = std::make_shared<T_WEB_ACCOUNT_MYREFUNDLIST>(reply);
    Refresh_Gird();
}

void PopRefund::Refresh_Gird() {
    auto* list = grid.Get();
    if (!list || !GX::pd->refund_info) return;
    list->ClearItem(false);
    if (const auto* rows = Rows())
        for (std::size_t i = 0; i < rows->size(); ++i)
            list->AddItem(std::make_shared<ReuseCellData>(), false);
    list->SetPostion(0);
        list->UpdateAllCellData();
    Redraw();
}

void PopRefund::Redraw() {
    if (auto* list = grid.Get()) list->UpdateAllCellData();
    const auto* rows = Rows();
    // The marker needs a stored reply without rows, so it stays hidden while the answer is
    // awaited.
    social::Show(obj_empty, GX::pd->refund_info && (!rows || rows->empty()));
}

void PopRefund::CloseCallback() {
    // refund_info is kept, so reopening sends no new request.
    closeCallBack = nullptr;
    social::CloseTween(anim.Get(), *this);
}

void PopRefund::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClick_Close", &PopRefund::OnClick_Close);
}
