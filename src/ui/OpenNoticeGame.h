#pragma once
// The battle HUD's notice of a content that was unlocked during a stage: the content's
// icon and its text from the content-unlock table.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <vector>

class OpenNoticeGame : public engine::Component {
public:
    /// The icons, by the table's `unlock_ui_index`.
    std::vector<engine::Handle<engine::GameObject>> obj_icon;
    engine::Handle<engine::Label> lb_desc;

    /// Shows the notice of the content index.
    void OpenUI(int open_index);
    /// Fills the notice: only the content's icon shown, its text. An icon index outside
    /// the icons shows none.
    void SetData(int open_index);
    void CloseUI() { Owner().SetActive(false); }
    void OnClickClose() { CloseUI(); }

    /// The content index last shown; -1 before any.
    int contentIndex = -1;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_icon", &OpenNoticeGame::obj_icon).Add("lb_desc", &OpenNoticeGame::lb_desc);
    }
};
