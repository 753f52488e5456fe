#include "screens/guild/PageController.h"

#include "data/TextFormat.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "screens/guild/GuildUi.h"

void PageController::InitPageController(int total, int page, int perPage) {
    if (total < 0 || page < 0) return;
    if (perPage >= 1) nPerPage = perPage;
    nTotal = total;
    nCurrentPage = page;
    if (total == 0 || nPerPage < 1) {
        // Without a page size there are no pages to count.
        if (total != 0) platform::Log::Warning("PageController: no per-page count");
        guild::SetText(labelPage, "0/0");
        guild::SetShown(btnPrevious, false);
        guild::SetShown(btnNext, false);
        return;
    }
    const int pages = (total + nPerPage - 1) / nPerPage;
    guild::SetText(labelPage, text::Format("{0}/{1}", page, pages));
    guild::SetShown(btnPrevious, page > 1);
    guild::SetShown(btnNext, page < pages);
}

void PageController::OnClickNext() {
    if (auto* owner = target.Get(); owner && !strNextPageEventFunction.empty())
        owner->CallMethod(strNextPageEventFunction);
}

void PageController::OnClickPrevious() {
    if (auto* owner = target.Get(); owner && !strPreviousPageEventFunction.empty())
        owner->CallMethod(strPreviousPageEventFunction);
}

void PageController::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickNext", &PageController::OnClickNext);
    m.Add("OnClickPrevious", &PageController::OnClickPrevious);
}
