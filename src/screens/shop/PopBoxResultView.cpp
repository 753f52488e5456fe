/*
 * Runs a queue of items through a single box cell. SetData_first loads the front item closed and
 * hides OK, a tap opens the box and brings OK back, and OK then loads the next item or closes the
 * popup. OpenUI has to fill the queue and the companion list first, because the later steps work
 * only on what it stored.
 */
#include "screens/shop/PopBoxResultView.h"

#include "engine/ComponentType.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/shop/ShopViewers.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
constexpr int kBackdrop = 5; ///< the one backdrop every item shows on
}

void BoxResultItemView::SetData(std::shared_ptr<EquipData> item) {
    data = std::move(item);
    bOpened = false;
    shop::SetShown(equip, false);
    shop::SetShown(box, true);
    shop::ShowOnly(boxTypeList, shop::ClosedBoxPicture(data.get()));
}

void BoxResultItemView::Open() {
    bOpened = true;
    shop::SetShown(box, false);
    shop::SetShown(equip, true);
    if (auto* icon = equipIcon.Get()) icon->SetData(data);
}

void PopBoxResultView::OnShow() {
    PopSubBase::OnShow();
    closeCallBack = [this] { OnClickOk(); };
}

void PopBoxResultView::OpenUI(std::vector<std::shared_ptr<EquipData>> items,
                              std::optional<std::vector<std::shared_ptr<FriendData>>> friends) {
    resultList.assign(items.begin(), items.end());
    listFriendData = std::move(friends);
    if (resultList.empty()) {
        ShowFriends();
        return;
    }
    Owner().SetActive(true);
    SetData_first();
}

// Needs a non-empty queue, which both callers check. The item leaves the queue as it goes on
// display, so an empty queue in OnClickOk means the last item is showing: with 3 items, 2 remain
// after the first, and the third OK closes the popup.
void PopBoxResultView::SetData_first() {
    shop::SetShown(btnOk, false);
    shop::ShowOnly(background, kBackdrop);
    if (auto* view = boxResultItemView.Get()) view->SetData(resultList.front());
    resultList.pop_front();
}

void PopBoxResultView::OnClickBox() {
    auto* view = boxResultItemView.Get();
    // Taps on a box already open are ignored, so the sound plays once per item.
    if (!view || view->bOpened) return;
    if (auto* sound = snd_open_box.Get()) {
        sound->volume = GX::pd->sfxVolume;
        sound->Play();
    }
    view->Open();
    shop::SetShown(btnOk, true);
}

void PopBoxResultView::OnClickOk() {
    if (!resultList.empty()) {
        SetData_first();
        return;
    }
    // With the callback gone, CloseAt cannot come back into OnClickOk through it.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
    ShowFriends();
}

void PopBoxResultView::ShowFriends() {
    if (!listFriendData || listFriendData->empty()) return;
    if (auto* viewer = cPopFriendView.Get()) viewer->OpenUI(*listFriendData);
}

void PopBoxResultView::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickBox", &PopBoxResultView::OnClickBox);
    m.Add("OnClickOk", &PopBoxResultView::OnClickOk);
}
