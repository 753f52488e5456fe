/*
 * Hands out pooled objects by name and takes them back by re-parenting them. The Init calls must
 * come first, since they fill the name-to-node maps that loading and freeing read. A returned
 * object is matched by its present name, so that name has to equal its pool node's. PreloadCashe
 * keeps a separate map of the templates it has activated, until FreeAll deactivates and forgets
 * them.
 */
#include "battle/ResourcePool.h"

#include "platform/Log.h"

#include <array>

ResourcePool::ResourcePool() = default;
ResourcePool::ResourcePool(const ResourcePool&) = default;
ResourcePool::~ResourcePool() = default;

// Values outside 0 to 6 yield the fallback: -1 cast to size_t becomes huge and fails the same
// bound test that rejects 7.
const char* ResourcePool::LabelName(LabelType type) {
    static constexpr std::array<const char*, 7> kNames{
        "LabelHit", "LabelHited", "LabelCritical", "LabelHeal", "LabelMiss", "LabelGold", "LabelBlock"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "";
}

void ResourcePool::InitPool() {
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        engine::GameObject* node = Owner().Child(i);
        poolList[node->Name()] = node;
    }
}

void ResourcePool::InitLabelPool(engine::GameObject* labelPool) {
    if (!labelPool) return;
    for (std::size_t i = 0; i < labelPool->ChildCount(); ++i) {
        engine::GameObject* node = labelPool->Child(i);
        labelPoolList[node->Name()] = node;
    }
}

// The object stays a child of its node, so the caller must re-parent it, or the next load of that
// name returns the same one.
engine::GameObject*
ResourcePool::FirstOf(const std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>& nodes,
                      std::string_view name) {
    auto it = nodes.find(name);
    if (it == nodes.end() || !it->second) return nullptr;
    return it->second->Child(0);
}

void ResourcePool::PutBack(
    const std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>& nodes,
    engine::GameObject& object) {
    auto it = nodes.find(object.Name());
    if (it == nodes.end() || !it->second) {
        // Every object handed back must carry its pool's name.
        platform::Log::Error("no pool named \"" + object.Name() + "\"");
        return;
    }
    object.SetParent(it->second.Get(), false);
}

engine::GameObject* ResourcePool::Load(std::string_view name) const {
    return FirstOf(poolList, name);
}

void ResourcePool::Free(engine::GameObject& object) const {
    PutBack(poolList, object);
}

engine::GameObject* ResourcePool::LoadLabel(LabelType type) const {
    const char* name = LabelName(type);
    engine::GameObject* label = FirstOf(labelPoolList, name);
    // PutBack finds the node by the object's name; a label still carrying another name could not
    // be returned by FreeLabel.
    if (label) label->SetName(name);
    return label;
}

void ResourcePool::FreeLabel(engine::GameObject& label) const {
    PutBack(labelPoolList, label);
}

void PreloadCashe::LoadEtc() {
    engine::GameObject* root = etc.Get();
    if (!root) return;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* child = root->Child(i);
        child->SetActive(true);
        preloadList[child->Name()] = child;
    }
}

void PreloadCashe::LoadMonster(const std::string& unitId) {
    if (preloadList.contains(unitId)) return;
    engine::GameObject* root = monster.Get();
    engine::GameObject* child = root ? root->FindChild(unitId) : nullptr;
    // A unit without a matching child is not recorded, so a later call searches again.
    if (!child) return;
    child->SetActive(true);
    preloadList[unitId] = child;
}

void PreloadCashe::FreeAll() {
    for (auto& [name, object] : preloadList)
        if (object) object->SetActive(false);
    preloadList.clear();
}
