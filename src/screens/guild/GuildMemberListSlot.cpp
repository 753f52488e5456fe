/*
 * Fills a member row and answers its buttons, and provides the helpers that join-request rows and
 * chat cells share. InitSlot stores the member, fills the common part, then shows either the list
 * or the contribution part. FillMemberCommon only prepares the edge holder; its true result tells
 * the caller to make the edge. The info button sends a request whose reply travels through the
 * row's callback to the lobby's viewer.
 */
#include "screens/guild/GuildMemberListSlot.h"

#include "data/GameData.h"
#include "data/RelicTables.h"
#include "data/TextFormat.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/guild/GuildLobbyLinks.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PopGuild.h"
#include "screens/hero/PopHeroInfo.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace guild {

bool FillMemberCommon(const T_WEB_GUILD_MEMBER_SIMPLE& member, const engine::Handle<engine::Sprite>& portrait,
                      const engine::Handle<engine::GameObject>& edgeHolder, const engine::Handle<engine::Label>& level,
                      const engine::Handle<engine::Label>& name) {
    const auto& gd = *GX::gd;
    // "~" stands for no portrait; that and an id without a relic row both fall back to the default
    // sprite.
    const RelicDB* relic = member.user_portrait == "~" ? nullptr : gd.relicDBList.Find(member.user_portrait);
    SetSprite(portrait, relic ? relic->icon_id : "p_0_1");
    SetText(level, text::Format("LV {0}", member.user_level));
    SetText(name, text::Format("{0}", member.hero_name));
    auto* holder = edgeHolder.Get();
    // With the holder hidden and false returned, the caller must not make an edge.
    if (member.user_portrait == "~" || !holder || !gd.relicDBList.Find(member.portrait_edge)) {
        SetShown(edgeHolder, false);
        return false;
    }
    // A row can be filled repeatedly, so edges of the previous member are cleared before the
    // caller adds a new one.
    for (std::size_t i = 0; i < holder->ChildCount(); ++i)
        holder->Child(i)->Destroy();
    holder->SetActive(true);
    return true;
}

// The scale is applied evenly on the three axes, replacing the local scale the edge came with;
// chat cells pass 0.5. A null holder or a failed creation gives null.
engine::GameObject* CreateEdge(const std::string& relicId, engine::GameObject* holder, float scale) {
    if (!holder) return nullptr;
    engine::GameObject* made = PopHeroInfo::CreateEdge(relicId, *holder);
    if (made) made->GetTransform().SetLocalScale({scale, scale, scale});
    return made;
}

void AskOtherUser(engine::GameObject& owner, int userIndex,
                  std::function<void(const T_WEB_ACCOUNT_OTHER_USER_INFO&)> onReply) {
    // The handler is registered before the request goes out, so it is in place when the reply
    // comes. It is tied to the owner because the rows' handlers capture their own `this`.
    VHRecvManager::Instance().callback_account_other_user_info.Set(owner, std::move(onReply));
    VHSendManager::Instance().VHAccountOtherUserInfo(userIndex, "");
}

void ShowOtherUser(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) {
    // Does nothing when the lobby has not set this link.
    Call(Lobby().showOtherUser, reply);
}

} // namespace guild

// State and member are stored first because the methods called below read them from the fields.
// Each branch sets the position and both parts' visibility, so a row can switch between the two
// layouts.
void GuildMemberListSlot::InitSlot(const T_WEB_GUILD_MEMBER_SIMPLE& member, MemberSlotState slotState) {
    state = slotState;
    m_tGuildSimpleMember = member;
    InitSlotCommonObj();
    if (state == MemberSlotState::MEMBER_CONTRIBUTE) {
        // Shifts the common part by PoscontributeObj, 110 to the right by default; the list layout
        // puts it back to zero.
        if (auto* common = slotCommonObjTr.Get()) common->GetTransform().SetLocalPosition(PoscontributeObj);
        guild::SetShown(slotListObj, false);
        guild::SetShown(slotContributeObj, true);
        InitSlotContributeObj();
    } else {
        if (auto* common = slotCommonObjTr.Get()) common->GetTransform().SetLocalPosition({0, 0, 0});
        guild::SetShown(slotListObj, true);
        guild::SetShown(slotContributeObj, false);
        InitSlotListObj();
    }
}

void GuildMemberListSlot::InitSlotCommonObj() {
    if (guild::FillMemberCommon(m_tGuildSimpleMember, sprUserPortrait, transPortraitEdgeParent, labelMemberLevel,
                                labelMemberName))
        CreateEdge(m_tGuildSimpleMember.portrait_edge, transPortraitEdgeParent.Get());
}

engine::GameObject* GuildMemberListSlot::CreateEdge(const std::string& relicId, engine::GameObject* parent) {
    return guild::CreateEdge(relicId, parent);
}

// -2 reads as offline and -1 as online; other values are seconds since the last activity. Division
// drops the remainder: 59 gives 0 minutes, 3599 gives 59 minutes, 3600 gives 1 hour and 90000
// gives 25 hours, as there is no unit for days.
std::string GuildMemberListSlot::StateText(int t) {
    if (t == -2) return "미접속";
    if (t == -1) return "접속중";
    if (t < 3600) return text::Format("{0}분전 활동", t / 60);
    return text::Format("{0}시간전 활동", t / 3600);
}

void GuildMemberListSlot::InitSlotListObj() {
    guild::SetText(labelMemberGrade, text::Format("{0}", guild::GradeName(m_tGuildSimpleMember.user_grade)));
    guild::SetText(labelMemberState, StateText(m_tGuildSimpleMember.connecting_tick));
    const auto me = GX::pd->GetMyGuildMemberData();
    // The grade button shows only on other members of strictly lower grade: a player of grade 3
    // sees it on grade 2 but not on another grade 3. Without an own member record it stays hidden.
    const bool other = !me || me->user_index != m_tGuildSimpleMember.user_index;
    guild::SetShown(objUserModify, other && me && m_tGuildSimpleMember.user_grade < me->user_grade);
}

void GuildMemberListSlot::InitSlotContributeObj() {
    guild::SetText(labelContributionExp, std::to_string(m_tGuildSimpleMember.guild_add_exp));
}

void GuildMemberListSlot::OnClickUserModify() {
    // The row changes nothing itself; it passes its member to the parent popup.
    if (auto* parent = cParent.Get()) parent->SetUserGrade(m_tGuildSimpleMember);
}

void GuildMemberListSlot::OnInfoClick() {
    // Ignores the click while a connection is in progress, so no second request is started.
    if (GX::gd->IsConnecting()) return;
    guild::AskOtherUser(Owner(), m_tGuildSimpleMember.user_index,
                        [this](const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) { CallbackOtherInfo(reply); });
}

void GuildMemberListSlot::CallbackOtherInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) {
    guild::ShowOtherUser(reply);
}
