#pragma once
// The list of guilds of the hero's kingdom inside the guild screen: paged, searchable by
// name, and the place where a player without a guild joins one (or cancels a request). A
// member opens it over the guild view to look at other guilds.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "wire/GuildRecords.h"

#include <string>
#include <vector>

class PageController;
class PopGuild;
namespace engine {
class ScrollView;
}

class PopGuildList : public engine::Component {
public:
    static constexpr int kRows = 30;

    engine::Handle<PopGuild> cParent;
    engine::Handle<engine::GameObject> obj_guild_list_grid, obj_layer_scroll_list, obj_have_guild_bg;
    engine::Handle<engine::Label> label_notice;
    /// The scrolling list's view, back at its start after each list or search reply.
    engine::Handle<engine::ScrollView> scrollviewSlot;
    engine::Handle<PageController> m_objGuildListPage;
    engine::Handle<engine::TextInput> inputSearch;
    engine::TemplateRef rowTemplate;
    std::string strPickKingdom;

    void InitGuildList(const T_WEB_GUILD_LOBBY& lobby);
    void SetPageControll(int total, int page, int perPage);
    void InitGuildListByHaveGuild();
    void OnEnableNoneGuild();
    void OnDisAbleNoneGuild();
    void OnEnableHaveGuild();
    void OnDisableGuild();
    void OnClickClose();
    void CallbackGetGuildList(const T_WEB_GUILD_GET_GUILD_LIST& reply);
    void OnCallBackSearchResult(const T_WEB_GUILD_SEARCH_GUILD_LIST& reply);
    void CallBackRequestJoinGuild(const T_WEB_REQUEST_JOIN_GUILD& reply);
    void CallBackRequestJoinCancelGuild(const T_WEB_REQUEST_CANCEL_JOIN_GUILD& reply);
    void OnClickSearch();
    void SendGuildListFirstPage() { SendPage(1); }
    void OnRefreshPage();
    void OnClickGuildListNext();
    void OnClickGuildListPre();
    /// Redraws the join caption of every shown row.
    void RefreshJoinCaptions();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopGuildList::cParent)
            .Add("obj_guild_list_grid", &PopGuildList::obj_guild_list_grid)
            .Add("obj_layer_scroll_list", &PopGuildList::obj_layer_scroll_list)
            .Add("obj_have_guild_bg", &PopGuildList::obj_have_guild_bg)
            .Add("label_notice", &PopGuildList::label_notice)
            .Add("scrollviewSlot", &PopGuildList::scrollviewSlot)
            .Add("m_objGuildListPage", &PopGuildList::m_objGuildListPage)
            .Add("inputSearch", &PopGuildList::inputSearch)
            .Add("rowTemplate", &PopGuildList::rowTemplate);
    }

protected:
    void OnCreate() override;

private:
    void MakeRows();
    void StoreJoinHandlers();
    void StoreListHandler();
    void Show(bool backdrop);
    void Fill(const std::vector<T_WEB_GUILD_INFO>& list, bool resetScroll);
    /// Asks for a page: the search with a search text of 2 or more characters, else the plain list.
    void SendPage(int page);
    [[nodiscard]] int PerPage() const;
};
