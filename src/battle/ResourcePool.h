#pragma once
// Per-scene object pools: objects wait, inactive, under one pool node per name and
// are re-parented out when used and back when freed; the floating hit labels have
// nodes of their own. `PreloadCashe` switches on and keeps template objects ahead
// of use.

#include "battle/UnitTypes.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <map>
#include <string>
#include <string_view>

class ResourcePool : public engine::Component {
public:
    ResourcePool();
    ResourcePool(const ResourcePool&);
    ~ResourcePool() override;

    /// The pool node name of a label kind.
    [[nodiscard]] static const char* LabelName(LabelType type);

    /// Every direct child of the pool object becomes the node of its name.
    void InitPool();
    /// Every child of the label pool becomes the label node of its name; nothing for null.
    void InitLabelPool(engine::GameObject* labelPool);
    /// The first waiting object of that name; null when the name has no node or it is empty.
    engine::GameObject* Load(std::string_view name) const;
    /// Back under the node of the object's name.
    void Free(engine::GameObject& object) const;
    /// The first waiting label of that kind, named after the kind; null when none waits.
    engine::GameObject* LoadLabel(LabelType type) const;
    void FreeLabel(engine::GameObject& label) const;

    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> poolList;
    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> labelPoolList;

private:
    static engine::GameObject*
    FirstOf(const std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>& nodes,
            std::string_view name);
    static void PutBack(const std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>& nodes,
                        engine::GameObject& object);
};

class PreloadCashe : public engine::Component {
public:
    engine::Handle<engine::GameObject> etc;
    engine::Handle<engine::GameObject> monster;
    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> preloadList;

    /// Switches on every child of `etc` and keeps it under its name.
    void LoadEtc();
    /// Once per unit id: the child of `monster` of that name, switched on and kept.
    void LoadMonster(const std::string& unitId);
    /// Switches off everything kept, then forgets it.
    void FreeAll();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("etc", &PreloadCashe::etc).Add("monster", &PreloadCashe::monster);
    }
    static void DeclareMethods(engine::MethodTable& m) {
        m.Add("LoadEtc", &PreloadCashe::LoadEtc);
        m.Add("FreeAll", &PreloadCashe::FreeAll);
    }
};
