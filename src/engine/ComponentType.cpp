/*
 * Turns type information into short class names and process-long records, and keeps one map from
 * registered name to record and factory. Put fills that map, and the lookups give null or false
 * for an unknown name. Reset empties the map but leaves the records alone, so references to them
 * stay valid.
 */
#include "engine/ComponentType.h"

#include "engine/Component.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>

namespace engine {

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : type.name();
    std::free(raw);
    // Drop the namespaces of the outermost name, not those inside template arguments.
    int depth = 0;
    // With "engine::Foo<a::Bar>" the first "::" is at index 6, so cut becomes 8; the second is at
    // depth 1 and ignored, which leaves "Foo<a::Bar>".
    std::size_t cut = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

namespace detail {
const ComponentType& NewComponentType(const std::type_info& type, CopyComponent copy,
                                      DeclareMethodsOf declare) {
    auto t = std::make_unique<ComponentType>();
    t->name = ClassNameOf(type);
    t->copy = copy;
    if (declare) declare(t->methods);
    return *t.release(); // kept for the process: see the declaration
}
} // namespace detail

namespace {
struct Registration {
    const ComponentType* type;
    ComponentRegistry::Factory factory;
};
// The map is built on first use, so registering during static initialization works in any order;
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Registration, std::less<>>& Registrations() {
    static std::map<std::string, Registration, std::less<>> all;
    return all;
}
} // namespace

// Registering a name again replaces its earlier entry.
void ComponentRegistry::Put(std::string name, const ComponentType* type, Factory factory) {
    Registrations()[std::move(name)] = {type, std::move(factory)};
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const auto it = Registrations().find(name);
    return it == Registrations().end() ? nullptr : it->second.factory();
}

bool ComponentRegistry::Has(std::string_view name) {
    return Registrations().contains(name);
}

const ComponentType* ComponentRegistry::TypeNamed(std::string_view name) {
    const auto it = Registrations().find(name);
    return it == Registrations().end() ? nullptr : it->second.type;
}

void ComponentRegistry::Reset() {
    Registrations().clear();
}

} // namespace engine
