/*
 * Gathers the scene into one component that holds handles to its hero, dummy, menus and lists, and
 * publishes members by name through the Fields table. Members listed there can be bound from
 * outside. Those left out, such as the damage total, the menu number and the filled lists, are
 * running state that starts from the initial values here. The stat code is mirrored: plain input
 * names and Set methods for the hero, r_ inputs and R_ methods for the dummy. Engine and game
 * classes are only forward-declared, so code that follows a handle must include the header of the
 * class behind it.
 */
#pragma once
// The damage test scene: one hero against a target dummy, with the stats of both typed into
// two slide-in menus, the hero's skills picked from lists of the skill template folders, and
// the damage the dummy has taken counted on a label.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Tweens.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class Camera;
class Label;
class Sprite;
class TextInput;
class Toggle;
class Grid;
class ScrollView;
class Widget;
} // namespace engine

class GameManager;
class UIManager;
class LineMsg;
class HeroUnit;
class DummyUnit;
class StatManager;
// Naming the class is enough to declare a shared_ptr to it below; code that creates an item or
// reads its members needs the full definition.
class EquipData;

/// One entry of the skill lists: a name and an icon.
class DTSkillSlot : public engine::Component {
public:
    // Both handles are reached through the table in Fields, so a slot shows nothing useful until
    // they have been bound.
    engine::Handle<engine::Label> lb_skillName;
    engine::Handle<engine::Sprite> spr_skillIcon;
    void SetLabel(const std::string& text);
    void SetIcon(const std::string& spriteName);
    // The strings are the binding keys, separate from the C++ names: renaming a member here leaves
    // the key unchanged, while changing a key breaks the data that uses it.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_skillName", &DTSkillSlot::lb_skillName).Add("spr_skillIcon", &DTSkillSlot::spr_skillIcon);
    }
};

class DamageTestScene : public engine::Component {
public:
    // Korean for "enter a valid value". It is a plain char pointer, the form Toast takes.
    static constexpr const char* kBadValue = "올바른 값을 입력하시오.";
    /// The nine skill lists (0 none, 1 every entry, 2..7 class lists, 8 everything of every class).
    static constexpr int kSkillLists = 9;

    engine::Handle<GameManager> gm;
    engine::Handle<UIManager> um;
    engine::Handle<LineMsg> lineMsg;
    engine::Handle<engine::Camera> cam;
    engine::Handle<HeroUnit> cHero;
    engine::Handle<DummyUnit> woodDummy;
    engine::Handle<engine::Label> dmgTxt;
    engine::Handle<engine::GameObject> obj_auto;
    engine::Handle<engine::Sprite> spr_cam;

    engine::Handle<engine::GameObject> leftMenuTr, leftMenuBtnTr, rightMenuTr, rightMenuBtnTr;
    // Absent from the Fields table, so these are run-time values: they have to be stored before
    // any code uses them as a position to return to.
    engine::Vec3 leftInitPos, rightInitPos;
    std::vector<engine::Handle<engine::Toggle>> left_toggleGroups;
    std::vector<engine::Handle<engine::GameObject>> left_toggleObjects;
    engine::Handle<engine::TextInput> vehicleInput;
    // Hero side. Each name has an r_ twin below for the dummy, so a new stat needs an input on
    // both sides and two entries in Fields.
    engine::Handle<engine::TextInput> lvlInput, attInput, defInput, atkSpdInput, atkDelayInput, hpInput, avoidInput,
        criRateInput, criDmgInput, moveSpdInput, skillCoolInput, pierceInput, eliteBossDmgInput;
    engine::Handle<engine::TextInput> r_lvlInput, r_attInput, r_defInput, r_atkSpdInput, r_atkDelayInput, r_hpInput,
        r_avoidInput, r_criRateInput, r_criDmgInput, r_moveSpdInput, r_skillCoolInput, r_pierceInput,
        r_eliteBossDmgInput;

    std::int32_t currMenu = 0;
    // These three are in the Fields table, so the numbers are defaults that bound data may
    // replace; changing them here need not change a scene that sets its own.
    float tweenDuration = 0.25f;
    float leftTweenValue = 0.1f;
    float rightTweenValue = 0.0f;

    std::vector<engine::Handle<engine::Toggle>> avatar_toggleGroups;
    engine::Handle<engine::GameObject> avatarSlotTemplate, viewContents_avatar;
    engine::Handle<engine::Grid> grid_avatar;
    engine::Handle<engine::ScrollView> scroll_avatar;
    // A list of lists: the outer index picks the list, the inner vector holds the objects in it.
    // An outer index must be checked against the size, as the vector starts empty.
    std::vector<std::vector<engine::Handle<engine::GameObject>>> allAvatars;
    bool loadedAvatar = false;
    std::vector<engine::Handle<engine::Toggle>> equip_toggleGroups, equip_subToggleGroups;
    engine::Handle<engine::GameObject> viewContents_equip;
    engine::Handle<engine::Grid> grid_equip;
    std::vector<std::vector<engine::Handle<engine::GameObject>>> allEquips, weapons;

    std::vector<engine::Handle<engine::Toggle>> skill_toggleGroups;
    engine::Handle<engine::GameObject> skillSlotTemplate;
    engine::Handle<engine::GameObject> viewContents_skills;
    engine::Handle<engine::Grid> grid_skills;
    engine::Handle<engine::ScrollView> scroll_skills;
    // The outer index is the list number described at kSkillLists, so it needs nine inner lists, 0
    // to 8, before a toggle index can be used on it directly.
    std::vector<std::vector<engine::Handle<engine::GameObject>>> allSkills;
    // Starts false and is not bindable, so each new scene component begins with its skill lists
    // counted as not loaded.
    bool loadedSkill = false;

    // 64 bits wide, like the parameter of OnAttackDummy: a 32-bit total would overflow past
    // 2,147,483,647, which a long test with high stats can reach.
    std::int64_t totalDmg = 0;
    // One pointer serves both menus, so it can refer to a single tween at a time; storing a new
    // one drops this reference to the previous one.
    engine::TweenPtr currTweener;

    // World x limits, and bindable like the tween numbers. The default range is 5.4 wide and not
    // centred on zero: its middle is 0.3. Keep the minimum below the maximum, since a reversed
    // pair describes no range.
    float minClampX = -2.4f;
    float maxClampX = 3.0f;
    bool isPlay = false;
    bool val = false;

    // Menus.
    void OnClickLeftBtn();
    void OnClickRightBtn();
    // Takes a menu number, whereas the private tween helpers take a bool for the side. A bool
    // converts silently to an integer, so CloseMenu(true) compiles and means menu 1.
    void CloseMenu(std::int32_t menu);
    void OnClickDummySuper();
    void OnClickHeroStop();
    void OnClickCamFollow();
    /// Moves the dummy to the world x under the screen position `pointer`.
    void SliderWoodDummyTarget(engine::Vec2 pointer);
    /// The same under the pointer's current position (the dummy slider's change).
    void SliderWoodDummyTarget();
    void SetVehicle();
    // Each of these four has an index overload below. A literal 0 selects the index version, as an
    // exact integer match beats conversion to a null pointer; nullptr selects this one. Taking the
    // address of either needs a cast or a typed target.
    void OpenLeftToggle(engine::Toggle* toggle);
    void OpenSKillToggle(engine::Toggle* toggle);
    void OpenAvatarToggle(engine::Toggle* toggle);
    void OpenEquipToggle(engine::Toggle* toggle);
    // The same for the toggle at that index of its group list, as a template binds a toggle.
    void OpenLeftToggle(std::int32_t index);
    void OpenSKillToggle(std::int32_t index);
    void OpenAvatarToggle(std::int32_t index);
    void OpenEquipToggle(std::int32_t index);
    void InitAllEquips();
    void InitAllAvatars();
    /// A new level-0 item of that id in the equipped slot of its type on the current page.
    std::shared_ptr<EquipData> BasicEquipData(const std::string& equipId);

    // Stat inputs of the hero and of the dummy.
    void SetLvl(), SetAtt(), SetDef(), SetAttSpd(), SetAttDelay(), SetHp(), SetAvoid(), SetCriRate(), SetCriDmg(),
        SetMoveSpeed(), SetPierce();
    // The leading void applies to every name in the list, so each is a separate method without
    // parameters. The input it reads is therefore fixed per method, not passed in.
    void R_SetLvl(), R_SetAtt(), R_SetDef(), R_SetAttSpd(), R_SetAttDelay(), R_SetHp(), R_SetAvoid(),
        R_SetCriRate(), R_SetCriDmg(), R_SetMoveSpeed(), R_SetPierce();
    void PlayGame() {}
    void ResetRightInput() {}
    void SetSkillCool() {}
    void SetEliteBossDmg() {}
    void R_SetSkillCool() {}
    void R_SetEliteBossDmg() {}

    // Skill setters, by template folder name.
    void SetHeroAttack1_Warrior(const std::string& name), SetHeroAttack1_Ranger(const std::string& name),
        SetHeroAttack1_Magician(const std::string& name), SetHeroAttack1_All(const std::string& name);
    void SetHeroActive_Warrior(const std::string& name), SetHeroActive_Ranger(const std::string& name),
        SetHeroActive_Magician(const std::string& name), SetHeroActive_All(const std::string& name);
    void SetHeroSpecial_Warrior(const std::string& name), SetHeroSpecial_Ranger(const std::string& name),
        SetHeroSpecial_Magician(const std::string& name), SetHeroSpecial_All(const std::string& name);
    void SetHeroBuff_Warrior(const std::string& name), SetHeroBuff_Ranger(const std::string& name),
        SetHeroBuff_Magician(const std::string& name), SetHeroBuff_All(const std::string& name);
    // The vehicle has only this one setter, where the four skill kinds above have one for each of
    // three classes and one for all.
    void SetHeroVehicle_All(const std::string& name);
    void HeroSkillCoolTimeZero();

    void InitAllSkill();
    void OnAttackDummy(std::int64_t change);

    // Not a template, unlike Fields, so its body can live in a source file. Overloaded methods
    // have to be told apart by signature when they are entered in the table.
    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f);

private:
    // Private overrides still run: access is checked on the type named in the call, so the engine
    // reaches them through the base class while other code cannot call them on the scene.
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine CoStart();
    engine::TweenPtr OpenMenu(bool left);
    engine::TweenPtr CloseMenuTween(bool left);
    // The two strings and the two integers sit side by side, so swapped arguments compile without
    // complaint; check the order at each call.
    bool LoadPack(const std::string& folder, const std::string& name, int kind, int hiddenCell);
    void InitHeroSkillBar();
    // By the numbering at kSkillLists, an entry can belong to several lists, for example list 1
    // and a class list. If two lists hold the same object, hide the old list before showing the
    // new one, or the shared object ends up hidden.
    void ShowList(std::vector<engine::Handle<engine::GameObject>>& list, bool show);
    void Toast(const char* text);
    // The result travels through out and the bool reports separately, so a typed 0 can be told
    // apart from input that gave no number.
    bool ReadInt(engine::TextInput* input, std::int32_t& out);
    bool ReadFloat(engine::TextInput* input, float& out);
    // Both sides yield the same type, so the pointer handed to IntStat or FloatStat alone decides
    // whether the hero or the dummy is edited.
    StatManager* HeroStats();
    StatManager* DummyStats();
    // Setter is deduced from the argument, so any callable type fits without a common base. Only
    // the declaration stands here; the definition must be visible wherever the template is
    // instantiated, or linking fails.
    template <class Setter>
    void IntStat(engine::TextInput* input, StatManager* stats, Setter set);
    template <class Setter>
    void FloatStat(engine::TextInput* input, StatManager* stats, Setter set);
    bool started_ = false;
};

// Defined in the header because it is a template: each file that instantiates it for its own T
// needs the body.
template <class T>
void DamageTestScene::Fields(engine::FieldTable<T>& f) {
    // Add is chained, so each call must return the table. Each key repeats its member's name
    // exactly; a member added to the class stays unbound until it gets a line here.
    f.Add("gm", &DamageTestScene::gm)
        .Add("um", &DamageTestScene::um)
        .Add("lineMsg", &DamageTestScene::lineMsg)
        .Add("cam", &DamageTestScene::cam)
        .Add("cHero", &DamageTestScene::cHero)
        .Add("woodDummy", &DamageTestScene::woodDummy)
        .Add("dmgTxt", &DamageTestScene::dmgTxt)
        .Add("obj_auto", &DamageTestScene::obj_auto)
        .Add("spr_cam", &DamageTestScene::spr_cam)
        .Add("leftMenuTr", &DamageTestScene::leftMenuTr)
        .Add("leftMenuBtnTr", &DamageTestScene::leftMenuBtnTr)
        .Add("rightMenuTr", &DamageTestScene::rightMenuTr)
        .Add("rightMenuBtnTr", &DamageTestScene::rightMenuBtnTr)
        .Add("left_toggleGroups", &DamageTestScene::left_toggleGroups)
        .Add("left_toggleObjects", &DamageTestScene::left_toggleObjects)
        .Add("vehicleInput", &DamageTestScene::vehicleInput)
        .Add("lvlInput", &DamageTestScene::lvlInput)
        .Add("attInput", &DamageTestScene::attInput)
        .Add("defInput", &DamageTestScene::defInput)
        .Add("atkSpdInput", &DamageTestScene::atkSpdInput)
        .Add("atkDelayInput", &DamageTestScene::atkDelayInput)
        .Add("hpInput", &DamageTestScene::hpInput)
        .Add("avoidInput", &DamageTestScene::avoidInput)
        .Add("criRateInput", &DamageTestScene::criRateInput)
        .Add("criDmgInput", &DamageTestScene::criDmgInput)
        .Add("moveSpdInput", &DamageTestScene::moveSpdInput)
        .Add("skillCoolInput", &DamageTestScene::skillCoolInput)
        .Add("pierceInput", &DamageTestScene::pierceInput)
        .Add("eliteBossDmgInput", &DamageTestScene::eliteBossDmgInput)
        .Add("r_lvlInput", &DamageTestScene::r_lvlInput)
        .Add("r_attInput", &DamageTestScene::r_attInput)
        .Add("r_defInput", &DamageTestScene::r_defInput)
        .Add("r_atkSpdInput", &DamageTestScene::r_atkSpdInput)
        .Add("r_atkDelayInput", &DamageTestScene::r_atkDelayInput)
        .Add("r_hpInput", &DamageTestScene::r_hpInput)
        .Add("r_avoidInput", &DamageTestScene::r_avoidInput)
        .Add("r_criRateInput", &DamageTestScene::r_criRateInput)
        .Add("r_criDmgInput", &DamageTestScene::r_criDmgInput)
        .Add("r_moveSpdInput", &DamageTestScene::r_moveSpdInput)
        .Add("r_skillCoolInput", &DamageTestScene::r_skillCoolInput)
        .Add("r_pierceInput", &DamageTestScene::r_pierceInput)
        .Add("r_eliteBossDmgInput", &DamageTestScene::r_eliteBossDmgInput)
        .Add("tweenDuration", &DamageTestScene::tweenDuration)
        .Add("leftTweenValue", &DamageTestScene::leftTweenValue)
        .Add("rightTweenValue", &DamageTestScene::rightTweenValue)
        .Add("avatar_toggleGroups", &DamageTestScene::avatar_toggleGroups)
        .Add("avatarSlotTemplate", &DamageTestScene::avatarSlotTemplate)
        .Add("viewContents_avatar", &DamageTestScene::viewContents_avatar)
        .Add("grid_avatar", &DamageTestScene::grid_avatar)
        .Add("scroll_avatar", &DamageTestScene::scroll_avatar)
        .Add("equip_toggleGroups", &DamageTestScene::equip_toggleGroups)
        .Add("equip_subToggleGroups", &DamageTestScene::equip_subToggleGroups)
        .Add("viewContents_equip", &DamageTestScene::viewContents_equip)
        .Add("grid_equip", &DamageTestScene::grid_equip)
        .Add("skill_toggleGroups", &DamageTestScene::skill_toggleGroups)
        .Add("skillSlotTemplate", &DamageTestScene::skillSlotTemplate)
        .Add("viewContents_skills", &DamageTestScene::viewContents_skills)
        .Add("grid_skills", &DamageTestScene::grid_skills)
        .Add("scroll_skills", &DamageTestScene::scroll_skills)
        .Add("minClampX", &DamageTestScene::minClampX)
        .Add("maxClampX", &DamageTestScene::maxClampX);
}
