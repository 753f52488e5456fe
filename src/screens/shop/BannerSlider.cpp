/*
 * Slides the banner pictures sideways on a timer and opens the costume shop at the banner in view
 * when it is tapped. OnUpdate counts the wait and starts Move, whose tween ends in OnMoveComplete,
 * where the picture that left is put back at the far side with the next texture. currentPointer
 * follows the banner in view, and both the tap and the later join callback read it.
 */
#include "screens/shop/BannerSlider.h"

#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/shop/PopAvatarShop.h"
#include "screens/shop/PopShop.h"
#include "ui/BackgroundManager.h"
#include "ui/PopAnimCtrl.h"

void BannerSlider::Init() {
    backgroundMgr = HeroFigureLinks::Background();
    // Without banners currentPointer stays empty, which turns a tap into a no-op.
    if (banners.empty()) return;
    for (std::size_t i = 0; i < tex_banners.size(); ++i)
        if (auto* picture = tex_banners[i].Get()) picture->texture = banners[banners.size() == 1 ? 0 : i % banners.size()].texture;
    currentPointer = banners.front();
}

void BannerSlider::OnUpdate() {
    // A single banner never slides, so t_index, which starts at 1, is not used to index a list of
    // one entry.
    if (banners.size() < 2) return;
    currTime += GetEngine().GetTime().DeltaTime();
    // A slide due while a popup animation runs waits for its end.
    if (PopAnimCtrl::isAnimLock || currTime <= waitTime) return;
    currTime = 0;
    Move();
}

void BannerSlider::Move() {
    const engine::Handle<BannerSlider> self(this);
    for (std::size_t i = 0; i < tex_banners.size(); ++i) {
        auto* picture = tex_banners[i].Get();
        if (!picture) continue;
        engine::Transform& t = picture->GetTransform();
        auto tween = engine::Tweens::LocalMoveX(t, t.LocalPosition().x - moveX, moveTime);
        // One picture carries the completion callback, so OnMoveComplete runs once per slide and
        // not once per picture.
        if (i == 1)
            tween->OnComplete([self] {
                if (BannerSlider* strip = self.Get()) strip->OnMoveComplete();
            });
    }
}

void BannerSlider::OnMoveComplete() {
    const int pictures = static_cast<int>(tex_banners.size());
    if (pictures == 0 || banners.empty()) return;
    index = (index + 1) % pictures;
    auto* out = tex_banners[static_cast<std::size_t>(index)].Get();
    if (out) {
        engine::Transform& t = out->GetTransform();
        engine::Vec3 p = t.LocalPosition();
        // With moveX 758, a picture that slid from 0 to -758 lands at 758, ready to slide in next.
        p.x += 2 * moveX;
        t.SetLocalPosition(p);
    }
    // Read before t_index advances: t_index still names the banner that just slid in. With three
    // banners the first slide makes banner 1 current and loads banner 2 into the picture that
    // left.
    currentPointer = banners[static_cast<std::size_t>(t_index)];
    t_index = (t_index + 1) % static_cast<int>(banners.size());
    if (out) out->texture = banners[static_cast<std::size_t>(t_index)].texture;
}

void BannerSlider::OnClickBanner() {
    if (!currentPointer) return;
    if (backgroundMgr) backgroundMgr->PlayFadeAnim();
    PopAvatarShop* panel = avatarShop.Get();
    PopShop* shopScreen = panel ? panel->cParent.Get() : nullptr;
    if (!shopScreen) return;
    if (!shopScreen->onJoinAvatarShop) {
        const engine::Handle<BannerSlider> self(this);
        shopScreen->onJoinAvatarShop = [self] {
            if (BannerSlider* strip = self.Get()) strip->OnJoinAvatarshop();
        };
    }
    // Under the fade the shop opens its costume shop at the banner's tab and cell.
    shopScreen->OnClickTab_avatar();
}

void BannerSlider::OnJoinAvatarshop() {
    PopAvatarShop* panel = avatarShop.Get();
    if (!panel || !currentPointer) return;
    // The order matters: the tab change refills the cells and resets the scroll, so scrolling and
    // picking by index must follow it.
    panel->OnClickTab(currentPointer->avatarShopTab);
    panel->SetScrollView(currentPointer->slotIndex);
    panel->OnClickItem(currentPointer->slotIndex);
}

void BannerSlider::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickBanner", &BannerSlider::OnClickBanner);
}
