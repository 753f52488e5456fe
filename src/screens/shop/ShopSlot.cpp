/*
 * Draws one shop row into a reusable cell and turns a click into the popup the row asks for.
 * SetData stores the parent and a pointer to the table row, and Redraw rebuilds the cell from that
 * pointer, where null means an empty cell. Purchase counts are read from GX::pd while drawing, so
 * they show the state of the last redraw; OnClick reads the remaining count again before it acts.
 * The advert cool-down is the one part refreshed between redraws, by OnUpdate.
 */
#include "screens/shop/ShopSlot.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/PopShopBuyPackage.h"
#include "screens/shop/PopShopBuySingle.h"
#include "screens/shop/PopShopMonth.h"
#include "screens/shop/ShopWidgets.h"
#include "state/AccountRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>

namespace {

// An unknown flag gives an empty label, and LimitText then starts with the blank that follows it.
std::string PeriodLabel(const std::string& flag) {
    if (flag == "daily") return "일일한정";
    if (flag == "weekly") return "주간한정";
    if (flag == "monthly") return "월간한정";
    return {};
}

template <class T>
void Find(engine::GameObject* root, const char* name, engine::Handle<T>& part) {
    // A part that is already set stays as it is, and a missing root or child leaves it unset, so
    // cells without the special block pass through unharmed.
    if (!part.Empty() || !root) return;
    if (engine::GameObject* child = root->FindChild(name)) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            part = child;
        else
            part = child->GetComponent<T>();
    }
}

} // namespace

std::string ShopSlot::LimitText(const NewShopDB& row) {
    if (row.default_view != 0) return {};
    const int index = row.newshop_index;
    // With the flag "daily", 2 purchases left and a limit of 3 the text is "일일한정 [65B9FF]2회 /
    // 3회[-]".
    return text::Format("{0} [65B9FF]{1}회 / {2}회[-]", PeriodLabel(GX::pd->GetPeriodFlag_shop_product(index)),
                        GX::pd->GetRemainCount_shop_product(index), GX::pd->GetLimitCount_shop_product(index));
}

void ShopSlot::OnCreate() {
    FindSpecialParts();
}

// Searches once, on the first call from OnCreate or Redraw. The flag is set even when nothing is
// found, so an obj_special assigned after that is not searched.
void ShopSlot::FindSpecialParts() {
    if (specialFound) return;
    specialFound = true;
    engine::GameObject* box = obj_special.Get();
    Find(box, "lb_specialpoint_title", lb_specialpoint_title);
    Find(box, "spr_specialpoint_gauge", spr_specialpoint_gauge);
    Find(box, "lb_specialpoint_point", lb_specialpoint_point);
    Find(box, "obj_specialpoint_complete", obj_specialpoint_complete);
    Find(box, "lb_specialpoint_desc", lb_specialpoint_desc);
    Find(box, "lb_specialpoint_text", lb_specialpoint_text);
}

void ShopSlot::SetData(PopShop* parent, int key) {
    cParent = parent;
    sDB = key < 0 ? nullptr : GX::gd->GetNewShopDB(key);
    Redraw();
}

void ShopSlot::Redraw() {
    // All three areas are hidden first, because the cell may have shown another row before; the
    // code below switches on only what this row needs.
    shop::SetShown(obj_empty, false);
    shop::SetShown(obj_content, false);
    shop::SetShown(obj_special, false);
    FindSpecialParts();
    if (!sDB) {
        shop::SetShown(obj_empty, true);
        return;
    }
    const NewShopDB& row = *sDB;
    shop::SetShown(obj_content, true);

    // The former decoration is destroyed before a new one is made, otherwise repeated redraws
    // would stack them under obj_decoration. A prefab name of "~" means the row has none.
    if (auto* old = decoration.Get()) GetEngine().Destroy(old);
    decoration.Reset();
    if (row.ui_prefab_name != "~" && obj_decoration)
        if (auto* made = engine::TemplateLibrary::Of(GetEngine())
                             .Instantiate(std::string(kTemplateFolder) + row.ui_prefab_name, obj_decoration.Get())) {
            made->GetTransform().SetLocalPosition({0, 0, 0});
            made->GetTransform().SetLocalScale({1, 1, 1});
            decoration = made;
        }

    shop::SetText(lb_name, row.data_name);
    shop::SetShownOf(lb_ribbon, row.data_dum != "~");
    if (row.data_dum != "~") shop::SetText(lb_ribbon, row.data_dum);
    // Each badge is switched both on and off, so none stays behind from an earlier row. A value of
    // 30 reads "30% SALE" for "EVENT" and "BONUS 30%" for "BONUS".
    shop::SetShownOf(lb_sale, row.event_type == "EVENT");
    if (row.event_type == "EVENT") shop::SetText(lb_sale, text::Format("{0}% SALE", row.event_value));
    shop::SetShownOf(lb_bonus, row.event_type == "BONUS");
    if (row.event_type == "BONUS") shop::SetText(lb_bonus, text::Format("{0} {1}%", row.event_type, row.event_value));

    shop::SetShown(obj_desc, true);
    shop::SetText(lb_desc, row.data_desc == "~" ? std::string() : row.data_desc);
    shop::SetShown(obj_item, row.ui_item_view == 1);
    if (row.ui_item_view == 1) {
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(row.item_id);
        shop::SetSprite(spr_item, sprite ? *sprite : std::string());
        shop::SetText(lb_item_count, text::Format("x {0:n0}", row.item_count));
    }

    shop::DrawPrice(row, {obj_cost_money, spr_cost, lb_cost, obj_cost_text, lb_cost_text, obj_cost_ads});

    shop::SetText(lb_limit, LimitText(row));

    // The condition also keeps the division below from having a zero divisor. The count is capped
    // at the goal: 7 purchases with a special_count of 5 show "5 / 5", a full gauge and the
    // complete mark, while 2 purchases fill it to 0.4.
    if (row.special_count >= 1) {
        const int n = std::min(GX::pd->GetBuyCount_shop_product(row.newshop_index), row.special_count);
        shop::SetShown(obj_special, true);
        shop::SetText(lb_specialpoint_point, text::Format("{0} / {1}", n, row.special_count));
        if (auto* gauge = spr_specialpoint_gauge.Get())
            gauge->SetFillAmount(static_cast<float>(n) / static_cast<float>(row.special_count));
        shop::SetShown(obj_specialpoint_complete, n == row.special_count);
    }
}

void ShopSlot::OnUpdate() {
    // DrawPrice only shows the advert box; its label is written here because the seconds run on
    // between redraws.
    if (sDB && PersistData::IsGoblinHunter_ads(*sDB)) shop::DrawAdCooldown(lb_costAds);
}

void ShopSlot::OnClick() {
    if (!sDB) return;
    // The month callback captures this copy by value, so it stays valid when the reply arrives
    // after the call has returned.
    const NewShopDB row = *sDB;
    // Only rows with default_view 0 carry a limit, the same test LimitText uses; other rows skip
    // the count.
    if (row.default_view == 0 && GX::pd->GetRemainCount_shop_product(row.newshop_index) < 1) {
        shop::Toast(GX::gd->GetTxt("TXT_CANT_BUY"));
        return;
    }
    PopShop* parent = cParent.Get();
    if (!parent) return;
    if (row.ui_sub_popup_type == "month") {
        // The handle is captured instead of a pointer, so the callback can check whether the popup
        // still exists when the reply comes.
        engine::Handle<PopShopMonth> month = parent->cPopShopMonth;
        VHRecvManager::Instance().callback_shop_get_monthly_product_list.Set(Owner(), [month, row](const auto& reply) {
            GX::pd->SetShopMonthlyList_entire(
                reply.tbl_user_monthly_product_list ? &*reply.tbl_user_monthly_product_list : nullptr);
            GX::gd->eMonthState = GameType::E_MonthState::CHECK_IN_STORE;
            PopShopMonth* popup = month.Get();
            if (!popup) return;
            // A pass without a state (not valid table data) counts as not running.
            const auto state = GX::pd->dicMonth.find(row.data_ref);
            const int days = state != GX::pd->dicMonth.end() && state->second ? state->second->nRemainDays : 0;
            popup->Owner().SetActive(true);
            popup->SetData(row, days, nullptr);
        });
        // Sent only after the callback is set, so the reply finds its receiver.
        VHSendManager::Instance().VHShopGetMonthlyProductList();
    } else if (row.ui_sub_popup_type == "package") {
        if (auto* confirm = parent->cPopShopBuyPackage.Get()) confirm->OpenUI(sDB);
    } else if (row.ui_sub_popup_type == "single_money") {
        if (auto* confirm = parent->cPopShopBuySingle.Get()) {
            confirm->Owner().SetActive(true);
            confirm->SetData(row, PopShopBuySingle::E_Type::MONEY_109);
        }
    }
}

void ShopSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &ShopSlot::OnClick);
}
