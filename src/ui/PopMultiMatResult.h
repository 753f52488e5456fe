#pragma once
// The result popup of a long goods list: gold and oracle summed into two totals, every other
// entry in its own goods slot.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <string>
#include <vector>

class GenericItemSlot;
class PopAnimCtrl;

class PopMultiMatResult : public PopBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    std::vector<engine::Handle<GenericItemSlot>> slots;
    /// The object whose children are the slots.
    engine::Handle<engine::GameObject> slotContents;
    engine::Handle<engine::Label> lbl_gold;
    engine::Handle<engine::Label> lbl_oracle;
    std::int64_t count_gold = 0;
    std::int64_t count_oracle = 0;
    /// The other kinds' sums, kept but not shown.
    std::vector<std::string> types;
    std::vector<std::int64_t> amounts;
    /// The slots were taken from `slotContents`.
    bool Init = false;

    /// Shows the first `len` goods strings: gold and oracle in the totals, the rest in slots.
    void Open(const std::vector<std::string>& goods, int len);
    void AddType(const std::string& kind, std::int64_t amount);
    void ResetMoneyUI();
    void ShowItems();
    void CloseCallBack();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopMultiMatResult::main)
            .Add("anim", &PopMultiMatResult::anim)
            .Add("slotContents", &PopMultiMatResult::slotContents)
            .Add("lbl_gold", &PopMultiMatResult::lbl_gold)
            .Add("lbl_oracle", &PopMultiMatResult::lbl_oracle);
    }

protected:
    void OnShow() override;
};
