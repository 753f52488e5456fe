// The notice and name editors of the guild header.
#include "data/GameData.h"
#include "data/GuildTables.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Text.h"
#include "screens/guild/GuildLobbyLinks.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PopGuild.h"
#include "screens/guild/PopGuildNameChange.h"
#include "screens/guild/PopGuildNoticeModify.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

namespace {

// One key serves both the price display and the check on confirm, so the two read the same row:
// param1 names the goods and param2 is the amount.
constexpr const char* kRenamePrice = "guild_namechange";

/// Redraws the guild view from the stored records.
void Redraw(const engine::Handle<PopGuild>& parent) {
    // The screen may be gone when a reply arrives; the stored records are already updated by then,
    // so there is just nothing to draw.
    auto* screen = parent.Get();
    if (!screen) return;
    // The results stay in locals so that the raw pointers from get() remain valid for the whole
    // call.
    const auto guildRecord = GX::pd->GetMyGuildInfoData();
    const auto member = GX::pd->GetMyGuildMemberData();
    screen->InitGuildLobbyMain(guildRecord.get(), member.get());
}

/// The next code point of UTF-8 text (a malformed byte reads as itself).
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // Needs at < text.size(). The cast matters because char may be signed, and a lead byte would
    // then compare as negative.
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the number of bytes that follow. EA B0 80 has lead EA, so extra is 2 and
    // cp starts at 0x0A; the loop makes it 0x2B0 and then 0xAC00.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    ++at;
    // The size test keeps a sequence cut off at the end of the text from reading past it.
    for (; extra > 0 && at < text.size(); --extra, ++at)
        cp = (cp << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    return cp;
}

// A fixed list of code points, independent of the locale. 0x09 to 0x0D includes the line breaks,
// so a notice may span lines; the zero-width space 0x200B is not in the list.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

// ---- notice --------------------------------------------------------------------------------

void PopGuildNoticeModify::OnShow() {
    PopSubBase::OnShow();
    guild::OpenWithAnim(*this, anim);
}

void PopGuildNoticeModify::InitGuildNoticeModify() {
    const auto guildRecord = GX::pd->GetMyGuildInfoData();
    // Without a stored record the box is emptied, so text from an earlier opening does not linger.
    if (auto* input = inputNotice.Get()) input->value = guildRecord ? guildRecord->guild_notice : std::string();
}

// Accepts ASCII letters and digits, the Hangul syllable range and white space; "Hi!" fails at the
// exclamation mark. Empty text passes because the loop never runs.
bool PopGuildNoticeModify::IsGuildNoticeText(std::string_view text) {
    // There is no step in the loop header because NextCodePoint moves the position on by at least
    // one byte.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        const bool ok = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
                        (c >= 0xAC00 && c <= 0xD7AF) || IsWhiteSpace(c);
        if (!ok) return false;
    }
    return true;
}

void PopGuildNoticeModify::OnClickConfirm() {
    // Drops a second press while a request is still under way.
    if (GX::gd->IsConnecting()) return;
    // Set before the request goes out, so the handler is in place when the reply comes.
    VHRecvManager::Instance().callback_guild_modify_notice.Set(
        Owner(), [this](const T_WEB_GUILD_MODIFY_NOTICE& reply) { CallBackNoticeModify(reply); });
    const std::string text = inputNotice.Get() ? inputNotice.Get()->value : std::string();
    if (!IsGuildNoticeText(text)) {
        guild::Toast("사용할수 없는 문자가 있습니다.");
        return;
    }
    VHSendManager::Instance().VHGuildModifyNotice(text);
}

void PopGuildNoticeModify::CallBackNoticeModify(const T_WEB_GUILD_MODIFY_NOTICE& reply) {
    guild::Toast("수정 되었습니다.");
    // A reply without a guild leaves the old record in place, and Redraw, which reads the stored
    // record, then shows that one. Storing must therefore come before redrawing.
    if (const auto* g = guild::FirstOrLog(reply.tbl_global_guild_list, "the notice reply has no guild"))
        GX::pd->SetMyGuildInfoData(g);
    Redraw(cParent);
}

// ---- name ----------------------------------------------------------------------------------

void PopGuildNameChange::OnShow() {
    PopSubBase::OnShow();
    guild::OpenWithAnim(*this, anim);
}

void PopGuildNameChange::InitGuildNameModify() {
    const auto guildRecord = GX::pd->GetMyGuildInfoData();
    if (auto* input = inputChangeName.Get()) input->value = guildRecord ? guildRecord->guild_name : std::string();
    if (const GuildInfoDB* price = GX::gd->GetGuildInfoDB(kRenamePrice)) {
        // An unknown goods key leaves the icon as it was, while the amount is still written.
        if (const std::string* icon = GX::gd->GetUIMoney_sprite_name(price->param1)) guild::SetSprite(sprGoodsIcon, *icon);
        guild::SetText(labelGoodsValue, std::to_string(price->param2));
    }
}

void PopGuildNameChange::OnClickConfirm() {
    auto& gd = *GX::gd;
    if (gd.IsConnecting()) return;
    VHRecvManager::Instance().callback_guild_modify_name.Set(
        Owner(), [this](const T_WEB_GUILD_MODIFY_NAME& reply) { CallBackGuildNameModify(reply); });
    const std::string name = inputChangeName.Get() ? inputChangeName.Get()->value : std::string();
    // This check shows its own message for a bad name, so no toast is added here.
    if (!gd.IsRightLettersAndShowMessageWithMaxLength(gd.GetMainSceneComponent(), name)) return;
    const GuildInfoDB* price = gd.GetGuildInfoDB(kRenamePrice);
    if (!price) {
        guild::LogError("the guild table has no guild_namechange row");
        return;
    }
    // The tests run in a fixed order and the first failure ends the click, so a player lacking
    // both money and permission sees the money message.
    if (!GX::pd->IsEnoughMoney(price->param1, price->param2)) {
        guild::Toast("재화가 부족 합니다.");
        return;
    }
    const GuildMemberGradeDB* grade = guild::MyGradeRow();
    // A missing grade row counts as no permission.
    if (!grade || grade->name_change_permission != 1) {
        guild::Toast("권한이 없습니다.");
        return;
    }
    VHSendManager::Instance().VHGuildModifyGuildName(name);
}

void PopGuildNameChange::CallBackGuildNameModify(const T_WEB_GUILD_MODIFY_NAME& reply) {
    guild::Toast("수정 되었습니다.");
    if (const auto* g = guild::FirstOrLog(reply.tbl_global_guild_list, "the rename reply has no guild"))
        GX::pd->SetMyGuildInfoData(g);
    // The balance is replaced when the reply carries one, ahead of the calls below that refresh
    // the view.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    guild::Call(guild::Lobby().setTopData);
    Redraw(cParent);
    PopStack::Close();
}
