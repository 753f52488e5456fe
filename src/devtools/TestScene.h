#pragma once
// The unit and equipment test scene: spawns any monster or companion of the tables beside the
// hero, equips test weapons, fires the active skill and clears the field; `testscript` lists
// the monster template folders, `TestOdin` is a plain record.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class GameManager;
class HeroUnit;
class EquipData;
class MonsterSpawnMgr;

class TestScene : public engine::Component {
public:
    /// The id and name labels of every entry of the three lists.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("t_monList", "*/txt_unitId")
            .GivenBelow("t_monList", "*/txt_name")
            .GivenBelow("t_friendList", "*/txt_unitId")
            .GivenBelow("t_friendList", "*/txt_name")
            .GivenBelow("t_equipList", "*/txt_unitId")
            .GivenBelow("t_equipList", "*/txt_name");
    }
    engine::Handle<GameManager> gm;
    engine::Handle<HeroUnit> cHero;
    engine::Handle<engine::GameObject> t_monList, t_friendList, t_equipList;
    std::int32_t monAttackPoint = 0;
    std::int32_t monDefensePoint = 0;
    float friendMoveSpeed = 1.0f;
    std::int32_t equipLevel = 0;
    engine::Handle<engine::GameObject> damageTester;
    engine::Handle<MonsterSpawnMgr> spawnMgr; ///< set with the scene; nothing reads it
    engine::Handle<engine::GameObject> attack_set, active_set; ///< set with the scene; nothing reads them
    bool isPlay = false;
    static const std::array<const char*, 71> cEquipIdList;
    engine::Handle<engine::GameObject> t_classType, t_attr_skill, t_attack_skill, t_active_skill;
    std::string activeSkill; ///< the hero's active skill at start, set with the scene

    void OnClickMonList();
    void OnClickFriendList();
    void OnClickEquipList();
    void OnClickSlot(engine::GameObject* entry);
    void OnClickFriendSlot(engine::GameObject* entry);
    void OnClickEquipSlot(engine::GameObject* entry);
    /// The same three for the entry at that path below the scene's root object: a template's
    /// click list names the pressed entry so.
    void OnClickSlot(const std::string& entryPath);
    void OnClickFriendSlot(const std::string& entryPath);
    void OnClickEquipSlot(const std::string& entryPath);
    void OnClickSkillActive();
    void OnClickClear();
    void OnClickDamageTester();
    void OnClickClassType(engine::GameObject* tab);
    void OnClickAttr(engine::GameObject* tab);
    void OnClickAttack(engine::GameObject* tab);
    void OnClickActive(engine::GameObject* tab);
    /// The four tab handlers for the tab at that path below the scene's root object.
    void OnClickClassType(const std::string& tabPath);
    void OnClickAttr(const std::string& tabPath);
    void OnClickAttack(const std::string& tabPath);
    void OnClickActive(const std::string& tabPath);
    void PlayGame();
    void MakeMonList();
    void MakeFriendList();
    void MakeEquipList();
    std::shared_ptr<EquipData> MakeEquipData(const std::string& equipId);
    void SelectSkill(engine::GameObject* row, std::int32_t index);
    void InitSkilTree() {}
    /// Equips the test weapon of that id (the action of an equipment entry).
    void EquipTestWeapon(const std::string& equipId);

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &TestScene::gm)
            .Add("cHero", &TestScene::cHero)
            .Add("t_monList", &TestScene::t_monList)
            .Add("t_friendList", &TestScene::t_friendList)
            .Add("t_equipList", &TestScene::t_equipList)
            .Add("monAttackPoint", &TestScene::monAttackPoint)
            .Add("monDefensePoint", &TestScene::monDefensePoint)
            .Add("friendMoveSpeed", &TestScene::friendMoveSpeed)
            .Add("equipLevel", &TestScene::equipLevel)
            .Add("damageTester", &TestScene::damageTester)
            .Add("spawnMgr", &TestScene::spawnMgr)
            .Add("attack_set", &TestScene::attack_set)
            .Add("active_set", &TestScene::active_set)
            .Add("t_classType", &TestScene::t_classType)
            .Add("t_attr_skill", &TestScene::t_attr_skill)
            .Add("t_attack_skill", &TestScene::t_attack_skill)
            .Add("t_active_skill", &TestScene::t_active_skill)
            .Add("activeSkill", &TestScene::activeSkill);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine CoStart();
    void TogglePanelOf(engine::GameObject* list, bool toggle);
    static std::int32_t TabNumber(const engine::GameObject* tab);
};

class testscript : public engine::Component {
private:
    void OnStart() override;
};

struct TestOdin {
    TestOdin(std::int32_t index_, std::int32_t gold_) : index(index_), gold(gold_) {}
    std::int32_t index;
    std::int32_t gold;
};
