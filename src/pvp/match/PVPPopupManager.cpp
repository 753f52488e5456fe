/*
 * Resolves the scene's popups by child name, initialises each one found, and turns a popup kind
 * into the call that opens it or into its base pointer. Init comes first, since the other calls
 * work only through the links it makes. An opened popup puts itself on PVPPopStack, so no record
 * of what is open is kept here.
 */
#include "pvp/match/PVPPopupManager.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "engine/GameObject.h"
#include "pvp/match/PVPPopOtherUserInfo.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopSeasonInfo.h"
#include "pvp/match/PVPPopSeasonReward.h"
#include "pvp/match/PVPScenePopups.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"

void PVPPopupManager::Init(PVPUIManager* manager) {
    if (isInit) return;
    // Set before linking, so a later call returns at once and the first manager stays.
    isInit = true;
    // Must be stored before InitLink, which hands it on to each popup.
    cUIManager = manager;
    InitLink();
}

void PVPPopupManager::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "PVPPopSeasonInfo", cPopSeasonInfo);
    gd.Set_Link(self, "PVPPopReadyBattle", cPopReadyBattle);
    gd.Set_Link(self, "PVPPopOtherUserInfo", cPopOtherUserInfo);
    gd.Set_Link(self, "PopRankResult", cPopSeasonReward);
    gd.Set_Link(self, "PVPPopReward", cPopReward);
    gd.Set_Link(self, "PVPPopCheck", cPopCheck);
    gd.Set_Link(self, "PVPPopExit", cPopExit);
    // Built after the links, because the array takes plain pointers as they are now; a popup that
    // was not found is null and skipped.
    PVPPopupBase* popups[] = {cPopSeasonInfo.Get(), cPopReadyBattle.Get(), cPopOtherUserInfo.Get(),
                              cPopSeasonReward.Get(), cPopReward.Get(), cPopCheck.Get(), cPopExit.Get()};
    for (PVPPopupBase* popup : popups)
        if (popup && !popup->isInit) popup->Init(cUIManager.Get());
}

void PVPPopupManager::OpenPop(GameType::E_PVP_POP kind) {
    using GameType::E_PVP_POP;
    switch (kind) {
    case E_PVP_POP::SEASONINFO:
        if (auto* p = cPopSeasonInfo.Get()) p->OpenUI();
        break;
    case E_PVP_POP::READYBATTLE:
        if (auto* p = cPopReadyBattle.Get()) p->OpenUI();
        break;
    case E_PVP_POP::OTHERUSERINFO:
        // The opponent is read from the player state at this moment, so it has to be stored there
        // before the popup is opened by kind alone.
        if (auto* p = cPopOtherUserInfo.Get()) p->OpenUI(GX::pd->pvp_user_info_opponent);
        break;
    case E_PVP_POP::SEASONREWARD:
        if (auto* p = cPopSeasonReward.Get()) p->OpenUI();
        break;
    case E_PVP_POP::CHECK:
        if (auto* p = cPopCheck.Get()) p->OpenUI();
        break;
    case E_PVP_POP::EXIT:
        if (auto* p = cPopExit.Get()) p->OpenUI();
        break;
    default: // the reward popup opens only with its reward list
        break;
    }
}

// Shows the given player instead of the one in the player state; a kind other than OTHERUSERINFO
// is ignored.
void PVPPopupManager::OpenPop(GameType::E_PVP_POP kind, std::shared_ptr<OtherUserInfo> player) {
    if (kind != GameType::E_PVP_POP::OTHERUSERINFO) return;
    if (auto* p = cPopOtherUserInfo.Get()) p->OpenUI(std::move(player));
}

// Answers for REWARD too, which OpenPop does not open. The result is null for an unlinked popup or
// a value outside the seven kinds.
PVPPopupBase* PVPPopupManager::GetPopupBase(GameType::E_PVP_POP kind) const {
    using GameType::E_PVP_POP;
    switch (kind) {
    case E_PVP_POP::SEASONINFO: return cPopSeasonInfo.Get();
    case E_PVP_POP::READYBATTLE: return cPopReadyBattle.Get();
    case E_PVP_POP::OTHERUSERINFO: return cPopOtherUserInfo.Get();
    case E_PVP_POP::SEASONREWARD: return cPopSeasonReward.Get();
    case E_PVP_POP::REWARD: return cPopReward.Get();
    case E_PVP_POP::CHECK: return cPopCheck.Get();
    case E_PVP_POP::EXIT: return cPopExit.Get();
    default: return nullptr;
    }
}
