#pragma once
// The child paths a component class looks up by name, declared once beside its fields:
//
//     static void Lookups(engine::ChildLookups& l) { l.Given("o_labelTitle").Below("Title"); }
//
// A "*" step of a path stands for every child at that place: "Grid/*/spr_icon" holds each cell of
// the grid to have the icon.
//
// The class's own lookups use the same names, and a check over the shipped templates holds
// every template to them: a missing child is an error there, not an empty widget at run time.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Template;
struct TemplateNode;

/// @brief One class's declared lookups.
class ChildLookups {
public:
    struct Lookup {
        enum class Kind { Below, Given, InTemplate, GivenBelow, IfGivenBelow, OptionalBelow } kind;
        std::string path;         ///< the child path, or the field's name for Given
        std::string templatePath; ///< the other template's resource path, for InTemplate
        std::string field;        ///< the reference field the path starts from, for (If)GivenBelow
    };

    /// A child path below the component's own object.
    ChildLookups& Below(std::string path) {
        all_.push_back({Lookup::Kind::Below, std::move(path), {}, {}});
        return *this;
    }
    /// A child path below the component's own object that the class does without where a template
    /// lacks it (a marker only some units have); declared so that every literal lookup is named, not
    /// held to any template.
    ChildLookups& OptionalBelow(std::string path) {
        all_.push_back({Lookup::Kind::OptionalBelow, std::move(path), {}, {}});
        return *this;
    }
    /// A reference field the template must give (every reference must name an object that exists).
    ChildLookups& Given(std::string field) {
        all_.push_back({Lookup::Kind::Given, std::move(field), {}, {}});
        return *this;
    }
    /// A child path below the object a reference field names; the field must be given.
    ChildLookups& GivenBelow(std::string field, std::string path) {
        all_.push_back({Lookup::Kind::GivenBelow, std::move(path), {}, std::move(field)});
        return *this;
    }
    /// A child path below the object an optional reference field names, where the template gives it.
    ChildLookups& IfGivenBelow(std::string field, std::string path) {
        all_.push_back({Lookup::Kind::IfGivenBelow, std::move(path), {}, std::move(field)});
        return *this;
    }
    /// A child path below another template the class copies, by that template's resource path.
    ChildLookups& InTemplate(std::string templatePath, std::string path) {
        all_.push_back({Lookup::Kind::InTemplate, std::move(path), std::move(templatePath), {}});
        return *this;
    }
    [[nodiscard]] const std::vector<Lookup>& All() const { return all_; }

private:
    std::vector<Lookup> all_;
};

template <class T>
concept HasLookups = requires(ChildLookups& l) { T::Lookups(l); };

/// The root node of another template by resource path, or null when there is none.
using TemplateFinder = std::function<const TemplateNode*(std::string_view path)>;

/// What a template lacks: every reference that names no object, and every lookup below its own
/// object, below the object a reference field names, or of a reference field, declared by the classes of its components that finds nothing. One
/// line per problem, naming the node and the class.
[[nodiscard]] std::vector<std::string> MissingLookups(const Template& data);
/// The paths below their own object, of the declared ones, that a node lacks: for an object code
/// finds by name rather than through a component on it.
[[nodiscard]] std::vector<std::string> MissingBelow(const TemplateNode& node, const ChildLookups& declared);
/// What the templates that registered classes copy lack: every declared path below another
/// template that finds nothing, one line per problem.
[[nodiscard]] std::vector<std::string> MissingCopiedLookups(const TemplateFinder& others);

} // namespace engine
