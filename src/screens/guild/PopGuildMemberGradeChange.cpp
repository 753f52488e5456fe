/*
 * Lets the player pick a new grade, or the kick, for one member and carries the pick through the
 * confirm steps to the server. InitJoinSetting must accept the target first; GradeChangeProcess
 * then moves the mark and m_nChangeGrade. An ordinary change is sent after one question, while a
 * pick of the master's grade opens a second panel and is sent from there. Both replies meet in
 * Reply, which updates the shared records, closes the popups and brings the parent back to its
 * member list.
 */
#include "screens/guild/PopGuildMemberGradeChange.h"

#include "data/GameData.h"
#include "data/GuildTables.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PageController.h"
#include "screens/guild/PopGuild.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

namespace {
constexpr int kGradeMaster = 5;
// A kick travels as a grade change with this number, so it uses the same request and reply as the
// other choices.
constexpr int kKick = -3;
} // namespace

void PopGuildMemberGradeChangeConfirm::Set(const std::string& text) {
    guild::SetText(lb_description, text);
}

void PopGuildMemberGradeChange::OnShow() {
    PopSubBase::OnShow();
    guild::OpenWithAnim(*this, anim);
}

bool PopGuildMemberGradeChange::InitJoinSetting(const T_WEB_GUILD_MEMBER_SIMPLE& target) {
    m_tTargetUser = target;
    m_nGrade = {5, 4, 3, 2, 1, kKick};
    const auto member = GX::pd->GetMyGuildMemberData();
    const GuildMemberGradeDB* own = guild::MyGradeRow();
    // The player's grade row must permit kicks even for a mere change of grade, and the target
    // must rank strictly lower. A player of grade 4 can open the popup for a grade 3 member but
    // not for another grade 4.
    if (!own || own->kick_permission != 1 || target.user_grade >= member->user_grade) {
        guild::Toast("수정 권한이 없습니다.");
        return false;
    }
    m_nChangeGrade = kNoPick;
    const bool master = member->user_grade == kGradeMaster;
    for (int i = 0; i < kChoices; ++i) {
        const int g = m_nGrade[static_cast<std::size_t>(i)];
        const auto at = static_cast<std::size_t>(i);
        guild::SetShown(sprCheck[at], false);
        if (g == kKick) {
            guild::SetShown(sprCheckX[at], false);
            guild::SetText(labelDesc[at], "강퇴");
        } else {
            // The X marks a choice as barred, and GradeChangeProcess reads its visibility back to
            // refuse the click. For a player of grade 4 it covers 5 and 4 and leaves 3, 2 and 1
            // open; the master gets no X, so 5 can be picked to hand the guild over.
            guild::SetShown(sprCheckX[at], !master && g >= member->user_grade);
            guild::SetText(labelDesc[at], guild::GradeName(g));
        }
    }
    return true;
}

void PopGuildMemberGradeChange::GradeChangeProcess(int index) {
    if (index < 0 || index >= kChoices) return;
    const auto at = static_cast<std::size_t>(index);
    if (guild::Shown(sprCheckX[at])) return;
    // All marks are cleared before one is set, so at most one choice looks picked.
    for (auto& check : sprCheck)
        guild::SetShown(check, false);
    guild::SetShown(sprCheck[at], true);
    m_nChangeGrade = m_nGrade[at];
}

std::string PopGuildMemberGradeChange::GetQuestionBeforChangingMemberGrade(int grade) {
    if (grade == kKick) return "[c][ff4500]강퇴[-]하시겠습니까?";
    // The grade is looked up first: a number outside the table gives an empty question.
    if (GX::gd->dicGuildMemberGradeDB.Find(grade)) return guild::GradeName(grade) + "으로(로)\n바꾸시겠습니까?";
    return {};
}

void PopGuildMemberGradeChange::OpenConfirmPop() {
    auto* confirm = cPopGuildMemberGradeChangeConfirm.Get();
    if (!confirm) return;
    confirm->Set(GetQuestionBeforChangingMemberGrade(m_nChangeGrade));
    confirm->Owner().SetActive(true);
}

void PopGuildMemberGradeChange::GradeChangeConfirm() {
    if (m_nChangeGrade == kNoPick) return;
    // Nothing is sent for the master's grade yet; GradeMasterChangeConfirm sends it once the extra
    // panel is confirmed.
    if (m_nChangeGrade == kGradeMaster) {
        if (auto* panel = cPopGuildMemberGradeMasterChangeConfirm.Get()) panel->Owner().SetActive(true);
        return;
    }
    VHRecvManager::Instance().callback_guild_modify_member_grade.Set(
        Owner(), [this](const T_WEB_GUILD_MODIFY_MEMBER_GRADE& reply) { CallBackModifyGrade(reply); });
    VHSendManager::Instance().VHGuildModifyMemberGrade(m_tTargetUser.user_index, m_nChangeGrade);
}

void PopGuildMemberGradeChange::GradeMasterChangeConfirm() {
    // Without the master's grade picked there is nothing to hand over, so the popups are closed
    // and no request goes out.
    if (m_nChangeGrade != kGradeMaster) {
        guild::CloseTop(3);
        return;
    }
    VHRecvManager::Instance().callback_guild_modify_member_grade.Set(
        Owner(), [this](const T_WEB_GUILD_MODIFY_MEMBER_GRADE& reply) { CallBackModifyGradeMaster(reply); });
    VHSendManager::Instance().VHGuildModifyMemberGrade(m_tTargetUser.user_index, kGradeMaster);
}

void PopGuildMemberGradeChange::CallBackModifyGrade(const T_WEB_GUILD_MODIFY_MEMBER_GRADE& reply) {
    Reply(reply, "선택 유저 등급이 변경 되었습니다.", 2);
}

void PopGuildMemberGradeChange::CallBackModifyGradeMaster(const T_WEB_GUILD_MODIFY_MEMBER_GRADE& reply) {
    // This path closes three popups, one more than an ordinary change, because the hand-over panel
    // lies on top as well.
    Reply(reply, "길드마스터가 변경 되었습니다.", 3);
}

void PopGuildMemberGradeChange::Reply(const T_WEB_GUILD_MODIFY_MEMBER_GRADE& reply, const char* toast, int popups) {
    guild::Toast(toast);
    auto& pd = *GX::pd;
    // Both records are stored before the parent is redrawn, because it is fed from GX::pd below;
    // one missing from the reply leaves the earlier record in place.
    if (const auto* g = guild::FirstOrLog(reply.tbl_global_guild_list, "the grade change reply has no guild"))
        pd.SetMyGuildInfoData(g);
    if (const auto* m = guild::FirstOrLog(reply.tbl_global_guild_my_member_list,
                                          "the grade change reply has no member record of the player"))
        pd.SetMyGuildMemberData(m);
    auto* parent = cParent.Get();
    if (parent) {
        const auto* page = parent->m_objGuildMemberListPage.Get();
        // The member list is asked for at the page the parent shows now, so a change made on page
        // 3 reloads page 3; without a page widget it is page 1.
        VHSendManager::Instance().VHGuildGetGuildMemberList(page ? page->GetCurrentPage() : 1,
                                                            page ? page->nPerPage : PopGuild::kPerPage, 0);
    }
    guild::CloseTop(popups);
    if (parent) {
        const auto guildRecord = pd.GetMyGuildInfoData();
        const auto member = pd.GetMyGuildMemberData();
        parent->InitGuildLobbyMain(guildRecord.get(), member.get());
        parent->OnClickCategoryGuildMember();
    }
}

void PopGuildMemberGradeChange::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickChangeGrade_Index_0", &PopGuildMemberGradeChange::OnClickChangeGrade_Index_0);
    m.Add("OnClickChangeGrade_Index_1", &PopGuildMemberGradeChange::OnClickChangeGrade_Index_1);
    m.Add("OnClickChangeGrade_Index_2", &PopGuildMemberGradeChange::OnClickChangeGrade_Index_2);
    m.Add("OnClickChangeGrade_Index_3", &PopGuildMemberGradeChange::OnClickChangeGrade_Index_3);
    m.Add("OnClickChangeGrade_Index_4", &PopGuildMemberGradeChange::OnClickChangeGrade_Index_4);
    m.Add("OnClickChangeGrade_Index_5", &PopGuildMemberGradeChange::OnClickChangeGrade_Index_5);
    m.Add("OpenConfirmPop", &PopGuildMemberGradeChange::OpenConfirmPop);
    m.Add("GradeChangeConfirm", &PopGuildMemberGradeChange::GradeChangeConfirm);
    m.Add("GradeMasterChangeConfirm", &PopGuildMemberGradeChange::GradeMasterChangeConfirm);
    m.Add("OnClickClose", &PopGuildMemberGradeChange::OnClickClose);
}
