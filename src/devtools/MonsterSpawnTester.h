#pragma once
// Developer components of the battle's test scenes: one puts single monsters and companions on
// the field (typed, or browsed one by one), the other counts the monsters of every zone's
// wave entries and copies the table to the clipboard.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
class TextInput;
} // namespace engine
class MonCamp;
class UnitCamp;
class BaseUnit;

class MonsterSpawnTester : public engine::Component {
public:
    engine::Handle<MonCamp> moncamp;
    engine::Handle<UnitCamp> unitcamp;
    engine::Handle<engine::GameObject> point, friendpoint;
    engine::Handle<engine::TextInput> moninput, friendinput;
    engine::Handle<engine::GameObject> obj_1by1;
    engine::Handle<engine::Label> lbl_1by1;
    std::vector<std::string> listMonDB;
    engine::Handle<BaseUnit> cUnit;
    std::int32_t nIndex1By1 = -99;

    void SpawnMonster();
    void SpawnFriend();
    void OnClickSlot(const std::string& value);
    void OnClickPrevMonster();
    void OnClickNextMonster();
    void OnClickThisMonster();
    void OnClickShowOneByOne();
    void OnClickKillMonster();
    void MakeUnitData(BaseUnit* unit);
    void ClearMonsterPoint();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("moncamp", &MonsterSpawnTester::moncamp)
            .Add("unitcamp", &MonsterSpawnTester::unitcamp)
            .Add("point", &MonsterSpawnTester::point)
            .Add("friendpoint", &MonsterSpawnTester::friendpoint)
            .Add("moninput", &MonsterSpawnTester::moninput)
            .Add("friendinput", &MonsterSpawnTester::friendinput)
            .Add("obj_1by1", &MonsterSpawnTester::obj_1by1)
            .Add("lbl_1by1", &MonsterSpawnTester::lbl_1by1);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    BaseUnit* Spawn(const std::string& id);
    void ShowBrowsed();
};

class MonsterCounting : public engine::Component {
public:
    std::string help = "모든 존을 순회하면서 각 존의 노멀/엘리트/보스 별 노멀스테이지/엘리트스테이지/보스스테이지 별 몬스터 수 "
                       "평균 카운트 합니다";
    /// The count table: per zone its id and nine averages, tab separated.
    [[nodiscard]] std::string CountTable();
    void SaveToClipBoard();
    static void DeclareMethods(engine::MethodTable& table);
};
