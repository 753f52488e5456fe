/*
 * Offers a mystery box reward in exchange for a rewarded advert. OpenUI fills the window from the
 * box row; accepting closes it and plays the advert with the stage paused, and both advert
 * callbacks lift that pause. Only a finished advert goes on to the HUD's reward step.
 */
#include "screens/content/PopBuff.h"

#include "battle/RewardedAdManager.h"
#include "battle/DropArtifactBox.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/tables/BoxTables.h"
#include "state/GX.h"
#include "battle/UIManager.h"

namespace {
void SetTextOf(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}
} // namespace

void PopBuff::OpenUI(const MysteryBoxDB* row) {
    // The window opens even without a row and then keeps its former text and icon.
    Owner().SetActive(true);
    if (!row) return;
    SetTextOf(txt_title, row->mystery_name);
    SetTextOf(txt_desc, row->data_desc);
    if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = row->icon_name;
}

void PopBuff::OnClickYes() {
    Close();
    const GameData& data = GX::gd;
    // A build that is not live grants the reward without an advert.
    if (!data.isLive) {
        AdsFinished();
        return;
    }
    GameManager* stage = gm.Get();
    RewardedAdManager* ads = stage ? stage->ads.Get() : nullptr;
    if (ads && ads->IsReady()) {
        if (stage) stage->SetPause(true);
        // The handle lets a late callback find out that the popup is gone.
        const engine::Handle<PopBuff> self(this);
        ads->ShowAds(
            [self] {
                if (PopBuff* pop = self.Get()) pop->AdsFinished();
            },
            [self] {
                if (PopBuff* pop = self.Get()) pop->AdsCanceld();
            });
        return;
    }
    // Reached only when no advert is ready; the stage was not paused.
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (LineMsg* toast = hud ? hud->cLineMsg.Get() : nullptr)
        toast->SetMsg(data.GetTxt("TXT_DONT_READY_SYSTEM"), 1.0f, 0.0f);
}

// Declining also hides the box on the HUD, which a cancelled advert does not do.
void PopBuff::OnClickNo() {
    Close();
    GameManager* stage = gm.Get();
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (DropArtifactBox* box = hud ? hud->cDropArtifactBox.Get() : nullptr) box->HideMysteryBox();
}

// The pause is lifted before the reward step; without a stage neither happens.
void PopBuff::AdsFinished() {
    GameManager* stage = gm.Get();
    if (!stage) return;
    stage->SetPause(false);
    if (UIManager* hud = stage->um.Get()) hud->SetRewardMysteryBox();
}

void PopBuff::AdsCanceld() {
    if (GameManager* stage = gm.Get()) stage->SetPause(false);
}
