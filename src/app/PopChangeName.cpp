/*
 * Runs the hero rename from the confirm click to the server's reply. `OnClickOk` validates the
 * name and the ticket, registers the reply callback and sends the request;
 * `CallbackHeroNameChange` then stores the returned goods, redraws the lobby and the profile, and
 * closes the popup.
 */
#include "app/PopChangeName.h"

#include "app/MainScene.h"
#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/hero/PopHeroInfo.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"
#include "wire/AccountReplyRecords.h"

void PopChangeName::OnClickOk() {
    GameData& data = GX::gd;
    if (data.IsConnecting()) return;
    MainScene* lobby = main.Get();
    engine::TextInput* input = input_name.Get();
    if (!input) return;
    // An empty field falls back to the name on the lobby's label, or to the stored hero name when
    // the lobby or its label is absent.
    if (input->value.empty()) {
        const engine::Label* shown = lobby ? lobby->txt_name.Get() : nullptr;
        input->value = shown ? shown->text : GX::pd->heroName;
    }
    input->Submit();
    // Read after `Submit()`, so the name checked and sent is what the field holds once submitted.
    const std::string name = input->value;
    if (!data.IsRightLettersAndShowMessage(lobby, name)) return;
    // Only a check: no ticket is deducted here, and the new balance comes with the reply's goods
    // data.
    if (GX::pd->GetOwnMoney("namechange") < 1) {
        data.ShowMessage_not_enough_money("namechange", lobby);
        return;
    }
    // The reply can arrive after the popup is gone, so the callback holds a handle and tests it
    // instead of capturing `this`.
    const engine::Handle<PopChangeName> self(this);
    VHRecvManager::Instance().callback_account_hero_name_change.Set(
        [self](const T_WEB_ACCOUNT_HERO_NAME_CHAGNGE& reply) {
            if (PopChangeName* pop = self.Get()) pop->CallbackHeroNameChange(reply);
        });
    VHSendManager::Instance().VHAccountHeroNameChange(name);
}

void PopChangeName::CallbackHeroNameChange(const T_WEB_ACCOUNT_HERO_NAME_CHAGNGE& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    MainScene* lobby = main.Get();
    if (lobby) {
        lobby->SetTopData();
        lobby->SetUIHeroName();
    }
    if (PopHeroInfo* profile = cHeroInfo.Get()) profile->SetUIHeroName();
    // The toast below works from the local `lobby`, so no field of the popup is read after the
    // close.
    PopStack::Close();
    if (LineMsg* toast = lobby ? lobby->cLineMsg.Get() : nullptr)
        toast->SetMsg(GX::gd->GetTxt("TXT_CHANGE_NAME"), 1.0f, 0.0f);
}

void PopChangeName::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopChangeName::OnClickOk);
    m.Add("OnClickClose", &PopChangeName::OnClickClose);
}
