#pragma once
// The process-wide template cache by name, filled from fixed resource folders when
// a battle scene starts and emptied when it ends; it hands out named copies.

#include "engine/GameObject.h"
#include "engine/Object.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Rsc {
public:
    /// "Prefabs/Drop", "Prefabs/Etc" and "Prefabs/HitBuf", in this order.
    static void LoadDefault();
    /// Every template under the folder, cached under its name; a name cached already is replaced.
    static void LoadAll(std::string_view folder);
    /// One template, cached under its name unless that name is cached already (the first stays).
    static void Load(std::string_view path);
    /// A new copy of the cached template, named exactly as the key (a root of the active
    /// scene); null when the name is not cached.
    static engine::GameObject* Instance(std::string_view name);
    static void Remove(const std::vector<std::string>& names);
    static void RemoveAll();
    [[nodiscard]] static bool Has(std::string_view name);

private:
    static std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>& Cache();
};
