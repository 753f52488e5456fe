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
    int nPerPage = 30;
    engine::Handle<engine::Label> strPageValue; ///< "current/count"
    /// The owner the buttons call, and the names of its handlers.
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::GameObject> btnPre, btnNext;
    std::string strNextPageEventFunction;
    std::string strPreviousPageEventFunction;
    int m_nCurrentPage = 1;
    int m_nMaxPage = 0;
    int m_nTotalValue = 0;

    /// Ignored for a negative total or page; a per page below 1 keeps the widget's own.
    void InitPageController(int total, int page, int perPage);
    [[nodiscard]] int GetCurrentPage() const { return m_nCurrentPage; }
    void OnClickNext();
    void OnClickPre();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("nPerPage", &PageController::nPerPage)
            .Add("strPageValue", &PageController::strPageValue)
            .Add("parent", &PageController::parent)
            .Add("btnPre", &PageController::btnPre)
            .Add("btnNext", &PageController::btnNext)
            .Add("strNextPageEventFunction", &PageController::strNextPageEventFunction)
            .Add("strPreviousPageEventFunction", &PageController::strPreviousPageEventFunction);
    }
};
