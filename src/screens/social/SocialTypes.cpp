/*
 * Makes the component classes of the social screens known to the template registry, one Register
 * call per class plus the shared widget types. The whole list hangs on a single function-local
 * static, so callers may ask for it repeatedly without registering a class twice.
 */
#include "screens/social/SocialTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/social/AchieveSlot.h"
#include "screens/social/AttendanceSlots.h"
#include "screens/social/EventView.h"
#include "screens/social/MailSlot.h"
#include "screens/social/PopAchieve.h"
#include "screens/social/PopAttendance.h"
#include "screens/social/PopGallery.h"
#include "screens/social/PopPost.h"
#include "screens/social/PopRankResult.h"
#include "screens/social/PopRanking.h"
#include "screens/social/RankingSlots.h"
#include "screens/social/PopRefund.h"
#include "screens/social/ToolTipDescAttendReward.h"
#include "ui/UIReuseGrid.h"
#include "ui/UiWidgetTypes.h"

namespace social {

void RegisterSocialTypes() {
    // C++ runs this initialiser once, on the first call, and makes a concurrent first caller wait
    // until it ends. The stored true carries no meaning; it only gives the lambda a value to
    // initialise with.
    static const bool once = [] {
        using engine::TemplateTypes;
        TemplateTypes::Register<UIReuseGrid>();
        RegisterUiWidgetTypes();
        TemplateTypes::Register<PopPost>();
        TemplateTypes::Register<PopAchieve>();
        TemplateTypes::Register<AchieveSlot>();
        TemplateTypes::Register<PopRanking>();
        TemplateTypes::Register<RankingSlot>();
        TemplateTypes::Register<RankingRewardSlot>();
        TemplateTypes::Register<PopRankingRewardView>();
        TemplateTypes::Register<RankSlot>();
        TemplateTypes::Register<PopGallery>();
        TemplateTypes::Register<EventView>();
        TemplateTypes::Register<MailSlot>();
        TemplateTypes::Register<AttendanceSlot>();
        TemplateTypes::Register<AccumulateSlot>();
        TemplateTypes::Register<ToolTipDescAttendReward>();
        TemplateTypes::Register<SlotRefund>();
        TemplateTypes::Register<PopAttendance>();
        TemplateTypes::Register<PopRankResult>();
        TemplateTypes::Register<PopRefund>();
        return true;
    }();
    (void)once;
}

} // namespace social
