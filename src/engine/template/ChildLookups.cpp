/*
 * Walks a template's node tree as plain data and reports, one text per problem, each reference and
 * declared child path that leads to no node. MissingLookups starts CheckNode at the root, and
 * CheckNode recurses through the children, extending the "where" text used in the messages. Two
 * path walkers do the searching: Below resolves a reference to one node, while Holds tests a
 * declared path and understands "*". MissingBelow and MissingCopiedLookups put Holds to a single
 * node and to other templates, without the tree walk.
 */
#include "engine/template/ChildLookups.h"

#include "engine/template/Template.h"
#include "engine/template/TemplateFields.h"

#include <algorithm>

namespace engine {
namespace {

/// The node at a path below `from` ("" is `from` itself); the first child of each name, as
/// GameObject::Find takes it.
const TemplateNode* Below(const TemplateNode& from, std::string_view path) {
    const TemplateNode* node = &from;
    while (!path.empty() && node) {
        // With no slash left, find gives npos and substr takes the whole rest, so "Grid/Cell" is
        // walked as "Grid" and then "Cell".
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const TemplateNode* next = nullptr;
        for (const TemplateNode& child : node->children)
            if (child.name == name) {
                next = &child;
                break;
            }
        // A name with no match leaves null here, which ends the loop and is the result. Later
        // siblings of the same name are never tried, even when only they have the rest of the
        // path.
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

/// Whether a declared path is found below `from`: a "*" step holds every child there to the rest
/// of the path; any other step takes the first child of its name, as Below does.
bool Holds(const TemplateNode& from, std::string_view path) {
    // Running out of steps is success, so an empty path holds for any node.
    if (path.empty()) return true;
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name == "*") {
        for (const TemplateNode& child : from.children)
            if (!Holds(child, rest)) return false;
        return true;
    }
    for (const TemplateNode& child : from.children)
        if (child.name == name) return Holds(child, rest);
    return false;
}

/// Every {"ref": path} inside a field value, as the reference codecs read them.
void CollectRefs(const Json& value, const std::string& field, std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_object()) {
        // The size test keeps a record that merely has a "ref" key among others from being taken
        // for a reference; such an object is walked like any other.
        if (value.size() == 1 && value.contains("ref") && value["ref"].is_string()) {
            out.emplace_back(field, value["ref"].get<std::string>());
            return;
        }
        // The outer field's name is passed down unchanged, so a reference nested in a record or
        // list is reported under the component's top-level key.
        for (const auto& [key, inner] : value.items())
            CollectRefs(inner, field, out);
    } else if (value.is_array()) {
        for (const Json& inner : value)
            CollectRefs(inner, field, out);
    }
}

void CheckNode(const TemplateNode& root, const TemplateNode& node, const std::string& where,
               std::vector<std::string>& problems) {
    for (const TemplateComponent& component : node.components) {
        const std::string at = where + ": " + component.type;
        for (const auto& [key, value] : component.fields.items()) {
            std::vector<std::pair<std::string, std::string>> refs;
            CollectRefs(value, key, refs);
            // Reference paths start at the template's root, whichever node holds the component,
            // whereas the declared lookups below start at the node itself.
            for (const auto& [field, path] : refs)
                if (!Below(root, path)) problems.push_back(at + "." + field + " names \"" + path + "\", which is not there");
        }
        const ComponentFields* fields = TemplateTypes::Find(component.type);
        const ChildLookups* declared = fields && fields->lookups ? fields->lookups() : nullptr;
        // A type that is not registered, or declares no lookups, is done here; its references have
        // been checked already.
        if (!declared) continue;
        std::vector<std::string> notGiven; // each field once, however many lookups start from it
        // Returns the field's value, or null after reporting it, so a field that is absent and one
        // written as null count the same.
        const auto given = [&](const std::string& field) -> const Json* {
            const auto it = component.fields.find(field);
            if (it != component.fields.end() && !it->is_null()) return &*it;
            if (std::find(notGiven.begin(), notGiven.end(), field) == notGiven.end()) {
                notGiven.push_back(field);
                problems.push_back(at + "." + field + " is not given");
            }
            return nullptr;
        };
        for (const ChildLookups::Lookup& lookup : declared->All()) {
            switch (lookup.kind) {
            case ChildLookups::Lookup::Kind::Below:
                if (!Holds(node, lookup.path)) problems.push_back(at + " looks up \"" + lookup.path + "\", which is not there");
                break;
            case ChildLookups::Lookup::Kind::GivenBelow:
            case ChildLookups::Lookup::Kind::IfGivenBelow: {
                const bool optional = lookup.kind == ChildLookups::Lookup::Kind::IfGivenBelow;
                // The field is looked up here directly because calling given for an IfGivenBelow
                // lookup would report a field that may be left out.
                const auto it = component.fields.find(lookup.field);
                const bool present = it != component.fields.end() && !it->is_null();
                const Json* value = optional ? (present ? &*it : nullptr) : given(lookup.field);
                std::vector<std::pair<std::string, std::string>> refs; // one, or one a place of a list field
                // A value without any reference in it leaves refs empty, and the lookup then
                // reports nothing.
                if (value) CollectRefs(*value, lookup.field, refs);
                for (const auto& [field, path] : refs) {
                    const TemplateNode* named = Below(root, path);
                    if (named && !Holds(*named, lookup.path)) // a reference to nothing is reported above
                        problems.push_back(at + "." + field + " (\"" + path + "\") looks up \"" + lookup.path +
                                           "\", which is not there");
                }
                break;
            }
            case ChildLookups::Lookup::Kind::Given:
                // For this kind, path carries the field's name. The call is made for the report
                // alone, so its result is dropped.
                given(lookup.path);
                break;
            case ChildLookups::Lookup::Kind::InTemplate:
                break; // checked once per class, by MissingCopiedLookups
            case ChildLookups::Lookup::Kind::OptionalBelow:
                break;
            }
        }
    }
    for (const TemplateNode& child : node.children)
        CheckNode(root, child, where + "/" + child.name, problems);
}

} // namespace

// Goes through the registered classes rather than a template's nodes, so a faulty copied path
// gives one line however many templates use the class.
std::vector<std::string> MissingCopiedLookups(const TemplateFinder& others) {
    std::vector<std::string> problems;
    TemplateTypes::ForEach([&](const std::string& type, const ComponentFields& fields) {
        const ChildLookups* declared = fields.lookups ? fields.lookups() : nullptr;
        if (!declared) return;
        for (const ChildLookups::Lookup& lookup : declared->All()) {
            if (lookup.kind != ChildLookups::Lookup::Kind::InTemplate) continue;
            // An empty finder counts as finding nothing, so each InTemplate lookup is then
            // reported as a template that is not there.
            const TemplateNode* other = others ? others(lookup.templatePath) : nullptr;
            if (!other)
                problems.push_back(type + " copies \"" + lookup.templatePath + "\", which is not there");
            else if (!Holds(*other, lookup.path))
                problems.push_back(type + " looks up \"" + lookup.path + "\" in \"" + lookup.templatePath +
                                   "\", which is not there");
        }
    });
    return problems;
}

std::vector<std::string> MissingBelow(const TemplateNode& node, const ChildLookups& declared) {
    std::vector<std::string> missing;
    // Other kinds are skipped, since they need field values or another template, and here there is
    // only a node.
    for (const ChildLookups::Lookup& lookup : declared.All())
        if (lookup.kind == ChildLookups::Lookup::Kind::Below && !Holds(node, lookup.path)) missing.push_back(lookup.path);
    return missing;
}

std::vector<std::string> MissingLookups(const Template& data) {
    std::vector<std::string> problems;
    // The root is passed twice: once as the fixed base for references, and once as the node where
    // the walk begins.
    CheckNode(data.Root(), data.Root(), "template \"" + data.Path() + "\" at " + data.Root().name, problems);
    return problems;
}

} // namespace engine
