#include "engine/template/BindingChecks.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"

#include <algorithm>

namespace engine {
namespace {

bool IsRef(const Json& value) {
    return value.is_object() && value.size() == 1 && value.contains("ref") && value["ref"].is_string();
}

/// The object at a reference's path below the built root ("" is the root itself).
const GameObject* At(const GameObject& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

/// Whether a written value is an event entry (EventDelegate's fields).
bool IsEventEntry(const Json& value) {
    return value.is_object() && value.contains("target") && value.contains("component") && value.contains("method");
}

class Checker {
public:
    Checker(const GameObject& root, BindingFaults& faults) : root_(root), faults_(faults) {}

    void Node(const TemplateNode& source, const TemplateNode& written, const std::string& where) {
        std::size_t next = 0;
        for (const TemplateComponent& component : source.components) {
            std::size_t i = next;
            while (i < written.components.size() && written.components[i].type != component.type) ++i;
            if (i == written.components.size()) continue; // not template data once built
            next = i + 1;
            const std::string at = where + ": " + component.type;
            Record(component.fields, written.components[i].fields, at);
            Events(written.components[i].fields, at);
            if (const ComponentFields* fields = TemplateTypes::Find(component.type); fields && fields->fields)
                Unset(*fields->fields(), component.fields, written.components[i].fields, component.type, where);
        }
        for (std::size_t i = 0; i < source.children.size() && i < written.children.size(); ++i)
            Node(source.children[i], written.children[i], where + "/" + source.children[i].name);
    }

private:
    /// Walks what the file gives beside what the built component writes back: a key the writer
    /// lacks names no field, a reference to an object that is there but writes back as null
    /// found no component of the field's class on it, and a text that writes back as null was
    /// read as a resource path that holds nothing.
    void Record(const Json& given, const Json& written, const std::string& at) {
        if (given.is_string() && written.is_null()) {
            faults_.missingResources.push_back(at + " names \"" + given.get<std::string>() + "\", which holds nothing");
            return;
        }
        if (IsRef(given)) {
            const std::string path = given["ref"].get<std::string>();
            if (written.is_null() && At(root_, path)) // a reference to nothing is the lookup check's
                faults_.wrongClass.push_back(at + " names \"" + path + "\", which lacks the field's class");
            return;
        }
        if (given.is_object() && written.is_object()) {
            for (const auto& [key, value] : given.items()) {
                const auto it = written.find(key);
                if (it == written.end()) faults_.droppedKeys.push_back(at + " gives \"" + key + "\", which is no field");
                else Record(value, *it, at + "." + key);
            }
        } else if (given.is_array() && written.is_array()) {
            for (std::size_t i = 0; i < given.size() && i < written.size(); ++i)
                Record(given[i], written[i], at + "[" + std::to_string(i) + "]");
        }
    }

    /// Walks a class's reference fields (and those of the records it holds) beside what the file
    /// gives and what the built component writes back: a required reference is unset when it
    /// writes back as null and the file named no object for it (a named object of the wrong
    /// class is the class check's), or when a required list of references is empty.
    void Unset(const detail::FieldList& list, const Json& given, const Json& written, const std::string& owner,
               const std::string& where) {
        static const Json kNone;
        for (const detail::FieldEntry& entry : list.Entries()) {
            if (entry.templatePath) {
                if (const auto w = written.find(entry.name); w != written.end()) Templates(*w, owner + "." + entry.name, where);
                continue;
            }
            if (!entry.record && (!entry.reference || !entry.optional.empty())) continue;
            const auto w = written.find(entry.name);
            if (w == written.end()) continue;
            const auto g = given.is_object() ? given.find(entry.name) : given.end();
            const Json& gave = given.is_object() && g != given.end() ? *g : kNone;
            const std::string field = owner + "." + entry.name;
            if (entry.record) {
                if (w->is_object()) Unset(*entry.record(), gave, *w, field, where);
                else if (w->is_array())
                    for (std::size_t i = 0; i < w->size(); ++i)
                        Unset(*entry.record(), gave.is_array() && i < gave.size() ? gave[i] : kNone, (*w)[i],
                              field + "[" + std::to_string(i) + "]", where);
            } else if (w->is_array()) {
                if (w->empty()) faults_.unsetReferences.push_back(field + " (an empty list) at " + where);
                for (std::size_t i = 0; i < w->size(); ++i)
                    if ((*w)[i].is_null() && !(gave.is_array() && i < gave.size() && IsRef(gave[i])))
                        faults_.unsetReferences.push_back(field + "[" + std::to_string(i) + "] at " + where);
            } else if (w->is_null() && !IsRef(gave)) {
                faults_.unsetReferences.push_back(field + " at " + where);
            }
        }
    }

    /// A template path (or a list of them) that names no template: the reference reads as null and
    /// the code that instantiates it makes nothing.
    void Templates(const Json& written, const std::string& field, const std::string& where) {
        if (written.is_array()) {
            for (std::size_t i = 0; i < written.size(); ++i)
                Templates(written[i], field + "[" + std::to_string(i) + "]", where);
            return;
        }
        if (!written.is_string() || written.get<std::string>().empty()) return;
        const std::string path = written.get<std::string>();
        Engine* engine = Engine::CurrentOrNull();
        bool found = false;
        try {
            found = engine && TemplateLibrary::Of(*engine).Load(path) != nullptr;
        } catch (const std::exception&) {
            found = true; // it is there but does not load: the load check names it
        }
        if (!found) faults_.missingResources.push_back(field + " at " + where + " names the template \"" + path + "\", which is not shipped");
    }

    void Events(const Json& written, const std::string& at) {
        if (IsEventEntry(written)) {
            Entry(written, at);
            return;
        }
        if (written.is_object()) {
            for (const auto& [key, value] : written.items())
                Events(value, at + "." + key);
        } else if (written.is_array()) {
            for (std::size_t i = 0; i < written.size(); ++i)
                Events(written[i], at + "[" + std::to_string(i) + "]");
        }
    }

    void Entry(const Json& entry, const std::string& at) {
        const std::string method = entry["method"].is_string() ? entry["method"].get<std::string>() : std::string();
        const std::string component = entry["component"].is_string() ? entry["component"].get<std::string>() : std::string();
        const Json& target = entry["target"];
        const GameObject* object = IsRef(target) ? At(root_, target["ref"].get<std::string>()) : nullptr;
        const std::string call = (component.empty() ? std::string() : component + ".") + method;
        if (method.empty()) {
            faults_.deadEvents.push_back(at + " names no method");
            return;
        }
        if (!object) {
            faults_.deadEvents.push_back(at + " calls " + call + " on no target");
            return;
        }
        const std::string on = " on \"" + object->Name() + "\"";
        bool carried = false;
        for (const auto& c : object->Components()) {
            if (!component.empty() && c->Type().name != component) continue;
            carried = true;
            if (c->Type().methods.Find(method)) return;
            if (!component.empty()) break; // the engine calls the first of the class only
        }
        faults_.deadEvents.push_back(at + " calls " + call + on +
                                     (carried || component.empty() ? ", which no component there declares"
                                                                   : ", which carries no " + component));
    }

    const GameObject& root_;
    BindingFaults& faults_;
};

} // namespace

BindingFaults FindBindingFaults(const Template& data, const GameObject& built) {
    BindingFaults faults;
    const Template written = TemplateLibrary::Capture(built, data.Path());
    Checker(built, faults).Node(data.Root(), written.Root(), "template \"" + data.Path() + "\" at " + data.Root().name);
    return faults;
}

} // namespace engine
