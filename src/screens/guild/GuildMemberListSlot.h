#pragma once
// One row of the guild's member list: portrait, edge, level and name, and in member order
// the grade, the last activity and the grade-change button, in contribution order the
// contribution.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "wire/GuildRecords.h"

#include <functional>
#include <string>

class PopGuild;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;

namespace guild {
/// Portrait, level and name of a member row (member and join-request rows share it), and
/// its edge holder: hidden, or emptied and shown when the member's edge is to be made
/// (true: the row then makes the edge under it).
bool FillMemberCommon(const T_WEB_GUILD_MEMBER_SIMPLE& member, const engine::Handle<engine::Sprite>& portrait,
                      const engine::Handle<engine::GameObject>& edgeHolder, const engine::Handle<engine::Label>& level,
                      const engine::Handle<engine::Label>& name);
/// Makes the portrait-edge template of a relic under the holder; null without a relic row.
engine::GameObject* CreateEdge(const std::string& relicId, engine::GameObject* holder, float scale = 1.0f);
/// The other-user request of a row: its reply goes to `onReply`, kept in the reply slot
/// for as long as `owner` lives.
void AskOtherUser(engine::GameObject& owner, int userIndex,
                  std::function<void(const T_WEB_ACCOUNT_OTHER_USER_INFO&)> onReply);
/// Opens the lobby's viewer of another player's hero from the other-user reply.
void ShowOtherUser(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply);
} // namespace guild

class GuildMemberListSlot : public engine::Component {
public:
    enum class MemberSlotState : int { MEMBER_LIST = 0, MEMBER_CONTRIBUTE = 1 };

    MemberSlotState state = MemberSlotState::MEMBER_LIST;
    T_WEB_GUILD_MEMBER_SIMPLE m_tGuildSimpleMember;
    engine::Handle<PopGuild> cParent;
    engine::Handle<engine::Sprite> sprUserPortrait;
    engine::Handle<engine::GameObject> transPortraitEdgeParent;
    engine::Handle<engine::Label> labelMemberLevel, labelMemberName;
    engine::Handle<engine::GameObject> slotCommonObjTr, slotListObj, slotContributeObj, objUserModify;
    engine::Handle<engine::Label> labelMemberGrade, labelMemberState, labelContributionExp;
    engine::Vec3 PoscontributeObj{110, 0, 0};

    void InitSlot(const T_WEB_GUILD_MEMBER_SIMPLE& member, MemberSlotState slotState);
    void InitSlotCommonObj();
    void InitSlotListObj();
    void InitSlotContributeObj();
    /// Makes the portrait edge of a relic under the holder; null without a relic row.
    engine::GameObject* CreateEdge(const std::string& relicId, engine::GameObject* parent);
    void OnClickUserModify();
    void OnInfoClick();
    /// The other-user reply of this row's info button: the lobby's hero viewer shows it.
    void CallbackOtherInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply);
    [[nodiscard]] const T_WEB_GUILD_MEMBER_SIMPLE& GetServerGuildSimpleMemberData() const {
        return m_tGuildSimpleMember;
    }
    /// The activity text of a `connecting_tick`.
    [[nodiscard]] static std::string StateText(int connectingTick);

    static void DeclareMethods(engine::MethodTable& m) {
        m.Add("OnClickUserModify", &GuildMemberListSlot::OnClickUserModify);
        m.Add("OnInfoClick", &GuildMemberListSlot::OnInfoClick);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sprUserPortrait", &GuildMemberListSlot::sprUserPortrait)
            .Add("transPortraitEdgeParent", &GuildMemberListSlot::transPortraitEdgeParent)
            .Add("labelMemberLevel", &GuildMemberListSlot::labelMemberLevel)
            .Add("labelMemberName", &GuildMemberListSlot::labelMemberName)
            .Add("slotCommonObjTr", &GuildMemberListSlot::slotCommonObjTr)
            .Add("slotListObj", &GuildMemberListSlot::slotListObj)
            .Add("slotContributeObj", &GuildMemberListSlot::slotContributeObj)
            .Add("objUserModify", &GuildMemberListSlot::objUserModify)
            .Add("labelMemberGrade", &GuildMemberListSlot::labelMemberGrade)
            .Add("labelMemberState", &GuildMemberListSlot::labelMemberState)
            .Add("labelContributionExp", &GuildMemberListSlot::labelContributionExp);
    }
};
