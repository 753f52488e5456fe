/*
 * Serves three separate material widgets. The materials screen's cell reads its selection from
 * PopMaterial and, on a click, writes its own id there and has the screen refresh. The result
 * popup picks one picture according to the kind of material, fills it in, and then shows itself
 * with a fade. The last widget simply shows a picture and a count that the caller supplies.
 */
#include "screens/equipment/MaterialWidgets.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/GoodsTables.h"
#include "engine/ComponentType.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/equipment/PopMaterial.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

// Applies the player's current effects volume on each play, so a changed setting counts from the
// next sound on.
void MaterialPlay(const engine::Handle<engine::AudioSource>& clip) {
    if (auto* s = clip.Get()) {
        s->volume = GX::pd->sfxVolume;
        s->Play();
    }
}

} // namespace

// ---- materials screen cell -----------------------------------------------------------------

void PopMaterialItem::SetData(PopMaterial* screen, const std::optional<std::string>& key) {
    cPopMaterial = screen;
    // A missing key and a key without a table row both end as null, which RefreshUI draws as an
    // empty cell.
    matInfoDB = key ? GX::gd->GetMatInfoDB(*key) : nullptr;
    RefreshUI();
}

void PopMaterialItem::RefreshUI() {
    auto* info = obj_info.Get();
    if (!matInfoDB) {
        if (info) info->SetActive(false);
        return;
    }
    if (info) info->SetActive(true);
    if (auto* icon = spr_icon.Get()) icon->spriteName = matInfoDB->icon_id;
    if (auto* count = lb_count.Get())
        count->text = text::Format("[c]{0:n0}[/c]", GX::pd->GetOwnMoney(matInfoDB->item_id));
    const auto* screen = cPopMaterial.Get();
    if (auto* mark = obj_selected.Get()) mark->SetActive(screen && screen->mat_info_key == matInfoDB->item_id);
}

void PopMaterialItem::OnClickSlot() {
    auto* screen = cPopMaterial.Get();
    if (!matInfoDB || !screen) return;
    MaterialPlay(screen->snd_slot);
    // The screen holds the selection by item id, and RefreshUI compares against it, so it is
    // written before the refresh.
    screen->mat_info_key = matInfoDB->item_id;
    screen->RefreshUI();
}

void PopMaterialItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickSlot", &PopMaterialItem::OnClickSlot);
}

// ---- obtained-material popup -----------------------------------------------------------------

void PopMatResult::Open(const std::string& kind, std::int64_t amount) {
    MaterialPlay(snd_obtain);
    if (auto* label = txt_amount.Get()) label->text = std::to_string(amount);
    auto& gd = *GX::gd;
    // All pictures are hidden first, because the popup object is reused and only one of them is
    // switched on below.
    if (auto* s = spr_piece.Get()) s->Owner().SetActive(false);
    if (auto* s = spr_money.Get()) s->Owner().SetActive(false);
    // The order matters: the digit at the end of the kind is used as an index into this array.
    const engine::Handle<engine::GameObject>* stones[] = {&obj_soulstone1, &obj_soulstone2, &obj_soulstone3,
                                                          &obj_soulstone4, &obj_soulstone5};
    for (const auto* stone : stones)
        if (auto* o = stone->Get()) o->SetActive(false);
    // May be null for a kind without a sprite; the picture is then given an empty name.
    const std::string* sprite = gd.GetUIMoney_sprite_name(kind);
    const auto showWith = [&](const engine::Handle<engine::Sprite>& picture) {
        if (auto* s = picture.Get()) {
            s->Owner().SetActive(true);
            s->spriteName = sprite ? *sprite : std::string();
        }
    };
    // The soul-stone kinds match as written; a fragment kind in any case.
    const bool stone = kind.size() == 10 && kind.starts_with("soulstone") && kind[9] >= '1' && kind[9] <= '5';
    // Fragments are tested first, then soul stones, and everything else falls through to the money
    // picture. "soulstone6" fails the digit check and "soulstone12" the length check, so neither
    // can index outside the array.
    if (GameData::IsOneOfPiece(kind)) showWith(spr_piece);
    else if (stone) {
        // For "soulstone3", '3' - '1' gives 2, which is obj_soulstone3. The stones have objects of
        // their own, so no sprite name is set.
        if (auto* o = stones[kind[9] - '1']->Get()) o->SetActive(true);
    } else showWith(spr_money);
    // Shown only after the contents are in place, and before the fade is started from its
    // beginning.
    Owner().SetActive(true);
    if (auto* tween = tweenAlpha.Get()) {
        tween->ResetToBeginning();
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

void PopMatResult::DeclareMethods(engine::MethodTable& m) {
    // Adds the base popup's methods to the table as well as this class's own.
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopMatResult::OnClickOk);
}

// ---- material cell -----------------------------------------------------------------------------

void MultiMatItemSlot::Init() {
    // Hides the cell's contents until SetItem shows them again.
    if (auto* o = obj_mat.Get()) o->SetActive(false);
}

void MultiMatItemSlot::SetItem(const std::string& spriteName, std::int64_t count) {
    if (auto* o = obj_mat.Get()) o->SetActive(true);
    if (auto* s = spr_mat.Get()) s->spriteName = spriteName;
    if (auto* l = lbl_mat.Get()) l->text = std::to_string(count);
}
