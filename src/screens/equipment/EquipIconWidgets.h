#pragma once
// The reduced equipment icons: `EquipView` (picture, grade badge and stars of an owned item or
// of a table row) and `PairTypeIcon` (the pair-type name and class picture of a weapon or
// sub-weapon).

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <vector>

class EquipData;
struct EquipDB;

class EquipView : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon; ///< must be set
    engine::Handle<engine::Sprite> spr_grade;
    std::vector<engine::Handle<engine::Sprite>> spr_rarity;
    std::shared_ptr<EquipData> _equipData; ///< the owned item last shown

    /// Stores the owned item and draws it.
    void SetData(std::shared_ptr<EquipData> item);
    /// Draws a table row without an owned item.
    void SetData(const EquipDB& row);
    /// Draws the owned item held: its row's picture and stars, the item's own grade badge.
    void Make();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &EquipView::spr_icon)
            .Add("spr_grade", &EquipView::spr_grade)
            .Add("spr_rarity", &EquipView::spr_rarity,
                 engine::Optional("an owner may have no rarity stars; an absent row is skipped"));
    }

private:
    void Draw(const EquipDB& row, int grade);
};

/// The pair-type mark found under a transform by its child names; with no transform every
/// step skips its widgets.
class PairTypeIcon {
public:
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Label> lb_pair_type;
    engine::Handle<engine::Sprite> spr_sword, spr_ranger, spr_wizard;

    PairTypeIcon() = default;
    explicit PairTypeIcon(engine::GameObject* root);

    /// Shows a weapon's or sub-weapon's pair type; hides the mark for other items and for null.
    void SetData(const EquipData* item);
};
