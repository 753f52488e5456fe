/*
 * Runs jewel making on top of the equipment screen's jewel selection. The source jewel, its recipe
 * and the target row are looked up afresh from the selected key whenever they are needed, so
 * countTarget is the state the panel itself carries between clicks. A plus raises it while the
 * owned jewels cover one more target, the make button checks count, rows and money before opening
 * the warning, and ExcuteMerge sends the request. The reply stores the goods, zeroes the count and
 * redraws. A change of source has to zero the count too, because it was checked against the old
 * source's stock and recipe.
 */
#include "screens/equipment/PopOdinJewel.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/JewelTables.h"
#include "engine/ComponentType.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopOdinWarning.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/ItemRecords.h"

#include <algorithm>

namespace {

using GameType::E_EquipState;

const engine::Color kOdinGray = engine::Color::FromBytes(128, 128, 128);
const engine::Color kOdinRed = engine::Color::FromBytes(255, 0, 0, 255);

// A handle that resolves to nothing is skipped, so callers need no check for an unset widget.
void OdinText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}
void OdinSprite(const engine::Handle<engine::Sprite>& sprite, const std::string& name) {
    if (auto* s = sprite.Get()) s->spriteName = name;
}
/// The text after its first `count` characters (UTF-8 code points); empty when shorter.
std::string OdinDropCharacters(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) {
        // Steps over the lead byte, then over the continuation bytes (10xxxxxx), so a three-byte
        // character counts once and the cut falls between characters. With count 4, "LV1 Ruby"
        // becomes "Ruby".
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(at);
}

} // namespace

// The recipe is found by the source's key, not by the product's, and the target through the
// recipe's MakeID. Any of the three pointers can be null, so callers test those they use.
PopOdinJewel::Rows PopOdinJewel::SourceRows() const {
    Rows rows;
    const auto source = GetJewelKeyFromJewelInvenSeleted();
    if (!source) return rows;
    auto& gd = *GX::gd;
    rows.source = gd.GetJewelDB(*source);
    rows.recipe = gd.GetJewelMakeDB(*source);
    if (rows.recipe) rows.target = gd.GetJewelDB(rows.recipe->MakeID);
    return rows;
}

// Gives 0 both without a selection and for a jewel that has no entry in jewelDic.
int PopOdinJewel::OwnedSource() const {
    const auto source = GetJewelKeyFromJewelInvenSeleted();
    const std::int32_t* owned = source ? GX::pd->jewelDic.Find(*source) : nullptr;
    return owned ? *owned : 0;
}

std::optional<std::string> PopOdinJewel::GetJewelKeyFromJewelInvenSeleted() const {
    const auto* screen = cPopEquip.Get();
    return screen ? screen->GetJewelKeySelected() : std::nullopt;
}

// The count is zeroed before the drawing because the cost and the gray pictures depend on it, and
// the panel is drawn before it is activated.
void PopOdinJewel::OpenUI() {
    countTarget = 0;
    RefreshUI();
    Owner().SetActive(true);
    closeCallBack = [this] { CloseCallBack(); };
}

void PopOdinJewel::RefreshUI() {
    auto& gd = *GX::gd;
    const auto source = GetJewelKeyFromJewelInvenSeleted();
    const Rows rows = SourceRows();
    const int owned = OwnedSource();
    OdinSprite(spr_iconSelected, source.value_or(std::string()));
    OdinText(lb_selectedLv, text::Format("LV{0}", rows.source ? rows.source->Level : 0));
    OdinText(lb_selectedCount, std::to_string(owned));
    const auto* screen = cPopEquip.Get();
    // Without a screen, -1 equals no index and every tab effect goes off.
    const int tab = screen ? screen->jewelTapIndex : -1;
    for (std::size_t i = 0; i < obj_tabEffectSelected.size(); ++i)
        if (auto* o = obj_tabEffectSelected[i].Get()) o->SetActive(static_cast<int>(i) == tab);
    // Without a recipe or its target row only the source shows.
    const bool made = rows.recipe && rows.target && rows.source;
    // The level goes in front in its own colour tag, and the first four characters of the stored
    // name are cut off.
    OdinText(lb_nameTarget, made ? text::Format("[FFC000FF]LV{0}[-] {1}", rows.target->Level,
                                                OdinDropCharacters(rows.target->Name, 4))
                                 : std::string());
    OdinText(lb_countTarget, text::Format("{0}", countTarget));
    OdinSprite(spr_iconTarget, made ? rows.recipe->MakeID : std::string());
    for (std::size_t e = 0; e < lb_options.size(); ++e) {
        // The two lists may differ in length: a label beyond the sprites has no row to switch, but
        // can still get its text.
        auto* sprite = e < spr_options.size() ? spr_options[e].Get() : nullptr;
        auto* line = sprite ? sprite->Owner().Parent() : nullptr;
        // Which rows show follows the target; the figures are the source's.
        const bool shown = made && e < rows.target->option_type.size() && rows.target->option_type[e] != -1;
        if (line) line->SetActive(shown);
        if (!shown) continue;
        const int part = static_cast<int>(e);
        if (sprite) sprite->spriteName = gd.GetUISpriteName_equip_part(part);
        OdinText(lb_options[e], " " + gd.GetUIStatOption(rows.source->GetOptionType(part),
                                                         std::to_string(rows.source->GetOptionValue(part))));
    }
    // Laid out after the loop, when each row's visibility is settled.
    if (auto* grid = grid_options.Get()) grid->Reposition();
    // Back to white first, since the return for a missing recipe skips the tinting at the end.
    DisableIconMaterials(0);
    for (std::size_t i = 0; i < sprite_iconMat.size(); ++i) {
        auto* sprite = sprite_iconMat[i].Get();
        if (!sprite) continue;
        const bool shown = made && static_cast<int>(i) < rows.recipe->RecipeNum;
        if (auto* slot = sprite->Owner().Parent()) slot->SetActive(shown);
        if (shown) sprite->spriteName = source.value_or(std::string());
    }
    if (auto* grid = grid_mat.Get()) grid->Reposition();
    // Everything below reads the recipe, so this return also guards against a null one.
    if (!made) {
        OdinSprite(spr_cost, std::string());
        OdinText(lb_cost, std::string());
        return;
    }
    const std::string* costSprite = gd.GetUIMoney_sprite_name(rows.recipe->CostType);
    OdinSprite(spr_cost, costSprite ? *costSprite : std::string());
    if (auto* cost = lb_cost.Get()) {
        // Widened before multiplying, so that a large queue times a large cost is not computed in
        // int.
        cost->text = text::Format("{0:n0}", static_cast<std::int64_t>(countTarget) * rows.recipe->Cost);
        cost->color = IsEnoughCost() ? engine::Color::White() : kOdinRed;
    }
    int lack = 0;
    // The shortage counts only while nothing is queued: with RecipeNum 5 and 3 owned, lack is 2.
    // Once a plus went through, OnClickPlus has already found enough jewels, and the pictures stay
    // white.
    if (countTarget == 0) lack = std::max(0, rows.recipe->RecipeNum - owned);
    DisableIconMaterials(lack);
}

// Prices the whole queue, so at countTarget 0 it asks for an amount of 0. Without a recipe it is
// false.
bool PopOdinJewel::IsEnoughCost() const {
    const Rows rows = SourceRows();
    if (!rows.recipe) return false;
    return GX::pd->IsEnoughMoney(rows.recipe->CostType, static_cast<std::int64_t>(rows.recipe->Cost) * countTarget);
}

engine::Color PopOdinJewel::GetColor() const {
    const auto* screen = cPopEquip.Get();
    switch (screen ? screen->jewelTapIndex : -1) {
    case 0: return engine::Color::FromBytes(255, 0, 0, 255);
    case 1: return engine::Color::FromBytes(0, 255, 43, 255);
    case 2: return engine::Color::FromBytes(0, 54, 255, 255);
    case 3: return engine::Color::FromBytes(255, 163, 0, 255);
    default: return engine::Color::Clear();
    }
}

void PopOdinJewel::DisableIconMaterials(int lackCount) {
    const std::size_t n = sprite_iconMat.size();
    // A negative count becomes 0 before the unsigned cast, where it would turn huge, and the cap
    // at n keeps n - k from wrapping. With 5 pictures and a lack of 2, k is 2: indices 0 to 2 turn
    // white, 3 and 4 gray.
    const std::size_t k = std::min(n, static_cast<std::size_t>(std::max(0, lackCount)));
    for (std::size_t i = 0; i < n; ++i)
        if (auto* sprite = sprite_iconMat[i].Get()) sprite->color = i < n - k ? engine::Color::White() : kOdinGray;
}

void PopOdinJewel::OnClickPlus() {
    const Rows rows = SourceRows();
    if (!rows.recipe || !rows.target || !rows.source) {
        platform::Log::Warning("jewel making: no recipe or target for the selected jewel");
        return;
    }
    // The stock must cover the queue plus one more target. With RecipeNum 3 and 2 queued it takes
    // 9 jewels; with 8 the toast shows and the count stays 2.
    if (OwnedSource() < rows.recipe->RecipeNum * (countTarget + 1)) {
        equipment::Toast(GX::gd->GetTxt("TXT_LACK_ETHER"));
        return;
    }
    // OffEffect leaves the object inactive, so it is switched on before the replay, and the reset
    // lets a quick second plus start the effect from its beginning.
    if (auto* tween = tw_plusEffect.Get()) {
        tween->Owner().SetActive(true);
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
        if (auto* texture = tween->Owner().GetComponent<engine::Texture>()) texture->color = GetColor();
    }
    ++countTarget;
    RefreshUI();
}

void PopOdinJewel::OnClickMerge() {
    // Tested ahead of the money, because an empty queue costs 0 and the price check would say
    // nothing about it.
    if (countTarget == 0) {
        equipment::Toast(GX::gd->GetTxt("TXT_LACK_ETHER"));
        return;
    }
    const Rows rows = SourceRows();
    if (!rows.recipe || !rows.target) {
        platform::Log::Warning("jewel making: no recipe or target for the selected jewel");
        return;
    }
    if (!IsEnoughCost()) {
        equipment::Toast(GX::gd->GetTxt("TXT_LACK_MONEY"));
        return;
    }
    if (auto* warning = cPopOdinWarning.Get()) warning->SetData(PopOdinWarning::E_Type::JEWEL);
}

void PopOdinJewel::ExcuteMerge() {
    // Ignored while a request is in flight, so a double yes makes the queue once.
    if (GX::gd->IsConnecting()) return;
    const auto source = GetJewelKeyFromJewelInvenSeleted();
    const Rows rows = SourceRows();
    if (!source || !rows.recipe) return;
    // Set before the send, so the handler is in place when the reply comes.
    VHRecvManager::Instance().callback_odin_jewel_make.Set(
        Owner(), [this](const T_WEB_ODIN_JEWEL_MAKE& reply) { CallbackExcuteMerge(reply); });
    // The request carries the source jewels to use up, not the targets: 2 queued at RecipeNum 3
    // sends 6.
    VHSendManager::Instance().VHOdinJewelMake(*source, countTarget * rows.recipe->RecipeNum);
}

void PopOdinJewel::CallbackExcuteMerge(const T_WEB_ODIN_JEWEL_MAKE& reply) {
    // Stored ahead of the redraws below, which read the player state.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    countTarget = 0;
    RefreshUI();
    if (auto* screen = cPopEquip.Get()) screen->RefreshUI_jewel_slots();
    if (const auto& top = equipment::Links().setTopData) top();
    equipment::Toast(GX::gd->GetTxt("TXT_JEWEL_MAKE"));
}

void PopOdinJewel::OnClickNextLevel() {
    auto* screen = cPopEquip.Get();
    // The index climbs to 8 at most: from 7 it still moves, at 8 the click does nothing.
    if (!screen || screen->selectedJewelInvenIndex > 7) return;
    ++screen->selectedJewelInvenIndex;
    countTarget = 0;
    screen->RefreshUI_ByTypeTab();
}

void PopOdinJewel::OnClickPreviousLevel() {
    auto* screen = cPopEquip.Get();
    // The lower end is 0; a negative index is turned away as well.
    if (!screen || screen->selectedJewelInvenIndex <= 0) return;
    --screen->selectedJewelInvenIndex;
    countTarget = 0;
    screen->RefreshUI_ByTypeTab();
}

// Rewinds the tween before hiding its object, so no half-played effect is left for the next
// showing.
void PopOdinJewel::OffEffect() {
    if (auto* tween = tw_plusEffect.Get()) {
        tween->ResetToBeginning();
        tween->Owner().SetActive(false);
    }
}

// Hands the screen back to its JEWEL state and drops the callback, which OpenUI sets again at the
// next opening.
void PopOdinJewel::CloseCallBack() {
    if (auto* screen = cPopEquip.Get()) screen->eEquipState = E_EquipState::JEWEL;
    OffEffect();
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

void PopOdinJewel::Close() {
    // A panel that is already hidden is left alone; otherwise closing it would force the screen's
    // state to JEWEL.
    if (Owner().ActiveSelf()) CloseCallBack();
}

void PopOdinJewel::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickPlus", &PopOdinJewel::OnClickPlus);
    m.Add("OnClickMerge", &PopOdinJewel::OnClickMerge);
    m.Add("OnClickNextLevel", &PopOdinJewel::OnClickNextLevel);
    m.Add("OnClickPreviousLevel", &PopOdinJewel::OnClickPreviousLevel);
}
