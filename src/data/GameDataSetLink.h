#pragma once
// GameData::Set_Link, apart from data/GameData.h so that header needs no complete
// engine::GameObject; a unit that links components by path includes this one.

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "platform/Log.h"

#include <string>
#include <string_view>

template <class T>
void GameData::Set_Link(engine::GameObject* parent, std::string_view path, engine::Handle<T>& field) const {
    const std::string parentName = parent ? parent->Name() : std::string("null");
    engine::GameObject* child = parent ? parent->Find(path) : nullptr;
    if (child == nullptr) {
        platform::Log::Warning(parentName + " " + std::string(path) + "  is null");
        field.Reset();
        return;
    }
    T* component = child->GetComponent<T>();
    field = component;
    if (component == nullptr)
        platform::Log::Warning(parentName + " " + std::string(path) + " " + engine::TypeOf<T>().name +
                               " is null");
}
