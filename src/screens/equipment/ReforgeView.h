#pragma once
// One panel of the reforge choice: the item's icon, name, main stat (base, range, enhanced
// value) and option lines, drawn from its current values or from a pending result, with the
// socket marks of the pending result.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class EquipData;
class EquipIcon;
struct EquipDB;

class ReforgeView : public engine::Component {
public:
    /// The option type of a pending entry whose value is the number of open sockets.
    static constexpr std::string_view kSocketOption = "35";
    static constexpr std::size_t kSocketMarks = 5;

    engine::Handle<EquipIcon> icon;
    engine::Handle<engine::Label> lb_equipname, lb_InitType, lb_InitValue, lb_InitMinMaxValue, lb_ExpansionValue;
    /// Child i is option line i, with a child label "lb_desc".
    engine::Handle<engine::GameObject> tr_default_option_list;
    /// The socket marks (the first five children), laid out by its grid.
    engine::Handle<engine::GameObject> tr_after_juwel;
    const EquipDB* equipDB = nullptr;

    /// A pending result "roll:type=value/type=value/...": the roll and the option entries.
    struct Pending {
        std::int32_t roll = 0;
        std::string options;
    };
    /// None when the text has no ":" or its roll is not an integer.
    [[nodiscard]] static std::optional<Pending> ParsePending(std::string_view text);

    /// Draws the item's current values.
    void SetData(const std::shared_ptr<EquipData>& item);
    /// Draws the item as the pending result would make it, and writes the pending enhanced
    /// value into the item so that its icon shows it (the choice's reply recomputes the item).
    /// A pending text that does not read draws the current values.
    void SetData(const std::shared_ptr<EquipData>& item, std::string_view pending);

    /// Each option line's text.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("tr_default_option_list", "*/lb_desc");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("icon", &ReforgeView::icon)
            .Add("lb_equipname", &ReforgeView::lb_equipname)
            .Add("lb_InitType", &ReforgeView::lb_InitType)
            .Add("lb_InitValue", &ReforgeView::lb_InitValue)
            .Add("lb_InitMinMaxValue", &ReforgeView::lb_InitMinMaxValue)
            .Add("lb_ExpansionValue", &ReforgeView::lb_ExpansionValue)
            .Add("tr_default_option_list", &ReforgeView::tr_default_option_list)
            .Add("tr_after_juwel", &ReforgeView::tr_after_juwel);
    }

private:
    void SetRange();
};
