/*
 * Draws one achievement chain and claims its reward. SetData keeps only the chain's first row; the
 * row on display is looked up through MgrAchieve whenever it is needed, so the slot follows the
 * chain as the user data changes. A claim runs from OnClickGet through the server request to
 * CallbackGetReward, which stores the reply, shows the gain and has the PopAchieve screen rebuild
 * its list. That rebuild calls SetData again and so redraws the row.
 */
#include "screens/social/AchieveSlot.h"

#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/social/PopAchieve.h"
#include "screens/social/SocialLinks.h"
#include "screens/social/SocialUi.h"
#include "state/GX.h"
#include "state/MgrAchieve.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "wire/RelicRecords.h"

#include <algorithm>
#include <cctype>

namespace {
// Copies the pieces into strings of their own, so the result does not depend on the goods text
// staying alive. "jewel:a:50" gives "jewel", "a" and "50".
std::vector<std::string> Parts(const std::string& goods) {
    std::vector<std::string> out;
    for (std::string_view piece : state::Split(goods, ':', true))
        out.emplace_back(piece);
    return out;
}
} // namespace

// Null until SetData has bound a chain, so callers test the result before using it.
const AchieveDB* AchieveSlot::Current() const {
    return aDB ? &MgrAchieve::Instance().GetCurrentDB(*aDB) : nullptr;
}

void AchieveSlot::SetData(const AchieveDB& first) {
    aDB = first;
    RefreshUI();
}

void AchieveSlot::RefreshUI() {
    const AchieveDB* row = Current();
    if (!row) return;
    const auto status = MgrAchieve::Instance().GetStatus(*row);
    social::SetText(lb_name, row->Name);
    social::SetText(lb_desc, row->GetDesc);
    // Progress is stored under the base id, so the rows of a chain share one counter while each
    // has its own target.
    const std::int64_t p = GX::pd->GetAchieveGoal(MgrAchieve::GetBaseID(row->ID));
    const std::int64_t t = row->TargetCount;
    // A row without a target counts as reached.
    const float x = t > 0 ? static_cast<float>(p) / static_cast<float>(t) : 2.0f;
    // Progress past the target is capped for display: 12 of 10 gives x = 1.2 and reads "10/10"
    // with a full bar, while 3 of 10 reads "3/10" with the bar at 0.3. Exactly 10 of 10 is not
    // "full" here but draws the same. A target of 0 reads "0/0" with a full bar.
    const bool full = x > 1.0f || t <= 0;
    social::SetText(lb_targetCount, std::to_string(full ? t : p) + "/" + std::to_string(t));
    if (auto* bar = pBar_targetCount.Get()) bar->value = full ? 1.0f : x;
    SetUIStatus(static_cast<std::int32_t>(status));
    SetUIRewardIcon(row->Item1);
    SetUIRewardCount(row->Item1, row->Count1);
}

// The status number is the index into obj_btns, so the order of that list must match the values of
// E_AchieveStatus. A status outside the list leaves every button hidden.
void AchieveSlot::SetUIStatus(std::int32_t status) {
    for (const auto& button : obj_btns)
        social::Show(button, false);
    if (status >= 0 && static_cast<std::size_t>(status) < obj_btns.size())
        social::Show(obj_btns[static_cast<std::size_t>(status)], true);
}

void AchieveSlot::HideUIAllIcon() {
    for (const auto* sprite : {&spr_equip, &spr_equip_grade, &spr_friend, &spr_avatar, &spr_avatar_grade, &spr_box,
                               &spr_advS, &spr_advM, &spr_advL, &spr_money, &spr_jewel})
        social::Show(*sprite, false);
}

// The item text starts with its kind, with an id after the first colon where the kind needs one; a
// missing id becomes an empty string. The kinds are tested by prefix in turn, and whatever matches
// none of them is looked up as a jewel and then as money.
void AchieveSlot::SetUIRewardIcon(const std::string& item) {
    HideUIAllIcon();
    auto& gd = *GX::gd;
    const auto parts = Parts(item);
    const std::string id = parts.size() > 1 ? parts[1] : std::string();
    if (item.starts_with("equip")) {
        social::Show(spr_equip, true);
        if (const EquipDB* row = gd.dicEquipDB.Find(id)) {
            if (auto* s = spr_equip.Get()) s->spriteName = row->icon_id;
            GameData::SetUIIconGrade(spr_equip_grade.Get(), row->common_grade, false);
        }
        return;
    }
    if (item.starts_with("friend")) return social::ShowSprite(spr_friend, id);
    if (item.starts_with("avatar")) {
        social::Show(spr_avatar, true);
        if (const AvatarDB* row = gd.dicAvatarDB.Find(id)) {
            if (auto* s = spr_avatar.Get()) s->spriteName = row->icon_id;
            GameData::SetUIIconGrade(spr_avatar_grade.Get(), row->avatar_rank, false);
        }
        return;
    }
    if (item.starts_with("box")) return social::ShowSprite(spr_box, gd.GetSpriteNameOfBoxInRewardList(id));
    // The advert kinds are read in any case ("ADVM" is "advm").
    std::string lower = item;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole text has to match here, so an advert kind with any other ending shows no icon at
    // all.
    if (lower.starts_with("adv")) {
        if (lower == "advs") social::Show(spr_advS, true);
        if (lower == "advm") social::Show(spr_advM, true);
        if (lower == "advl") social::Show(spr_advL, true);
        return;
    }
    // Jewel and money are looked up by the whole item text, not by the id piece. Money without a
    // known sprite gets an empty name.
    if (gd.IsType_jewel(item)) return social::ShowSprite(spr_jewel, item);
    const std::string* money = gd.GetUIMoney_sprite_name(item);
    social::ShowSprite(spr_money, money ? *money : std::string());
}

void AchieveSlot::SetUIRewardCount(const std::string& item, std::int64_t count) {
    if (item.starts_with("equip")) {
        // For equipment the count carries the level in its last three digits: 2015 shows "LV.15".
        social::SetText(lb_rewardCount, "LV." + std::to_string(static_cast<std::int32_t>(count) % 1000));
        return;
    }
    social::SetText(lb_rewardCount, count != 0 ? social::Grouped(count) : std::string());
}

// Checks for room before asking the server, so a reward that does not fit ends in a toast and no
// request is sent. The click is also ignored while another connection is running.
void AchieveSlot::OnClickGet() {
    const AchieveDB* row = Current();
    if (!row || GX::gd->IsConnecting()) return;
    auto& pd = *GX::pd;
    PopAchieve* screen = cPopAchieve.Get();
    const social::Lobby lobby = screen ? screen->main : social::Lobby();
    if (row->Item1.starts_with("equip") && !pd.IsEnoughEquipmentSpace(1)) {
        social::Toast(lobby, GX::gd->GetTxt("TXT_LACK_EQUIP_INVEN"));
        return;
    }
    // Equipment had its own check above, and avatars and jewels are exempt from the cap; every
    // other kind has to pass it.
    if (!row->Item1.starts_with("equip") && !row->Item1.starts_with("avatar") && !GX::gd->IsType_jewel(row->Item1) &&
        !pd.IsEnoughMoneySpace(row->Item1, row->Count1)) {
        social::Toast(lobby, GX::gd->GetTxt("TXT_MAX_ACHIEVEMENT"));
        return;
    }
    // The reply handler is set before the request goes out, so it is in place when the answer
    // arrives.
    VHRecvManager::Instance().callback_achievement_reward_achievement.Set(
        Owner(), [this](const T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT& reply) { CallbackGetReward(reply); });
    VHSendManager::Instance().VHAchievementRewardAchievement(MgrAchieve::GetBaseID(row->ID));
}

// The user data is updated before anything is drawn, because both the views opened here and the
// final Make read it.
void AchieveSlot::CallbackGetReward(const T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT& reply) {
    auto& pd = *GX::pd;
    pd.SetUserAchievementListToAchieveData(reply.tbl_user_achievement_list ? &*reply.tbl_user_achievement_list
                                                                           : nullptr);
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    PopAchieve* screen = cPopAchieve.Get();
    const social::Lobby lobby = screen ? screen->main : social::Lobby();
    const auto& links = social::Links();
    const auto* added = reply.goods_data && reply.goods_data->client_goods_data
                            ? (reply.goods_data->client_goods_data->add_goods ? &*reply.goods_data->client_goods_data->add_goods
                                                                              : nullptr)
                            : nullptr;
    // The first gained good decides the feedback; a reply without a readable one has none.
    if (added && !added->empty()) {
        const auto parts = Parts(added->front());
        // A good reads "kind:id:value". Requiring three pieces also makes the parts[0] and
        // parts[1] reads below valid.
        const auto value = parts.size() >= 3 ? state::ParseInt64(parts[2]) : std::nullopt;
        if (value) {
            if (parts[0] == "user_item") {
                // For "user_item" the third piece is the key of the owned equipment, not an
                // amount.
                if (auto item = pd.GetEquipData(*value); item && links.openNewItemView) links.openNewItemView(item);
            } else if (parts[0] != "avatar") {
                // "jewel:a:50" opens the view with "a" and 50, other goods with their kind.
                // Avatars open nothing here and leave the top bar as it is.
                if (links.openMoneyView) links.openMoneyView(parts[0] == "jewel" ? parts[1] : parts[0], *value);
                social::SetTopData(lobby);
            }
        }
    }
    // Runs even when no gain could be shown, since the claim may have moved this chain to another
    // group.
    if (screen) screen->Make();
}

void AchieveSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickGet", &AchieveSlot::OnClickGet);
}
