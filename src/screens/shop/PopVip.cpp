/*
 * Shows the player's VIP progress together with the benefits and gifts of a rank that can be
 * browsed, and draws the gift slots and the beginner package icons. Two ranks are in play: the
 * player's own, read afresh at each Make, and benefitRank, which starts at the own rank and is
 * moved by the arrows. Each move redraws the whole page through Make, since the browsed rank also
 * affects the progress target. Make hands each gift to a BenefitVipSlot, which picks its icon from
 * the item type string.
 */
#include "screens/shop/PopVip.h"

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "data/VipTables.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

constexpr int kFirstBeginnerRow = 1022;
constexpr int kBeginnerIcons = 5;

void ShowIcon(const engine::Handle<engine::Sprite>& sprite, std::string name) {
    shop::SetShownOf(sprite, true);
    shop::SetSprite(sprite, std::move(name));
}

} // namespace

void PopVip::OnShow() {
    PopBase::OnShow();
    // Each opening starts at the player's own rank, so the rank browsed last time is not
    // remembered.
    benefitRank = GX::gd->GetVipRank();
    // The effect shows once the page has opened.
    shop::SetShown(obj_effect, true);
    closeCallBack = [this] {
        closeCallBack = nullptr;
        shop::SetShown(obj_effect, false);
        PopStack::CloseAt(*this);
    };
    Make();
}

// Redraws the page from scratch: progress, benefit text, then gifts. It can be called again at any
// time after benefitRank has changed.
void PopVip::Make() {
    auto& gd = *GX::gd;
    const int rank = gd.GetVipRank();
    const int ranks = static_cast<int>(gd.dicVipRankDB.size());
    const std::int64_t points = GX::pd->vipPoint;
    shop::SetText(lb_rank, std::to_string(rank));
    // The number of rank rows serves as the highest rank, here and in OnClickBenefitRight, so the
    // table must number its ranks from 1 without gaps.
    if (rank >= ranks) {
        shop::SetText(lb_next_rank, "MAX");
        shop::SetText(lb_next_desc, text::Format("[FFBC45FF]VIP {0:n0}[-]", rank));
        shop::SetText(lb_gauge, "MAX");
        if (auto* gauge = spr_gauge.Get()) gauge->SetFillAmount(1.0f);
    } else {
        // Browsing at or below the own rank aims at the next one; browsing above it aims at the
        // browsed rank. With own rank 3, viewing 2 gives target 4 and viewing 6 gives target 6.
        const int target = rank >= benefitRank ? rank + 1 : benefitRank;
        const VipRankDB* next = gd.dicVipRankDB.Find(target);
        // A missing row gives a need of 0, and the gauge is then drawn full, which avoids a
        // division by zero. With 2500 points of 10000 the label says 7,500 are still to go and the
        // gauge stands at 0.25.
        const std::int64_t need = next ? next->vip_amount : 0;
        shop::SetText(lb_next_rank, std::to_string(target));
        shop::SetText(lb_next_desc, text::Format("{0:n0} 결제 시 [FFBC45FF]VIP {1:n0}[-] 달성", need - points, target));
        shop::SetText(lb_gauge, text::Format("{0:n0}[BFBFBFFF] / {1:n0}[-]", points, need));
        if (auto* gauge = spr_gauge.Get())
            gauge->SetFillAmount(need > 0 ? static_cast<float>(points) / static_cast<float>(need) : 1.0f);
    }

    shop::SetText(lb_benefit_title, text::Format(gd.GetTxt("TXT_VIP_BENEFIT"), benefitRank));
    const VipRankDB* row = gd.dicVipRankDB.Find(benefitRank);
    std::string detail;
    if (row) {
        detail = text::Format(gd.GetTxt("TXT_VIP_BENEFIT_DESC"), row->vip_rank) + "\n\n";
        const std::pair<int, const char*> lines[] = {
            {row->nAddEquipInven, "TXT_VIP_BENEFIT_ADD_EQUIP_INVEN"},
            {row->nAddFriendInven, "TXT_VIP_BENEFIT_ADD_FRIEND_INVEN"},
            {row->nAddBoxInven, "TXT_VIP_BENEFIT_ADD_BOX_INVEN"},
            {row->nGoblinHunterCount, "TXT_VIP_BENEFIT_GOBLIN_HUNTER_COUNT"},
        };
        // A benefit whose value is zero or less gets no line; the rank's own description follows
        // the lines.
        for (const auto& [value, key] : lines)
            if (value > 0) detail += text::Format(gd.GetTxt(key), value) + "\n";
        detail += row->strVipDesc;
    }
    shop::SetText(lb_benefit_detail, detail);
    shop::SetText(lb_gift_desc,
                  text::Format("[FFB821FF]VIP {0}[-] 달성 특별 선물 (최초 1회만, 우편 지급)", benefitRank));

    if (engine::GameObject* gifts = obj_gifts.Get()) {
        for (std::size_t i = 0; i < gifts->ChildCount(); ++i)
            gifts->Child(i)->SetActive(false);
        // Without a rank row n is 0, so the slots stay hidden and row is not dereferenced in the
        // loop.
        const std::size_t n = row ? std::min(gifts->ChildCount(), row->strRewardItem.size()) : 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Gift i belongs to child i, so an empty entry leaves its child hidden and the later
            // gifts keep their places.
            if (row->strRewardItem[i] == "~") continue;
            gifts->Child(i)->SetActive(true);
            if (auto* slot = gifts->Child(i)->GetComponent<BenefitVipSlot>())
                slot->SetData(row->strRewardItem[i], i < row->n64RewardCount.size() ? row->n64RewardCount[i] : 0);
        }
    }
}

void PopVip::OnClickBenefitLeft() {
    // Stops at rank 1. At the end of the range the page is still redrawn and scrolled back to its
    // start.
    if (benefitRank > 1) --benefitRank;
    Make();
    if (auto* view = scrollView.Get()) view->ResetPosition();
}

void PopVip::OnClickBenefitRight() {
    if (benefitRank < static_cast<int>(GX::gd->dicVipRankDB.size())) ++benefitRank;
    Make();
    if (auto* view = scrollView.Get()) view->ResetPosition();
}

void PopVip::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickBenefitLeft", &PopVip::OnClickBenefitLeft);
    m.Add("OnClickBenefitRight", &PopVip::OnClickBenefitRight);
}

// Chooses the count text and one icon for an item type string. The prefixed kinds are tested
// first, then jewels, and whatever remains is treated as a currency.
void BenefitVipSlot::SetData(const std::string& item_type, std::int64_t item_count) {
    auto& gd = *GX::gd;
    const bool equipment = GameData::IsType_equip(item_type);
    if (equipment) {
        // For equipment the count is not an amount: GetUIEquipLevel derives a level from it, and a
        // level of zero or less leaves the label empty.
        const std::int64_t level = GameData::GetUIEquipLevel(item_count);
        shop::SetText(lb_count, level > 0 ? text::Format("LV.{0}", level) : std::string());
    } else {
        shop::SetText(lb_count, item_count > 0 ? std::to_string(item_count) : std::string());
    }
    // The icons are hidden first, because a slot is reused for other ranks and each branch below
    // shows only its own.
    for (const auto* icon : {&spr_equip, &spr_friend, &spr_avatar, &spr_money, &spr_jewel, &spr_box})
        shop::SetShownOf(*icon, false);
    const auto colon = item_type.find(':');
    // The id is the part after the first colon: "kind:7" gives "7". Without a colon it is empty,
    // and the jewel and currency branches use the whole string instead.
    const std::string id = colon == std::string::npos ? std::string() : item_type.substr(colon + 1);
    if (equipment) {
        const EquipDB* row = gd.GetEquipDB(id);
        // An unknown id still shows the icon widget, with an empty sprite name and grade 0;
        // avatars are handled the same way.
        ShowIcon(spr_equip, row ? row->icon_id : std::string());
        GameData::SetUIIconGrade(spr_equip_grade.Get(), row ? row->common_grade : 0, false);
    } else if (GameData::IsType_friend(item_type)) {
        ShowIcon(spr_friend, id);
    } else if (GameData::IsType_avatar(item_type)) {
        const AvatarDB* row = gd.GetAvatarDB(id);
        ShowIcon(spr_avatar, row ? row->icon_id : std::string());
        GameData::SetUIIconGrade(spr_avatar_grade.Get(), row ? row->avatar_rank : 0, false);
    } else if (GameData::IsType_box(item_type)) {
        ShowIcon(spr_box, gd.GetSpriteNameOfBoxInRewardList(id));
        GameData::SetUIIconGrade(spr_box_grade.Get(), 0, false);
    } else if (gd.IsJewel(item_type)) {
        ShowIcon(spr_jewel, item_type);
    } else {
        const std::string* sprite = gd.GetUIMoney_sprite_name(item_type);
        ShowIcon(spr_money, sprite ? *sprite : std::string());
    }
}

void BeginnerPackage::SetData(int newshop_index) {
    for (const auto& icon : icons)
        shop::SetShown(icon, false);
    // The shop index picks the icon by its distance from the first row: 1022 shows icon 0 and 1026
    // icon 4, while 1021 and 1027 fall outside and show none. The list size is tested too, since
    // the layout may wire fewer icons.
    const int k = newshop_index - kFirstBeginnerRow;
    if (k >= 0 && k < kBeginnerIcons && k < static_cast<int>(icons.size()))
        shop::SetShown(icons[static_cast<std::size_t>(k)], true);
}
