/*
 * Shows the hero's profile and lets a portrait and an edge be chosen, with the change sent only on
 * closing. `OnShow` copies the worn ids into a server pair and a chosen pair; drawing reads the
 * chosen pair, so a choice is visible before it is sent. `OnClickClose` compares the pairs and
 * starts a chain of single requests. Each reply enters `CallbackSetRelic`, which updates the
 * server pair and asks `SendNextRelicStep` for the next request; once the pairs match, the popup
 * closes.
 */
#include "screens/hero/PopHeroInfo.h"

#include "engine/ComponentType.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/hero/HeroLinks.h"
#include "screens/hero/PopNation.h"
#include "screens/hero/PortraitSlots.h"
#include "screens/hero/TitleController.h"
#include "screens/shop/ShopWidgets.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "ui/PopAnimCtrl.h"
#include "data/RelicTables.h"

namespace {

// These two are compared with a relic row's `active_flag` to tell portraits from edges.
constexpr int kProfilePortraitFlag = 8;
constexpr int kProfileEdgeFlag = 9;

// Turns both null and "~" into an empty string, so the rest of the popup has one form of "none" to
// compare.
std::string ProfileIdOrNone(const std::string* id) {
    return id && *id != "~" ? *id : std::string();
}

bool ProfileIsNewFind(const std::string& relicId) {
    for (const RelicDB* row : GX::gd->newEdgeorPortraitList)
        if (row && row->relic_id == relicId) return true;
    return false;
}

/// Fills the cells of one list with the owned relics of one kind, in base list order.
template <class Cell>
void ProfileFillCells(engine::GameObject* parent, int activeFlag, const std::string& chosen) {
    // The cells already in the layout are reused, none are created. With three cells and a base
    // list of owned A, unowned B and owned C, the cells show A, C and nothing.
    if (!parent) return;
    std::vector<Cell*> cells;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (auto* cell = parent->Child(i)->GetComponent<Cell>()) cells.push_back(cell);
    // All cells are emptied first, so those past the last owned relic do not keep an older one.
    for (Cell* cell : cells) {
        cell->SetData(std::string(), false);
        cell->Setnoti(false);
    }
    std::size_t next = 0;
    for (const std::string& rid : RelicManager::Instance().relicBaseRidList) {
        if (next >= cells.size()) break;
        const RelicDB* row = GX::gd->relicDBList.Find(rid);
        // A skipped relic does not advance `next`, so the filled cells have no gaps.
        if (!row || row->active_flag != activeFlag || !GX::pd->IsRelicLevelOneOrMore(rid)) continue;
        cells[next]->SetData(rid, rid == chosen);
        cells[next]->Setnoti(ProfileIsNewFind(rid));
        ++next;
    }
}

} // namespace

void PopHeroInfo::OnCreate() {
    if (TitleController* titles = cTitleController.Get()) titles->Make("~");
}

void PopHeroInfo::OnShow() {
    PopSubBase::OnShow();
    // The handle lets the callback do nothing if the popup is gone by the time it runs.
    closeCallBack = [self = engine::Handle<PopHeroInfo>(this)] {
        if (auto* pop = self.Get()) pop->OnClickClose();
    };
    // Written to the player's data before `RefreshUI`, because `SetUINation` picks its sprite from
    // it.
    if (GX::pd->user_nation.empty()) GX::pd->user_nation = "KR";
    auto& relics = RelicManager::Instance();
    server_portrait_id = ProfileIdOrNone(relics.GetEquipped_portrait_id());
    server_portrait_edge_id = ProfileIdOrNone(relics.GetEquipped_portrait_edge_id());
    // Both pairs start equal, so closing without a new choice sends nothing.
    portrait_id = server_portrait_id;
    portrait_edge_id = server_portrait_edge_id;
    if (auto* anim = Owner().GetComponent<PopAnimCtrl>()) anim->Open();
    RefreshUI(true);
}

void PopHeroInfo::RefreshUI(bool resetScroll) {
    SetUIHeroName();
    heroInfo.RefreshUI();
    SetUIPortrait();
    SetUICategory();
    SetUINation();
    SetGuild();
    if (resetScroll)
        if (auto* scroll = scrollView.Get()) scroll->ResetPosition();
}

void PopHeroInfo::SetUIHeroName() {
    shop::SetText(lb_heroName, GX::pd->heroName);
}

void PopHeroInfo::SetUIPortrait() {
    const RelicDB* portrait = portrait_id.empty() ? nullptr : GX::gd->relicDBList.Find(portrait_id);
    shop::SetText(lb_portrait, portrait ? portrait->data_name : std::string());
    shop::SetSprite(spr_portrait, portrait ? portrait->icon_id : "p_0001");
    // The edge is a created object, not a sprite swap, so the old one is destroyed on each redraw;
    // otherwise edges would pile up under the anchor.
    if (auto* old = obj_portraitEdge.Get()) old->Destroy();
    obj_portraitEdge.Reset();
    const RelicDB* edge = portrait_edge_id.empty() ? nullptr : GX::gd->relicDBList.Find(portrait_edge_id);
    shop::SetText(lb_portraitEdge, edge ? edge->data_name : std::string());
    if (!portrait_edge_id.empty())
        if (engine::GameObject* anchor = trf_edgeRoot.Get()) obj_portraitEdge = CreateEdge(portrait_edge_id, *anchor);
}

void PopHeroInfo::SetUICategory() {
    // Every tab is dimmed and every area hidden first, so the switch below only has to turn on
    // what the current tab needs.
    for (auto& tab : spr_tabs) GameData::SetUISpriteGradient(tab.Get(), 0x9E9E9EFF, 0x818181FF);
    shop::SetShown(trf_portraitList, false);
    shop::SetShown(trf_edgeList, false);
    shop::SetShown(obj_scroll, false);
    shop::SetShown(obj_titleArea, false);
    // The tab value doubles as the index into `spr_tabs`; the check covers a layout with fewer
    // tabs.
    const auto index = static_cast<std::size_t>(eTabPort);
    if (index < spr_tabs.size()) GameData::SetUISpriteGradient(spr_tabs[index].Get(), 0x7FBECEFF, 0x3FB0E8FF);
    shop::SetShown(btn_howToGet, false);
    switch (eTabPort) {
    case E_TabPort::PORTRAIT:
        shop::SetShown(obj_scroll, true);
        shop::SetShown(trf_portraitList, true);
        ProfileFillCells<PortraitSlot>(trf_portraitList.Get(), kProfilePortraitFlag, portrait_id);
        break;
    case E_TabPort::PORTRAIT_EDGE:
        shop::SetShown(obj_scroll, true);
        shop::SetShown(trf_edgeList, true);
        ProfileFillCells<PortraitEdgeSlot>(trf_edgeList.Get(), kProfileEdgeFlag, portrait_edge_id);
        break;
    case E_TabPort::USER_TITLE:
        shop::SetShown(obj_titleArea, true);
        if (TitleController* titles = cTitleController.Get()) titles->InitHeroInfoController();
        break;
    }
}

void PopHeroInfo::SetUINation() {
    shop::SetSprite(spr_nation, GameData::GetUISpriteName_nation(GX::pd->user_nation));
}

void PopHeroInfo::SetGuild() {
    const auto guild = GX::pd->GetMyGuildInfoData();
    if (guild) shop::SetText(lb_guildName, guild->guild_name);
    if (auto* emblem = cGuildEmblem.Get()) emblem->InitGuildEmblem(guild.get());
}

void PopHeroInfo::OnClickTab(E_TabPort tab) {
    // Set before the redraw, which reads it. Choices not yet sent survive a tab change, as the
    // redraw does not touch them.
    eTabPort = tab;
    RefreshUI(true);
}

void PopHeroInfo::OnClickChangeName() {
    shop::SetShown(popChangeName, true);
}

void PopHeroInfo::OnClickChangeNation() {
    if (auto* nation = cPopNation.Get()) nation->Owner().SetActive(true);
}

void PopHeroInfo::OnClickClose() {
    // While a request is running a close does nothing, so a second tap cannot start another chain.
    if (GX::gd->IsConnecting()) return;
    const bool sent = SendNextRelicStep();
    // Cleared after the send attempt and whether or not anything was sent; the badge is redrawn
    // afterwards so that it sees the empty list.
    GX::gd->newEdgeorPortraitList.clear();
    HeroLinks::RefreshHeroInfoBadge();
    if (sent) return; // the popup stays until the chain's last reply
    // Emptied first, so the close that follows cannot lead back into this method through it.
    closeCallBack = nullptr;
    if (auto* anim = Owner().GetComponent<PopAnimCtrl>())
        anim->Close();
    else
        PopStack::CloseAt(*this);
}

// Sends at most one request and returns whether it did. With A worn and B chosen, the first call
// takes A off; its reply empties the server id, so the next call wears B; after that reply the ids
// match and the edge is compared.
bool PopHeroInfo::SendNextRelicStep() {
    // Portrait first, then edge; each takes the worn one off before wearing the new one.
    if (portrait_id != server_portrait_id) {
        if (!server_portrait_id.empty())
            SendRelic(server_portrait_id, false);
        else
            SendRelic(portrait_id, true);
        return true;
    }
    if (portrait_edge_id != server_portrait_edge_id) {
        if (!server_portrait_edge_id.empty())
            SendRelic(server_portrait_edge_id, false);
        else
            SendRelic(portrait_edge_id, true);
        return true;
    }
    return false;
}

void PopHeroInfo::SendRelic(const std::string& relicId, bool wear) {
    engine::Handle<PopHeroInfo> self(this);
    // Set before the request goes out, so the reply finds its handler. The id is captured by
    // value, since `relicId` may refer to a server id member that the reply overwrites.
    VHRecvManager::Instance().callback_relic_set_relic.Set(
        [self, relicId, wear](const T_WEB_RELIC_SET_RELIC& reply) {
            if (auto* pop = self.Get()) pop->CallbackSetRelic(relicId, wear, reply);
        });
    VHSendManager::Instance().VHRelicSetRelic_update(relicId, wear ? 1 : 0, GX::pd->GetRelicCount(relicId),
                                                     GX::pd->GetRelicRemainCount(relicId), true);
}

void PopHeroInfo::CallbackSetRelic(const std::string& relicId, bool wear, const T_WEB_RELIC_SET_RELIC& reply) {
    // Done before the next step, whose request reads the relic counts from the player's data.
    GX::pd->SetUserRelicListToRelicData(reply.tbl_user_relic_list ? &*reply.tbl_user_relic_list : nullptr);
    // The server's side follows each reply, so a chain stopped by a refusal resumes at the
    // refused step on the next close instead of sending the done steps again.
    const RelicDB* row = GX::gd->relicDBList.Find(relicId);
    const bool edge = row && row->active_flag == kProfileEdgeFlag;
    std::string& held = edge ? server_portrait_edge_id : server_portrait_id;
    // Taking a relic off leaves an empty id, which makes the next step wear the chosen one, if
    // there is one.
    held = wear ? relicId : std::string();
    if (SendNextRelicStep()) return;
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
    // Reached only when no step is left, so the lobby portrait is redrawn once for the whole
    // chain.
    HeroLinks::RedrawPortrait();
}

void PopHeroInfo::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickTabPortrait", &PopHeroInfo::OnClickTabPortrait);
    m.Add("OnClickTabPortraitEdge", &PopHeroInfo::OnClickTabPortraitEdge);
    m.Add("OnClickTab3", &PopHeroInfo::OnClickTab3);
    m.Add("OnClickChangeName", &PopHeroInfo::OnClickChangeName);
    m.Add("OnClickChangeNation", &PopHeroInfo::OnClickChangeNation);
    m.Add("OnClickClose", &PopHeroInfo::OnClickClose);
}
