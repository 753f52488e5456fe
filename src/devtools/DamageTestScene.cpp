/*
 * Runs a developer scene in which a hero hits a training dummy while skills, costumes, vehicle and
 * stats are changed by hand. OnCreate hooks the dummy's hit callback and fills the input defaults;
 * one frame later CoStart loads the hero's equipment and builds the lists. A click on a skill
 * entry goes through its folder's setter to LoadPack, which gives the pack to the hero and may
 * rebuild the skill bar. Stat handlers parse an input and write to the hero or the dummy. Much of
 * this hangs on cHero, which SetVehicle replaces. Built only with VH_DEVELOPER_REQUESTS.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DamageTestScene.h"

#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UIManager.h"
#include "devtools/DevNames.h"
#include "devtools/DummyUnit.h"
#include "data/GameData.h"
#include "data/EquipTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Ends with a slash, so a folder can be appended directly.
constexpr const char* kSkillRoot = "Prefabs/S3/Skill/";

/// A whole text of one number; "2.5" is no integer.
template <class N>
bool Parse(std::string_view text, N& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so "+5" is cut to "5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    N value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: for an integer, "2.5" stops at the point and "12a" at
    // the letter, and both fail although a number was read.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // std::from_chars also reads "inf" and "nan" as floating-point values; neither may reach a
    // stat.
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(value)) return false;
    // Written only on success, so a failed parse leaves the caller's value untouched.
    out = value;
    return true;
}

// The skill folders in list order: per class the attack, active, special and buff folders, then
// the vehicle folder; `list` is the class list of the table (2..8).
struct SkillFolder {
    const char* folder;
    int list;
    // The member function that loads a pack from this folder; it lets InitAllSkill wire every
    // folder's buttons in one loop.
    void (DamageTestScene::*setter)(const std::string&);
};

// The order here is the order in which the entries are created. Attack folders have the even lists
// 2, 4 and 6, the other folders of the same class share the list after it, and the All and Vehicle
// folders share list 8.
const SkillFolder kFolders[] = {
    {"Warrior/Attack", 2, &DamageTestScene::SetHeroAttack1_Warrior},
    {"Warrior/Active", 3, &DamageTestScene::SetHeroActive_Warrior},
    {"Warrior/Special", 3, &DamageTestScene::SetHeroSpecial_Warrior},
    {"Warrior/Buff", 3, &DamageTestScene::SetHeroBuff_Warrior},
    {"Ranger/Attack", 4, &DamageTestScene::SetHeroAttack1_Ranger},
    {"Ranger/Active", 5, &DamageTestScene::SetHeroActive_Ranger},
    {"Ranger/Special", 5, &DamageTestScene::SetHeroSpecial_Ranger},
    {"Ranger/Buff", 5, &DamageTestScene::SetHeroBuff_Ranger},
    {"Magician/Attack", 6, &DamageTestScene::SetHeroAttack1_Magician},
    {"Magician/Active", 7, &DamageTestScene::SetHeroActive_Magician},
    {"Magician/Special", 7, &DamageTestScene::SetHeroSpecial_Magician},
    {"Magician/Buff", 7, &DamageTestScene::SetHeroBuff_Magician},
    {"All/Attack", 8, &DamageTestScene::SetHeroAttack1_All},
    {"All/Active", 8, &DamageTestScene::SetHeroActive_All},
    {"All/Special", 8, &DamageTestScene::SetHeroSpecial_All},
    {"All/Buff", 8, &DamageTestScene::SetHeroBuff_All},
    {"Vehicle", 8, &DamageTestScene::SetHeroVehicle_All},
};

// Chooses the hero's loader in LoadPack. A normal attack also skips the handling of the skill bar,
// both when it loads and when it fails.
enum PackKind { kAttack, kActive, kVehicle };

/// The toggle at `index` of a group list, or null.
engine::Toggle* DamageToggleAt(const std::vector<engine::Handle<engine::Toggle>>& toggles, std::int32_t index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    return index >= 0 && static_cast<std::size_t>(index) < toggles.size() ? toggles[static_cast<std::size_t>(index)].Get()
                                                                          : nullptr;
}

} // namespace

void DTSkillSlot::SetLabel(const std::string& text) {
    if (auto* l = lb_skillName.Get()) l->SetText(text);
}
void DTSkillSlot::SetIcon(const std::string& spriteName) {
    if (auto* s = spr_skillIcon.Get()) s->spriteName = spriteName;
}

// Registers the handlers under the names they are looked up by, so renaming a method does not
// change its name here.
void DamageTestScene::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClickLeftBtn", &DamageTestScene::OnClickLeftBtn);
    table.Add("OnClickRightBtn", &DamageTestScene::OnClickRightBtn);
    table.Add("OnClickDummySuper", &DamageTestScene::OnClickDummySuper);
    table.Add("OnClickHeroStop", &DamageTestScene::OnClickHeroStop);
    table.Add("OnClickCamFollow", &DamageTestScene::OnClickCamFollow);
    table.Add("SetVehicle", &DamageTestScene::SetVehicle);
    using Pick = void (DamageTestScene::*)(std::int32_t);
    // These handlers are overloaded; the cast picks the version that takes an index, which finds
    // the toggle and passes it to the other version.
    table.Add("OpenLeftToggle", static_cast<Pick>(&DamageTestScene::OpenLeftToggle));
    table.Add("OpenSKillToggle", static_cast<Pick>(&DamageTestScene::OpenSKillToggle));
    table.Add("OpenAvatarToggle", static_cast<Pick>(&DamageTestScene::OpenAvatarToggle));
    table.Add("OpenEquipToggle", static_cast<Pick>(&DamageTestScene::OpenEquipToggle));
    table.Add("SliderWoodDummyTarget", static_cast<void (DamageTestScene::*)()>(&DamageTestScene::SliderWoodDummyTarget));
    table.Add("SetLvl", &DamageTestScene::SetLvl);
    table.Add("SetAtt", &DamageTestScene::SetAtt);
    table.Add("SetDef", &DamageTestScene::SetDef);
    table.Add("SetAttSpd", &DamageTestScene::SetAttSpd);
    table.Add("SetAttDelay", &DamageTestScene::SetAttDelay);
    table.Add("SetHp", &DamageTestScene::SetHp);
    table.Add("SetAvoid", &DamageTestScene::SetAvoid);
    table.Add("SetCriRate", &DamageTestScene::SetCriRate);
    table.Add("SetCriDmg", &DamageTestScene::SetCriDmg);
    table.Add("SetMoveSpeed", &DamageTestScene::SetMoveSpeed);
    table.Add("SetPierce", &DamageTestScene::SetPierce);
    table.Add("R_SetLvl", &DamageTestScene::R_SetLvl);
    table.Add("R_SetAtt", &DamageTestScene::R_SetAtt);
    table.Add("R_SetDef", &DamageTestScene::R_SetDef);
    table.Add("R_SetAttSpd", &DamageTestScene::R_SetAttSpd);
    table.Add("R_SetAttDelay", &DamageTestScene::R_SetAttDelay);
    table.Add("R_SetHp", &DamageTestScene::R_SetHp);
    table.Add("R_SetAvoid", &DamageTestScene::R_SetAvoid);
    table.Add("R_SetCriRate", &DamageTestScene::R_SetCriRate);
    table.Add("R_SetCriDmg", &DamageTestScene::R_SetCriDmg);
    table.Add("R_SetMoveSpeed", &DamageTestScene::R_SetMoveSpeed);
    table.Add("R_SetPierce", &DamageTestScene::R_SetPierce);
    table.Add("HeroSkillCoolTimeZero", &DamageTestScene::HeroSkillCoolTimeZero);
}

void DamageTestScene::OnCreate() {
    if (auto* dummy = woodDummy.Get()) {
        // The dummy may outlive the scene, so its callback holds a handle and does nothing once
        // the scene is gone.
        engine::Handle<DamageTestScene> self = this;
        dummy->onHitCallBack.emplace_back([self](std::int64_t change) {
            if (DamageTestScene* scene = self.Get()) scene->OnAttackDummy(change);
        });
    }
    // Fills only the hero's inputs, not the r_ ones of the dummy. The text alone changes: no stat
    // is written until the matching handler runs.
    const std::pair<engine::Handle<engine::TextInput>*, const char*> defaults[] = {
        {&lvlInput, "1"},      {&attInput, "1"},       {&defInput, "1"},      {&atkSpdInput, "1"},
        {&atkDelayInput, "0.3"}, {&hpInput, "100"},    {&avoidInput, "0"},    {&criRateInput, "0"},
        {&criDmgInput, "50"},  {&moveSpdInput, "1"},   {&skillCoolInput, "0"}, {&pierceInput, "0"},
        {&eliteBossDmgInput, "0"}};
    for (const auto& [input, text] : defaults)
        if (auto* field = input->Get()) field->value = text;
    // Taken before any menu has moved; CloseMenuTween slides the panels back to these x positions.
    if (auto* left = leftMenuTr.Get()) leftInitPos = left->GetTransform().Position();
    if (auto* right = rightMenuTr.Get()) rightInitPos = right->GetTransform().Position();
    GX::gd->LoadHeroBaseTexture();
}

void DamageTestScene::OnStart() { StartRoutine(CoStart()); }

// Sets the scene up for the current hero. SetVehicle runs it again for a new one; the avatar and
// skill lists are built only the first time, as their loaded flags guard them.
engine::Routine DamageTestScene::CoStart() {
    // Waits for the end of the frame, so the hero is looked up after the rest of this frame's
    // work, including what SetVehicle still does after starting the routine.
    co_await engine::EndOfFrame{};
    HeroUnit* hero = cHero.Get();
    GameManager* stage = gm.Get();
    if (!hero) co_return;
    if (stage) {
        stage->cHero = hero;
        stage->SetCamUnit(&hero->Owner());
    }
    hero->LoadEquip();
    // Gives the hero a first normal attack; a missing template would simply leave it without this
    // change.
    SetHeroAttack1_Warrior("W_001");
    InitAllEquips();
    InitAllAvatars();
    InitAllSkill();
    InitHeroSkillBar();
}

void DamageTestScene::InitHeroSkillBar() {
    if (UIManager* hud = um.Get()) hud->skillMgr.InitHeroSkill(cHero.Get());
}

void DamageTestScene::OnUpdate() {
    // Switches on once the game data is loaded and is not switched off here; until then the dummy
    // cannot be dragged.
    if (!isPlay && GX::gd->isLoaded) isPlay = true;
    // With no menu open currMenu is 0, and CloseMenu then moves nothing.
    if (GetEngine().GetInput().KeyDown(engine::Key::Escape)) CloseMenu(currMenu);
}

// Slides one panel in and turns its button half round. The button turns even when the panel is
// missing, in which case the result is null.
engine::TweenPtr DamageTestScene::OpenMenu(bool left) {
    engine::GameObject* panel = (left ? leftMenuTr : rightMenuTr).Get();
    if (engine::GameObject* button = (left ? leftMenuBtnTr : rightMenuBtnTr).Get()) {
        engine::Vec3 e = button->GetTransform().LocalEulerAngles();
        // Closing adds the opposite half turn, so each opening has to be matched by exactly one
        // closing for the button to return to its first angle.
        e.z += left ? -180.0f : 180.0f;
        button->GetTransform().SetLocalEulerAngles(e);
    }
    if (!panel) return nullptr;
    return engine::Tweens::MoveX(panel->GetTransform(), left ? leftTweenValue : rightTweenValue, tweenDuration);
}

engine::TweenPtr DamageTestScene::CloseMenuTween(bool left) {
    engine::GameObject* panel = (left ? leftMenuTr : rightMenuTr).Get();
    if (engine::GameObject* button = (left ? leftMenuBtnTr : rightMenuBtnTr).Get()) {
        engine::Vec3 e = button->GetTransform().LocalEulerAngles();
        e.z += left ? 180.0f : -180.0f;
        button->GetTransform().SetLocalEulerAngles(e);
    }
    if (!panel) return nullptr;
    // Only x is restored, as OpenMenu moves the panel along x alone.
    return engine::Tweens::MoveX(panel->GetTransform(), (left ? leftInitPos : rightInitPos).x, tweenDuration);
}

// currMenu is 0 for none, 1 for left and 2 for right. With the right menu open, a click here
// closes 2, stores 1 and opens the left; a second click closes it.
void DamageTestScene::OnClickLeftBtn() {
    if (currMenu != 1) {
        CloseMenu(currMenu);
        // Has to follow CloseMenu, which resets currMenu to 0.
        currMenu = 1;
        OpenMenu(true);
    } else {
        CloseMenu(1);
    }
}

void DamageTestScene::OnClickRightBtn() {
    if (currMenu != 2) {
        CloseMenu(currMenu);
        currMenu = 2;
        OpenMenu(false);
    } else {
        CloseMenu(2);
    }
}

void DamageTestScene::CloseMenu(std::int32_t menu) {
    if (menu == 2) CloseMenuTween(false);
    else if (menu == 1) CloseMenuTween(true);
    currMenu = 0;
}

// Switches between FIXED_UNIT and NONE; any other type the dummy has becomes FIXED_UNIT.
void DamageTestScene::OnClickDummySuper() {
    if (DummyUnit* dummy = woodDummy.Get())
        dummy->unitType2 =
            dummy->unitType2 == E_UnitType2::FIXED_UNIT ? E_UnitType2::NONE : E_UnitType2::FIXED_UNIT;
}

void DamageTestScene::OnClickHeroStop() {
    if (engine::GameObject* marker = obj_auto.Get()) marker->SetActive(!marker->ActiveSelf());
    // Flips on each click even without a marker or hero, and its new value is what ForceStop gets.
    val = !val;
    if (HeroUnit* hero = cHero.Get()) hero->ForceStop(val, 0.0f);
}

void DamageTestScene::OnClickCamFollow() {
    GameManager* stage = gm.Get();
    if (!stage) return;
    stage->isFollowCamera = !stage->isFollowCamera;
    if (engine::Sprite* icon = spr_cam.Get()) icon->spriteName = stage->isFollowCamera ? "camera_icon" : "camera_off_icon";
}

// Moves the dummy along x to the pointer, keeping its y and z. Without a camera the pointer's x is
// used as a world position as it stands.
void DamageTestScene::SliderWoodDummyTarget(engine::Vec2 pointer) {
    if (!isPlay) return;
    DummyUnit* dummy = woodDummy.Get();
    if (!dummy) return;
    float worldX = pointer.x;
    if (engine::Camera* camera = cam.Get()) {
        // Orthographic screen-to-world: the screen's centre is the camera's x.
        const float w = static_cast<float>(engine::Screen::Width());
        const float h = static_cast<float>(engine::Screen::Height());
        // With a 1920 by 1080 screen and an orthographic size of 5 the half width is about 8.89. A
        // pointer at x 1440 is halfway from the centre to the right edge, so it lands about 4.44
        // right of the camera.
        const float halfWidth = camera->orthographicSize * (h > 0 ? w / h : 1.0f);
        worldX = camera->Position().x + (w > 0 ? (pointer.x / w * 2.0f - 1.0f) : 0.0f) * halfWidth;
    }
    engine::Transform& t = dummy->GetTransform();
    engine::Vec3 p = t.Position();
    // std::clamp needs minClampX to be no greater than maxClampX.
    p.x = std::clamp(worldX, minClampX, maxClampX);
    t.SetPosition(p);
}

// Replaces the hero with the vehicle named in the input. The new object is made and checked before
// the old hero is touched, so a bad name only logs a message and the scene goes on with the hero
// it had.
void DamageTestScene::SetVehicle() {
    engine::TextInput* input = vehicleInput.Get();
    HeroUnit* hero = cHero.Get();
    const std::string v = input ? input->value : std::string();
    // A typed name becomes one path segment only when it is one safe name.
    engine::GameObject* made = nullptr;
    if (hero && devtools::IsSafeName(v))
        made = engine::TemplateLibrary::Of(GetEngine())
                   .Instantiate("Prefabs/Unit/Vehicle/" + v + "/" + v, hero->Owner().Parent());
    HeroUnit* next = made ? made->GetComponent<HeroUnit>() : nullptr;
    if (!next) {
        // The template loaded but has no HeroUnit; the copy is destroyed so that it does not stay
        // in the scene.
        if (made) GetEngine().Destroy(made);
        platform::Log::Message("뭔가 잘못되었다.");
        return;
    }
    // Taken before the old hero is destroyed; the shared pointer keeps its unit data alive until
    // the new hero receives it.
    const std::shared_ptr<UnitData> kept = hero->statData.unitData;
    GX::pd->VehicleEquipSlot = v;
    made->GetTransform().SetPosition(hero->GetTransform().Position());
    GetEngine().Destroy(&hero->Owner());
    cHero = next;
    // CoStart waits for the end of the frame before it reads cHero, so the clip name, hero type
    // and unit data set below are in place when it loads the equipment.
    StartRoutine(CoStart());
    next->SetClipName();
    next->heroType = E_HeroType::VEHICLE;
    if (kept) next->statData.unitData = kept;
}

void DamageTestScene::OpenLeftToggle(std::int32_t index) { OpenLeftToggle(DamageToggleAt(left_toggleGroups, index)); }
void DamageTestScene::OpenSKillToggle(std::int32_t index) { OpenSKillToggle(DamageToggleAt(skill_toggleGroups, index)); }
void DamageTestScene::OpenAvatarToggle(std::int32_t index) {
    OpenAvatarToggle(DamageToggleAt(avatar_toggleGroups, index));
}
void DamageTestScene::OpenEquipToggle(std::int32_t index) { OpenEquipToggle(DamageToggleAt(equip_toggleGroups, index)); }

void DamageTestScene::SliderWoodDummyTarget() { SliderWoodDummyTarget(GetEngine().GetInput().PointerPosition()); }

// Ignores a toggle that is off. Otherwise it sets every page from its own tab, which shows the
// chosen page and hides the others in one pass.
void DamageTestScene::OpenLeftToggle(engine::Toggle* toggle) {
    if (!toggle || !toggle->value) return;
    for (std::size_t i = 0; i < left_toggleObjects.size() && i < left_toggleGroups.size(); ++i) {
        engine::GameObject* page = left_toggleObjects[i].Get();
        engine::Toggle* tab = left_toggleGroups[i].Get();
        if (page && tab) page->SetActive(tab->value);
    }
}

void DamageTestScene::ShowList(std::vector<engine::Handle<engine::GameObject>>& list, bool show) {
    for (auto& handle : list)
        if (engine::GameObject* entry = handle.Get()) {
            entry->SetActive(show);
            // Hidden entries go back to the parent's origin, so no old grid position stays with
            // them; callers reposition the grid afterwards.
            if (!show) entry->GetTransform().SetLocalPosition({0, 0, 0});
        }
}

// Does nothing before InitAllSkill has run, since only then does allSkills have its lists to
// index.
void DamageTestScene::OpenSKillToggle(engine::Toggle* toggle) {
    if (!toggle || !toggle->value || !loadedSkill) return;
    engine::Toggle* all = skill_toggleGroups.size() > 1 ? skill_toggleGroups[1].Get() : nullptr;
    // Every entry is in list 1 and also in its class list. With tab 1 on, the loop below would
    // show them all and then hide them again through the class lists whose tabs are off, hence the
    // separate case.
    if (all && all->value) {
        ShowList(allSkills[0], false);
        ShowList(allSkills[1], true);
    } else {
        // Relies on the order: with only tab 3 on, list 1 first hides every entry and list 3 then
        // shows its own.
        for (std::size_t i = 0; i < skill_toggleGroups.size() && i < allSkills.size(); ++i)
            if (engine::Toggle* t = skill_toggleGroups[i].Get()) ShowList(allSkills[i], t->value);
    }
    if (engine::Grid* grid = grid_skills.Get()) grid->Reposition();
    if (engine::ScrollView* scroll = scroll_skills.Get()) scroll->ResetPosition();
}

void DamageTestScene::InitAllSkill() {
    if (loadedSkill) return;
    loadedSkill = true;
    // The lists are created before the early return below, so OpenSKillToggle can index them even
    // if no entries could be made.
    allSkills.assign(kSkillLists, {});
    const engine::Resources& resources = GetEngine().GetResources();
    // Only reports weapon folders that have no equipment row; nothing is skipped because of it.
    for (const std::string& weapon : devtools::ListSubFolders(resources, "Prefabs/Equip/Weapon"))
        if (!GX::gd->dicEquipDB.Find(weapon)) platform::Log::Message("없는 장비 데이터 : " + weapon);
    engine::GameObject* templ = skillSlotTemplate.Get();
    engine::GameObject* parent = viewContents_skills.Get();
    if (!templ || !parent) return;
    engine::Handle<DamageTestScene> self = this;
    for (const SkillFolder& folder : kFolders) {
        for (const std::string& name : devtools::ListSubFolders(resources, std::string(kSkillRoot) + folder.folder)) {
            engine::GameObject& entry = GetEngine().Instantiate(*templ, parent);
            entry.SetName(name); // a developer's script picks the entry by its skill
            entry.SetActive(true);
            if (auto* slot = entry.GetComponent<DTSkillSlot>()) slot->SetLabel(name);
            if (auto* button = entry.GetComponent<engine::Button>()) {
                // The handler copies the setter and the name, because it runs long after this
                // loop's variables are gone.
                const auto setter = folder.setter;
                engine::Set(button->onClick, [self, setter, name] {
                    DamageTestScene* scene = self.Get();
                    if (!scene) return;
                    (scene->*setter)(name);
                    // Acts as a click on the left menu button: it closes the menu when that is
                    // open, and would open it otherwise.
                    scene->OnClickLeftBtn();
                    scene->HeroSkillCoolTimeZero();
                });
            }
            // Filed twice, in the list of all skills and in that of its class; both handles refer
            // to the same object.
            allSkills[1].emplace_back(&entry);
            allSkills[static_cast<std::size_t>(folder.list)].emplace_back(&entry);
        }
    }
    if (engine::Grid* grid = grid_skills.Get()) grid->Reposition();
}

// A missing template leaves the hero's skills as they were and, but for a normal attack, hides
// the skill-bar cell `hiddenCell`; any other load sets the skill bar up again.
bool DamageTestScene::LoadPack(const std::string& folder, const std::string& name, int kind, int hiddenCell) {
    HeroUnit* hero = cHero.Get();
    if (!hero) return false;
    // The folder comes with its trailing slash and the name is used twice: "Warrior/Attack/" and
    // "W_001" give "Prefabs/S3/Skill/Warrior/Attack/W_001/W_001". A name that IsSafeName refuses
    // is treated like a missing template.
    engine::GameObject* templ =
        devtools::IsSafeName(name)
            ? engine::TemplateLibrary::Of(GetEngine()).Load(std::string(kSkillRoot) + folder + name + "/" + name)
            : nullptr;
    SkillPack* pack = templ ? templ->GetComponent<SkillPack>() : nullptr;
    if (!pack) {
        // Attack setters pass -1 as the cell, so they leave before it could be used as an index.
        if (kind == kAttack) return false;
        UIManager* hud = um.Get();
        if (!hud) return false;
        const auto& cells = hud->skillMgr.spr_skillList;
        if (static_cast<std::size_t>(hiddenCell) < cells.size())
            if (engine::Sprite* icon = cells[static_cast<std::size_t>(hiddenCell)].Get())
                if (engine::GameObject* cell = icon->Owner().Parent()) cell->SetActive(false);
        return false;
    }
    if (kind == kAttack) {
        hero->LoadSkill_NormalAttack(pack);
        return true;
    }
    if (kind == kActive) hero->LoadSkill_Active(pack);
    else hero->LoadSkill_Vehicle(pack);
    // The bar is set up from the hero's skills, so this has to come after the pack is loaded.
    InitHeroSkillBar();
    return true;
}

// The class setters differ only in folder, kind and the cell hidden on failure; the folder must
// end with a slash because LoadPack appends the name directly.
void DamageTestScene::SetHeroAttack1_Warrior(const std::string& n) { LoadPack("Warrior/Attack/", n, kAttack, -1); }
void DamageTestScene::SetHeroAttack1_Ranger(const std::string& n) { LoadPack("Ranger/Attack/", n, kAttack, -1); }
void DamageTestScene::SetHeroAttack1_Magician(const std::string& n) { LoadPack("Magician/Attack/", n, kAttack, -1); }
void DamageTestScene::SetHeroAttack1_All(const std::string& n) { LoadPack("All/Attack/", n, kAttack, -1); }
// A failed active skill hides cell 0, a special cell 2, and a buff or vehicle cell 3.
void DamageTestScene::SetHeroActive_Warrior(const std::string& n) { LoadPack("Warrior/Active/", n, kActive, 0); }
void DamageTestScene::SetHeroActive_Ranger(const std::string& n) { LoadPack("Ranger/Active/", n, kActive, 0); }
void DamageTestScene::SetHeroActive_Magician(const std::string& n) { LoadPack("Magician/Active/", n, kActive, 0); }
void DamageTestScene::SetHeroActive_All(const std::string& n) { LoadPack("All/Active/", n, kActive, 0); }
// The special and buff packs become the hero's active skill, as the active loader takes them.
void DamageTestScene::SetHeroSpecial_Warrior(const std::string& n) { LoadPack("Warrior/Special/", n, kActive, 2); }
void DamageTestScene::SetHeroSpecial_Ranger(const std::string& n) { LoadPack("Ranger/Special/", n, kActive, 2); }
void DamageTestScene::SetHeroSpecial_Magician(const std::string& n) { LoadPack("Magician/Special/", n, kActive, 2); }
void DamageTestScene::SetHeroSpecial_All(const std::string& n) { LoadPack("All/Special/", n, kActive, 2); }
void DamageTestScene::SetHeroBuff_Warrior(const std::string& n) { LoadPack("Warrior/Buff/", n, kActive, 3); }
void DamageTestScene::SetHeroBuff_Ranger(const std::string& n) { LoadPack("Ranger/Buff/", n, kActive, 3); }
void DamageTestScene::SetHeroBuff_Magician(const std::string& n) { LoadPack("Magician/Buff/", n, kActive, 3); }
void DamageTestScene::SetHeroBuff_All(const std::string& n) { LoadPack("All/Buff/", n, kActive, 3); }
// The only setter that uses the vehicle loader.
void DamageTestScene::SetHeroVehicle_All(const std::string& n) { LoadPack("Vehicle/", n, kVehicle, 3); }

// Clears the hero's cooldowns once; they are not held at zero. Picking a skill entry calls this
// too, so the new skill starts without a wait.
void DamageTestScene::HeroSkillCoolTimeZero() {
    if (HeroUnit* hero = cHero.Get()) hero->skill_cool_time.fill(0.0f);
}

void DamageTestScene::OnAttackDummy(std::int64_t change) {
    // The callback passes the change in hit points, so damage is negative: a change of -50 raises
    // a total of 100 to 150, and healing lowers it. The total is kept even when there is no label.
    totalDmg -= change;
    engine::Label* label = dmgTxt.Get();
    if (!label) return;
    label->SetText(std::to_string(totalDmg));
    // Rewinds a punch still in progress, so that the next one starts from the label's normal
    // scale; quick hits would otherwise build on an enlarged one.
    if (currTweener && currTweener->IsActive()) currTweener->Goto(0);
    currTweener = engine::Tweens::PunchScale(label->GetTransform(), {1, 1, 1}, 0.15f, 10, 1.0f);
}

void DamageTestScene::Toast(const char* text) {
    if (LineMsg* toast = lineMsg.Get()) toast->SetMsg(text, 1.0f, 0.0f);
}

// A missing input is handled like unreadable text: the toast appears and out keeps its value.
bool DamageTestScene::ReadInt(engine::TextInput* input, std::int32_t& out) {
    if (input && Parse(input->value, out)) return true;
    Toast(kBadValue);
    return false;
}

bool DamageTestScene::ReadFloat(engine::TextInput* input, float& out) {
    if (input && Parse(input->value, out)) return true;
    Toast(kBadValue);
    return false;
}

// Null also when the hero exists without unit data, so the stat handlers write only to a unit that
// has it.
StatManager* DamageTestScene::HeroStats() {
    HeroUnit* hero = cHero.Get();
    return hero && hero->statData.unitData ? &hero->statData : nullptr;
}

StatManager* DamageTestScene::DummyStats() {
    DummyUnit* dummy = woodDummy.Get();
    return dummy && dummy->statData.unitData ? &dummy->statData : nullptr;
}

// The input is read before the stats are tested, so bad text is reported even when there is no
// unit; a good value without a unit is dropped silently.
template <class Setter>
void DamageTestScene::IntStat(engine::TextInput* input, StatManager* stats, Setter set) {
    std::int32_t v = 0;
    if (ReadInt(input, v) && stats) set(*stats, v);
}

template <class Setter>
void DamageTestScene::FloatStat(engine::TextInput* input, StatManager* stats, Setter set) {
    float v = 0;
    if (ReadFloat(input, v) && stats) set(*stats, v);
}

// Expr is pasted into a lambda and can use only s, the stats, and v, the parsed value. SetLvl thus
// reads lvlInput and calls s.Level(v) on the hero's stats.
#define VH_INT_STAT(Handler, Input, Stats, Expr) \
    void DamageTestScene::Handler() { IntStat(Input.Get(), Stats(), [](StatManager& s, std::int32_t v) { Expr; }); }
#define VH_FLOAT_STAT(Handler, Input, Stats, Expr) \
    void DamageTestScene::Handler() { FloatStat(Input.Get(), Stats(), [](StatManager& s, float v) { Expr; }); }

// The macro decides which texts are accepted: "2.5" works for attack speed but brings up the toast
// for level. The plain handlers act on the hero, the R_ ones on the dummy.
VH_INT_STAT(SetLvl, lvlInput, HeroStats, s.Level(v))
VH_INT_STAT(SetAtt, attInput, HeroStats, s.AttackPoint(v))
VH_INT_STAT(SetDef, defInput, HeroStats, s.DefensePoint(v))
VH_FLOAT_STAT(SetAttSpd, atkSpdInput, HeroStats, s.AttackSpeed(v))
VH_FLOAT_STAT(SetAttDelay, atkDelayInput, HeroStats, s.AttackDelay(v))
VH_INT_STAT(SetHp, hpInput, HeroStats, s.HealthPoint(v))
VH_FLOAT_STAT(SetAvoid, avoidInput, HeroStats, s.AvoidRate(v))
VH_FLOAT_STAT(SetCriRate, criRateInput, HeroStats, s.CriticalRate(v))
VH_FLOAT_STAT(SetCriDmg, criDmgInput, HeroStats, s.CriticalPoint(v))
VH_FLOAT_STAT(SetMoveSpeed, moveSpdInput, HeroStats, s.MoveSpeed(v))
VH_INT_STAT(SetPierce, pierceInput, HeroStats, s.PiercePoint(v))
VH_INT_STAT(R_SetLvl, r_lvlInput, DummyStats, s.Level(v))
VH_INT_STAT(R_SetAtt, r_attInput, DummyStats, s.AttackPoint(v))
VH_INT_STAT(R_SetDef, r_defInput, DummyStats, s.DefensePoint(v))
VH_FLOAT_STAT(R_SetAttSpd, r_atkSpdInput, DummyStats, s.AttackSpeed(v))
VH_FLOAT_STAT(R_SetAttDelay, r_atkDelayInput, DummyStats, s.AttackDelay(v))
VH_INT_STAT(R_SetHp, r_hpInput, DummyStats, s.HealthPoint(v))
VH_FLOAT_STAT(R_SetAvoid, r_avoidInput, DummyStats, s.AvoidRate(v))
VH_FLOAT_STAT(R_SetCriRate, r_criRateInput, DummyStats, s.CriticalRate(v))
VH_FLOAT_STAT(R_SetCriDmg, r_criDmgInput, DummyStats, s.CriticalPoint(v))
VH_FLOAT_STAT(R_SetMoveSpeed, r_moveSpdInput, DummyStats, s.MoveSpeed(v))
VH_INT_STAT(R_SetPierce, r_pierceInput, DummyStats, s.PiercePoint(v))

#undef VH_INT_STAT
#undef VH_FLOAT_STAT
#endif
