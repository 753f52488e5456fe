#pragma once
// The lock, new and name marks of a lobby control bound to one content of the
// content-unlock table. While enabled it is known to `OpenManager`, which sets its state;
// its tap (bound to the control of a locked content) toasts how the content unlocks.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class OpenObserver : public engine::Component {
public:
    enum Status { PLAIN = 0, NEW = 1, LOCKED = 2 };

    /// The content index; -1 for none.
    int open_index = -1;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::GameObject> obj_new;
    engine::Handle<engine::GameObject> obj_name;
    /// The state last shown.
    int status = PLAIN;

    /// Shows the marks of a state: new shows the new mark and the name, locked only the
    /// lock mark, anything else only the name.
    void UpdateUI(int mStatus);
    /// The tap: the lobby toast of the content's unlock message for 1 s.
    void OnClickButton();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("open_index", &OpenObserver::open_index)
            .Add("obj_lock", &OpenObserver::obj_lock)
            .Add("obj_new", &OpenObserver::obj_new)
            .Add("obj_name", &OpenObserver::obj_name);
    }

private:
    void OnShow() override;
    void OnHide() override;
    bool registered_ = false;
};
