/*
 * Fills one chat cell from a message record and then sizes its touch area to match.
 * SetChattingSlot copies the record, resolves the sender's grade, portrait and edge against the
 * game tables, and writes the text. The bubble then grows by as much as the message label grew, so
 * FitCollider has to run last because it reads the bubble's new height.
 */
#include "screens/guild/GuildChatSlot.h"

#include "data/GameData.h"
#include "data/GuildTables.h"
#include "data/RelicTables.h"
#include "data/TextFormat.h"
#include "data/VHDEFINE.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "screens/guild/GuildMemberListSlot.h"
#include "screens/guild/GuildUi.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>

namespace {

// Alpha is forced to 1 whatever StringToColor yields, so only the red, green and blue of the code
// count.
engine::Color Opaque(const char* code) {
    const VHDEFINE::Color c = VHDEFINE::StringToColor(code);
    return {c.r, c.g, c.b, 1.0f};
}

} // namespace

// Takes the widest part as width and the sum of the heights as height; missing widgets add
// nothing. A 300x80 bubble, 120x20 name and 64x64 portrait give 300 x (164 + 200) = 300x364.
void GuildChatSlot::FitCollider() {
    auto* collider = touchCollider.Get();
    if (!collider) return;
    float width = 0, height = 0;
    for (const engine::Widget* w : {static_cast<engine::Widget*>(sprBubble.Get()), static_cast<engine::Widget*>(labelName.Get()),
                                    static_cast<engine::Widget*>(sprPortrait.Get())})
        if (w) {
            width = std::max(width, w->width);
            height += w->height;
        }
    collider->size = {width, height + kTouchExtra};
}

void GuildChatSlot::SetChattingSlot(const T_WEB_GLOBAL_GUILD_CHATTING& chat) {
    m_tGuildChatting = chat;
    const auto& gd = *GX::gd;
    const auto myGuild = GX::pd->GetMyGuildInfoData();
    const bool sameGuild = myGuild && chat.guild_uid == myGuild->guild_uid;
    // The grade name is used only when the sender's guild is the player's current one and the
    // grade has a table row; otherwise, also when the player has no guild, the former-member
    // caption stands in.
    const std::string grade =
        sameGuild && gd.dicGuildMemberGradeDB.Find(chat.user_grade) ? guild::GradeName(chat.user_grade) : "[이전 길드 멤버]";
    const RelicDB* portrait = chat.user_portrait == "~" ? nullptr : gd.relicDBList.Find(chat.user_portrait);
    guild::SetSprite(sprPortrait, portrait ? portrait->icon_id : "p_0_1");
    if (auto* holder = transEdgeParent.Get()) {
        if (chat.portrait_edge == "~" || !gd.relicDBList.Find(chat.portrait_edge)) {
            holder->SetActive(false);
        } else {
            // The edge from an earlier message is removed first, or two edges would sit under the
            // holder when the cell is filled again.
            for (std::size_t i = 0; i < holder->ChildCount(); ++i)
                holder->Child(i)->Destroy();
            holder->SetActive(true);
            guild::CreateEdge(chat.portrait_edge, holder, 0.5f);
        }
    }
    guild::SetText(labelName, text::Format("{0}-{1}", grade, chat.hero_name));
    if (auto* message = labelMessage.Get()) {
        // The label's height is read on both sides of SetText, and the bubble gets the whole-unit
        // difference: 40 to 75.6 adds 35. A shorter text gives a negative difference and shrinks
        // it.
        const float before = message->height;
        message->supportMarkup = false; // a message is shown as typed, its brackets too
        message->SetText(chat.chat_value);
        if (auto* bubble = sprBubble.Get()) bubble->height += std::trunc(message->height - before);
        message->color = Opaque("523A3A");
    }
    // The player's own messages are told apart by hero name, and bubble and arrow share the one
    // colour.
    const engine::Color bubbleColour = Opaque(chat.hero_name == GX::pd->heroName ? "FFDF7D" : "FFFFFF");
    if (auto* bubble = sprBubble.Get()) bubble->color = bubbleColour;
    if (auto* arrow = sprArrow.Get()) arrow->color = bubbleColour;
    FitCollider();
}
