#pragma once
// Per-class facts about components: the class name, how to copy one, and the
// methods it offers by name (delayed calls, messages and bindings by name).

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Component;

/// Demangled class name without namespaces ("engine::Foo<int>" gives "Foo<int>").
[[nodiscard]] std::string ClassNameOf(const std::type_info& type);

/// @brief The methods of one component class that can be called by name.
/// A method takes no argument or one argument; a call by name passes the argument
/// in a std::any, converted between the numeric kinds and from a C string. A call by
/// name discards what the method returns.
class MethodTable {
public:
    /// Calls the method; false when the argument does not fit its parameter.
    using Invoker = std::function<bool(Component&, const std::any&)>;

    template <class U, class R>
    void Add(std::string_view name, R (U::*method)()) {
        Put(name, [method](Component& c, const std::any&) {
            (static_cast<U&>(c).*method)();
            return true;
        });
    }

    template <class U, class R, class Arg>
    void Add(std::string_view name, R (U::*method)(Arg)) {
        using Value = std::remove_cvref_t<Arg>;
        Put(name, [method](Component& c, const std::any& arg) {
            auto value = Convert<Value>(arg);
            if (!value) return false;
            (static_cast<U&>(c).*method)(*value);
            return true;
        });
    }

    [[nodiscard]] const Invoker* Find(std::string_view name) const {
        const auto it = methods_.find(std::string(name));
        return it == methods_.end() ? nullptr : &it->second;
    }
    [[nodiscard]] bool Empty() const { return methods_.empty(); }

private:
    void Put(std::string_view name, Invoker invoker) { methods_[std::string(name)] = std::move(invoker); }

    template <class Value>
    static std::optional<Value> Convert(const std::any& arg) {
        if (const Value* exact = std::any_cast<Value>(&arg)) return *exact;
        if constexpr (std::is_arithmetic_v<Value>) {
            if (const auto* i = std::any_cast<int>(&arg)) return static_cast<Value>(*i);
            if (const auto* l = std::any_cast<long long>(&arg)) return static_cast<Value>(*l);
            if (const auto* l = std::any_cast<long>(&arg)) return static_cast<Value>(*l);
            if (const auto* f = std::any_cast<float>(&arg)) return static_cast<Value>(*f);
            if (const auto* d = std::any_cast<double>(&arg)) return static_cast<Value>(*d);
            if (const auto* b = std::any_cast<bool>(&arg)) return static_cast<Value>(*b);
        } else if constexpr (std::is_same_v<Value, std::string>) {
            if (const auto* s = std::any_cast<const char*>(&arg)) return std::string(*s);
            if (const auto* v = std::any_cast<std::string_view>(&arg)) return std::string(*v);
        }
        return std::nullopt;
    }

    std::unordered_map<std::string, Invoker> methods_;
};

/// @brief What the engine knows of one component class.
struct ComponentType {
    std::string name;
    /// Copies a component of this class (Instantiate); null for classes that cannot be copied.
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    MethodTable methods;
};

namespace detail {
template <class T>
concept DeclaresMethods = requires(MethodTable& table) {
    T::DeclareMethods(table);
};

using CopyComponent = std::unique_ptr<Component> (*)(const Component&);
using DeclareMethodsOf = void (*)(MethodTable&);

/// Builds the facts of one class, once, outside of the per-class template: its name from `type`,
/// `copy` (null when it cannot be copied) and the methods `declare` adds (null for none). The
/// record lives for the whole process, so TypeOf stays valid during static destruction too.
[[nodiscard]] const ComponentType& NewComponentType(const std::type_info& type, CopyComponent copy,
                                                    DeclareMethodsOf declare);

/// The copier of T, or null when T cannot be copied.
template <class T>
constexpr CopyComponent CopierOf() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    } else {
        return nullptr;
    }
}
/// T's DeclareMethods, or null when it declares none.
template <class T>
constexpr DeclareMethodsOf MethodsOf() {
    if constexpr (DeclaresMethods<T>) {
        return [](MethodTable& table) { T::DeclareMethods(table); };
    } else {
        return nullptr;
    }
}
} // namespace detail

/// The facts of class T, built on first use. A class offers methods by name with
/// a static `DeclareMethods(MethodTable&)` (calling its base class's first).
template <class T>
[[nodiscard]] const ComponentType& TypeOf() {
    static const ComponentType& type =
        detail::NewComponentType(typeid(T), detail::CopierOf<T>(), detail::MethodsOf<T>());
    return type;
}

/// @brief Component classes by name, for code that builds objects from data
/// (templates). Register a class once; Create makes a fresh one by its name.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(std::string_view name = {}) {
        Put(name.empty() ? TypeOf<T>().name : std::string(name), &TypeOf<T>(), &Make<T>);
    }
    [[nodiscard]] static std::unique_ptr<Component> Create(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    /// Forgets every registration (between tests).
    static void Reset();

private:
    /// A plain function, so that every class's factory shares one std::function handler.
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }
    static void Put(std::string name, const ComponentType* type, Factory factory);
    friend class GameObject;
    [[nodiscard]] static const ComponentType* TypeNamed(std::string_view name);
};

} // namespace engine
