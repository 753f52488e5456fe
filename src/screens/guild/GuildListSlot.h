#pragma once
// One guild of the guild list: emblem, name, master, join tag and level, members, and the
// join button (join, cancel the pending request, or nothing for a closed guild).

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "wire/AccountRecords.h"

#include <optional>

class PopGuild;

class GuildListSlot : public engine::Component {
public:
    std::optional<T_WEB_GUILD_INFO> m_tGuildInfo;
    engine::Handle<PopGuild> cParent;
    engine::Handle<engine::Sprite> spr_emblem_line, spr_emblem_front, spr_emblem_back, spr_bg;
    engine::Handle<engine::Label> guild_name_text, guild_master_name_text, guild_member_count, guild_level,
        label_join_button;
    engine::Handle<engine::GameObject> btn_Join;

    void InitGuildListSlot(const T_WEB_GUILD_INFO* guildRecord);
    void SetEmblemColor();
    void OnClickJoin();
    /// Redraws the join caption from the stored member record.
    void AfterJoinRefreshSlot();
    [[nodiscard]] const T_WEB_GUILD_INFO* GetServerGuildData() const {
        return m_tGuildInfo ? &*m_tGuildInfo : nullptr;
    }

    static void DeclareMethods(engine::MethodTable& m) { m.Add("OnClickJoin", &GuildListSlot::OnClickJoin); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_emblem_line", &GuildListSlot::spr_emblem_line)
            .Add("spr_emblem_front", &GuildListSlot::spr_emblem_front)
            .Add("spr_emblem_back", &GuildListSlot::spr_emblem_back)
            .Add("spr_bg", &GuildListSlot::spr_bg)
            .Add("guild_name_text", &GuildListSlot::guild_name_text)
            .Add("guild_master_name_text", &GuildListSlot::guild_master_name_text)
            .Add("guild_member_count", &GuildListSlot::guild_member_count)
            .Add("guild_level", &GuildListSlot::guild_level)
            .Add("label_join_button", &GuildListSlot::label_join_button)
            .Add("btn_Join", &GuildListSlot::btn_Join);
    }

private:
    [[nodiscard]] bool IsPendingHere() const;
};
