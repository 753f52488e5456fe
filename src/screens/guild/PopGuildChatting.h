#pragma once
// The guild chat: the messages kept in the player state (newest first, one per message
// cell), an input line, send and refresh. While open it asks the server every 3 s of game
// time for the newest chat index and fetches the messages after the ones it holds.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "ui/PopSubBase.h"
#include "wire/GuildRecords.h"

#include <cstdint>
#include <vector>

class PopAnimCtrl;

class PopGuildChatting : public PopSubBase {
public:
    static constexpr float kPollSeconds = 3.0f;

    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::GameObject> objTable;
    engine::TemplateRef cellTemplate;
    int cellCount = 20;
    engine::Handle<engine::TextInput> o_inputChat;
    std::int64_t m_n64LastChattingIndex = 0;
    float m_fGuildChattingCheck = 0.0f;

    /// Fills the popup from a chat-list reply (called before it is shown).
    void InitPopGuildChatting(const T_WEB_GUILD_GUILD_CHATTING_LIST& tGuildChat);
    void OnChatSubMit();
    void OnClickRefresh();
    void OnClickClose() { Close(); }
    /// Merges a reply's messages into the kept list (newest first, after the join time,
    /// trimmed to the cells).
    void Merge(const std::vector<T_WEB_GLOBAL_GUILD_CHATTING>* messages);
    void Draw();

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnChatSubMit", &PopGuildChatting::OnChatSubMit);
        m.Add("OnClickRefresh", &PopGuildChatting::OnClickRefresh);
        m.Add("OnClickClose", &PopGuildChatting::OnClickClose);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopGuildChatting::anim)
            .Add("objTable", &PopGuildChatting::objTable)
            .Add("cellTemplate", &PopGuildChatting::cellTemplate)
            .Add("cellCount", &PopGuildChatting::cellCount)
            .Add("o_inputChat", &PopGuildChatting::o_inputChat);
    }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override;

private:
    void SendList();
};
