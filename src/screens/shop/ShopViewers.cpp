#include "screens/shop/ShopViewers.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "screens/shop/PopPackage.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/GX.h"

void EquipIcon::SetData(std::shared_ptr<EquipData> item) {
    data = std::move(item);
    const EquipDB* row = data ? GX::gd->GetEquipDB(data->EquipId) : nullptr;
    shop::SetSprite(spr_icon, row ? row->icon_id : std::string());
}

void PopEquipView::SetData(std::shared_ptr<EquipData> item, E_Style viewStyle) {
    style = viewStyle;
    data = item;
    if (auto* icon = equipIcon.Get()) icon->SetData(std::move(item));
}

void PopFriendView::OpenUI(std::vector<std::shared_ptr<FriendData>> friends) {
    listFriendData = std::move(friends);
    Owner().SetActive(true);
}

void PopMoneyView::SetData(const std::string& moneyType, std::int64_t amount) {
    type = moneyType;
    count = amount;
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(moneyType);
    shop::SetSprite(spr_icon, sprite ? *sprite : std::string());
    shop::SetText(lb_count, text::Format("{0:n0}", amount));
}

void PopMoneyView::OnClickOk() {
    Close();
    if (auto* queue = package.Get(); queue && queue->IsNextResult()) queue->ShowUIResult();
}

void PopMoneyView::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopMoneyView::OnClickOk);
}

void LabelSlider::Init(std::vector<std::string> list) {
    texts = std::move(list);
    current = 0;
    shop::SetText(label, texts.empty() ? std::string() : texts.front());
}
