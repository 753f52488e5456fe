/*
 * Keeps battle templates in one shared map and makes copies from it on request. The loaders key
 * each template by its root object's name, not by its path, and that name is what Instance, Has
 * and Remove expect. Entries are handles, so a lookup also tests that the template still exists.
 */
#include "battle/Rsc.h"

#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"

std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>& Rsc::Cache() {
    static std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> cacheBase;
    return cacheBase;
}

void Rsc::LoadDefault() {
    LoadAll("Prefabs/Drop");
    LoadAll("Prefabs/Etc");
    LoadAll("Prefabs/HitBuf");
}

void Rsc::LoadAll(std::string_view folder) {
    auto& library = engine::TemplateLibrary::Of(engine::Engine::Current());
    for (engine::GameObject* root : library.LoadAll(folder))
        if (root) Cache()[root->Name()] = root;
}

void Rsc::Load(std::string_view path) {
    auto& library = engine::TemplateLibrary::Of(engine::Engine::Current());
    engine::GameObject* root = library.Load(path);
    if (!root) return;
    auto& cache = Cache();
    auto it = cache.find(root->Name());
    // An entry whose template is gone counts as free and is overwritten; a live one stays.
    if (it == cache.end() || !it->second) cache[root->Name()] = root;
}

engine::GameObject* Rsc::Instance(std::string_view name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end() || !it->second) return nullptr;
    auto& copy = engine::Engine::Current().Instantiate(*it->second);
    copy.SetName(std::string(name));
    return &copy;
}

void Rsc::Remove(const std::vector<std::string>& names) {
    auto& cache = Cache();
    for (const auto& name : names)
        if (auto it = cache.find(name); it != cache.end()) cache.erase(it);
}

void Rsc::RemoveAll() {
    Cache().clear();
}

// Answers false for an entry whose template is gone, just as Instance then returns null.
bool Rsc::Has(std::string_view name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    return it != cache.end() && it->second;
}
