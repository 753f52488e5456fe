/*
 * Runs the end-of-match screen: reward cells, a tier-reward popup, and the result panel that
 * drives both. The flow starts with OpenUI, which picks the art and locks OK, then
 * SetPvpReusltData, which snapshots score and tier before and after the new ranking is stored and
 * starts a fade-in. When the fade ends, PanelAlphaEnd starts the effects, swaps the tier icon and
 * may open the popup, while a second routine fades in OK and unlocks it. OK requests new PVP data;
 * the reply resets the scene, fades the panel out and closes it. The flags is_play_ani and
 * is_animation keep clicks from interrupting these steps.
 */
#include "pvp/match/PVPBattleUI_PvpResult.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/GoodsTables.h"
#include "data/RankingTables.h"
#include "data/RelicTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSound.h"
#include "engine/ui/Widget.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "state/PvpRecords.h"
#include "ui/SmoothMoveGrid.h"
#include "wire/AccountReplyRecords.h"
#include "wire/PvpRecords.h"

#include <algorithm>
#include <cmath>

namespace {
// Local x where the score difference starts before it slides to 0, the position of the score label
// it is a child of.
constexpr float kScoreLabelX = 99.0f;

void ShowPart(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Activates the object before Play, because Hide leaves it inactive between uses.
void ShowAndPlay(engine::ParticleSystem* particle) {
    if (!particle) return;
    particle->Owner().SetActive(true);
    particle->Play();
}

void Hide(engine::ParticleSystem* particle) {
    if (particle) particle->Owner().SetActive(false);
}

/// Digit grouping with commas, as "n0" writes a whole number.
std::string Grouped(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Inserts from the right so that earlier positions stay valid: 1234567 has 7 digits, so commas
    // go in at 4 and then 1, giving 1,234,567. Stopping at i > 0 keeps 123 from becoming ",123".
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return n < 0 ? "-" + digits : digits;
}

// Yields null both for a dead handle and for an object without the component, so callers need a
// single test.
SmoothMoveGrid* GridOf(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* grid = object.Get();
    return grid ? grid->GetComponent<SmoothMoveGrid>() : nullptr;
}

PVPBattleUI* HudOf(const engine::Handle<PVPUIManager>& ui) {
    const PVPUIManager* root = ui.Get();
    return root ? root->cBattleUI.Get() : nullptr;
}
} // namespace

// ---- reward cell -------------------------------------------------------------------------------

void PVPSlot_Reward::SetData(const std::string& type, const std::string& value) {
    // An empty type or "~" marks a slot without a reward; the cell hides and keeps its previous
    // type and value.
    if (type.empty() || type == "~") {
        Owner().SetActive(false);
        return;
    }
    // Activation comes before RefreshUI, which may switch the cell off again when the tables have
    // no row for the reward.
    Owner().SetActive(true);
    str_type = type;
    str_value = value;
    RefreshUI();
}

void PVPSlot_Reward::RefreshUI() {
    const GameData& gd = GX::gd;
    // For this type the value is a relic id rather than an amount, so the label is blanked;
    // otherwise a reused cell would still show its old number.
    if (str_type == "portrate") {
        cRelicDB = gd.GetRelicDB(str_value);
        if (!cRelicDB) {
            Owner().SetActive(false);
            return;
        }
        if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = cRelicDB->icon_id;
        if (engine::Label* label = lb_value.Get()) label->SetText("");
        return;
    }
    // Other types are keys into the material table, and the value is shown unchanged as the
    // amount.
    const MatInfoDB* row = gd.GetMatInfoDB(str_type);
    if (!row) {
        Owner().SetActive(false);
        return;
    }
    if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = row->icon_id;
    if (engine::Label* label = lb_value.Get()) label->SetText(str_value);
}

// ---- tier-reward panel -------------------------------------------------------------------------

void PVPBattleUI_TierReward::DeclareMethods(engine::MethodTable& table) {
    // The registered name must match the string InitLink passes to Set_OnClickEvent for BtnOK.
    table.Add("OnClick_Close", &PVPBattleUI_TierReward::OnClick_Close);
}

void PVPBattleUI_TierReward::Init(PVPUIManager* manager) {
    if (isInit) return;
    isInit = true;
    cUIManager = manager;
    InitLink();
}

void PVPBattleUI_TierReward::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    trf_body = self->Find("Body");
    gd.Set_Link(self, "Body/spr_tier_icon", spr_tier_icon);
    gd.Set_Link(self, "Body/lb_tier_name", lb_tier_name);
    GameData::Set_OnClickEvent(this, "Body/BtnOK", "OnClick_Close");
}

void PVPBattleUI_TierReward::OpenUI(std::int32_t tier_id) {
    // An unknown tier id leaves the panel unopened. The row is kept because RefreshUI reads
    // everything it draws from it.
    cPvpTierDB = GX::gd->GetPvpTierDB(tier_id);
    if (!cPvpTierDB) return;
    Owner().SetActive(true);
    RefreshUI();
    OpenAnimation();
}

void PVPBattleUI_TierReward::RefreshUI() {
    if (!cPvpTierDB) return;
    if (engine::Sprite* icon = spr_tier_icon.Get()) icon->spriteName = cPvpTierDB->icon_id;
    if (engine::Label* name = lb_tier_name.Get()) name->SetText(cPvpTierDB->tier_name);
    engine::GameObject* grid = grid_tierReward.Get();
    if (!grid) return;
    for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
        engine::GameObject* child = grid->Child(i);
        PVPSlot_Reward* cell = child->GetComponent<PVPSlot_Reward>();
        // Cells are matched to rewards by index. With 5 children, 2 types and 1 value, cell 0 gets
        // its value, cell 1 gets 0 and cells 2 to 4 are hidden. Rewards beyond the child count are
        // not drawn.
        if (i < cPvpTierDB->tier_reward_type.size() && cell) {
            const std::int32_t value = i < cPvpTierDB->tier_reward_value.size() ? cPvpTierDB->tier_reward_value[i] : 0;
            cell->SetData(cPvpTierDB->tier_reward_type[i], std::to_string(value));
        } else {
            child->SetActive(false);
        }
    }
    // Laid out last, once it is settled which cells are visible.
    if (auto* layout = grid->GetComponent<engine::Grid>()) layout->Reposition();
}

void PVPBattleUI_TierReward::OpenAnimation() {
    Hide(particle_reward.Get());
    // Blocks closing until the unfold completes, so that an open and a close tween don't work on
    // the same scale together. Without a body there is no tween to clear the flag, so it is
    // cleared at once.
    is_animation = true;
    engine::GameObject* body = trf_body.Get();
    if (!body) {
        is_animation = false;
        return;
    }
    // Starts flat: y goes from 0 to 1 in 0.3 seconds, and the cells and the particle wait for the
    // completion callback.
    body->GetTransform().SetLocalScale({1, 0, 1});
    engine::Tweens::ScaleY(body->GetTransform(), 1.0f, 0.3f)->OnComplete([this] {
        is_animation = false;
        // The reward cells fan out from one place.
        if (SmoothMoveGrid* grid = GridOf(grid_tierReward)) {
            grid->Rewind(0.0f);
            grid->Play(80.0f);
        }
        ShowAndPlay(particle_reward.Get());
    });
}

void PVPBattleUI_TierReward::CloseAnimation() {
    is_animation = true;
    // Sends the cells back to the 0 that OpenAnimation rewinds to, while the body folds up.
    if (SmoothMoveGrid* grid = GridOf(grid_tierReward)) grid->Play(0.0f);
    engine::GameObject* body = trf_body.Get();
    // With no body to fold, the panel closes directly instead of waiting for a callback.
    if (!body) {
        is_animation = false;
        CloseUI();
        return;
    }
    engine::Tweens::ScaleY(body->GetTransform(), 0.0f, 0.3f)->OnComplete([this] {
        is_animation = false;
        CloseUI();
    });
}

void PVPBattleUI_TierReward::OnClick_Close() {
    if (!is_animation) CloseAnimation();
}

void PVPBattleUI_TierReward::CloseUI() { Owner().SetActive(false); }

// ---- result ------------------------------------------------------------------------------------

PVPBattleUI_PvpResult::PVPBattleUI_PvpResult() = default;
PVPBattleUI_PvpResult::PVPBattleUI_PvpResult(const PVPBattleUI_PvpResult&) = default;

void PVPBattleUI_PvpResult::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_OK", &PVPBattleUI_PvpResult::OnClick_OK);
}

void PVPBattleUI_PvpResult::Init(PVPUIManager* manager) {
    // Links are made once. The manager is stored before InitLink because InitLink hands it on to
    // the tier-reward panel.
    if (isInit) return;
    isInit = true;
    cUIManager = manager;
    InitLink();
}

void PVPBattleUI_PvpResult::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    panel_body = self->GetComponent<engine::Panel>();
    obj_win = self->Find("Win");
    obj_lose = self->Find("Lose");
    gd.Set_Link(self, "Win/light_box", particle_win);
    gd.Set_Link(self, "Lose/light_box", particle_lose);
    gd.Set_Link(self, "lb_score", lb_score);
    gd.Set_Link(self, "lb_score/lb_add_score", lb_add_score);
    trf_reward = self->Find("Reward");
    trf_tier_icon = self->Find("Tier");
    gd.Set_Link(self, "BtnOK/widget", widget_btn_ok);
    gd.Set_Link(self, "PvpTierReward", cPvpTierReward);
    GameData::Set_OnClickEvent(this, "BtnOK", "OnClick_OK");
    if (PVPBattleUI_TierReward* reward = cPvpTierReward.Get()) reward->Init(cUIManager.Get());
}

void PVPBattleUI_PvpResult::OpenUI(GameType::E_PVPResultStatus status) {
    // An active panel is already showing a result, so a repeated call must not restart it. This
    // method does not activate the object itself; SetResultPanelAlpha does that once the data is
    // in.
    if (Owner().ActiveSelf()) return;
    // Holds back OnClick_OK until CorAlphaBtnOk has finished.
    is_play_ani = true;
    using GameType::E_PVPResultStatus;
    if (status == E_PVPResultStatus::E_LOSE) {
        ShowPart(obj_win.Get(), false);
        ShowPart(obj_lose.Get(), true);
        // The effect stays hidden during the fade-in; PanelAlphaEnd starts it.
        Hide(particle_lose.Get());
    } else if (status == E_PVPResultStatus::E_WIN) {
        ShowPart(obj_win.Get(), true);
        ShowPart(obj_lose.Get(), false);
        Hide(particle_win.Get());
    }
    if (engine::Widget* ok = widget_btn_ok.Get()) ok->SetAlpha(0.0f);
}

void PVPBattleUI_PvpResult::SetPvpReusltData(const T_WEB_PVP_FINISH_PVP& rdata) {
    PersistData& pd = GX::pd;
    const GameData& gd = GX::gd;
    // Must be read before the reply's ranking is stored below, or before and after would be the
    // same record. The shared pointer keeps the old record alive if it gets replaced.
    cPvpUserRankingInfo_BeforeBattle = pd.pvp_user_info_player ? pd.pvp_user_info_player->user_ranking_info : nullptr;
    if (rdata.tbl_pvp_ranking_list && !rdata.tbl_pvp_ranking_list->empty())
        pd.SetPvpPlayer_RankingInfo(rdata.tbl_pvp_ranking_list->front());
    const PvpUserRankingInfo* before = cPvpUserRankingInfo_BeforeBattle.get();
    const PvpUserRankingInfo* after = pd.pvp_user_info_player ? pd.pvp_user_info_player->user_ranking_info.get() : nullptr;
    beforeScore_ = before ? before->pvp_score : 0;
    beforeTier_ = before ? before->pvp_tier_id : 0;
    // Without a current ranking the old values stand in, so the screen shows no difference and no
    // tier change.
    afterScore_ = after ? after->pvp_score : beforeScore_;
    afterTier_ = after ? after->pvp_tier_id : beforeTier_;
    // The fade routine waits at least one frame before it reaches PanelAlphaEnd, so the tier
    // handles and the reward flag set further down are ready by then.
    SetResultPanelAlpha(false, 0.7f);
    obj_before_tier = gd.GetPvpTierIcon(trf_tier_icon.Get(), beforeTier_);
    particle_before_tier = GameData::GetPvpTierIconParticle(obj_before_tier.Get());
    obj_after_tier = gd.GetPvpTierIcon(trf_tier_icon.Get(), afterTier_);
    particle_after_tier = GameData::GetPvpTierIconParticle(obj_after_tier.Get());
    RefreshUI_Score();
    RefreshUI_BeforeTier();
    if (engine::GameObject* group = trf_reward.Get()) {
        // Clears the cells of an earlier match first, as the loop below touches just as many cells
        // as there are goods.
        for (std::size_t i = 0; i < group->ChildCount(); ++i) group->Child(i)->SetActive(false);
        const auto* goods = rdata.goods_data && rdata.goods_data->client_goods_data
                                ? rdata.goods_data->client_goods_data->add_goods ? &*rdata.goods_data->client_goods_data->add_goods
                                                                                 : nullptr
                                : nullptr;
        if (goods)
            for (std::size_t i = 0; i < goods->size() && i < group->ChildCount(); ++i)
                if (auto* cell = group->Child(i)->GetComponent<PVPSlot_Reward>())
                    cell->SetData(PersistData::GetGoodsType((*goods)[i]), PersistData::GetGoodsValue((*goods)[i]));
        if (auto* grid = group->GetComponent<engine::Grid>()) grid->Reposition();
    }
    // Kept for PanelAlphaEnd, which opens the tier-reward panel when it is 1.
    pvp_tier_reward_flag = rdata.tier_reward_flag;
}

std::string PVPBattleUI_PvpResult::ScoreDifferenceText(std::int32_t before, std::int32_t after) {
    if (before == after) return "";
    // The smaller score is subtracted from the larger and the sign is written by hand: 1200 to
    // 1185 gives "-15" behind the red colour tag, 1185 to 1200 gives "+15" behind the green one.
    if (after < before) return "[FF4242FF]-" + std::to_string(before - after);
    return "[3AFF5CFF]+" + std::to_string(after - before);
}

void PVPBattleUI_PvpResult::RefreshUI_Score() {
    engine::Label* score = lb_score.Get();
    if (score) score->SetText(std::to_string(beforeScore_));
    engine::Label* diff = lb_add_score.Get();
    if (!diff) return;
    // The previous run left this label inactive and at x 0, so both are restored before the new
    // text is set.
    diff->Owner().SetActive(true);
    engine::Transform& t = diff->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.x = kScoreLabelX;
    t.SetLocalPosition(p);
    diff->SetText(ScoreDifferenceText(beforeScore_, afterScore_));
    // The callbacks run seconds later, so they hold handles and test them instead of keeping raw
    // pointers to labels that may be gone.
    const engine::Handle<engine::Label> diffHandle = diff;
    const engine::Handle<engine::Label> scoreHandle = score;
    const std::int32_t from = beforeScore_, to = afterScore_;
    engine::Engine& engine = GetEngine();
    // The difference waits 2 seconds, slides into the score in 0.2 and disappears; then the score
    // counts from the old value to the new one in 0.5.
    engine::Tweens::LocalMoveX(t, 0.0f, 0.2f)->SetDelay(2.0f).OnComplete([diffHandle, scoreHandle, from, to, &engine] {
        if (engine::Label* d = diffHandle.Get()) d->Owner().SetActive(false);
        // Shared by the getter and setter, which outlive this callback; the tween reads and writes
        // its running value here.
        auto value = std::make_shared<float>(static_cast<float>(from));
        engine::Tweens::To(
            engine, [value] { return *value; },
            [value, scoreHandle](float v) {
                *value = v;
                if (engine::Label* s = scoreHandle.Get()) s->SetText(Grouped(std::llround(v)));
            },
            static_cast<float>(to), 0.5f);
    });
}

void PVPBattleUI_PvpResult::RefreshUI_BeforeTier() { GX::gd->SetPvpTierIcon(trf_tier_icon.Get(), beforeTier_); }

void PVPBattleUI_PvpResult::RefreshUI_AfterTier() { GX::gd->SetPvpTierIcon(trf_tier_icon.Get(), afterTier_); }

void PVPBattleUI_PvpResult::SetResultPanelAlpha(bool isHide, float time) {
    engine::Panel* panel = panel_body.Get();
    // Sets the starting end of the fade, 1 when hiding and 0 when showing, before the object
    // becomes active, so no frame shows the wrong alpha.
    if (panel) panel->alpha = isHide ? 1.0f : 0.0f;
    Owner().SetActive(true);
    if (time > 0.0f) {
        StartRoutine(CorPanelAlpha(isHide, time));
        return;
    }
    // With no time to fade, the final alpha is set directly; hiding then also restores the HUD and
    // closes, as the routine does at its end.
    if (panel) panel->alpha = isHide ? 0.0f : 1.0f;
    if (!isHide) {
        GetEngine().GetTime().SetTimeScale(1.0f);
        return;
    }
    if (PVPBattleUI* hud = HudOf(cUIManager)) hud->SetHide(false);
    CloseUI();
}

engine::Routine PVPBattleUI_PvpResult::CorPanelAlpha(bool isHide, float time) {
    const float total = time;
    engine::Time& clock = GetEngine().GetTime();
    while (time > 0.0f) {
        co_await engine::NextFrame();
        // Unscaled time keeps the fade at its real length whatever the game's time scale is.
        const float dt = clock.UnscaledDeltaTime();
        time -= dt;
        if (engine::Panel* panel = panel_body.Get())
            panel->alpha = std::clamp(panel->alpha + (isHide ? -dt : dt) / total, 0.0f, 1.0f);
    }
    // Frame steps rarely add up to the exact total, so the end value is set outright.
    if (engine::Panel* panel = panel_body.Get()) panel->alpha = isHide ? 0.0f : 1.0f;
    if (isHide) {
        if (PVPBattleUI* hud = HudOf(cUIManager)) hud->SetHide(false);
        // Comes last because it deactivates the object this routine belongs to.
        CloseUI();
        co_return;
    }
    StartRoutine(CorAlphaBtnOk(0.5f));
    PanelAlphaEnd();
}

engine::Routine PVPBattleUI_PvpResult::CorAlphaBtnOk(float time) {
    const float total = time;
    engine::Time& clock = GetEngine().GetTime();
    while (time > 0.0f) {
        co_await engine::NextFrame();
        const float dt = clock.DeltaTime();
        time -= dt;
        // Each frame adds its share of the total: 0.05 seconds out of 0.5 raises alpha by 0.1,
        // capped at 1. This counts scaled time, unlike the panel fade.
        if (engine::Widget* ok = widget_btn_ok.Get()) ok->SetAlpha(std::min(1.0f, ok->color.a + dt / total));
    }
    is_play_ani = false;
}

void PVPBattleUI_PvpResult::PanelAlphaEnd() {
    // Both effects are started without checking the outcome; the one under the Win or Lose object
    // that OpenUI deactivated stays out of sight.
    ShowAndPlay(particle_win.Get());
    ShowAndPlay(particle_lose.Get());
    const GameData& gd = GX::gd;
    const PvpTierDB* before = gd.GetPvpTierDB(beforeTier_);
    const PvpTierDB* after = gd.GetPvpTierDB(afterTier_);
    // A changed tier needs both table rows to compare grades. If either is missing, neither branch
    // runs and the old icon stays.
    if (beforeTier_ != afterTier_ && before && after) {
        if (before->tier_grade != after->tier_grade) ShowPart(obj_before_tier.Get(), false);
        RefreshUI_AfterTier();
        if (beforeTier_ >= afterTier_) ShowAndPlay(particle_after_tier.Get());
    } else if (beforeTier_ == afterTier_) {
        ShowAndPlay(particle_before_tier.Get());
    }
    if (pvp_tier_reward_flag == 1)
        if (PVPBattleUI_TierReward* reward = cPvpTierReward.Get()) reward->OpenUI(afterTier_);
}

void PVPBattleUI_PvpResult::OnClick_OK() {
    if (is_play_ani) return;
    // While the tier-reward panel is open, OK closes that panel first; leaving the result takes
    // another click.
    if (PVPBattleUI_TierReward* reward = cPvpTierReward.Get(); reward && reward->Owner().ActiveSelf()) {
        if (!reward->is_animation) reward->CloseAnimation();
        return;
    }
    PersistData& pd = GX::pd;
    if (GX::gd->IsConnecting() || !pd.pvp_user_info_opponent) return;
    if (!snd_ok.empty() && pd.sfxVolume > 0.0f) engine::UiSound::Play(GetEngine(), snd_ok, pd.sfxVolume);
    ResetParticle();
    // The cast gives the null a concrete pointer type, so the overload taking this record is
    // chosen.
    pd.SetPvpOpponent_UserInfo(static_cast<const T_WEB_ACCOUNT_OTHER_USER_INFO*>(nullptr));
    // The handler is set before the request goes out, so the reply finds it in place.
    VHRecvManager::Instance().callback_pvp_get_pvp_data.Set(
        Owner(), [this](const T_WEB_PVP_GET_PVP_DATA& r) { CallbackPvpGetPvpData(r); });
    VHSendManager::Instance().VHPvpGetPvpData();
}

void PVPBattleUI_PvpResult::CallbackPvpGetPvpData(const T_WEB_PVP_GET_PVP_DATA& rdata) {
    PersistData& pd = GX::pd;
    pd.SetPvpGetPvpData(&rdata);
    pd.SetPvpPlayer_RecordList(nullptr);
    if (PVPUIManager* ui = cUIManager.Get()) {
        ui->ChangeBgm_Lobby();
        ui->ResetGame();
    }
    // CloseUI switches the parent off, and the fade-out can be seen only with it on.
    if (engine::GameObject* parent = Owner().Parent()) parent->SetActive(true);
    // The HUD stays hidden during the fade; the end of the fade calls SetHide(false) just before
    // CloseUI.
    if (PVPBattleUI* hud = HudOf(cUIManager)) hud->SetHide(true);
    SetResultPanelAlpha(true, 0.7f);
}

void PVPBattleUI_PvpResult::ResetParticle() {
    Hide(particle_win.Get());
    Hide(particle_lose.Get());
    Hide(particle_before_tier.Get());
    Hide(particle_after_tier.Get());
    // The tier particles are looked up again for each result, so their handles are dropped. The
    // win and lose handles are kept, since InitLink sets them just once.
    particle_before_tier.Reset();
    particle_after_tier.Reset();
    pvp_tier_reward_flag = 0;
}

void PVPBattleUI_PvpResult::CloseUI() {
    // The object itself must go inactive, not just its parent, because OpenUI tests ActiveSelf and
    // would refuse the next result.
    Owner().SetActive(false);
    if (engine::GameObject* parent = Owner().Parent()) parent->SetActive(false);
}
