/*
 * Turns a goods text into the icon, grade, stars and label of a slot. The drawing lives in the
 * goods_slot functions, which work on a GoodsSlotParts; both slot classes build one from their
 * handles at each call and pass it on. SetSlot reads an item type with a separate count, while
 * SetSlotByAddGoods reads a goods string that carries its own value, and the two differ in where
 * they find ids and how they treat bad numbers. Drawing switches parts on but not off, so a slot
 * that showed other goods has to be reset first.
 */
#include "ui/GenericItemSlot.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/RelicTables.h"
#include "data/tables/VehicleTables.h"
#include "engine/GameObject.h"
#include "rules/display/GameDataDisplay.h"
#include "state/GX.h"

#include <charconv>
#include <optional>

namespace {

// Keeps empty pieces and returns at least one part: "oracle:0:50" gives three, "box:" gives "box"
// and an empty text, and an empty text gives one empty part. Callers can therefore read part 0
// without a check.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    // Searching backwards from position 0 can match at the start alone, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The length test comes first because the unsigned subtraction would wrap around for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Accepts a text that is a number from end to end: "12" gives 12, while "12a", an empty text, "+5"
// or a value too large for 64 bits gives nothing.
std::optional<std::int64_t> ToInt(const std::string& text) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// An empty name is stored like any other, and the sprite's object is still switched on. Callers
// use that when a lookup finds no picture.
void Show(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    sprite->Owner().SetActive(true);
    sprite->spriteName = name;
}

void Label(const GoodsSlotParts& p, const std::string& text) {
    if (p.value) p.value->text = text;
}

void Grade(const GoodsSlotParts& p, std::int32_t grade) {
    if (!p.grade) return;
    p.grade->Owner().SetActive(true);
    GameDataDisplay::SetUIIconGrade(p.grade, grade, false);
}

void Box(const GoodsSlotParts& p, std::int32_t grade) {
    Show(p.moneyBox, GameDataDisplay::GetUISpriteName_box(grade).value_or(std::string()));
    Grade(p, grade);
}

// Returns false and leaves the slot untouched when the id has no row.
bool DrawEquip(const GoodsSlotParts& p, const std::string& id) {
    const EquipDB* row = GX::gd->GetEquipDB(id);
    if (!row) return false;
    Show(p.equipAvatar, row->icon_id);
    Grade(p, row->common_grade);
    // Equipment stars are separate from the rarity stars in p.stars and are filled in by the list
    // cell's Parts alone.
    if (p.listCell) GameDataDisplay::SetUIIconRarity_Equip(p.equipStars, row);
    return true;
}

// Shares the picture and grade sprites with equipment, so a slot can show one or the other. An
// unknown id draws nothing.
void DrawAvatar(const GoodsSlotParts& p, const std::string& id) {
    const AvatarDB* row = GX::gd->GetAvatarDB(id);
    if (!row) return;
    Show(p.equipAvatar, row->icon_id);
    Grade(p, row->avatar_rank);
}

void DrawVehicle(const GoodsSlotParts& p, const std::string& id) {
    if (const VehicleDB* row = GX::gd->GetVehicleDB(id)) Show(p.vehicleJewel, row->icon_id);
}

} // namespace

namespace goods_slot {

// Switches the objects off but leaves sprite names and the label text alone; the ResetSlot methods
// clear the label as well.
void ResetAllSprite(const GoodsSlotParts& p) {
    for (engine::Sprite* s : {p.equipAvatar, p.grade, p.friendIcon, p.moneyBox, p.vehicleJewel})
        if (s) s->Owner().SetActive(false);
    for (engine::GameObject* star : p.stars)
        if (star) star->SetActive(false);
    for (engine::Sprite* star : p.equipStars)
        if (star) star->Owner().SetActive(false);
}

void ShowRarityStars(const GoodsSlotParts& p, std::int32_t count) {
    // A slot with fewer than three star objects shows no rarity at all. Otherwise the first
    // `count` stars light up, capped at the number there are: 2 of 5 lights indexes 0 and 1. Stars
    // lit earlier stay lit, so going from 3 to 2 needs a reset in between.
    if (p.stars.size() < 3 || count <= 0) return;
    for (std::size_t i = 0; i < p.stars.size() && static_cast<std::int32_t>(i) < count; ++i)
        if (p.stars[i]) p.stars[i]->SetActive(true);
}

// The first matching branch wins, and the prefix tests run before the jewel and currency lookups.
// With ':' as separator, "equip:" plus an id and count 12 draws that equipment with the label
// "Lv.12". Branches that set no label, such as avatar or vehicle, leave the old text standing.
void SetSlot(const GoodsSlotParts& p, const std::string& itemType, std::int32_t count, char separator) {
    const auto parts = Split(itemType, separator);
    // Gives null for a missing part, so each branch can tell a bare kind from one with an id.
    const auto part = [&](std::size_t i) -> const std::string* { return i < parts.size() ? &parts[i] : nullptr; };
    const GameData& gd = GX::gd;
    if (StartsWith(itemType, "equip")) {
        if (part(1)) DrawEquip(p, *part(1));
        Label(p, text::Format("Lv.{0}", count));
    } else if (StartsWith(itemType, "avatar")) {
        if (part(1)) DrawAvatar(p, *part(1));
    } else if (StartsWith(itemType, "friend")) {
        if (part(1)) Show(p.friendIcon, *part(1));
        Label(p, text::Format("Lv.{0}", count));
    } else if (StartsWith(itemType, "box")) {
        // A box without an id still shows the sprite, with an empty picture name.
        Show(p.moneyBox, part(1) ? gd.GetSpriteNameOfBoxInRewardList(*part(1)) : std::string());
        Label(p, std::to_string(count));
    } else if (StartsWith(itemType, "vip") || StartsWith(itemType, "month")) {
        Show(p.moneyBox, "VIP");
    } else if (StartsWith(itemType, "vehicle")) {
        if (part(1)) DrawVehicle(p, *part(1));
    } else if (StartsWith(itemType, "ERand")) {
        // A random box names its grade and star count; without both it draws nothing.
        const auto grade = part(1) ? ToInt(*part(1)) : std::nullopt;
        const auto stars = part(2) ? ToInt(*part(2)) : std::nullopt;
        if (!grade || !stars) return;
        Box(p, static_cast<std::int32_t>(*grade));
        ShowRarityStars(p, static_cast<std::int32_t>(*stars));
        // Outside a list, "ERand:3:2" with count 5 draws a grade 3 box with two stars and the
        // label "5". In a list cell, or with count 1, the label is blank.
        Label(p, p.listCell || count == 1 ? std::string() : std::to_string(count));
    } else if (StartsWith(itemType, "BPRand")) {
        Show(p.moneyBox, "Plan_not");
        // Sets the grade picture by name, without going through SetUIIconGrade, since this kind
        // carries no grade number here.
        Show(p.grade, "GRADE_EX");
    } else if (StartsWith(itemType, "JWRand")) {
        if (!part(1)) return;
        Show(p.moneyBox, "icon_box_jem");
        // For "JWRand:4" a list cell shows "4" and another slot "LV.4"; count is not used.
        Label(p, p.listCell ? *part(1) : "LV." + *part(1));
    } else if (gd.IsJewel(itemType)) {
        Show(p.vehicleJewel, itemType);
        Label(p, std::to_string(count));
    } else {
        // A currency: its kind is the text before the separator when the entry is a goods text
        // ("oracle:0:50", as the reward rows write it).
        const std::string* sprite = gd.GetUIMoney_sprite_name(itemType);
        // The whole text is tried first, then the kind. The number shown is still `count`, not the
        // value written inside the text.
        if (!sprite && part(0)) sprite = gd.GetUIMoney_sprite_name(*part(0));
        Show(p.moneyBox, sprite ? *sprite : std::string());
        Label(p, text::Format("{0:n0}", count));
    }
}

// Chooses by the number of parts. One or two parts draw nothing, three go to the typed overload,
// and four or more are read as a random box named by the second part. Apart from the three-part
// case the result is true, even if nothing was drawn.
bool SetSlotByAddGoods(const GoodsSlotParts& p, const std::string& plainValue) {
    const auto parts = Split(plainValue, ':');
    if (parts.size() <= 2) return true;
    if (parts.size() == 3) return SetSlotByAddGoods(p, parts[0], parts[1], parts[2]);
    const std::string& middle = parts[1];
    if (StartsWith(middle, "ERand")) {
        // The grade and star count are parts 2 and 3 here, against 1 and 2 in SetSlot. A text that
        // is not a number counts as 0 instead of stopping the drawing.
        Box(p, static_cast<std::int32_t>(ToInt(parts[2]).value_or(0)));
        ShowRarityStars(p, static_cast<std::int32_t>(ToInt(parts[3]).value_or(0)));
        Label(p, std::string());
    } else if (StartsWith(middle, "JWRand")) {
        Show(p.moneyBox, "icon_box_jem");
        Label(p, parts[2]);
    }
    return true;
}

// False means that the type was not recognised, is a collection, or names a relic without a row.
// True does not promise a picture: an unknown equipment id draws nothing and still gives true.
bool SetSlotByAddGoods(const GoodsSlotParts& p, const std::string& type, const std::string& middleID,
                       const std::string& value) {
    const GameData& gd = GX::gd;
    if (StartsWith(type, "user_item")) {
        DrawEquip(p, middleID);
    } else if (StartsWith(type, "avatar")) {
        // An avatar's id stands in the value, while the other kinds with an id carry it in
        // middleID.
        DrawAvatar(p, value);
        Label(p, "Avatar");
    } else if (StartsWith(type, "friend")) {
        Show(p.friendIcon, middleID);
    } else if (StartsWith(type, "box")) {
        if (StartsWith(middleID, "BPRand")) {
            Show(p.moneyBox, "Plan_not");
            Show(p.grade, "GRADE_EX");
        } else {
            Show(p.moneyBox, gd.GetSpriteNameOfBoxInRewardList(middleID));
        }
    } else if (StartsWith(type, "vip") || StartsWith(type, "month")) {
        Show(p.moneyBox, "VIP");
    } else if (StartsWith(type, "vehicle")) {
        DrawVehicle(p, middleID);
    } else if (StartsWith(type, "jewel")) {
        Show(p.vehicleJewel, middleID);
        Label(p, value);
    } else if (type == "portrate") {
        // A portrait or portrait edge: the relic row of the middle id gives its picture.
        const RelicDB* relic = gd.GetRelicDB(middleID);
        if (!relic) return false;
        Show(p.moneyBox, relic->icon_id);
        Label(p, std::string());
    } else if (EndsWith(type, "_collection")) {
        // Stands before the currency lookup, so a collection type is turned down without being
        // looked up as money.
        return false;
    } else if (const std::string* sprite = gd.GetUIMoney_sprite_name(type)) {
        Show(p.moneyBox, *sprite);
        // A value that is not a whole number shows as 0.
        Label(p, text::Format("{0:n0}", ToInt(value).value_or(0)));
    } else {
        return false;
    }
    return true;
}

} // namespace goods_slot

// ---- GenericItemSlot --------------------------------------------------------------------------------

GoodsSlotParts GenericItemSlot::Parts() const {
    // The initialiser goes by position and has to follow the field order of GoodsSlotParts. The
    // final false marks a slot outside a list.
    GoodsSlotParts p{spr_equip_avatar.Get(), spr_equip_avatar_grade.Get(), spr_friend.Get(), spr_money_box.Get(),
                     spr_vehicle_jewel.Get(), lbl_value.Get(), {}, {}, false};
    for (const auto& star : obj_stars)
        p.stars.push_back(star.Get());
    return p;
}

void GenericItemSlot::ResetSlot() {
    kind.clear();
    ResetAllSprite();
    SetLabel(std::string());
}

void GenericItemSlot::ResetAllSprite() {
    goods_slot::ResetAllSprite(Parts());
}

void GenericItemSlot::SetLabel(const std::string& value) {
    if (engine::Label* label = lbl_value.Get()) label->text = value;
}

void GenericItemSlot::SetSlot(const std::string& itemType, std::int32_t count, char separator) {
    // Recorded before drawing and whatever the outcome. Without a separator, find gives npos and
    // the whole text becomes the kind.
    kind = itemType.substr(0, itemType.find(separator));
    goods_slot::SetSlot(Parts(), itemType, count, separator);
}

bool GenericItemSlot::SetSlotByAddGoods(const std::string& plainValue) {
    const bool drawn = goods_slot::SetSlotByAddGoods(Parts(), plainValue);
    // A refused text keeps the previous kind. A text of one or two parts does change it, because
    // the shared function answers true for those.
    if (drawn) kind = plainValue.substr(0, plainValue.find(':'));
    return drawn;
}

bool GenericItemSlot::SetSlotByAddGoods(const std::string& type, const std::string& middleID, const std::string& value) {
    const bool drawn = goods_slot::SetSlotByAddGoods(Parts(), type, middleID, value);
    if (drawn) kind = type;
    return drawn;
}

void GenericItemSlot::ShowRarityStars(std::int32_t count) {
    goods_slot::ShowRarityStars(Parts(), count);
}

// ---- ReuseGenericItemSlot ---------------------------------------------------------------------------

GoodsSlotParts ReuseGenericItemSlot::Parts() const {
    // Differs from GenericItemSlot::Parts in the final true and in the equipment stars, which
    // together switch on the list-cell variants of the drawing.
    GoodsSlotParts p{spr_equip_avatar.Get(), spr_equip_avatar_grade.Get(), spr_friend.Get(), spr_money_box.Get(),
                     spr_vehicle_jewel.Get(), lbl_value.Get(), {}, {}, true};
    for (const auto& star : obj_stars)
        p.stars.push_back(star.Get());
    for (const auto& star : spr_equip_stars)
        p.equipStars.push_back(star.Get());
    return p;
}

void ReuseGenericItemSlot::UpdateData(const ReuseCellPtr& CellData) {
    // Null data sets the index to -1 and skips the callback, leaving the slot's picture as it was.
    index_ = CellData ? CellData->Index() : -1;
    if (onUpdateData && CellData) onUpdateData(CellData->Index());
}

void ReuseGenericItemSlot::ResetSlot() {
    ResetAllSprite();
    SetLabel(std::string());
}

void ReuseGenericItemSlot::ResetAllSprite() {
    goods_slot::ResetAllSprite(Parts());
}

void ReuseGenericItemSlot::SetLabel(const std::string& value) {
    if (engine::Label* label = lbl_value.Get()) label->text = value;
}

void ReuseGenericItemSlot::SetSlot(const std::string& itemType, std::int32_t count, char separator) {
    goods_slot::SetSlot(Parts(), itemType, count, separator);
}

bool ReuseGenericItemSlot::SetSlotByAddGoods(const std::string& plainValue) {
    return goods_slot::SetSlotByAddGoods(Parts(), plainValue);
}

bool ReuseGenericItemSlot::SetSlotByAddGoods(const std::string& type, const std::string& middleID,
                                            const std::string& value) {
    return goods_slot::SetSlotByAddGoods(Parts(), type, middleID, value);
}

void ReuseGenericItemSlot::ShowRarityStars(std::int32_t count) {
    goods_slot::ShowRarityStars(Parts(), count);
}
