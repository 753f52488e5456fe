#pragma once
// Holds a unit still until another unit's hit points fall to a threshold: the unit's
// base move speed is 0 until then, and the live speed it had at the start comes back.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class BaseUnit;

class UnitMoveOption : public engine::Component {
public:
    engine::Handle<BaseUnit> myUnit;
    engine::Handle<BaseUnit> targetunit; ///< set in the template
    float moveHp = 0.0f;                 ///< fraction of the target's maximum hit points
    float orgMoveSpeed = 0.0f;

    /// Releases the unit once the target is at or below the threshold.
    void CheckHp();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("targetunit", &UnitMoveOption::targetunit).Add("moveHp", &UnitMoveOption::moveHp);
    }

private:
    void OnStart() override;
};
