#pragma once
// Tries one companion's timer skills from the function keys: F1 finds the companion and lists
// its timer skills, F2 and F3 lower and raise the time scale, F4 fires the next timer skill,
// F5 swaps the companion's shot for a test shot.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>

class FriendUnit;

class FriendSkillTeseter : public engine::Component {
public:
    engine::Handle<engine::GameObject> point;
    engine::TemplateRef testshot;
    engine::Handle<FriendUnit> find;
    std::int32_t indexMax = 0;
    std::int32_t index = 0;

    void FindAndShowCoolDownSkills();
    void TestSkill();
    void ChangeShot();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("point", &FriendSkillTeseter::point).Add("testshot", &FriendSkillTeseter::testshot);
    }

private:
    void OnUpdate() override;
};
