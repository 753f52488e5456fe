/*
 * Prices one revive, checks it against the player's balance and then revives the party, either at
 * once or after the server's reply. RefreshUI sets moneyName and cost, which OnClickYes later
 * reads, so it has to run before the button is used. Each way out hides the popup, and OnHide uses
 * GX::gd->isDefeat to tell a revive from a defeat.
 */
#include "screens/dungeon/PopContinue.h"

#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/StageRecords.h"

namespace {
constexpr int kReviveCostRow = 15; ///< the revive price outside dungeon runs, in oracle
}

void PopContinue::OpenUI() {
    Owner().SetActive(true);
    RefreshUI();
}

void PopContinue::RefreshUI() {
    const GameData& data = GX::gd;
    // The key is dereferenced only after it tests as set; with no key or no row, the general price
    // below applies.
    const ExtraDungeonDB* row =
        data.IsExtraDungeon() && data.extra_dungeon_key ? data.GetExtraDungeonDB(*data.extra_dungeon_key) : nullptr;
    if (row) {
        moneyName = row->revive_cost_type;
        cost = row->revive_cost_value;
    } else {
        moneyName = "oracle";
        cost = data.GetGlobalInt(kReviveCostRow);
    }
    if (const std::string* sprite = data.GetUIMoney_sprite_name(moneyName)) dungeon_ui::SetSprite(spr_costIcon, *sprite);
    // A balance equal to the price is enough: with a cost of 200, owning 199 shows red and owning
    // 200 shows white.
    dungeon_ui::SetText(txt_cost, std::to_string(cost),
                        GX::pd->GetOwnMoney(moneyName) < cost ? dungeon_ui::kRed : dungeon_ui::kWhite);
}

void PopContinue::OnClickYes() {
    GameData& data = GX::gd;
    if (data.IsConnecting()) return;
    GameManager* stage = gm.Get();
    if (GX::pd->GetOwnMoney(moneyName) < cost) {
        data.ShowMessage_not_enough_money(moneyName, stage ? stage->um.Get() : nullptr);
        return;
    }
    if (GX::pd->isPracticeMode) {
        Revive();
        Owner().SetActive(false);
        return;
    }
    // Without a dungeon row there is nothing to ask the server for, and the popup stays open.
    const ExtraDungeonDB* dungeon = data.dungeonEnteringDB;
    if (!dungeon) return;
    // The handler is set before the request goes out, so the reply finds it in place.
    VHRecvManager::Instance().callback_stage_dungeon_revive.Set(
        Owner(), [this](const T_WEB_STAGE_DUNGEON_REVIVE& reply) { CallbackDungeonRevive(reply); });
    VHSendManager::Instance().VHStageDungeonRevive(dungeon->dungeon_id, dungeon->dungeon_level);
}

void PopContinue::CallbackDungeonRevive(const T_WEB_STAGE_DUNGEON_REVIVE& reply) {
    // The new balance is stored before SetUIMoney redraws the money, or the display would show the
    // old amount.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    if (GameManager* stage = gm.Get())
        if (UIManager* hud = stage->um.Get()) hud->SetUIMoney();
    Revive();
    Owner().SetActive(false);
}

void PopContinue::Revive() {
    if (GameManager* stage = gm.Get())
        if (UnitCamp* party = stage->unitCamp.Get()) party->Revive();
}

void PopContinue::Close() {
    // Has to be set before the popup is hidden, because OnHide reads it and then leaves the speed
    // of 1.0 set below alone.
    GX::gd->isDefeat = true;
    if (GameManager* stage = gm.Get()) {
        stage->SetTimeScale(1.0f);
        stage->OpenGameOver();
    }
    Owner().SetActive(false);
}

void PopContinue::OnHide() {
    PopEscapeKey::OnHide();
    GameManager* stage = gm.Get();
    if (!stage) return;
    // Only a revive brings the running speed back; a defeat keeps the speed it was given.
    if (!GX::gd->isDefeat) stage->ResetTimeScale();
    // The pause is lifted after a revive and after a defeat alike.
    stage->SetPause(false);
}

void PopContinue::DeclareMethods(engine::MethodTable& m) {
    PopEscapeKey::DeclareMethods(m);
    m.Add("OnClickYes", &PopContinue::OnClickYes);
    m.Add("OnClickNo", &PopContinue::OnClickNo);
}
