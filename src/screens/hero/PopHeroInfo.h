#pragma once
// The hero profile popup: name, level panel, portrait and its edge, nation flag and guild,
// with three tabs below (owned portraits, owned portrait edges, titles). A picked portrait
// or edge is only sent when the popup closes, as a chain of relic requests one at a time.

#include "data/GameData.h"
#include "data/RelicTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "ui/HeroInfo.h"
#include "ui/PopSubBase.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
class ScrollView;
}
class GuildEmblemController;
class PopNation;
class TitleController;
struct T_WEB_RELIC_SET_RELIC;

class PopHeroInfo : public PopSubBase {
public:
    enum class E_TabPort { PORTRAIT = 0, PORTRAIT_EDGE = 1, USER_TITLE = 2 };

    /// The portrait edge of a relic id made under `parent` at position 0 and scale 1; null
    /// when the relic table lacks the id or the template is missing.
    static engine::GameObject* CreateEdge(const std::string& edgeId, engine::GameObject& parent) {
        const RelicDB* row = GX::gd->relicDBList.Find(edgeId);
        if (!row) return nullptr;
        auto* made = engine::TemplateLibrary::Of(parent.GetEngine())
                         .Instantiate("Prefabs/UI/Line/" + row->icon_id, &parent);
        if (!made) return nullptr;
        made->GetTransform().SetLocalPosition({0, 0, 0});
        made->GetTransform().SetLocalScale({1, 1, 1});
        return made;
    }

    E_TabPort eTabPort = E_TabPort::PORTRAIT; ///< kept between openings
    // Relic ids, empty for none: the choice in the popup, and what the server holds as worn.
    std::string portrait_id, portrait_edge_id;
    std::string server_portrait_id, server_portrait_edge_id;

    engine::Handle<engine::Label> lb_heroName;
    HeroInfo heroInfo; ///< the hero level panel
    engine::Handle<engine::Sprite> spr_portrait;
    engine::Handle<engine::Label> lb_portrait, lb_portraitEdge;
    engine::Handle<engine::GameObject> trf_edgeRoot;   ///< anchor of the big portrait's edge
    engine::Handle<engine::GameObject> obj_portraitEdge; ///< the edge picture under the big portrait
    std::vector<engine::Handle<engine::Sprite>> spr_tabs; ///< portrait, edge and title tabs
    engine::Handle<engine::GameObject> trf_portraitList, trf_edgeList; ///< parents of the cells
    engine::Handle<engine::GameObject> obj_scroll;
    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<engine::GameObject> btn_howToGet;
    engine::Handle<engine::Sprite> spr_nation;
    engine::Handle<engine::GameObject> obj_titleArea;
    engine::Handle<TitleController> cTitleController;
    engine::Handle<engine::Label> lb_guildName;
    engine::Handle<GuildEmblemController> cGuildEmblem;
    engine::Handle<engine::GameObject> popChangeName;
    engine::Handle<PopNation> cPopNation;

    void RefreshUI(bool resetScroll);
    /// The name label shows the player state's hero name; the rename popup calls it
    /// after a rename.
    void SetUIHeroName();
    void SetUIPortrait();
    void SetUICategory();
    void SetUINation();
    void SetGuild();

    void OnClickTabPortrait() { OnClickTab(E_TabPort::PORTRAIT); }
    void OnClickTabPortraitEdge() { OnClickTab(E_TabPort::PORTRAIT_EDGE); }
    void OnClickTab3() { OnClickTab(E_TabPort::USER_TITLE); }
    void OnClickChangeName();
    void OnClickChangeNation();
    /// Sends the changed portrait and edge, one request at a time, and closes on the last
    /// reply; closes at once when nothing changed.
    void OnClickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_heroName", &PopHeroInfo::lb_heroName)
            .Add("heroInfo", &PopHeroInfo::heroInfo)
            .Add("spr_portrait", &PopHeroInfo::spr_portrait)
            .Add("lb_portrait", &PopHeroInfo::lb_portrait)
            .Add("lb_portraitEdge", &PopHeroInfo::lb_portraitEdge)
            .Add("trf_edgeRoot", &PopHeroInfo::trf_edgeRoot)
            .Add("spr_tabs", &PopHeroInfo::spr_tabs)
            .Add("trf_portraitList", &PopHeroInfo::trf_portraitList)
            .Add("trf_edgeList", &PopHeroInfo::trf_edgeList)
            .Add("obj_scroll", &PopHeroInfo::obj_scroll)
            .Add("scrollView", &PopHeroInfo::scrollView)
            .Add("btn_howToGet", &PopHeroInfo::btn_howToGet)
            .Add("spr_nation", &PopHeroInfo::spr_nation)
            .Add("obj_titleArea", &PopHeroInfo::obj_titleArea)
            .Add("cTitleController", &PopHeroInfo::cTitleController)
            .Add("lb_guildName", &PopHeroInfo::lb_guildName)
            .Add("cGuildEmblem", &PopHeroInfo::cGuildEmblem)
            .Add("popChangeName", &PopHeroInfo::popChangeName)
            .Add("cPopNation", &PopHeroInfo::cPopNation);
    }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClickTab(E_TabPort tab);
    /// Sends the next step of the close chain; false when nothing is left to send.
    bool SendNextRelicStep();
    void SendRelic(const std::string& relicId, bool wear);
    void CallbackSetRelic(const std::string& relicId, bool wear, const T_WEB_RELIC_SET_RELIC& reply);
};
