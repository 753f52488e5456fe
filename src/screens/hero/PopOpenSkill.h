#pragma once
// The unlock confirmation of a hero skill: the skill, the money and the amount of a
// normal or an instant unlock. Yes runs the stored action; the purchase reply closes it.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <functional>

struct HeroSkillDB;

class PopOpenSkill : public PopSubBase {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_cost;

    using Action = std::function<void(const HeroSkillDB&)>;
    void Open(const HeroSkillDB& row, Action onYes);
    void OpenInstant(const HeroSkillDB& row, Action onYes);
    void OnClickYes();
    void CloseCallback();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &PopOpenSkill::spr_icon)
            .Add("spr_money", &PopOpenSkill::spr_money)
            .Add("lb_name", &PopOpenSkill::lb_name)
            .Add("lb_cost", &PopOpenSkill::lb_cost);
    }

protected:
    void OnShow() override;

private:
    void Show(const HeroSkillDB& row, const std::string& moneyKind, int amount, Action onYes);
    const HeroSkillDB* row_ = nullptr;
    Action onYes_;
};
