#pragma once
// A boss's one-time teleport: the first time its hit points fall to a set percent
// (a killing blow included) it is healed back to that percent, ignores hits for
// 3 s and moves forward, standing still until a linked object is gone.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>

class BaseUnit;
class PersistData;

class TeleportOption : public engine::Component {
public:
    engine::Handle<engine::GameObject> linkedObject;
    std::int32_t teleportHpPer = 30;
    float teleportPointX = 10.0f;
    engine::TemplateRef template_eff;
    std::string snd_eff;
    std::string teleportMsg = "순간이동 하였습니다.";
    engine::Handle<BaseUnit> cUnit;
    bool bTeleported = false;
    PersistData* pd = nullptr;
    float orgMoveSpeed = 0.0f;

    /// Called on every HP change of the boss, before its death test.
    void CheckHp(std::int64_t hp, std::int64_t max, BaseUnit* unit);
    void RestoreHp();
    void MoveToPos();
    void FreeInvincible();
    void PlayEffect();
    void CheckObject();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("linkedObject", &TeleportOption::linkedObject,
              engine::Optional("when given, the unit stands after its teleport until the object is gone"))
            .Add("teleportHpPer", &TeleportOption::teleportHpPer)
            .Add("teleportPointX", &TeleportOption::teleportPointX)
            .Add("template_eff", &TeleportOption::template_eff)
            .Add("snd_eff", &TeleportOption::snd_eff)
            .Add("teleportMsg", &TeleportOption::teleportMsg);
    }

private:
    void OnCreate() override;
};
