/*
 * Declares the grade popup and the small text popup it uses twice. The choices are parallel
 * arrays: one index in m_nGrade, sprCheck, sprCheckX and labelDesc means the same choice, and each
 * OnClickChangeGrade_Index method passes its own index. The pick is held in m_nChangeGrade between
 * the popup steps, so the confirm methods need no argument.
 */
#pragma once
// The grade change of a guild member: six choices (grades 5 to 1 and the kick), a question
// before the change and, for the hand-over of the master's grade, a second confirm.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"
#include "wire/GuildRecords.h"

#include <array>
#include <string>

class PopAnimCtrl;
class PopGuild;

/// The question of a grade change (and the hand-over panel).
class PopGuildMemberGradeChangeConfirm : public PopSubBase {
public:
    engine::Handle<engine::Label> lb_description;
    void Set(const std::string& text);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_description", &PopGuildMemberGradeChangeConfirm::lb_description);
    }
};

class PopGuildMemberGradeChange : public PopSubBase {
public:
    static constexpr int kChoices = 6;
    // Must differ from each value in m_nGrade, since GradeChangeConfirm takes it to mean that
    // nothing is picked.
    static constexpr int kNoPick = -100;

    engine::Handle<PopAnimCtrl> anim;
    std::array<engine::Handle<engine::GameObject>, kChoices> btnCheck, sprCheck, sprCheckX;
    std::array<engine::Handle<engine::Label>, kChoices> labelDesc;
    // Index 0 is the master's grade and index 5 the kick. InitJoinSetting writes the same order
    // again, so both lists must change together.
    std::array<int, kChoices> m_nGrade{5, 4, 3, 2, 1, -3};
    int m_nChangeGrade = kNoPick;
    // A copy, so the popup does not depend on the caller's record staying alive; its user_index
    // goes out with the request.
    T_WEB_GUILD_MEMBER_SIMPLE m_tTargetUser;
    engine::Handle<PopGuild> cParent;
    engine::Handle<PopGuildMemberGradeChangeConfirm> cPopGuildMemberGradeChangeConfirm;
    engine::Handle<PopGuildMemberGradeChangeConfirm> cPopGuildMemberGradeMasterChangeConfirm;

    /// Prepares the popup for a member; false (with a toast) when the player may not change it.
    bool InitJoinSetting(const T_WEB_GUILD_MEMBER_SIMPLE& target);
    // Ignores an index outside 0 to 5 and a choice whose X is shown; the earlier pick then stays.
    void GradeChangeProcess(int index);
    void OnClickChangeGrade_Index_0() { GradeChangeProcess(0); }
    void OnClickChangeGrade_Index_1() { GradeChangeProcess(1); }
    void OnClickChangeGrade_Index_2() { GradeChangeProcess(2); }
    void OnClickChangeGrade_Index_3() { GradeChangeProcess(3); }
    void OnClickChangeGrade_Index_4() { GradeChangeProcess(4); }
    void OnClickChangeGrade_Index_5() { GradeChangeProcess(5); }
    [[nodiscard]] static std::string GetQuestionBeforChangingMemberGrade(int grade);
    void OpenConfirmPop();
    void GradeChangeConfirm();
    void GradeMasterChangeConfirm();
    void CallBackModifyGrade(const T_WEB_GUILD_MODIFY_MEMBER_GRADE& reply);
    void CallBackModifyGradeMaster(const T_WEB_GUILD_MODIFY_MEMBER_GRADE& reply);
    void OnClickClose() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopGuildMemberGradeChange::anim)
            .Add("btnCheck", &PopGuildMemberGradeChange::btnCheck)
            .Add("sprCheck", &PopGuildMemberGradeChange::sprCheck)
            .Add("sprCheckX", &PopGuildMemberGradeChange::sprCheckX)
            .Add("labelDesc", &PopGuildMemberGradeChange::labelDesc)
            .Add("cParent", &PopGuildMemberGradeChange::cParent)
            .Add("cPopGuildMemberGradeChangeConfirm", &PopGuildMemberGradeChange::cPopGuildMemberGradeChangeConfirm)
            .Add("cPopGuildMemberGradeMasterChangeConfirm",
                 &PopGuildMemberGradeChange::cPopGuildMemberGradeMasterChangeConfirm);
    }

protected:
    void OnShow() override;

private:
    // popups is the number of top popups to close: 2 after an ordinary change, 3 after the
    // hand-over.
    void Reply(const T_WEB_GUILD_MODIFY_MEMBER_GRADE& reply, const char* toast, int popups);
};
