#pragma once
// The title list: one cell per title of a kind (every kind in the profile, the guild titles
// in the guild page) for the hero's kingdom, the selected title's condition and stat lines,
// and the wear request. In guild mode it also shows copies of the selected and worn titles.

#include "data/VHDEFINE.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace engine {
class ScrollView;
}
class TitleSlotItem;
struct TitleDB;
struct T_WEB_ACCOUNT_EQUIP_TITLE;

class TitleController : public engine::Component {
public:
    /// The owner popup's object (the profile or the guild title page).
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::GameObject> objTitleGrid;
    engine::Handle<engine::ScrollView> scrollviewTitle;
    engine::Handle<engine::Label> labelSelectTitleDesc, labelSelectTitleInfo;
    engine::Handle<engine::GameObject> transSelectTitle, transCurrentTitle;
    engine::Handle<engine::Label> labelMyTitleInfo;
    VHDEFINE::ETitleConrollType eCurrentType = VHDEFINE::ETitleConrollType::HERO_INFO;
    std::vector<engine::Handle<TitleSlotItem>> listTitleItemSlot;
    engine::Handle<TitleSlotItem> tSelectItem;
    std::string aclip_touch; ///< played when a cell is touched; may be unset

    /// Builds the cells of a title kind ("~": every kind) for the hero's kingdom.
    void Make(const std::string& kind);
    void InitHeroInfoController();
    void InitTitleController();
    void RefreshUI();
    void RefreshGuildUI();
    void SelectSlotItem(TitleSlotItem& cell);
    void SetSelectTitleObject(const TitleSlotItem& cell);
    [[nodiscard]] VHDEFINE::ETitleConrollType GetControllType() const { return eCurrentType; }
    void PlayTouchSound();
    /// A title template made under `under` at position 0 and scale 1; null when missing.
    engine::GameObject* CreateTitleslotPrefab(const std::string& name, engine::GameObject& under);

    void EquipHeroInfoTitle() { EquipSelected(); }
    void EquipTitle() { EquipSelected(); }
    void CallBackEquipTitle(const T_WEB_ACCOUNT_EQUIP_TITLE& reply);

    static void DeclareMethods(engine::MethodTable& m);
    /// The list scrolls: its cells forward their drags to the scroll view.
    static void Lookups(engine::ChildLookups& l) { l.Given("objTitleGrid").Given("scrollviewTitle"); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("parent", &TitleController::parent)
            .Add("objTitleGrid", &TitleController::objTitleGrid)
            .Add("scrollviewTitle", &TitleController::scrollviewTitle)
            .Add("labelSelectTitleDesc", &TitleController::labelSelectTitleDesc)
            .Add("labelSelectTitleInfo", &TitleController::labelSelectTitleInfo)
            .Add("transSelectTitle", &TitleController::transSelectTitle,
                 engine::Optional("the guild page's list only; the profile's list has none"))
            .Add("transCurrentTitle", &TitleController::transCurrentTitle,
                 engine::Optional("the guild page's list only; the profile's list has none"))
            .Add("labelMyTitleInfo", &TitleController::labelMyTitleInfo,
                 engine::Optional("the guild page's list only; the profile's list has none"))
            .Add("aclip_touch", &TitleController::aclip_touch);
    }

private:
    void EquipSelected();
    /// A view-only copy of a title under an anchor.
    void MakeViewCopy(const TitleDB& row, engine::GameObject& anchor);
};
