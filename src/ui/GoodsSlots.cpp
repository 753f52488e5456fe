/*
 * Implements three separate pieces: a list cell for a reward box, an icon with a needed amount,
 * and a side tooltip. The box cell builds on ReuseGenericItemSlot and picks its picture from the
 * state of the box. The material icon hides all its candidates and then shows the one that fits
 * the name, with the amount coloured by what the player owns. The tooltip attaches itself to a
 * target and lays itself out on one side of it.
 */
#include "ui/GoodsSlots.h"

#include "data/GameData.h"
#include "data/tables/RewardTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "state/GX.h"
#include "state/InventoryRecords.h"
#include "state/PersistData.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
} // namespace

// ---- SlotBoxItem ------------------------------------------------------------------------------------

void SlotBoxItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &SlotBoxItem::OnClick);
}

void SlotBoxItem::OnClick() {
    // Passes the slot itself, so one callback can serve many cells.
    if (onClickSlot) onClickSlot(*this);
}

void SlotBoxItem::ResetSlot() {
    // The base clears sprites and label; the lock belongs to this class and is cleared after it.
    ReuseGenericItemSlot::ResetSlot();
    bIsLocked = false;
    SetShown(obj_locked.Get(), false);
}

void SlotBoxItem::LockSlot() {
    bIsLocked = true;
    SetShown(obj_locked.Get(), true);
}

void SlotBoxItem::SetSlot(std::shared_ptr<BoxData> box) {
    // Cells are reused, so the old picture goes first. This also removes the lock, which means
    // LockSlot has to be called after SetSlot. A null box leaves an empty slot.
    ResetSlot();
    boxData = std::move(box);
    const BoxData* b = boxData.get();
    if (!b) return;
    // An opened box shows the goods that came out of it instead of the box.
    if (b->isOpened) {
        SetSlotByAddGoods(b->openedGoodsType, b->openedGoodsMiddleId, b->openedGoodsValue);
        return;
    }
    engine::Sprite* money = spr_money_box.Get();
    if (money) money->Owner().SetActive(true);
    const GameData& gd = GX::gd;
    switch (b->reward_type) {
    case 2:
        // The qualified name picks the base version, which draws from a text; the SetSlot of this
        // class takes a box.
        ReuseGenericItemSlot::SetSlot(b->RewardId, 1, ':');
        break;
    case 1:
        if (money) {
            const NewRewardDB* row = gd.dicNewRewardDB.Find(b->RewardId);
            // A reward id without a row gives an empty picture name.
            money->spriteName = row ? row->box_icon : std::string();
        }
        break;
    case 0:
        if (money) money->spriteName = gd.GetSpriteNameOfBoxInRewardList(b->RewardId);
        break;
    default:
        break;
    }
}

// ---- MatIconSlot ------------------------------------------------------------------------------------

void MatIconSlot::OnCreate() {
    pd = &PersistData::GetInstance();
    gd = &GameData::GetInstance();
}

void MatIconSlot::HideAllIcon() {
    if (engine::Sprite* s = spr_moneyIcon.Get()) s->Owner().SetActive(false);
    for (const auto* h : {&piece_ancient, &piece_divine, &piece_sdivine, &piece_hell, &obj_soulstone1, &obj_soulstone2,
                          &obj_soulstone3, &obj_soulstone4, &obj_soulstone5})
        SetShown(h->Get(), false);
    if (engine::Texture* t = tex_jewelIcon.Get()) t->Owner().SetActive(false);
}

void MatIconSlot::SetUIIcon(const std::string& name) {
    // Names and objects are matched by index, so both arrays have to keep the same order.
    // "SoulStone1" is lowered to "soulstone1", found at index 4, and shows obj_soulstone1.
    static constexpr std::array<std::string_view, 9> kNames{"pieceancient", "piecedivine", "piecesdivine",
                                                            "piecehell",    "soulstone1",  "soulstone2",
                                                            "soulstone3",   "soulstone4",  "soulstone5"};
    const std::array<const engine::Handle<engine::GameObject>*, 9> objects{
        &piece_ancient, &piece_divine, &piece_sdivine, &piece_hell, &obj_soulstone1,
        &obj_soulstone2, &obj_soulstone3, &obj_soulstone4, &obj_soulstone5};
    const std::string lower = Lower(name);
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (lower == kNames[i]) {
            SetShown(objects[i]->Get(), true);
            return;
        }
    // Falls back to the shared instance when OnCreate has not set the pointer yet.
    const GameData& data = gd ? *gd : GameData::GetInstance();
    // The jewel test gets the name as given, while the money lookup below uses the lower-case
    // form.
    if (data.IsJewel(name)) {
        if (engine::Texture* t = tex_jewelIcon.Get()) t->Owner().SetActive(true);
        return;
    }
    if (engine::Sprite* s = spr_moneyIcon.Get()) {
        s->Owner().SetActive(true);
        const std::string* sprite = data.GetUIMoney_sprite_name(lower);
        s->spriteName = sprite ? *sprite : std::string();
    }
}

void MatIconSlot::SetUICount(const std::string& name, std::int32_t count) {
    engine::Label* label = txt_num.Get();
    if (!label) return;
    label->text = std::to_string(count);
    const PersistData& player = pd ? *pd : PersistData::GetInstance();
    // Red means too little: owning 5 of 10 is red, owning exactly 10 is white.
    label->color = player.GetOwnMoney(name) < count ? engine::Color{1, 0, 0, 1} : engine::Color::White();
}

void MatIconSlot::SetData(const std::string& name, std::int32_t count) {
    // SetUIIcon switches one icon on and none off, so without this step the previous icon would
    // stay beside the new one.
    HideAllIcon();
    SetUIIcon(name);
    SetUICount(name, count);
}

// ---- GenericToolTip ---------------------------------------------------------------------------------

void GenericToolTip::OpenToolTip(std::int32_t type, engine::Transform* Target) {
    // The move comes before Layout, whose local position counts from the new parent. Without a
    // target the tooltip keeps its parent.
    if (Target) Owner().SetParent(&Target->Owner(), false);
    // Type 1 opens to the right; other values open to the left.
    Viewtype = type == 1 ? ViewType::Right : ViewType::Left;
    Layout();
    Owner().SetActive(true);
}

void GenericToolTip::Layout() {
    engine::Sprite* bg = spr_bg.Get();
    // Integer halves: a width of 301 gives 150, so the tooltip sits at x 190 or -190. Without a
    // background it sits at 40 or -40.
    const int half = bg ? static_cast<int>(bg->width) / 2 : 0;
    engine::Transform& t = Owner().GetTransform();
    if (Viewtype == ViewType::Right) {
        t.SetLocalPosition({static_cast<float>(half + 40), 0, 0});
        if (bg) bg->Owner().GetTransform().SetLocalEulerAngles({0, 0, 0});
    } else {
        t.SetLocalPosition({static_cast<float>(-half - 40), 0, 0});
        // Half a turn about the y axis mirrors the background for the left side; the right side
        // sets it back to 0, as the same tooltip may be reopened there.
        if (bg) bg->Owner().GetTransform().SetLocalEulerAngles({0, 180, 0});
    }
}

void GenericToolTip::SetInfo(const std::string& Name, const std::string& desc) {
    if (engine::Label* l = lb_Title.Get()) l->text = Name;
    if (engine::Label* l = lb_Info.Get()) l->text = desc;
}

void GenericToolTip::CloseToolTip() {
    Owner().SetActive(false);
}
