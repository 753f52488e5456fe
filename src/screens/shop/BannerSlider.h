#pragma once
// The costume shop's banner strip: two pictures take turns sliding through the banner
// entries; a tap asks the shop to open the costume shop at the banner's tab and cell.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>
#include <vector>

class BackgroundManager;
class PopAvatarShop;

/// One banner: its picture, the costume shop tab and the cell it opens.
struct BannerPointer {
    std::string texture;
    int avatarShopTab = 100;
    int slotIndex = 0;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("texture", &BannerPointer::texture)
            .Add("avatarShopTab", &BannerPointer::avatarShopTab)
            .Add("slotIndex", &BannerPointer::slotIndex);
    }
};

class BannerSlider : public engine::Component {
public:
    engine::Handle<PopAvatarShop> avatarShop;
    std::vector<engine::Handle<engine::Texture>> tex_banners;
    std::vector<BannerPointer> banners;
    float waitTime = 10;
    float moveTime = 0.5f;
    float moveX = 758;
    std::optional<BannerPointer> currentPointer;
    int index = -1;
    int t_index = 1;
    float currTime = 0;
    BackgroundManager* backgroundMgr = nullptr;

    void Init();
    void Move();
    void OnMoveComplete();
    void OnClickBanner();
    void OnJoinAvatarshop();
    void Set() {}

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("avatarShop", &BannerSlider::avatarShop)
            .Add("tex_banners", &BannerSlider::tex_banners)
            .Add("banners", &BannerSlider::banners)
            .Add("waitTime", &BannerSlider::waitTime)
            .Add("moveTime", &BannerSlider::moveTime)
            .Add("moveX", &BannerSlider::moveX);
    }

private:
    void OnStart() override { Init(); }
    void OnUpdate() override;
};
