#pragma once
// One title of the title table as a cell of a title list, or as a view-only badge (the
// lobby's worn title, the guild page's copies): its name, lock, worn mark and selection.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

struct TitleDB;

class TitleSlotItem : public engine::Component {
public:
    engine::Handle<engine::Label> labelTitleName;
    engine::Handle<engine::Sprite> sprLock; ///< its object's visibility is the cell's lock
    engine::Handle<engine::GameObject> m_textureSelect;
    engine::Handle<engine::Label> m_labelEquip; ///< the worn mark
    const TitleDB* m_specTitle = nullptr;
    /// The object of the owning title list, or the lobby root for its badge.
    engine::Handle<engine::GameObject> m_objManageParent;
    bool m_bisView = false;

    void InitTitleSlot(engine::GameObject* manager, const TitleDB* row, bool view);
    void RefreshSlot();
    void RefreshSlotData() { RefreshSlot(); }
    [[nodiscard]] const TitleDB* GetSpec() const { return m_specTitle; }
    void UnSelect();
    void Select();
    [[nodiscard]] bool IsAbleEquipSlot() const;
    void SetViewSlot();
    void ButtonEvent();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("labelTitleName", &TitleSlotItem::labelTitleName)
            .Add("sprLock", &TitleSlotItem::sprLock)
            .Add("m_textureSelect", &TitleSlotItem::m_textureSelect)
            .Add("m_labelEquip", &TitleSlotItem::m_labelEquip);
    }
};
