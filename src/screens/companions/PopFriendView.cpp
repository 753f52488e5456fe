/*
 * Shows a queue of companions one card at a time. OpenUI keeps the full list in listFriendData and
 * a working copy in _listFriendData, from which SetData_first takes the front entry; OnClickOk
 * asks for the next one until the copy is empty and then closes. The card's values come from the
 * table row of the companion's kind, except the rank, which is its own. The preview object is
 * created here and destroyed before the next one is made or when the card hides.
 */
#include "screens/companions/PopFriendView.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "platform/Log.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopStack.h"

namespace {
// A missing root, child or label gives null, and the callers then skip that text.
engine::Label* FriendViewLabel(const engine::Handle<engine::GameObject>& root, std::string_view path) {
    auto* r = root.Get();
    auto* o = r ? r->Find(path) : nullptr;
    return o ? o->GetComponent<engine::Label>() : nullptr;
}
void FriendViewShow(const engine::Handle<engine::GameObject>& root, std::string_view path, bool shown) {
    auto* r = root.Get();
    if (auto* o = r ? r->Find(path) : nullptr) o->SetActive(shown);
}
} // namespace

void PopFriendView::OpenUI(std::vector<std::shared_ptr<FriendData>> friends) {
    // The copy has to come before the move, which gives the parameter's contents away.
    listFriendData = friends;
    _listFriendData = std::move(friends);
    Owner().SetActive(true);
    SetData_first();
}

void PopFriendView::OnShow() {
    PopSubBase::OnShow();
    // A close through this callback counts as OK, so it steps to the next companion while some are
    // left.
    closeCallBack = [this] { OnClickOk(); };
    shop::SetShown(obj_share, true);
}

void PopFriendView::OnHide() {
    if (auto* unit = curUnit.Get()) GetEngine().Destroy(unit);
    curUnit = nullptr;
}

void PopFriendView::SetData_first() {
    if (_listFriendData.empty()) return;
    // Copies the pointer, since the erase below invalidates a reference to the front entry.
    const std::shared_ptr<FriendData> unit = _listFriendData.front();
    _listFriendData.erase(_listFriendData.begin());
    friendDB = unit ? GX::gd->GetUnitFriendDB(unit->UnitId) : nullptr;
    // Past this test unit is not null either, which the rank display below relies on.
    if (!friendDB) return;
    const FriendDB& row = *friendDB;
    const auto grade = static_cast<std::size_t>(row.unit_grade);
    // Grades count from 1 and entries from 0: grade 3 plays snd_grade[2]. Grade 0, a grade beyond
    // the list and an empty entry stay silent; a negative grade turns into a huge unsigned number
    // and fails the upper bound.
    if (grade >= 1 && grade <= snd_grade.size() && !snd_grade[grade - 1].empty())
        engine::Audio::Of(GetEngine()).PlayOneShot(snd_grade[grade - 1], GX::pd->sfxVolume);
    if (auto* name = txt_name.Get()) {
        name->SetText(row.data_name);
        GameData::SetNameColorGrade(name, row.unit_grade, false);
    }

    if (auto* old = curUnit.Get()) GetEngine().Destroy(old);
    // Cleared at once, so a preview that cannot be made leaves no handle to the old one.
    curUnit = nullptr;
    const std::string preview = "Prefabs/UI/Main/Friends/" + row.unit_id;
    if (engine::GameObject* made =
            engine::TemplateLibrary::Of(GetEngine()).Instantiate(preview, t_unit.Get())) {
        // Puts the preview exactly on its parent t_unit, whatever offset or scale the prefab
        // carries.
        made->GetTransform().SetLocalPosition({0, 0, 0});
        made->GetTransform().SetLocalScale({1, 1, 1});
        for (auto* renderer : made->GetComponentsInChildren<engine::Renderer>(true))
            renderer->sortingOrder = 8;
        curUnit = made;
    } else {
        platform::Log::Warning("no companion preview " + preview);
    }
    shop::SetText(txt_desc, row.desc);

    const bool healer = GameData::IsFriendHealer(&row);
    // Only one of the two blocks is visible, and both take their number from attack_point_max.
    FriendViewShow(stat, "Att", !healer);
    FriendViewShow(stat, "Heal", healer);
    if (auto* att = FriendViewLabel(stat, healer ? "Heal/txt_num" : "Att/txt_num"))
        att->SetText(text::Format("{0}%", row.attack_point_max));
    if (auto* def = FriendViewLabel(stat, "Def/txt_num"))
        def->SetText(text::Format("{0}%", row.defense_point_max));
    if (auto* hp = FriendViewLabel(stat, "Hp/txt_num"))
        hp->SetText(text::Format("{0}%", row.health_point_max));

    GameData::SetUIFriendRank(t_rank.Get(), unit->Rank);
    GX::gd->SetUIGrade(txt_grade.Get(), row.unit_grade, row.unique_flag != 0);
    if (auto* icons = t_skillIcon.Get())
        for (std::size_t i = 0; i < row.skill_id.size() && i < icons->ChildCount(); ++i) {
            engine::GameObject* icon = icons->Child(i);
            // Hidden first, so both skips below, for "~" and for a skill without an icon, leave no
            // earlier companion's icon on show.
            icon->SetActive(false);
            if (row.skill_id[i] == "~") continue;
            const std::string* sprite = GX::gd->GetUISkillIcon(row.skill_id[i]);
            if (!sprite) continue;
            icon->SetActive(true);
            if (auto* s = icon->GetComponent<engine::Sprite>()) s->spriteName = *sprite;
        }
}

void PopFriendView::OnClickOk() {
    // With three companions the first shows on opening, two OKs bring the others and the third OK
    // closes the card.
    if (!_listFriendData.empty()) {
        SetData_first();
        return;
    }
    closeCallBack = nullptr;
    shop::SetShown(obj_share, false);
    PopStack::CloseAt(*this);
    // Reached only after the last companion, once the card has been closed.
    GX::gd->ShowPopUnLock();
}

void PopFriendView::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopFriendView::OnClickOk);
}
