#pragma once
// One row of the lobby's server-message box: a left-aligned label with the display
// text of one server message.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

struct T_WEB_SERVER_MESSAGE;

class ServerMessageSlot : public engine::Component {
public:
    engine::Handle<engine::Label> labelMessage;
    engine::Handle<engine::Component> main; ///< the lobby root

    /// Shows the message's display text, left-aligned.
    void InitMessageSlot(const T_WEB_SERVER_MESSAGE& message);

    static void Lookups(engine::ChildLookups& l) { l.Given("labelMessage"); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("labelMessage", &ServerMessageSlot::labelMessage).Add("main", &ServerMessageSlot::main);
    }
};
