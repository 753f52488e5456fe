/*
 * Turns the state of a PVP visit into progress lines by polling it at the end of each frame. Watch
 * finds the scene's manager, compares what it sees with the values kept from earlier frames and
 * speaks when a step is new. Scores come from the player's ranking record in GX::pd, read when a
 * match starts and again when the result panel shows. The PVP road script waits on these lines
 * with `said`, so a change of wording has to be made in both.
 */
#include "client/PvpReport.h"

#include "app/AppLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPBattleUI_PvpResult.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPMainUI.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"

namespace client {
namespace {

const PvpUserRankingInfo* OwnStanding() {
    const auto& player = GX::pd->pvp_user_info_player;
    return player ? player->user_ranking_info.get() : nullptr;
}

std::string Standing() {
    const PvpUserRankingInfo* own = OwnStanding();
    if (!own) return "no standing";
    return "score " + std::to_string(own->pvp_score) + ", tier " + std::to_string(own->pvp_tier_id) + ", " +
           std::to_string(GX::pd->GetPvpTicket()) + " tickets";
}

std::string NameOf(const OtherUserInfo& info) {
    return info.user_info ? info.user_info->hero_name : std::string("?");
}

} // namespace

PvpReport::PvpReport(engine::Engine& engine) : engine_(engine) {
    // The callback captures this, so the object must stay where it was built; the deleted copy
    // operations keep it there.
    hook_ = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Watch(); });
}

void PvpReport::Watch() {
    using Battle = PVPGameManager::E_Pvp_Battle_Type;
    PVPGameManager* pvp = manager_.Get();
    // Without a manager, what was kept about the visit is dropped, so the next PVP scene reports
    // its lobby and opponent afresh. The search is repeated each frame until it finds one.
    if (!pvp) {
        pvp = engine_.FindComponent<PVPGameManager>();
        state_ = -1;
        lobbyShown_ = false;
        resultPending_ = false;
        opponent_ = nullptr;
        if (!pvp) return;
        manager_ = pvp;
    }
    const PVPUIManager* ui = pvp->cUIManager.Get();
    const PVPMainUI* lobby = ui ? ui->cMainUI.Get() : nullptr;
    const auto state = static_cast<std::int32_t>(pvp->e_pvp_type_battle);
    const bool lobbyUp = lobby && lobby->isInit && lobby->Owner().ActiveInHierarchy() && !lobby->IsHide;
    if (!lobbyShown_ && lobbyUp && state == static_cast<std::int32_t>(Battle::READY)) {
        lobbyShown_ = true;
        app::Progress("pvp: lobby, " + Standing());
    }
    // Compared by address: a different record counts as a new choice, while a cleared one prints
    // nothing but lets the next be reported.
    if (const OtherUserInfo* opponent = GX::pd->pvp_user_info_opponent.get(); opponent != opponent_) {
        opponent_ = opponent;
        if (opponent) {
            const auto* ranking = opponent->user_ranking_info.get();
            app::Progress("pvp: opponent chosen: " + NameOf(*opponent) + " (score " +
                          std::to_string(ranking ? ranking->pvp_score : 0) + ")");
        }
    }
    // Runs before the state step below, so a match that enters RESULT in this frame has its panel
    // looked at from the next frame on.
    if (resultPending_) {
        // The result's figures are in once its panel shows.
        const PVPBattleUI* hud = ui ? ui->cBattleUI.Get() : nullptr;
        const PVPBattleUI_PvpResult* result = hud ? hud->cPVPResult.Get() : nullptr;
        if (result && result->Owner().ActiveInHierarchy()) {
            resultPending_ = false;
            const bool won = result->obj_win && result->obj_win->ActiveSelf();
            // If the record is missing, the figures from the match's start are printed on both
            // sides of the arrow.
            const PvpUserRankingInfo* own = OwnStanding();
            app::Progress(std::string("pvp: result ") + (won ? "won" : "lost") + ", score " +
                          std::to_string(scoreBefore_) + " -> " +
                          std::to_string(own ? own->pvp_score : scoreBefore_) + ", tier " +
                          std::to_string(tierBefore_) + " -> " +
                          std::to_string(own ? own->pvp_tier_id : tierBefore_));
        }
    }
    if (state == state_) return;
    const std::int32_t was = state_;
    state_ = state;
    if (state == static_cast<std::int32_t>(Battle::ANIMATION) &&
        was == static_cast<std::int32_t>(Battle::READY)) {
        // Taken now because the record may hold the new figures by the time the result shows: 1000
        // here and 1015 then print as "score 1000 -> 1015".
        const PvpUserRankingInfo* own = OwnStanding();
        scoreBefore_ = own ? own->pvp_score : 0;
        tierBefore_ = own ? own->pvp_tier_id : 0;
        app::Progress("pvp: the match starts against " + (opponent_ ? NameOf(*opponent_) : std::string("?")));
    } else if (state == static_cast<std::int32_t>(Battle::RESULT)) {
        resultPending_ = true;
    } else if (state == static_cast<std::int32_t>(Battle::READY) &&
               was == static_cast<std::int32_t>(Battle::RESULT)) {
        app::Progress("pvp: back in the lobby, " + Standing());
    }
}

} // namespace client
