/*
 * Turns a total, a page and a page size into the "current/count" text and the visibility of the
 * two buttons, and passes button presses to the owner by method name.
 */
#include "screens/guild/PageController.h"

#include "data/TextFormat.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "screens/guild/GuildUi.h"

void PageController::InitPageController(int total, int page, int perPage) {
    if (total < 0 || page < 0) return;
    if (perPage >= 1) nPerPage = perPage;
    m_nTotalValue = total;
    m_nCurrentPage = page;
    if (total == 0 || nPerPage < 1) {
        // Without a page size there are no pages to count.
        if (total != 0) platform::Log::Warning("PageController: no per-page count");
        m_nMaxPage = 0;
        guild::SetText(strPageValue, "0/0");
        guild::SetShown(btnPre, false);
        guild::SetShown(btnNext, false);
        return;
    }
    // Rounds up so that a partly filled last page counts: at 30 per page, 60 entries give 2 pages
    // and 61 give 3.
    m_nMaxPage = (total + nPerPage - 1) / nPerPage;
    guild::SetText(strPageValue, text::Format("{0}/{1}", page, m_nMaxPage));
    guild::SetShown(btnPre, page > 1);
    guild::SetShown(btnNext, page < m_nMaxPage);
}

// The page number is not changed here; it moves when the owner calls InitPageController again, as
// PopGuild does from its replies.
void PageController::OnClickNext() {
    if (auto* owner = parent.Get(); owner && !strNextPageEventFunction.empty())
        owner->CallMethod(strNextPageEventFunction);
}

void PageController::OnClickPre() {
    if (auto* owner = parent.Get(); owner && !strPreviousPageEventFunction.empty())
        owner->CallMethod(strPreviousPageEventFunction);
}

void PageController::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickNext", &PageController::OnClickNext);
    m.Add("OnClickPre", &PageController::OnClickPre);
}
