#pragma once
// What a template's data binds to nothing once it is built: click entries whose target lacks the
// component or the method they name, keys of a component's record that name no field of its
// class (the reader skips them), references to an object that lacks the class the field asks
// for (the handle reads as null), resource paths that name nothing (a material path with no
// material reads as null), and reference fields left unset that the class does not declare
// optional (engine::Optional). Each is silent at run time, so a check over the shipped
// templates holds them to these.

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Template;

/// @brief The faults of one template, one line each, naming the node, the class and the field.
struct BindingFaults {
    std::vector<std::string> deadEvents;  ///< event entries that call nothing
    std::vector<std::string> droppedKeys; ///< keys of a record that name no field
    std::vector<std::string> wrongClass;  ///< references to an object without the asked class
    std::vector<std::string> missingResources; ///< resource paths that name nothing
    std::vector<std::string> unsetReferences;  ///< required references left null ("Class.field at path")
};

/// The faults of `data` as built into `built` (TemplateLibrary::Build or Load of the same data).
[[nodiscard]] BindingFaults FindBindingFaults(const Template& data, const GameObject& built);

} // namespace engine
