#pragma once
// The guild's event log: entries grouped under date rows, each entry's text from the
// history table's format filled with the entry's parameters.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"
#include "wire/GuildRecords.h"

#include <string>

class PopAnimCtrl;
class PopGuild;
class PopGuildHistory;

/// One row of the history: a date row or an entry row.
class GuildHistorySlot : public engine::Component {
public:
    engine::Handle<engine::Label> labelHistory;
    engine::Handle<PopGuildHistory> cParent;

    void InitHistorySlot(const T_WEB_GLOBAL_GUILD_HISTORY& entry);
    void SetDateTime(const std::string& date);
    /// The text of an entry row.
    [[nodiscard]] static std::string EntryText(const T_WEB_GLOBAL_GUILD_HISTORY& entry);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("labelHistory", &GuildHistorySlot::labelHistory);
    }
};

class PopGuildHistory : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::GameObject> objScrollGrid;
    engine::TemplateRef rowTemplate;
    int rowCount = 30;
    engine::Handle<PopGuild> cParent;

    void InitHistory(const T_WEB_GUILD_GET_GUILD_HISTORY& reply);
    void OnClickClose() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickClose", &PopGuildHistory::OnClickClose);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopGuildHistory::anim)
            .Add("objScrollGrid", &PopGuildHistory::objScrollGrid)
            .Add("rowTemplate", &PopGuildHistory::rowTemplate)
            .Add("rowCount", &PopGuildHistory::rowCount)
            .Add("cParent", &PopGuildHistory::cParent);
    }

protected:
    void OnCreate() override;
    void OnShow() override;
};
