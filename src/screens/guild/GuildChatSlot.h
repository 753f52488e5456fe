/*
 * Declares the chat cell: widget handles bound by name, a copy of the message shown, and a
 * collider fitted once on creation and again after each message.
 */
#pragma once
// One message of the guild chat: portrait, edge, grade and name, and the message in a bubble
// that grows with the text.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "wire/AccountRecords.h"

namespace engine {
class BoxCollider2D;
}

class GuildChatSlot : public engine::Component {
public:
    // Added to the collider's height only; the width stays that of the widest widget.
    static constexpr float kTouchExtra = 200;

    engine::Handle<engine::BoxCollider2D> touchCollider;
    engine::Handle<engine::Sprite> sprPortrait, sprBubble, sprArrow;
    engine::Handle<engine::GameObject> transEdgeParent;
    engine::Handle<engine::Label> labelName, labelMessage;
    // A copy of the latest record passed to SetChattingSlot. It is not listed in Fields, which
    // names only the handles.
    T_WEB_GLOBAL_GUILD_CHATTING m_tGuildChatting;

    void SetChattingSlot(const T_WEB_GLOBAL_GUILD_CHATTING& tGuildChatting);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("touchCollider", &GuildChatSlot::touchCollider)
            .Add("sprPortrait", &GuildChatSlot::sprPortrait)
            .Add("sprBubble", &GuildChatSlot::sprBubble)
            .Add("sprArrow", &GuildChatSlot::sprArrow)
            .Add("transEdgeParent", &GuildChatSlot::transEdgeParent)
            .Add("labelName", &GuildChatSlot::labelName)
            .Add("labelMessage", &GuildChatSlot::labelMessage);
    }

protected:
    // Gives the cell a collider that matches its initial widget sizes before any message has been
    // set.
    void OnCreate() override { FitCollider(); }

private:
    void FitCollider();
};
