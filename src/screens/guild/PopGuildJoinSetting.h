/*
 * Declares a popup that keeps one join type picked locally until it is confirmed. The three type
 * clicks all go through Pick, so the check marks and m_nJoinType change together;
 * OnClickChangeJoinType then sends that number and CallBackChangeJoinType takes the reply.
 */
#pragma once
// How the guild takes new members: at once, after approval, or not at all.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"
#include "wire/GuildRecords.h"

class PopAnimCtrl;
class PopGuild;

class PopGuildJoinSetting : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::GameObject> objCheckAutoJoin, objCheckManualJoin, objCheckNotJoin;
    engine::Handle<PopGuild> cParent;
    // 0 is automatic, 1 manual and 2 no joining, the same numbers as the guild record's join_flag;
    // InitJoinSetting leaves -1 here when there is no guild record.
    int m_nJoinType = 0;

    void InitJoinSetting();
    void OnClickChangeTypeAuto() { Pick(0); }
    void OnClickChangeTypeManual() { Pick(1); }
    void OnClickChangeTypeNotJoin() { Pick(2); }
    void OnClickChangeJoinType();
    void CallBackChangeJoinType(const T_WEB_GUILD_MODIFY_JOIN_TYPE& reply);
    void OnClickClose() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickChangeTypeAuto", &PopGuildJoinSetting::OnClickChangeTypeAuto);
        m.Add("OnClickChangeTypeManual", &PopGuildJoinSetting::OnClickChangeTypeManual);
        m.Add("OnClickChangeTypeNotJoin", &PopGuildJoinSetting::OnClickChangeTypeNotJoin);
        m.Add("OnClickChangeJoinType", &PopGuildJoinSetting::OnClickChangeJoinType);
        m.Add("OnClickClose", &PopGuildJoinSetting::OnClickClose);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // m_nJoinType is not listed: InitJoinSetting sets it from the guild record at run time.
        f.Add("anim", &PopGuildJoinSetting::anim)
            .Add("objCheckAutoJoin", &PopGuildJoinSetting::objCheckAutoJoin)
            .Add("objCheckManualJoin", &PopGuildJoinSetting::objCheckManualJoin)
            .Add("objCheckNotJoin", &PopGuildJoinSetting::objCheckNotJoin)
            .Add("cParent", &PopGuildJoinSetting::cParent);
    }

protected:
    void OnShow() override;

private:
    void Pick(int type);
};
