/*
 * Fills one mailbox row from a MailData. The grid calls UpdateData with a cell, the owner's
 * onUpdate gets the entry index and can bind a mail through SetData, which turns the raw date,
 * amount and item type into labels and an icon. The item type text drives both AmountText and
 * DrawIcon, so a new reward kind usually needs a case in each. Icons share the row, which is why
 * they are all hidden before one is chosen.
 */
#include "screens/social/MailSlot.h"

#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/RelicTables.h"
#include "data/TextFormat.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/social/SocialUi.h"
#include "state/AccountRecords.h"
#include "state/GX.h"
#include "state/TextSplit.h"

#include <cstdio>

namespace {

/// A date-time text "YYYY-MM-DD hh:mm[:ss]" ("/" or "T" accepted); none when it is not one.
std::optional<text::DateTime> ParseDateTime(const std::string& s) {
    text::DateTime t;
    char sep1 = 0, sep2 = 0, sep3 = 0;
    // The separators are read as single characters and not compared, so any character is taken in
    // their place.
    const int n = std::sscanf(s.c_str(), "%d%c%d%c%d%c%d:%d:%d", &t.year, &sep1, &t.month, &sep2, &t.day, &sep3,
                              &t.hour, &t.minute, &t.second);
    // Five fields are year, separator, month, separator and day, so a date without a time is
    // enough. "2024-03-05" stops at 5 and leaves the time fields as text::DateTime set them up.
    if (n < 5) return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59)
        return std::nullopt;
    return t;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
}

std::optional<std::int64_t> Number(std::string_view text) {
    return state::ParseInt64(text);
}

} // namespace

void MailSlot::UpdateData(const ReuseCellPtr& CellData) {
    const std::int32_t entryIndex = CellData ? CellData->Index() : -1;
    // Stored before the callback runs, so the owner already reads the new entry from Index().
    index = entryIndex;
    if (onUpdate) onUpdate(*this, entryIndex);
}

// Text that does not parse as a date is shown unchanged rather than dropped.
std::string MailSlot::DateText(const std::string& date) {
    if (date == "-1") return GX::gd->GetTxt("TXT_UNLIMIT");
    const auto parsed = ParseDateTime(date);
    if (!parsed) return date;
    std::string out = text::FormatValue(*parsed, "yyyy년 MM월 dd일 tt HH시 mm분");
    ReplaceAll(out, "AM", "오전");
    ReplaceAll(out, "PM", "오후");
    return out;
}

std::string MailSlot::AmountText(const std::string& itemType, std::int64_t amount) {
    // Equipment keeps its level in the last three digits: 3012 gives "LV.12", and 3000 gives no
    // label. Friends below use the whole amount as level.
    if (itemType.starts_with("equip")) return amount % 1000 > 0 ? "LV." + std::to_string(amount % 1000) : "";
    if (itemType.starts_with("friend")) return "LV." + std::to_string(amount);
    // Only the last three digits count here as well, but zero is still shown, as "SLOT 0".
    if (itemType.starts_with("alchemy")) return "SLOT " + std::to_string(amount % 1000);
    return amount == 0 ? std::string() : social::Grouped(amount);
}

void MailSlot::SetData(std::shared_ptr<MailData> data) {
    mail = std::move(data);
    // Without a mail the labels and icons keep what they had; only the binding is cleared, which
    // also makes OnClick do nothing.
    if (!mail) return;
    social::SetText(lb_title, mail->title);
    social::SetText(lb_content, mail->content);
    social::SetText(lb_date, DateText(mail->date));
    social::SetText(lb_amount, AmountText(mail->itemType, mail->amount));
    DrawIcon(mail->itemType);
}

void MailSlot::HideIcons() {
    for (const auto& star : stars)
        social::Show(star, false);
    for (const auto* sprite : {&spr_equip, &spr_equip_grade, &spr_avatar, &spr_avatar_grade, &spr_friend, &spr_box,
                               &spr_money, &spr_jewel, &spr_vehicle})
        social::Show(*sprite, false);
}

// Picks the icon by the kind at the front of the item type, with the id in the second piece. The
// first match wins, so the order of the tests matters.
void MailSlot::DrawIcon(const std::string& itemType) {
    HideIcons();
    auto& gd = *GX::gd;
    std::vector<std::string> parts;
    for (std::string_view piece : state::Split(itemType, ':', true))
        parts.emplace_back(piece);
    // Gives null for a missing piece, which lets the cases below handle short texts such as
    // "equip" without an index check.
    const auto part = [&](std::size_t i) -> const std::string* { return i < parts.size() ? &parts[i] : nullptr; };
    // Shows the sprite; its name only when the rule found one.
    const auto show = [](const engine::Handle<engine::Sprite>& sprite, const std::string* name) {
        if (auto* s = sprite.Get()) {
            if (name) s->spriteName = *name;
            s->Owner().SetActive(true);
        }
    };
    static const std::string kGift = "GiftBox_2";
    static const std::string kVip = "VIP";
    // Tested before any kind, so a text with a slash gets the gift box even when it starts with
    // "equip".
    if (itemType.find('/') != std::string::npos) return show(spr_money, &kGift);
    if (itemType.starts_with("equip")) {
        const EquipDB* row = part(1) ? gd.dicEquipDB.Find(*part(1)) : nullptr;
        show(spr_equip, row ? &row->icon_id : nullptr);
        if (row) GameData::SetUIIconGrade(spr_equip_grade.Get(), row->common_grade, false);
        return;
    }
    if (itemType.starts_with("avatar")) {
        const AvatarDB* row = part(1) ? gd.dicAvatarDB.Find(*part(1)) : nullptr;
        show(spr_avatar, row ? &row->icon_id : nullptr);
        if (row) GameData::SetUIIconGrade(spr_avatar_grade.Get(), row->avatar_rank, false);
        return;
    }
    if (itemType.starts_with("friend")) return show(spr_friend, part(1));
    if (itemType.starts_with("box")) {
        // The name lives in a local because show takes a pointer; it is copied into the sprite
        // before the local goes.
        const std::string name = part(1) ? gd.GetSpriteNameOfBoxInRewardList(*part(1)) : std::string();
        return show(spr_box, part(1) ? &name : nullptr);
    }
    if (itemType.starts_with("vip") || itemType.starts_with("month")) return show(spr_money, &kVip);
    if (itemType.starts_with("vehicle")) {
        const VehicleDB* row = part(1) ? gd.GetVehicleDB(*part(1)) : nullptr;
        return show(spr_vehicle, row ? &row->icon_id : nullptr);
    }
    if (itemType.starts_with("alchemy")) return show(spr_money, &kGift);
    if (itemType.starts_with("jewel")) return show(spr_jewel, part(1));
    if (!parts.empty() && parts[0].starts_with("ERand")) {
        // "ERand:4:2" draws the box and grade of 4 with two stars. A grade that is missing or not
        // a number still shows the box sprite, but sets no name or grade.
        const auto grade = part(1) ? Number(*part(1)) : std::nullopt;
        const auto name = grade ? GameData::GetUISpriteName_box(static_cast<std::int32_t>(*grade)) : std::nullopt;
        show(spr_box, name ? &*name : nullptr);
        if (grade) GameData::SetUIIconGrade(spr_equip_grade.Get(), static_cast<std::int32_t>(*grade), false);
        const std::int64_t count = part(2) ? Number(*part(2)).value_or(0) : 0;
        // At most three stars are lit, so a count of 5 shows three. With fewer than three star
        // objects bound, none are lit.
        if (stars.size() >= 3 && count > 0)
            for (std::int64_t i = 0; i < std::min<std::int64_t>(count, 3); ++i)
                social::Show(stars[static_cast<std::size_t>(i)], true);
        return;
    }
    // No prefix matched, so the whole text is tried as a jewel name and then as a money type.
    if (gd.IsJewel(itemType)) return show(spr_jewel, &itemType);
    return show(spr_money, gd.GetUIMoney_sprite_name(itemType));
}

void MailSlot::OnClick() {
    if (mail && onClickMail) onClickMail(mail);
}

void MailSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &MailSlot::OnClick);
}
