/*
 * Collects a waiting season reward from the server and shows it. OpenUI clears the previous
 * result, sends the request and opens a blank popup, which the reply then fills with the final
 * standing and the goods received. The reply also updates the player's goods and relics, whether
 * or not there is a standing to draw. Closing takes a second round trip: the OK button asks for
 * fresh PVP data, and the popup goes away only when that reply has been stored.
 */
#include "pvp/match/PVPPopSeasonReward.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/tables/RankingTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Widget.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/social/PopRankResult.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/PvpRecords.h"
#include "state/RelicManager.h"
#include "ui/GenericItemSlot.h"
#include "wire/PvpRecords.h"

namespace {

// Used for the tier icon and the reward places, so nothing from an earlier result stays visible
// under a parent that is itself shown.
void SeasonRewardHideChildren(engine::GameObject* object) {
    if (!object) return;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) object->Child(i)->SetActive(false);
}

void SeasonRewardSetText(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

} // namespace

void PVPPopSeasonReward::DeclareMethods(engine::MethodTable& table) {
    // Btn_OK is bound to its handler by this string in InitLink.
    table.Add("OnClick_Close", &PVPPopSeasonReward::OnClick_Close);
}

void PVPPopSeasonReward::InitLink() {
    // Only this popup drives the shared layout.
    if (PopRankResult* lobbyPopup = GetComponent<PopRankResult>()) lobbyPopup->Destroy();
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "spr_title/Label", lb_title_name);
    gd.Set_Link(self, "left/spr_title/Label", lb_endTier_title);
    gd.Set_Link(self, "left/rank/rank", lb_ranking);
    gd.Set_Link(self, "left/rank/rank (1)", lb_tier_name_and_score);
    obj_main_scene_user_tier = GameData::GetUI_Transform(self, "left/spr_icon");
    trf_tier_icon = GameData::GetUI_Transform(self, "left/PvpTierIcon");
    trf_reward = GameData::GetUI_Transform(self, "right/tr_reward");
    gd.Set_Link(self, "right/light_box", particle_reward);
    // The click list is replaced: the lobby popup's own handler goes.
    if (self->Find("Btn_OK")) GameData::Set_OnClickEvent(this, "Btn_OK", "OnClick_Close");
    SeasonRewardSetText(lb_title_name, "PVP 시즌 종료");
    SeasonRewardSetText(lb_endTier_title, "달성 티어");
    if (engine::ParticleSystem* particle = particle_reward.Get()) particle->Owner().SetActive(false);
    // The layout holds two tier icon places. This one is switched off, and PvpTierIcon is switched
    // on with its children hidden until a grade is known.
    if (engine::GameObject* icon = obj_main_scene_user_tier.Get()) icon->SetActive(false);
    if (engine::GameObject* icon = trf_tier_icon.Get()) {
        icon->SetActive(true);
        SeasonRewardHideChildren(icon);
    }
    // Hidden until OpenUI finds a reward waiting.
    self->SetActive(false);
}

void PVPPopSeasonReward::OpenUI() {
    if (GX::pd->pvp_season_reward_flag != 1) return;
    // Standing and goods are dropped before the request, so a reply that lacks either cannot show
    // those of an earlier season.
    user_ranking_info = nullptr;
    add_goods.reset();
    ResetData();
    SendSeasonReward();
    Open(nullptr);
}

// Blanks only what the reply fills in; the two titles set in InitLink stay.
void PVPPopSeasonReward::ResetData() {
    SeasonRewardHideChildren(trf_tier_icon.Get());
    SeasonRewardSetText(lb_tier_name_and_score, "");
    SeasonRewardSetText(lb_ranking, "");
    SeasonRewardHideChildren(trf_reward.Get());
}

void PVPPopSeasonReward::SendSeasonReward() {
    // Set before sending, so the handler is in place for the reply.
    VHRecvManager::Instance().callback_pvp_season_reward.Set(
        Owner(), [this](const T_WEB_PVP_SEASON_REWARD& rdata) { CallbackPvpSeasonReward(rdata); });
    VHSendManager::Instance().VHPvpSeasonReward();
}

void PVPPopSeasonReward::CallbackPvpSeasonReward(const T_WEB_PVP_SEASON_REWARD& rdata) {
    const bool hasStanding = rdata.tbl_pvp_ranking_list && !rdata.tbl_pvp_ranking_list->empty();
    if (hasStanding) user_ranking_info = std::make_shared<PvpUserRankingInfo>(rdata.tbl_pvp_ranking_list->front());
    if (rdata.goods_data) {
        GX::pd->SetUserGoodsData(*rdata.goods_data);
        // add_goods stays empty when the reply has no client goods, and RefreshUI then hides all
        // reward places.
        if (const auto& client = rdata.goods_data->client_goods_data) add_goods = client->add_goods;
    }
    // A portrait or edge of the reward is the player's from now on; the lobby announces it.
    if (rdata.tbl_user_relic_list) RelicManager::Instance().UpdateRelicListAndAddRelicObtained(&*rdata.tbl_user_relic_list);
    // A reply without the final standing draws nothing rather than asking again and again.
    if (hasStanding) RefreshUI();
    if (engine::ParticleSystem* particle = particle_reward.Get()) {
        // The effect was deactivated in InitLink or at the last close, so its object has to be
        // active before Play.
        particle->Owner().SetActive(true);
        particle->Play();
    }
}

void PVPPopSeasonReward::RefreshUI() {
    // A redraw without a standing asks the server and leaves the drawing to the reply, which calls
    // back here once the standing is stored.
    if (!user_ranking_info) {
        SendSeasonReward();
        return;
    }
    const PvpTierDB* tier = GX::gd->GetPvpTierDB(user_ranking_info->pvp_tier_id);
    // An unknown tier id leaves the icon, texts and reward places blank, as ResetData left them.
    if (!tier) return;
    GameData::SetUI_PvpTierGradeIcon(trf_tier_icon.Get(), tier->tier_grade);
    SeasonRewardSetText(lb_ranking, std::to_string(user_ranking_info->pvp_ranking) + " 위");
    SeasonRewardSetText(lb_tier_name_and_score, tier->tier_name + "  " + std::to_string(user_ranking_info->pvp_score) + " 점");
    engine::GameObject* places = trf_reward.Get();
    if (!places) return;
    const std::size_t count = add_goods ? add_goods->size() : 0;
    for (std::size_t i = 0; i < places->ChildCount(); ++i) {
        engine::GameObject* place = places->Child(i);
        GenericItemSlot* slot = place->GetComponent<GenericItemSlot>();
        // Goods fill the places in order: with 3 goods and 5 places the last two are hidden, and
        // goods beyond the last place are not drawn. The test of i against count comes first and
        // protects the access to add_goods, since count is 0 when it is empty. A place whose slot
        // rejects its entry is hidden too.
        place->SetActive(i < count && slot && slot->SetSlotByAddGoods((*add_goods)[i]));
    }
}

void PVPPopSeasonReward::OnClick_Close() {
    // Ignored while a request is running, so repeated clicks do not send the reload twice.
    if (GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_pvp_get_pvp_data.Set(
        Owner(), [this](const T_WEB_PVP_GET_PVP_DATA& rdata) { CallbackPvpGetPvpData(rdata); });
    VHSendManager::Instance().VHPvpGetPvpData();
}

void PVPPopSeasonReward::CallbackPvpGetPvpData(const T_WEB_PVP_GET_PVP_DATA& rdata) {
    // The new PVP data is stored before the popup closes, so whatever is shown next can read it.
    // The effect is switched off as well and stays off at the next opening until a reply arrives.
    GX::pd->SetPvpGetPvpData(&rdata);
    if (engine::ParticleSystem* particle = particle_reward.Get()) particle->Owner().SetActive(false);
    Close();
}
