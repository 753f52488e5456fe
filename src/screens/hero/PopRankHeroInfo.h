#pragma once
// The viewer of another player's hero. Only what the ranking cells use so far: it keeps
// the player's record and its name, and the caller shows it.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"
#include "wire/AccountReplyRecords.h"

#include <optional>

class PopRankHeroInfo : public PopSubBase {
public:
    engine::Handle<engine::Label> lb_name;
    std::optional<T_WEB_ACCOUNT_OTHER_USER_INFO> info;

    void SetData(const T_WEB_ACCOUNT_OTHER_USER_INFO& other) {
        info = other;
        if (engine::Label* name = lb_name.Get())
            name->text = other.tbl_user_other_info ? other.tbl_user_other_info->hero_name : std::string();
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_name", &PopRankHeroInfo::lb_name);
    }
};
