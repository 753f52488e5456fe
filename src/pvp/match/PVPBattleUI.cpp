/*
 * Drives the PVP match screen with its give-up panel and companion cells. Init links the widgets
 * once and hands the UI manager on to the result and give-up panels; ReadyBattle then fills names,
 * streaks and tiers from the stored user records. StartCountDown runs a coroutine that shows the
 * digits, and its end tells the game manager to start the match. During play the manager side
 * pushes time and hit points in, and at the end OpenPvpResult shows the result panel while the
 * server's reply follows after a short delay. The game manager is reached through the UI manager's
 * handle, so calls to it are skipped when either is gone.
 */
#include "pvp/match/PVPBattleUI.h"

#include "battle/FriendUnit.h"
#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/RankingTables.h"
#include "data/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSound.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPBattleUI_PvpResult.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPSlot_Friend_HpBar.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"
#include "wire/PvpRecords.h"

#include <cmath>
#include <cstdio>

namespace {
PVPGameManager* ManagerOf(const engine::Handle<PVPUIManager>& ui) {
    const PVPUIManager* root = ui.Get();
    return root ? root->PVPGM.Get() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the object above the widget, so everything grouped beside the widget goes with it. A
// widget without a parent is left as it is.
template <class T>
void ShowParentOf(const engine::Handle<T>& widget, bool shown) {
    if (const T* w = widget.Get())
        if (engine::GameObject* parent = w->Owner().Parent()) parent->SetActive(shown);
}
} // namespace

// ---- give-up panel ---------------------------------------------------------------------------

void PVPBattleUI_GiveUp::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Yes", &PVPBattleUI_GiveUp::OnClick_Yes);
    table.Add("OnClick_No", &PVPBattleUI_GiveUp::OnClick_No);
}

void PVPBattleUI_GiveUp::Init(PVPUIManager* manager) {
    // A repeated call does nothing, not even take a different manager, so the click events are
    // hooked up once.
    if (isInit) return;
    isInit = true;
    cUIManager = manager;
    InitLink();
}

void PVPBattleUI_GiveUp::InitLink() {
    GameData::Set_OnClickEvent(this, "BtnYes", "OnClick_Yes");
    GameData::Set_OnClickEvent(this, "BtnNo", "OnClick_No");
}

// Opening freezes the match twice over, by the manager's pause and by a time scale of 0. CloseUI
// undoes both, so the panel has to be closed through it; merely deactivating the object would
// leave the match frozen.
void PVPBattleUI_GiveUp::OpenUI() {
    Owner().SetActive(true);
    if (PVPGameManager* manager = ManagerOf(cUIManager)) {
        manager->SetPause(true);
        manager->SetTimeScale(0.0f);
    }
}

void PVPBattleUI_GiveUp::CloseUI() {
    Owner().SetActive(false);
    if (PVPGameManager* manager = ManagerOf(cUIManager)) {
        manager->SetPause(false);
        manager->SetTimeScale(1.0f);
    }
}

void PVPBattleUI_GiveUp::OnClick_Yes() {
    // Closing comes first so that the match is unpaused and back at time scale 1 when PVPOver ends
    // it as a loss.
    CloseUI();
    if (PVPGameManager* manager = ManagerOf(cUIManager)) manager->PVPOver(GameType::E_PVPResultStatus::E_LOSE);
}

void PVPBattleUI_GiveUp::OnClick_No() { CloseUI(); }

// ---- set-up ------------------------------------------------------------------------------------

PVPBattleUI::PVPBattleUI() = default;
PVPBattleUI::PVPBattleUI(const PVPBattleUI&) = default;

void PVPBattleUI::Init(PVPUIManager* manager) {
    if (isInit) return;
    isInit = true;
    // Must be set before InitLink, which passes this manager on to the two child panels.
    cUIManager = manager;
    InitLink();
}

void PVPBattleUI::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "Time/lb_time", lb_time);
    gd.Set_Link(self, "PlayerHealth/lb_health", lb_player_hp);
    gd.Set_Link(self, "PlayerHealth/spr_fg", spr_player_hp_fg);
    gd.Set_Link(self, "PlayerHealth/Name/Info/lb_user_name", lb_player_name);
    gd.Set_Link(self, "PlayerHealth/Name/Info", spr_player_tier_icon);
    gd.Set_Link(self, "PlayerHealth/Name/lb_record", lb_player_continue_record);
    gd.Set_Link(self, "PlayerHealth/Name", table_player_name);
    gd.Set_Link(self, "OpponentHealth/lb_health", lb_opponent_hp);
    gd.Set_Link(self, "OpponentHealth/spr_fg", spr_opponent_hp_fg);
    gd.Set_Link(self, "OpponentHealth/Name/Info/lb_user_name", lb_opponent_name);
    gd.Set_Link(self, "OpponentHealth/Name/Info", spr_opponent_tier_icon);
    gd.Set_Link(self, "OpponentHealth/Name/lb_record", lb_opponent_continue_record);
    gd.Set_Link(self, "OpponentHealth/Name", table_opponent_name);
    trf_player_friends = self->Find("PlayerFriends");
    trf_opponent_friends = self->Find("OpponentFriends");
    gd.Set_Link(self, "CountDown/Nun_1", particle_count_down[0]);
    gd.Set_Link(self, "CountDown/Nun_2", particle_count_down[1]);
    gd.Set_Link(self, "CountDown/Nun_3", particle_count_down[2]);
    gd.Set_Link(self, "CountDown/Fight", particle_count_fight);
    gd.Set_Link(self, "PvpResult", cPVPResult);
    gd.Set_Link(self, "PvpGiveUp", cPVPGiveUp);
    // These run after the links above because they work on the handles just filled. Each panel
    // guards its own set-up or is reached through this one-time path.
    if (PVPBattleUI_PvpResult* result = cPVPResult.Get()) result->Init(cUIManager.Get());
    if (PVPBattleUI_GiveUp* giveUp = cPVPGiveUp.Get()) giveUp->Init(cUIManager.Get());
}

// ---- names, streaks, tiers ---------------------------------------------------------------------

void PVPBattleUI::ReadyBattle() {
    const PersistData& pd = GX::pd;
    // One filler serves both sides. Without a user record the whole row keeps what it showed; with
    // a record but no ranking the streak is hidden and the tier icon stays.
    auto fill = [](const std::shared_ptr<OtherUserInfo>& info, const engine::Handle<engine::Label>& name,
                   const engine::Handle<engine::Label>& streak, const engine::Handle<engine::Sprite>& tier) {
        if (!info) return;
        if (engine::Label* l = name.Get(); l && info->user_info) l->SetText(info->user_info->hero_name);
        const PvpUserRankingInfo* ranking = info->user_ranking_info.get();
        if (engine::Label* l = streak.Get()) {
            // A streak counts from two wins: a count of 1 hides the label, a count of 2 shows "2
            // 연승중".
            const bool shown = ranking && ranking->continue_count > 1;
            l->Owner().SetActive(shown);
            if (shown) l->SetText(std::to_string(ranking->continue_count) + " 연승중");
        }
        if (engine::Sprite* s = tier.Get(); s && ranking)
            if (const PvpTierDB* row = GX::gd->GetPvpTierDB(ranking->pvp_tier_id)) s->spriteName = row->icon_id;
    };
    fill(pd.pvp_user_info_player, lb_player_name, lb_player_continue_record, spr_player_tier_icon);
    fill(pd.pvp_user_info_opponent, lb_opponent_name, lb_opponent_continue_record, spr_opponent_tier_icon);
    // The streak may have come or gone: both name rows lay out again now.
    for (const auto& table : {table_player_name, table_opponent_name})
        if (engine::Grid* grid = table.Get()) grid->Reposition();
}

// Leaves the whole screen inactive; StartCountDown switches it on again.
void PVPBattleUI::ResetGame() {
    for (const auto& particle : particle_count_down) Show(particle ? &particle->Owner() : nullptr, false);
    Show(particle_count_fight ? &particle_count_fight->Owner() : nullptr, false);
    Owner().SetActive(false);
}

// Clamps at zero and pads to two digits before the point: 7.5 gives "07.50", -0.3 gives "00.00".
// From 100 up the text simply grows, as in "123.46" for 123.456.
std::string PVPBattleUI::FormatLimitTime(float limit_time) {
    char text[32];
    std::snprintf(text, sizeof text, "%05.2f", static_cast<double>(std::max(limit_time, 0.0f)));
    return text;
}

void PVPBattleUI::RefreshUI_PVP_Limit_Time(float limit_time) {
    if (engine::Label* label = lb_time.Get()) label->SetText(FormatLimitTime(limit_time));
}

// A dir of 1 means the player, any other value the opponent. Negative health counts as 0 in both
// text and bar: -20 of 1000 shows "0 / 1000" and an empty bar, 250 of 1000 fills a quarter.
void PVPBattleUI::SetHeroHpBar(std::int64_t health, std::int64_t max_health, std::int32_t dir) {
    const std::int64_t h = health < 0 ? 0 : health;
    engine::Label* label = dir == 1 ? lb_player_hp.Get() : lb_opponent_hp.Get();
    engine::Sprite* bar = dir == 1 ? spr_player_hp_fg.Get() : spr_opponent_hp_fg.Get();
    if (label) label->SetText(std::to_string(h) + " / " + std::to_string(max_health));
    // A maximum of 0 (a record without hit points) draws an empty bar instead of dividing by it.
    if (bar) bar->SetFillAmount(max_health > 0 ? static_cast<float>(h) / static_cast<float>(max_health) : 0.0f);
}

// ---- countdown ---------------------------------------------------------------------------------

void PVPBattleUI::PlaySound(const std::string& clip) const {
    if (clip.empty() || GX::pd->sfxVolume <= 0.0f) return;
    engine::UiSound::Play(GetEngine(), clip, GX::pd->sfxVolume);
}

void PVPBattleUI::StartCountDown() {
    Owner().SetActive(true);
    Show(cPVPGiveUp ? &cPVPGiveUp->Owner() : nullptr, false);
    // Digits left active by an earlier countdown are hidden, so that each one appears only when
    // its turn comes.
    for (const auto& particle : particle_count_down) Show(particle ? &particle->Owner() : nullptr, false);
    Show(particle_count_fight ? &particle_count_fight->Owner() : nullptr, false);
    StartRoutine(CorCountDown(kCountDown));
}

// Counts time down by the scaled frame time and acts when its whole part changes. Starting from 3,
// the first step to 2.98 makes n 2 and shows Nun_3 with snd_count_3; passing below 2 shows Nun_2,
// below 1 Nun_1. A long frame from 2.1 to 0.9 goes straight to n 0, so the digit between is
// skipped.
engine::Routine PVPBattleUI::CorCountDown(float time) {
    engine::Time& clock = GetEngine().GetTime();
    clock.SetTimeScale(kCountDownScale);
    auto last = static_cast<std::int32_t>(time);
    const float total = static_cast<float>(last);
    PVPGameManager* manager = ManagerOf(cUIManager);
    while (time > 0.0f) {
        co_await engine::WaitSeconds(clock.DeltaTime());
        const float dt = clock.DeltaTime();
        time -= dt;
        // The companions walk in during the first unit of the countdown only: with a total of 3,
        // while time is above 2. The step is scaled by dt, so the distance does not depend on the
        // frame rate.
        if (total - time < 1.0f && manager) {
            manager->MoveFriend(2.3f * dt);
            manager->IdleFriend();
        }
        // Once time has run below zero no digit is due any more; the loop ends and the fight
        // effect takes over.
        if (time >= 0.0f) {
            const auto n = static_cast<std::int32_t>(time);
            if (n != last) {
                // The array has three digits, so n is also its index; a longer countdown passes
                // its higher numbers silently.
                if (n < 3) {
                    if (engine::ParticleSystem* digit = particle_count_down[static_cast<std::size_t>(n)].Get()) {
                        digit->Owner().SetActive(true);
                        digit->Play();
                    }
                    PlaySound(n == 2 ? snd_count_3 : n == 1 ? snd_count_2 : snd_count_1);
                }
                last = n;
            }
        }
    }
    // Normal speed is restored before CountDownEnd, so the match does not start at the countdown's
    // scale.
    clock.SetTimeScale(1.0f);
    if (engine::ParticleSystem* fight = particle_count_fight.Get()) {
        fight->Owner().SetActive(true);
        fight->Play();
    }
    PlaySound(snd_count_fight);
    CountDownEnd();
}

void PVPBattleUI::CountDownEnd() {
    if (PVPGameManager* manager = ManagerOf(cUIManager)) manager->StartPVP();
}

// ---- companion cells ---------------------------------------------------------------------------

PVPSlot_Friend_HpBar* PVPBattleUI::GetFriendHpBar(bool isUser, std::int32_t friend_index) const {
    const engine::GameObject* group = isUser ? trf_player_friends.Get() : trf_opponent_friends.Get();
    if (!group || friend_index < 0 || static_cast<std::size_t>(friend_index) >= group->ChildCount()) return nullptr;
    return group->Child(static_cast<std::size_t>(friend_index))->GetComponent<PVPSlot_Friend_HpBar>();
}

// Empties all cells of one side, filled or not; RefreshFriendHpBar spares the filled ones.
void PVPBattleUI::ClearFriendHpBar(bool isUser) {
    const engine::GameObject* group = isUser ? trf_player_friends.Get() : trf_opponent_friends.Get();
    if (!group) return;
    for (std::size_t i = 0; i < group->ChildCount(); ++i)
        if (auto* cell = group->Child(i)->GetComponent<PVPSlot_Friend_HpBar>()) cell->SetData(nullptr);
}

void PVPBattleUI::RefreshFriendHpBar(bool isUser) {
    const engine::GameObject* group = isUser ? trf_player_friends.Get() : trf_opponent_friends.Get();
    if (!group) return;
    // Cells that report a companion keep it and the rest get the empty look, so this belongs after
    // the companions have been assigned.
    for (std::size_t i = 0; i < group->ChildCount(); ++i)
        if (auto* cell = group->Child(i)->GetComponent<PVPSlot_Friend_HpBar>(); cell && !cell->IsSettingFriend())
            cell->SetData(nullptr);
}

// ---- end of the match --------------------------------------------------------------------------

void PVPBattleUI::OpenPvpResult(GameType::E_PVPResultStatus status) {
    // An open give-up panel holds the match at time scale 0, so it is closed through CloseUI. The
    // active check keeps CloseUI from resetting pause and time scale when the panel was not open.
    if (PVPBattleUI_GiveUp* giveUp = cPVPGiveUp.Get(); giveUp && giveUp->Owner().ActiveSelf()) giveUp->CloseUI();
    if (PVPBattleUI_PvpResult* result = cPVPResult.Get()) result->OpenUI(status);
}

void PVPBattleUI::SetPvpResultData(const T_WEB_PVP_FINISH_PVP& rdata) { StartRoutine(CorOpenResult(0.6f, rdata)); }

// Takes the reply by value: the coroutine resumes 0.6 s later, when the caller's object behind a
// reference may be gone. The result panel is looked up after the wait for the same reason.
engine::Routine PVPBattleUI::CorOpenResult(float time, T_WEB_PVP_FINISH_PVP rdata) {
    co_await engine::WaitSeconds(time);
    if (PVPBattleUI_PvpResult* result = cPVPResult.Get()) result->SetPvpReusltData(rdata);
}

// Works as a toggle: the same exit action opens the panel and, pressed again, closes it and
// resumes the match.
void PVPBattleUI::OnClick_Exit_GiveUp() {
    PVPBattleUI_GiveUp* giveUp = cPVPGiveUp.Get();
    if (!giveUp) return;
    if (giveUp->Owner().ActiveSelf())
        giveUp->CloseUI();
    else
        giveUp->OpenUI();
}

void PVPBattleUI::OnClick_Exit_Result() {
    // Ignored while the result animation plays, so the result cannot be confirmed halfway through
    // it.
    if (PVPBattleUI_PvpResult* result = cPVPResult.Get(); result && !result->is_play_ani) result->OnClick_OK();
}

void PVPBattleUI::SetHide(bool isHide) {
    // The parents of these labels are the Time, PlayerHealth and OpponentHealth groups, so the
    // bars, names and streaks below them vanish too.
    ShowParentOf(lb_time, !isHide);
    ShowParentOf(lb_player_hp, !isHide);
    ShowParentOf(lb_opponent_hp, !isHide);
    Show(trf_player_friends.Get(), !isHide);
    Show(trf_opponent_friends.Get(), !isHide);
}

// ---- one companion cell ------------------------------------------------------------------------

void PVPSlot_Friend_HpBar::SetData(FriendUnit* unit) {
    // Clears the dead state along with the companion, so a cell can be reused after SetFriendDie.
    cFriendUnit = unit;
    is_dead = false;
    if (!unit) {
        is_have_unit = false;
        Show(obj_info.Get(), false);
        Show(obj_empty.Get(), true);
        return;
    }
    is_have_unit = true;
    Show(obj_info.Get(), true);
    Show(obj_empty.Get(), false);
    Show(obj_die.Get(), false);
    // The health sprite is a cover over the icon: fill 0 means full health, fill 1 means none
    // left.
    if (engine::Sprite* cover = spr_health.Get()) cover->SetFillAmount(0.0f);
    if (const FriendDB* row = GX::gd->GetUnitFriendDB(unit->statData.UnitId())) {
        if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = row->unit_id;
        GameData::SetUIIconGrade(spr_grade.Get(), row->unit_grade, row->unique_flag != 0);
    }
}

// The cover shows the lost share: 75 of 100 gives x 0.75 and a fill of 0.25. With 0 of 0 the
// division yields NaN, which is taken as no health and covers the icon fully; negative health does
// the same.
void PVPSlot_Friend_HpBar::SetHpBar(std::int64_t health_point, std::int64_t max_health_point) {
    float x = static_cast<float>(health_point) / static_cast<float>(max_health_point);
    if (std::isnan(x) || x < 0.0f) x = 0.0f;
    if (engine::Sprite* cover = spr_health.Get()) cover->SetFillAmount(1.0f - x);
}

// Keeps the companion and is_have_unit, so the cell stays filled and shows the death mark until
// the next SetData.
void PVPSlot_Friend_HpBar::SetFriendDie() {
    is_dead = true;
    if (engine::Sprite* cover = spr_health.Get()) cover->SetFillAmount(1.0f);
    Show(obj_die.Get(), true);
}
