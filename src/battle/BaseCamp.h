#pragma once
// The base of the two camps of a stage: the party camp and the monster camp.

#include "state/UnitData.h"
#include "battle/UnitTypes.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BaseUnit;
class GameData;
class GameManager;
class PersistData;
namespace engine {
class GameObject;
}

/// Side of a camp.
enum class E_CampType : std::int32_t { UNIT = 0, MONSTER = 1 };

/// @brief A camp: one side of the stage. Each camp gives the first five slots; the
/// base keeps the units of a blocked map inside its bounds.
class BaseCamp : public engine::Component {
public:
    engine::Handle<GameManager> gm; ///< the stage manager (found in the scene when not set)
    E_CampType campType = E_CampType::UNIT;
    GameData* gd = nullptr;
    PersistData* pd = nullptr;
    /// Units kept inside the bounds of a blocked map.
    std::vector<engine::Handle<BaseUnit>> listUnitToBlock;

    // ---- slots, in order ----------------------------------------------------------------
    /// Starts the camp's side of a stage.
    virtual void PlayGame() = 0;
    /// Stops it.
    virtual void StopGame() = 0;
    /// Makes one unit object.
    virtual engine::GameObject* CreateUnit(const std::string& uid, E_UnitType type) = 0;
    /// Builds the stat record of a unit.
    virtual std::shared_ptr<UnitData> MakeUnitData(BaseUnit* cUnit) = 0;
    /// A unit of the camp has died.
    virtual void UnitDead(engine::GameObject* unit) = 0;
    virtual void CheckHitCombo() {}
    /// The companions of the player's side, pushed apart from monsters' bodies.
    [[nodiscard]] virtual std::vector<BaseUnit*> GetFriendList() { return {}; }
    /// Some unit asks enemies to prefer it as a target.
    bool bIsThereAggressiveUnit = false;

    /// Empties the clamp list, then adds every child of the layer carrying a unit, in child order.
    void Set_ListUnitBlock(engine::GameObject* trLayer);
    /// Keeps the listed units inside the bounds of the blocked map, by their body colliders.
    void Update_BlockedMap();
    /// Children of the camp's layer (the monster layer for the monster camp, else the unit layer).
    [[nodiscard]] std::int32_t GetUnitCount() const;
    /// Orders unit objects by descending world x: b's x compared with a's.
    [[nodiscard]] static std::int32_t SortByPos(const engine::GameObject* a, const engine::GameObject* b);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &BaseCamp::gm);
    }

protected:
    BaseCamp() = default;
    BaseCamp(const BaseCamp&) = default;

private:
    void OnCreate() override;
};
