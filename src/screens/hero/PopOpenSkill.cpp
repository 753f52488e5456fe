/*
 * Confirms a skill unlock at one of two prices. Both open methods pass their cost pair to Show,
 * which keeps the row and action, fills the widgets and activates the popup. Yes runs the action
 * and leaves the popup open; CloseCallback takes it down.
 */
#include "screens/hero/PopOpenSkill.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/SkillTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "state/GX.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopStack.h"

void PopOpenSkill::Open(const HeroSkillDB& row, Action onYes) {
    Show(row, row.cost_type, row.cost_value, std::move(onYes));
}

void PopOpenSkill::OpenInstant(const HeroSkillDB& row, Action onYes) {
    Show(row, row.instant_cost_type, row.instant_cost_value, std::move(onYes));
}

void PopOpenSkill::Show(const HeroSkillDB& row, const std::string& moneyKind, int amount, Action onYes) {
    // Keeps a pointer, not a copy, so the caller's row must stay alive until Yes can no longer be
    // pressed.
    row_ = &row;
    onYes_ = std::move(onYes);
    if (auto* icon = spr_icon.Get()) icon->spriteName = row.icon_id;
    if (auto* money = spr_money.Get()) {
        // A money kind without a sprite gives null, which blanks the name so the previous kind's
        // icon name does not remain.
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(moneyKind);
        money->spriteName = sprite ? *sprite : std::string();
    }
    if (auto* name = lb_name.Get()) name->text = row.skill_name;
    if (auto* cost = lb_cost.Get()) cost->text = text::Format("{0:N0}", amount);
    Owner().SetActive(true);
}

void PopOpenSkill::OnShow() {
    PopSubBase::OnShow();
    if (auto* anim = Owner().GetComponent<PopAnimCtrl>()) anim->Open();
    closeCallBack = [this] { CloseCallback(); };
}

void PopOpenSkill::OnClickYes() {
    if (GX::gd->IsConnecting()) return;
    if (onYes_ && row_) onYes_(*row_);
}

void PopOpenSkill::CloseCallback() {
    // Cleared first, so a second back key during the closing animation does not find this callback
    // again.
    closeCallBack = nullptr;
    if (auto* anim = Owner().GetComponent<PopAnimCtrl>())
        anim->Close();
    else
        PopStack::CloseAt(*this);
}

void PopOpenSkill::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopOpenSkill::OnClickYes);
}
