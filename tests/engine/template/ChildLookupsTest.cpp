/*
 * Checks that the child paths a component class declares are found in the templates that carry or
 * copy it. LookupPopup declares the lookups, Problems registers it and parses one JSON text, and
 * the tests compare the returned problem texts word for word. The first two tests use
 * MissingLookups, which reads a single template. The last uses MissingCopiedLookups, which takes a
 * finder instead and reports on templates that a class copies by path. Registration comes before
 * either check, because the lookups are declared on the class and not in the JSON.
 */
#include "engine/template/ChildLookups.h"

#include "engine/template/Template.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A popup that looks up two labels through fields, a child by name, the name label of each row
/// below a list it is given, a label below an optional block, a shadow it does without, and a child
/// of a bar it copies.
class LookupPopup : public Component {
public:
    Handle<Label> title;
    Handle<Label> text;
    Handle<GameObject> rows;
    Handle<GameObject> extra;              ///< optional
    std::vector<Handle<GameObject>> slots; ///< optional

    static void Lookups(ChildLookups& l) {
        l.Given("title").Given("text").Below("Buttons/Ok").GivenBelow("rows", "*/lb_name").IfGivenBelow("extra", "lb_extra").IfGivenBelow("slots", "txt_time").OptionalBelow("spr_shadow").InTemplate("Prefabs/Bar", "spr_fill");
    }
    template <class T>
    static void Fields(FieldTable<T>& f) {
        // These names have to match both the JSON keys and the first arguments used in Lookups,
        // since the three are tied together only by their text.
        f.Add("title", &LookupPopup::title).Add("text", &LookupPopup::text).Add("rows", &LookupPopup::rows).Add("extra", &LookupPopup::extra).Add("slots", &LookupPopup::slots);
    }
};

std::vector<std::string> Problems(const char* json) {
    // Runs again for each case of the loop below, so the tests rely on repeated registration of
    // one class being accepted.
    TemplateTypes::Register<LookupPopup>();
    return MissingLookups(Template::Parse("Popup", json));
}

TEST(ChildLookupsTest, AWholeTemplateHasNoProblems) {
    // The fields extra and slots and the child spr_shadow are all absent, so the empty result also
    // shows that optional lookups stay silent. Prefabs/Bar is not supplied either: a copied
    // template is no concern of this check.
    EXPECT_TRUE(Problems(R"({"name": "Popup", "components": [{"type": "LookupPopup",
        "title": {"ref": "Title"}, "text": {"ref": "Body/Text"}, "rows": {"ref": "Body/List"}}],
        "children": [{"name": "Title"}, {"name": "Body", "children": [{"name": "Text"},
                         {"name": "List", "children": [{"name": "Row", "children": [{"name": "lb_name"}]},
                                                       {"name": "Row", "children": [{"name": "lb_name"}]}]}]},
                     {"name": "Buttons", "children": [{"name": "Ok"}]}]})")
                    .empty());
}

TEST(ChildLookupsTest, MissingChildrenAreNamedWithTheirNodeAndClass) {
    struct Case {
        const char* name;
        const char* json;
        const char* problem;
    };
    const Case cases[] = {
        {"a field left out",
         R"({"name": "Popup", "components": [{"type": "LookupPopup", "title": {"ref": "Title"}, "rows": {"ref": "Buttons/Ok"}}],
             "children": [{"name": "Title"}, {"name": "Buttons", "children": [{"name": "Ok"}]}]})",
         "template \"Popup\" at Popup: LookupPopup.text is not given"},
        {"a field paths start from, left out (named once)",
         R"({"name": "Popup", "components": [{"type": "LookupPopup", "title": {"ref": ""}, "text": {"ref": ""}}],
             "children": [{"name": "Buttons", "children": [{"name": "Ok"}]}]})",
         "template \"Popup\" at Popup: LookupPopup.rows is not given"},
        {"one row of the given list without the child every row needs",
         R"({"name": "Popup", "components": [{"type": "LookupPopup", "title": {"ref": ""}, "text": {"ref": ""},
             "rows": {"ref": "Buttons"}}], "children": [{"name": "lb_name"},
             {"name": "Buttons", "children": [{"name": "Ok", "children": [{"name": "lb_name"}]}, {"name": "Cancel"}]}]})",
         "template \"Popup\" at Popup: LookupPopup.rows (\"Buttons\") looks up \"*/lb_name\", which is not there"},
        {"a reference to nothing (written from the node, not the root)",
         R"({"name": "Popup", "children": [{"name": "Row", "components": [{"type": "LookupPopup",
             "title": {"ref": "Label"}, "text": {"ref": "Row/Label"}, "rows": {"ref": "Row/Buttons/Ok"}}],
             "children": [{"name": "Label"}, {"name": "Buttons", "children": [{"name": "Ok"}]}]}]})",
         "template \"Popup\" at Popup/Row: LookupPopup.title names \"Label\", which is not there"},
        {"a child looked up by name",
         R"({"name": "Popup", "components": [{"type": "LookupPopup", "title": {"ref": ""}, "text": {"ref": ""},
             "rows": {"ref": "Buttons"}}], "children": [{"name": "Buttons"}]})",
         "template \"Popup\" at Popup: LookupPopup looks up \"Buttons/Ok\", which is not there"},
        {"an optional block, given, without its child",
         R"({"name": "Popup", "components": [{"type": "LookupPopup", "title": {"ref": ""}, "text": {"ref": ""},
             "rows": {"ref": "Buttons/Ok"}, "extra": {"ref": "Buttons"}}], "children": [{"name": "Buttons", "children": [{"name": "Ok"}]}]})",
         "template \"Popup\" at Popup: LookupPopup.extra (\"Buttons\") looks up \"lb_extra\", which is not there"},
        {"one place of a list field without its child",
         R"({"name": "Popup", "components": [{"type": "LookupPopup", "title": {"ref": ""}, "text": {"ref": ""},
             "rows": {"ref": "Buttons/Ok/txt_time"}, "slots": [{"ref": "Buttons/Ok"}, {"ref": "Buttons"}]}],
             "children": [{"name": "Buttons", "children": [{"name": "Ok", "children": [{"name": "txt_time"}]}]}]})",
         "template \"Popup\" at Popup: LookupPopup.slots (\"Buttons\") looks up \"txt_time\", which is not there"},
        {"a reference inside a click list",
         R"({"name": "Popup", "components": [{"type": "Button", "onClick": [{"target": {"ref": "Gone"}}]}]})",
         "template \"Popup\" at Popup: Button.onClick names \"Gone\", which is not there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the whole list also catches a second message, such as a missing rows field
        // being reported once for itself and again for its path.
        EXPECT_EQ(Problems(c.json), std::vector<std::string>{c.problem});
    }
}

TEST(ChildLookupsTest, ACopiedTemplateIsHeldToThePathsItsCopierLooksUp) {
    TemplateTypes::Register<LookupPopup>();
    auto problemsOfPopup = [](const TemplateFinder& find) {
        std::vector<std::string> mine;
        for (auto& p : MissingCopiedLookups(find))
            if (p.starts_with("LookupPopup ")) mine.push_back(p);
        return mine;
    };
    const Template whole = Template::Parse("Prefabs/Bar", R"({"name": "Bar", "children": [{"name": "spr_fill"}]})");
    const Template lacking = Template::Parse("Prefabs/Bar", R"({"name": "Bar", "children": [{"name": "spr_fg"}]})");
    auto only = [](const Template& t) {
        // Knows one template and answers null for other paths. It holds a reference, so the
        // template has to outlive the finder.
        return [&t](std::string_view path) { return path == t.Path() ? &t.Root() : nullptr; };
    };
    EXPECT_TRUE(problemsOfPopup(only(whole)).empty());
    EXPECT_EQ(problemsOfPopup(only(lacking)),
              std::vector<std::string>{"LookupPopup looks up \"spr_fill\" in \"Prefabs/Bar\", which is not there"});
    // When the template itself is not found, the copy is reported once and the child inside it is
    // not mentioned.
    EXPECT_EQ(problemsOfPopup([](std::string_view) { return nullptr; }),
              std::vector<std::string>{"LookupPopup copies \"Prefabs/Bar\", which is not there"});
}

} // namespace
} // namespace engine
