/*
 * Builds small templates from JSON and compares the messages that FindBindingFaults returns with
 * the expected ones. Faults parses the text, lets the TemplateLibrary build an object from it and
 * passes both the data and the object to the check. The component types declared here provide the
 * kinds of field under test: handles, lists, nested records and template paths. They must be
 * registered before a template can use them. Every kind of fault has its own list in the result,
 * and a test looks at the lists it is about.
 */
#include "engine/template/BindingChecks.h"

#include "engine/template/Template.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Widget.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A plain record rather than a component: it appears inside the rows lists, so a fault in it is
// reported with its index, as in "BoundPopup.rows[1].label".
struct Row {
    std::string title;
    Handle<Label> label;

    // The names added here are both the JSON keys and the words used in fault messages. A key that
    // is not in the table is reported as no field.
    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("title", &Row::title).Add("label", &Row::label);
    }
};

/// A popup with a close handler, a label reference, a list of rows and a plain setting.
class BoundPopup : public Component {
public:
    Handle<Label> title;
    std::vector<Row> rows;
    int count = 0;

    // The body can stay empty because the check looks for a declared method and the tests do not
    // click the button.
    void OnClickClose() {}
    // Click entries are matched against the names in this table. Without this line "OnClickClose"
    // would be reported as declared by no component, even though the member function exists.
    static void DeclareMethods(MethodTable& table) { table.Add("OnClickClose", &BoundPopup::OnClickClose); }
    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("title", &BoundPopup::title).Add("rows", &BoundPopup::rows).Add("count", &BoundPopup::count);
    }
};

/// A popup whose references are required but for one declared optional.
class RefPopup : public Component {
public:
    Handle<Label> title;
    Handle<Sprite> badge;
    std::vector<Handle<Label>> marks;
    std::vector<Row> rows;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        // A handle is required unless it is marked Optional, and the mark takes a reason. No case
        // below gives a badge, and none of them expects a fault for it.
        f.Add("title", &RefPopup::title)
            .Add("badge", &RefPopup::badge, Optional("a popup without a badge shows none"))
            .Add("marks", &RefPopup::marks)
            .Add("rows", &RefPopup::rows);
    }
};

/// A spawner naming other templates by path, alone and in a list of records.
class Spawner : public Component {
public:
    // Puts a template path inside a record inside a list, so the check has to go down two levels
    // to reach "Spawner.entries[0].shot".
    struct Entry {
        TemplateRef shot;
        template <class T>
        static void Fields(FieldTable<T>& f) {
            f.Add("shot", &Entry::shot);
        }
    };
    TemplateRef prefab;
    std::vector<TemplateRef> extras;
    std::vector<Entry> entries;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("prefab", &Spawner::prefab).Add("extras", &Spawner::extras).Add("entries", &Spawner::entries);
    }
};

class BindingChecksTest : public testing_support::EngineTest {
protected:
    // gtest builds a new fixture for each test, so these registrations are repeated whenever
    // several tests run in one process.
    BindingChecksTest() {
        TemplateTypes::Register<BoundPopup>();
        TemplateTypes::Register<RefPopup>();
        TemplateTypes::Register<Spawner>();
    }

    // The template is always added under the path "Popup", whatever the JSON holds. That is why
    // messages begin with that name and why a field may name "Popup" as an existing template.
    // Tests that loop over cases call this repeatedly on one library, adding under the same path
    // each time.
    BindingFaults Faults(const char* json) {
        const Template data = Template::Parse("Popup", json);
        return FindBindingFaults(data, TemplateLibrary::Of(engine).Add(data));
    }
};

TEST_F(BindingChecksTest, AWellBoundTemplateHasNoFaults) {
    // An empty ref means the template's root object, and "Title" means the child of that name. The
    // two click entries show both accepted forms: with a class, the target must carry that class;
    // without one, it is enough that some component on the target declares the method.
    const BindingFaults faults = Faults(R"({"name": "Popup",
        "components": [{"type": "BoundPopup", "title": {"ref": "Title"}, "count": 2,
                        "rows": [{"title": "a", "label": {"ref": "Title"}}]}],
        "children": [{"name": "Title", "components": [{"type": "Label"}]},
                     {"name": "Close", "components": [{"type": "Button", "onClick": [
                         {"target": {"ref": ""}, "component": "BoundPopup", "method": "OnClickClose"},
                         {"target": {"ref": ""}, "method": "OnClickClose"}]}]}]})");
    // Calling front() on an empty list would be undefined, but gtest evaluates the streamed part
    // only when the expectation fails, and then the list has an entry.
    EXPECT_TRUE(faults.deadEvents.empty()) << faults.deadEvents.front();
    EXPECT_TRUE(faults.droppedKeys.empty()) << faults.droppedKeys.front();
    EXPECT_TRUE(faults.wrongClass.empty()) << faults.wrongClass.front();
}

TEST_F(BindingChecksTest, ClickEntriesThatCallNothingAreNamed) {
    struct Case {
        const char* name;
        const char* entry;
        const char* fault;
    };
    // The wording follows what the entry gives: "BoundPopup.OnClickClose" when a class is named,
    // "OnClickClose" alone when it is not. The target is printed by its object name, so an empty
    // ref shows as "Popup". An entry without a target and one without a method each get their own
    // message.
    const Case cases[] = {
        {"the component is on another object (the button bound to itself)",
         R"({"target": {"ref": "Close"}, "component": "BoundPopup", "method": "OnClickClose"})",
         "Close: Button.onClick[0] calls BoundPopup.OnClickClose on \"Close\", which carries no BoundPopup"},
        {"a method the class does not declare",
         R"({"target": {"ref": ""}, "component": "BoundPopup", "method": "OnClickNo"})",
         "Close: Button.onClick[0] calls BoundPopup.OnClickNo on \"Popup\", which no component there declares"},
        {"no class named, and none on the target declares it",
         R"({"target": {"ref": "Close"}, "method": "OnClickClose"})",
         "Close: Button.onClick[0] calls OnClickClose on \"Close\", which no component there declares"},
        {"no target", R"({"component": "BoundPopup", "method": "OnClickClose"})",
         "Close: Button.onClick[0] calls BoundPopup.OnClickClose on no target"},
        {"no method", R"({"target": {"ref": ""}, "component": "BoundPopup"})", "Close: Button.onClick[0] names no method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // BoundPopup sits on the root alone and the button on the child "Close", so an entry that
        // targets "Close" cannot find the handler. The case's entry is the sole one in onClick,
        // hence index 0 in the messages.
        const std::string json = std::string(R"({"name": "Popup", "components": [{"type": "BoundPopup"}],
            "children": [{"name": "Close", "components": [{"type": "Button", "onClick": [)") + c.entry + "]}]}]}";
        // The location is the object's path from the root, so the prefix ending in "Popup/" joins
        // the case text to read "Popup/Close". Comparing whole lists also rules out a second fault
        // for the same entry.
        EXPECT_EQ(Faults(json.c_str()).deadEvents, std::vector<std::string>{std::string("template \"Popup\" at Popup/") + c.fault});
    }
}

TEST_F(BindingChecksTest, KeysThatNameNoFieldAreNamedAtTheirRecord) {
    // Unknown keys do not stop the template from being built; they are reported afterwards. The
    // location is the record that holds the key: the class itself for "main", and rows[0] for
    // "txt_level".
    const BindingFaults faults = Faults(R"({"name": "Popup",
        "components": [{"type": "BoundPopup", "main": {"ref": ""}, "rows": [{"title": "a", "txt_level": {"ref": ""}}]}]})");
    EXPECT_EQ(faults.droppedKeys, (std::vector<std::string>{
                                      "template \"Popup\" at Popup: BoundPopup gives \"main\", which is no field",
                                      "template \"Popup\" at Popup: BoundPopup.rows[0] gives \"txt_level\", which is no field"}));
}

TEST_F(BindingChecksTest, ReferencesToAnObjectWithoutTheFieldsClassAreNamed) {
    // Three references are given and two are wrong: both Icon ones, since that object has a Sprite
    // where a Label is wanted. The label of rows[0] points at Title and passes, so the index
    // reported is 1.
    const BindingFaults faults = Faults(R"({"name": "Popup",
        "components": [{"type": "BoundPopup", "title": {"ref": "Icon"}, "rows": [{"label": {"ref": "Title"}}, {"label": {"ref": "Icon"}}]}],
        "children": [{"name": "Title", "components": [{"type": "Label"}]}, {"name": "Icon", "components": [{"type": "Sprite"}]}]})");
    // The order is part of the comparison. The rows fault comes before the title fault, although
    // both the JSON and the field table put title first.
    EXPECT_EQ(faults.wrongClass,
              (std::vector<std::string>{
                  "template \"Popup\" at Popup: BoundPopup.rows[1].label names \"Icon\", which lacks the field's class",
                  "template \"Popup\" at Popup: BoundPopup.title names \"Icon\", which lacks the field's class"}));
    // A reference to nothing is the lookup check's fault, not this one's.
    EXPECT_TRUE(Faults(R"({"name": "Popup", "components": [{"type": "BoundPopup", "title": {"ref": "Gone"}}]})").wrongClass.empty());
}

TEST_F(BindingChecksTest, RequiredReferencesLeftUnsetAreNamedByClassAndField) {
    struct Case {
        const char* name;
        const char* fields;
        std::vector<std::string> faults;
    };
    // These messages start with the class and field and end with the place, the reverse of the
    // click, key and class faults above.
    const std::string at = " at template \"Popup\" at Popup";
    // An empty list of handles is itself a fault, but an empty list of records is not: with
    // nothing given, marks is reported and rows is not. Inside a list, a null is reported by its
    // index, as in marks[1], and a record by the field it leaves out, as in rows[0].label.
    const Case cases[] = {
        {"every required reference given, the optional one left out",
         R"("title": {"ref": "Title"}, "marks": [{"ref": "Title"}], "rows": [{"label": {"ref": "Title"}}])", {}},
        {"nothing given", "", {"RefPopup.title" + at, "RefPopup.marks (an empty list)" + at}},
        {"a null in a list and a record without its reference",
         R"("title": null, "marks": [{"ref": "Title"}, null], "rows": [{"title": "a"}, {"label": {"ref": "Title"}}])",
         {"RefPopup.title" + at, "RefPopup.marks[1]" + at, "RefPopup.rows[0].label" + at}},
        // A reference to an object of another class is the class check's fault.
        {"a reference to the wrong class", R"("title": {"ref": "Icon"}, "marks": [{"ref": "Icon"}])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comma is added only when the case has fields. With none, it would leave a trailing
        // comma after the type, which is not valid JSON.
        const std::string json = std::string(R"({"name": "Popup", "components": [{"type": "RefPopup")") +
                                 (*c.fields ? ", " : "") + c.fields + R"(}],
            "children": [{"name": "Title", "components": [{"type": "Label"}]}, {"name": "Icon", "components": [{"type": "Sprite"}]}]})";
        EXPECT_EQ(Faults(json.c_str()).unsetReferences, c.faults);
    }
}

// A template path that names no template reads as null, and whatever instantiates it makes nothing.
TEST_F(BindingChecksTest, TemplatePathsThatNameNoTemplateAreNamed) {
    const std::string at = " at template \"Popup\" at Popup names the template ";
    // "Popup" resolves because Faults adds the template before the check runs, so a template may
    // even name itself. The empty record leaves its shot unset, and an unset path is not a missing
    // one.
    EXPECT_EQ(Faults(R"({"name": "Popup", "components": [{"type": "Spawner", "prefab": "Popup",
                         "extras": ["Popup"], "entries": [{"shot": "Popup"}, {}]}]})")
                  .missingResources,
              std::vector<std::string>{});
    // The first extra exists and only the second is reported, so the index in the message is the
    // position in the list, not a count of faults.
    EXPECT_EQ(Faults(R"({"name": "Popup", "components": [{"type": "Spawner", "prefab": "Prefabs/Nowhere",
                         "extras": ["Popup", "Prefabs/Gone"], "entries": [{"shot": "Prefabs/Lost"}]}]})")
                  .missingResources,
              (std::vector<std::string>{
                  "Spawner.prefab" + at + "\"Prefabs/Nowhere\", which is not shipped",
                  "Spawner.extras[1]" + at + "\"Prefabs/Gone\", which is not shipped",
                  "Spawner.entries[0].shot" + at + "\"Prefabs/Lost\", which is not shipped",
              }));
}

} // namespace
} // namespace engine
