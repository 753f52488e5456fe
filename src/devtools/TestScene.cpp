/*
 * Runs a battle sandbox: a routine started in OnStart ties the hero to the stage, and the first
 * update that finds the game data loaded fills three pick lists from the data tables. A click on
 * an entry reads the id back from the entry's own label, so the labels are both the display and
 * the input for spawning or equipping. Handlers reach the stage, hero and panels through handles
 * that may be empty, and then do nothing for the missing part. Table data and player state are
 * shared through GX::gd and GX::pd.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/TestScene.h"

#include "battle/BaseUnit.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/EquipTables.h"
#include "data/UnitTables.h"
#include "devtools/DevNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "ui/LineMsg.h"

#include <algorithm>
#include <charconv>

// The position of an id is also its row: entry i labels child i of the equipment list. The size is
// fixed, so removing an id without lowering 71 still compiles and leaves a null pointer at the
// end.
const std::array<const char*, 71> TestScene::cEquipIdList = {
    "W_0_0",     "W_0_0_36",  "W_0_1_34",  "W_0_10_45", "W_0_10_46", "W_0_11_34", "W_0_12_45", "W_0_13",
    "W_0_14_45", "W_0_15",    "W_0_16_45", "W_0_17_34", "W_0_18_45", "W_0_19_45", "W_0_2",     "W_0_20",
    "W_0_21",    "W_0_22_45", "W_0_23_34", "W_0_24",    "W_0_25_45", "W_0_26_45", "W_0_27_45", "W_0_28_45",
    "W_0_29_45", "W_0_3",     "W_0_30",    "W_0_31_56", "W_0_4_34",  "W_0_5_34",  "W_0_6_34",  "W_0_7_45",
    "W_0_8_34",  "W_0_9",     "W_1_0",     "W_1_1",     "W_1_2",     "W_1_2_36",  "W_1_3",     "W_1_3_36",
    "W_1_4",     "W_1_5",     "W_1_6",     "W_1_6_36",  "W_1_7",     "W_1_7_36",  "W_2_0",     "W_2_1",
    "W_2_2",     "W_2_3",     "W_3_0_56",  "W_3_1_56",  "W_3_10_56", "W_3_11_56", "W_3_12_56", "W_3_14_56",
    "W_3_2_56",  "W_3_4",     "W_3_3_56",  "W_3_5",     "W_3_5_56",  "W_3_6",     "W_3_7",     "W_3_8_56",
    "W_3_9_56",  "W_4_0",     "W_4_1",     "W_4_2",     "W_4_3",     "W_4_4",     "W_4_5"};

namespace {

void SetChildLabel(engine::GameObject& entry, const char* name, const std::string& text) {
    if (engine::GameObject* child = entry.FindChild(name))
        if (auto* label = child->GetComponent<engine::Label>()) label->SetText(text);
}

// A missing entry, child or label gives an empty string, so click handlers can pass a null entry
// straight in.
std::string ChildLabel(const engine::GameObject* entry, const char* name) {
    const engine::GameObject* child = entry ? entry->FindChild(name) : nullptr;
    const auto* label = child ? child->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : std::string();
}

} // namespace

// Handlers that exist both for an object and for a path need the cast, since their bare name is
// ambiguous. The path form is the one registered, because callers of this table name the pressed
// entry by its path.
void TestScene::DeclareMethods(engine::MethodTable& table) {
    using ByPath = void (TestScene::*)(const std::string&);
    table.Add("OnClickSlot", static_cast<ByPath>(&TestScene::OnClickSlot));
    table.Add("OnClickFriendSlot", static_cast<ByPath>(&TestScene::OnClickFriendSlot));
    table.Add("OnClickEquipSlot", static_cast<ByPath>(&TestScene::OnClickEquipSlot));
    table.Add("OnClickMonList", &TestScene::OnClickMonList);
    table.Add("OnClickFriendList", &TestScene::OnClickFriendList);
    table.Add("OnClickEquipList", &TestScene::OnClickEquipList);
    table.Add("OnClickSkillActive", &TestScene::OnClickSkillActive);
    table.Add("OnClickClear", &TestScene::OnClickClear);
    table.Add("OnClickDamageTester", &TestScene::OnClickDamageTester);
    table.Add("OnClickClassType", static_cast<ByPath>(&TestScene::OnClickClassType));
    table.Add("OnClickAttr", static_cast<ByPath>(&TestScene::OnClickAttr));
    table.Add("OnClickAttack", static_cast<ByPath>(&TestScene::OnClickAttack));
    table.Add("OnClickActive", static_cast<ByPath>(&TestScene::OnClickActive));
    table.Add("PlayGame", &TestScene::PlayGame);
}

void TestScene::OnCreate() { GX::gd->LoadHeroBaseTexture(); }

void TestScene::OnStart() { StartRoutine(CoStart()); }

// Without a hero the routine ends after the relic setup, leaving stage, gear and skill untouched.
// The class type given to the active skill is at least 1: a stored 0 is passed as 1, a stored 3 as
// 3.
engine::Routine TestScene::CoStart() {
    // Puts off the setup to the end of the frame, so nothing below has run yet when OnStart
    // returns.
    co_await engine::EndOfFrame{};
    RelicManager::Instance().Init();
    HeroUnit* hero = cHero.Get();
    if (!hero) co_return;
    hero->isIgnore = true;
    if (GameManager* stage = gm.Get()) {
        stage->cHero = hero;
        stage->SetCamUnit(&hero->Owner());
        stage->isFollowCamera = true;
        // No stage start weighs this camp's monsters: a spawned one keeps its table row's stats.
        if (MonCamp* camp = stage->monCamp.Get()) camp->fWeight_hp = camp->fWeight_att = camp->fWeight_def = 1.0f;
    }
    hero->LoadEquip();
    hero->SetSkillEffectAll();
    // The scene's hero casts the active skill the scene names (a fresh player state names none).
    if (!activeSkill.empty()) hero->LoadSkill_Active(activeSkill, std::max(1, GX::pd->selectClassType));
}

// Polls until the game data is loaded, then fills the lists once. The isPlay flag is what stops a
// refill on every later frame.
void TestScene::OnUpdate() {
    if (isPlay || !GX::gd->isLoaded) return;
    isPlay = true;
    PlayGame();
}

void TestScene::PlayGame() {
    MakeMonList();
    MakeFriendList();
    MakeEquipList();
}

// Walks the table and the list's children together and stops when either runs out. With 30
// children and 45 monsters the first 30 are shown; with more children than monsters the spare ones
// keep the labels they had.
void TestScene::MakeMonList() {
    engine::GameObject* list = t_monList.Get();
    if (!list) return;
    std::size_t i = 0;
    for (const auto& [key, row] : GX::gd->unitMonDBList) {
        if (i >= list->ChildCount()) break;
        SetChildLabel(*list->Child(i), "txt_unitId", row.unit_id);
        SetChildLabel(*list->Child(i), "txt_name", row.data_name);
        ++i;
    }
}

void TestScene::MakeFriendList() {
    engine::GameObject* list = t_friendList.Get();
    if (!list) return;
    std::size_t i = 0;
    for (const auto& [key, row] : GX::gd->dicUnitFriendDB) {
        // Skipped before the child check and without advancing i, so hidden rows leave no gap:
        // grades 1, -1, 2 fill children 0 and 1.
        if (row.unit_grade == -1) continue;
        if (i >= list->ChildCount()) break;
        SetChildLabel(*list->Child(i), "txt_unitId", row.unit_id);
        SetChildLabel(*list->Child(i), "txt_name", row.data_name);
        ++i;
    }
}

void TestScene::MakeEquipList() {
    engine::GameObject* list = t_equipList.Get();
    if (!list) return;
    for (std::size_t i = 0; i < cEquipIdList.size(); ++i) {
        const EquipDB* row = GX::gd->dicEquipDB.Find(cEquipIdList[i]);
        // Here i is the fixed position of the id, so an id without a table row leaves its child as
        // it was and the next id still goes to its own child.
        if (!row || i >= list->ChildCount()) continue;
        SetChildLabel(*list->Child(i), "txt_unitId", row->equip_id);
        SetChildLabel(*list->Child(i), "txt_name", row->data_name);
    }
}

void TestScene::OnClickSlot(engine::GameObject* entry) {
    const std::string id = ChildLabel(entry, "txt_unitId");
    GameManager* stage = gm.Get();
    MonCamp* camp = stage ? stage->monCamp.Get() : nullptr;
    // The id is label text, so it has to pass the name check before it is used to create a unit.
    if (!camp || !devtools::IsSafeName(id)) return;
    engine::GameObject* made = camp->CreateUnit(id, E_UnitType::MONSTER);
    BaseUnit* unit = made ? made->GetComponent<BaseUnit>() : nullptr;
    if (!unit) return;
    // Comes before the overrides below, so that the test values are written last and are the ones
    // that stay.
    camp->MakeUnitData(unit);
    if (unit->statData.unitData) {
        // Zero, the default of both settings, keeps the monster's own value; only a positive
        // number replaces it.
        if (monAttackPoint > 0) unit->statData.AttackPoint(monAttackPoint);
        if (monDefensePoint > 0) unit->statData.DefensePoint(monDefensePoint);
    }
    // One draw serves both height and depth, so units spawned at the same x spread along a
    // diagonal: r = 0.1 gives (2.0, 0.1, 0.1).
    const float r = GetEngine().GetRandom().Range(-0.2f, 0.2f);
    made->GetTransform().SetLocalPosition({2.0f, r, r});
}

void TestScene::OnClickFriendSlot(engine::GameObject* entry) {
    const std::string id = ChildLabel(entry, "txt_unitId");
    GameManager* stage = gm.Get();
    UnitCamp* camp = stage ? stage->unitCamp.Get() : nullptr;
    HeroUnit* hero = cHero.Get();
    if (!camp || !devtools::IsSafeName(id)) return;
    engine::GameObject* made = camp->CreateUnit(id, E_UnitType::FRIEND);
    auto* unit = made ? made->GetComponent<FriendUnit>() : nullptr;
    if (!unit) return;
    // The companion carries its id, so that it takes its table skills when it starts (and the
    // companion skill tester names it).
    if (unit->statData.unitData) unit->statData.unitData->UnitId = id;
    // Reached only once the FriendUnit component has been found, so no null companion enters the
    // camp's list from here.
    camp->friendUnitList.emplace_back(unit);
    if (unit->statData.unitData) unit->statData.MoveSpeed(friendMoveSpeed);
    const float r = GetEngine().GetRandom().Range(-0.2f, 0.2f);
    // Without a hero the companion is placed around its parent's origin: r = -0.1 gives (0, -0.1,
    // -0.1).
    const float x = hero ? hero->GetTransform().LocalPosition().x : 0.0f;
    const float y = hero ? hero->GetTransform().Position().y : 0.0f;
    made->GetTransform().SetLocalPosition({x, y + r, r});
}

// Creates the item at the scene's equipLevel and also wears it on the current equipment page. The
// page slot and the caller share the same object, so a later change through either is seen by
// both. When no item is created the slot keeps what it held.
std::shared_ptr<EquipData> TestScene::MakeEquipData(const std::string& equipId) {
    std::shared_ptr<EquipData> item = GX::gd->CreateEquipData(equipId, equipLevel, 0);
    if (!item) return nullptr;
    PersistData& pd = *GX::pd;
    // Keeps a stored page number inside the array: -1 becomes 0, and kPages becomes kPages - 1.
    const auto page = static_cast<std::size_t>(std::clamp(pd.current_ui_slot_page_equip, 0, PersistData::kPages - 1));
    const std::int32_t slot = GameData::GetEquipType(equipId);
    // An item whose type lies outside the slot range is still returned, but is not put on.
    if (slot >= 0 && slot < PersistData::kEquipSlots) pd.equipped_slot_equip[page][static_cast<std::size_t>(slot)] = item;
    return item;
}

void TestScene::OnClickEquipSlot(engine::GameObject* entry) { EquipTestWeapon(ChildLabel(entry, "txt_unitId")); }

// The path forms look the entry up below the scene's root object and hand it on; a path that finds
// nothing ends as an empty id.
void TestScene::OnClickSlot(const std::string& entryPath) { OnClickSlot(Owner().Find(entryPath)); }
void TestScene::OnClickFriendSlot(const std::string& entryPath) { OnClickFriendSlot(Owner().Find(entryPath)); }
void TestScene::OnClickEquipSlot(const std::string& entryPath) { OnClickEquipSlot(Owner().Find(entryPath)); }

// MakeEquipData fills the slot before the hero reloads its gear, so that the reload can find the
// new item. An id that yields no item ends here, with no reload and no message.
void TestScene::EquipTestWeapon(const std::string& equipId) {
    std::shared_ptr<EquipData> item = MakeEquipData(equipId);
    if (!item) return;
    if (HeroUnit* hero = cHero.Get()) hero->LoadEquip();
    PersistData& pd = *GX::pd;
    const auto page = static_cast<std::size_t>(std::clamp(pd.current_ui_slot_page_equip, 0, PersistData::kPages - 1));
    // Acts on whatever item is in slot 0 of the page, even if the one just equipped went to
    // another slot, and overrides the equipLevel it was created with.
    if (const auto& weapon = pd.equipped_slot_equip[page][0]) weapon->Level = 10;
    // Only these three ids set the fifth skill. Other equipment leaves the name alone, so W_4_3
    // followed by W_0_0 keeps SS_H_101.
    if (equipId == "W_4_3") GX::gd->fifthSkillName = "SS_H_101";
    else if (equipId == "W_4_4") GX::gd->fifthSkillName = "SS_H_102";
    else if (equipId == "W_4_5") GX::gd->fifthSkillName = "SS_H_103";
    // The row is needed only for the message, which shows the bare id when the table has none.
    const EquipDB* row = GX::gd->dicEquipDB.Find(equipId);
    if (GameManager* stage = gm.Get())
        if (UIManager* hud = stage->um.Get())
            if (LineMsg* toast = hud->cLineMsg.Get())
                toast->SetMsg((row ? row->data_name : equipId) + " 장비를 착용하였습니다.", 1.0f, 0.0f);
}

void TestScene::OnClickSkillActive() {
    if (HeroUnit* hero = cHero.Get()) hero->AttackActiveSkill();
}

void TestScene::OnClickClear() {
    if (GameManager* stage = gm.Get()) {
        stage->summonMonCount = 0;
        stage->ClearMonLayer();
    }
}

// Works on the list's parent, which is the panel that opens and closes. With toggle false the
// panel is closed whatever its state; with true it flips.
void TestScene::TogglePanelOf(engine::GameObject* list, bool toggle) {
    engine::GameObject* panel = list ? list->Parent() : nullptr;
    if (!panel) return;
    panel->SetActive(toggle ? !panel->ActiveSelf() : false);
}

// The other two panels are closed before this one flips, so at most one of the three is open after
// a click, and a second click on the same button closes it. The two handlers below follow the same
// pattern.
void TestScene::OnClickMonList() {
    TogglePanelOf(t_friendList.Get(), false);
    TogglePanelOf(t_equipList.Get(), false);
    TogglePanelOf(t_monList.Get(), true);
}

void TestScene::OnClickFriendList() {
    TogglePanelOf(t_monList.Get(), false);
    TogglePanelOf(t_equipList.Get(), false);
    TogglePanelOf(t_friendList.Get(), true);
}

void TestScene::OnClickEquipList() {
    TogglePanelOf(t_monList.Get(), false);
    TogglePanelOf(t_friendList.Get(), false);
    TogglePanelOf(t_equipList.Get(), true);
}

// Flips on its own and leaves the three list panels as they are.
void TestScene::OnClickDamageTester() {
    if (engine::GameObject* panel = damageTester.Get()) panel->SetActive(!panel->ActiveSelf());
}

// Reads the 1-based number at the end of a tab's name: "BtnSlot_3" and "3" both give 3. from_chars
// leaves n alone when no digit leads, so "BtnSlot_x" gives 0, as does a null tab.
std::int32_t TestScene::TabNumber(const engine::GameObject* tab) {
    if (!tab) return 0;
    std::string_view name = tab->Name();
    constexpr std::string_view prefix = "BtnSlot_";
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    std::int32_t n = 0;
    std::from_chars(name.data(), name.data() + name.size(), n);
    return n;
}

// Blackens every entry of the row first, then greys the chosen one, so only one stands out. An
// index outside the row, such as the -1 that comes from tab number 0, leaves all of them black.
void TestScene::SelectSkill(engine::GameObject* row, std::int32_t index) {
    if (!row) return;
    for (std::size_t i = 0; i < row->ChildCount(); ++i)
        if (auto* sprite = row->Child(i)->GetComponentInChildren<engine::Sprite>(true))
            sprite->color = engine::Color::Black();
    if (index >= 0 && static_cast<std::size_t>(index) < row->ChildCount())
        if (auto* sprite = row->Child(static_cast<std::size_t>(index))->GetComponentInChildren<engine::Sprite>(true))
            sprite->color = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
}

// The player state keeps the 1-based number while the row is indexed from 0: tab 3 stores 3 and
// lights child 2. A tab without a number stores 0.
void TestScene::OnClickClassType(engine::GameObject* tab) {
    const std::int32_t n = TabNumber(tab);
    GX::pd->selectClassType = n;
    SelectSkill(t_classType.Get(), n - 1);
}
// This handler and the next two only recolour their row; unlike the class tab, they store no
// choice.
void TestScene::OnClickAttr(engine::GameObject* tab) { SelectSkill(t_attr_skill.Get(), TabNumber(tab) - 1); }
void TestScene::OnClickAttack(engine::GameObject* tab) { SelectSkill(t_attack_skill.Get(), TabNumber(tab) - 1); }
void TestScene::OnClickActive(engine::GameObject* tab) { SelectSkill(t_active_skill.Get(), TabNumber(tab) - 1); }
void TestScene::OnClickClassType(const std::string& tabPath) { OnClickClassType(Owner().Find(tabPath)); }
void TestScene::OnClickAttr(const std::string& tabPath) { OnClickAttr(Owner().Find(tabPath)); }
void TestScene::OnClickAttack(const std::string& tabPath) { OnClickAttack(Owner().Find(tabPath)); }
void TestScene::OnClickActive(const std::string& tabPath) { OnClickActive(Owner().Find(tabPath)); }

// Logs one line per subfolder found, and does so once, at start.
void testscript::OnStart() {
    for (const std::string& name : devtools::ListSubFolders(GetEngine().GetResources(), "Prefabs/Unit/Monster"))
        platform::Log::Message(name);
}
#endif
