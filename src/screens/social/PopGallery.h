#pragma once
// The picture gallery: illustrations one at a time with their illustrator's credit,
// stepped through with wrap-around, zoomed by a two-finger pinch, reset and closed.

#include "ui/PopSubBase.h"

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>
#include <vector>

class PopGallery : public PopSubBase {
public:
    /// The zoom step of one pinch frame.
    static constexpr float addingSize = 0.05f;
    /// The smallest scale of either axis.
    static constexpr float kMinScale = 0.1f;

    std::vector<std::string> textureArray;
    std::vector<std::string> nameArray;
    std::int32_t index = 0;
    engine::Handle<engine::Texture> picture;
    engine::Handle<engine::Label> lb_credit;

    /// Draws picture `index` at its place and size, with its credit.
    void SetTexture();
    void OnClickRight();
    void OnClickLeft();
    void OnClickReset();
    void OnClickSkip() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("textureArray", &PopGallery::textureArray)
            .Add("nameArray", &PopGallery::nameArray)
            .Add("index", &PopGallery::index)
            .Add("picture", &PopGallery::picture)
            .Add("lb_credit", &PopGallery::lb_credit);
    }

protected:
    void OnShow() override;
    void OnUpdate() override;

private:
    void Zoom(float step);
};
