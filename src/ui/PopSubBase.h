#pragma once
// A lobby dialog or sub-screen opened by its owner screen. It stands on the popup
// stack while active.

#include "engine/ComponentType.h"
#include "ui/PopStack.h"

class PopSubBase : public PopStackBase {
public:
    /// Closes the top of the popup stack; popups override it when closing has steps of its own.
    virtual void Close() { PopStack::Close(); }

    static void DeclareMethods(engine::MethodTable& m) { m.Add("Close", &PopSubBase::Close); }

protected:
    void OnShow() override { PopStack::Push(*this); }
};
