#pragma once
// The page widget of a paged list: "current/count", and previous and next buttons that
// call the owner's handlers by name.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <string>

class PageController : public engine::Component {
public:
    int nTotal = 0;
    int nCurrentPage = 1;
    int nPerPage = 30;
    engine::Handle<engine::Label> labelPage;
    engine::Handle<engine::GameObject> btnPrevious, btnNext;
    /// The owner the buttons call, and the names of its handlers.
    engine::Handle<engine::GameObject> target;
    std::string strNextPageEventFunction;
    std::string strPreviousPageEventFunction;

    /// Ignored for a negative total or page; a per page below 1 keeps the widget's own.
    void InitPageController(int total, int page, int perPage);
    [[nodiscard]] int GetCurrentPage() const { return nCurrentPage; }
    void OnClickNext();
    void OnClickPrevious();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("nPerPage", &PageController::nPerPage)
            .Add("labelPage", &PageController::labelPage)
            .Add("btnPrevious", &PageController::btnPrevious)
            .Add("btnNext", &PageController::btnNext)
            .Add("target", &PageController::target)
            .Add("strNextPageEventFunction", &PageController::strNextPageEventFunction)
            .Add("strPreviousPageEventFunction", &PageController::strPreviousPageEventFunction);
    }
};
