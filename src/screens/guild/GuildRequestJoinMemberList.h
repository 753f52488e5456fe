#pragma once
// One row of the guild's join requests: the applicant, approve and refuse buttons, and the
// outcome caption that replaces them.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "wire/GuildRecords.h"

#include <string>

class PopGuild;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;

class GuildRequestJoinMemberList : public engine::Component {
public:
    T_WEB_GUILD_MEMBER_SIMPLE m_tGuildSimpleMember;
    engine::Handle<PopGuild> cParent;
    engine::Handle<engine::Sprite> sprUserPortrait;
    engine::Handle<engine::GameObject> transPortraitEdgeParent;
    engine::Handle<engine::Label> labelMemberLevel, labelMemberName, label_notice;
    engine::Handle<engine::GameObject> btnAgree, btnReject;

    void InitSlot(const T_WEB_GUILD_MEMBER_SIMPLE& member);
    void OnClickAgree() { Answer(1); }
    void OnClickReject() { Answer(-5); }
    void RequestProcessCallBack(const T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING& reply);
    /// Makes the portrait edge of a relic under the holder; null without a relic row.
    engine::GameObject* CreateEdge(const std::string& relicId, engine::GameObject* parent);
    void OnInfoClick();
    /// The other-user reply of this row's info button: the lobby's hero viewer shows it.
    void CallbackOtherInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply);
    [[nodiscard]] const T_WEB_GUILD_MEMBER_SIMPLE& GetServerGuildSimpleMemberData() const {
        return m_tGuildSimpleMember;
    }

    static void DeclareMethods(engine::MethodTable& m) {
        m.Add("OnClickAgree", &GuildRequestJoinMemberList::OnClickAgree);
        m.Add("OnClickReject", &GuildRequestJoinMemberList::OnClickReject);
        m.Add("OnInfoClick", &GuildRequestJoinMemberList::OnInfoClick);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sprUserPortrait", &GuildRequestJoinMemberList::sprUserPortrait)
            .Add("transPortraitEdgeParent", &GuildRequestJoinMemberList::transPortraitEdgeParent)
            .Add("labelMemberLevel", &GuildRequestJoinMemberList::labelMemberLevel)
            .Add("labelMemberName", &GuildRequestJoinMemberList::labelMemberName)
            .Add("label_notice", &GuildRequestJoinMemberList::label_notice)
            .Add("btnAgree", &GuildRequestJoinMemberList::btnAgree)
            .Add("btnReject", &GuildRequestJoinMemberList::btnReject);
    }

private:
    void Answer(int grade);
};
