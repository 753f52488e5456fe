#pragma once
// The segmented HP gauge of the monster bar: a large HP pool drawn as stacked layers of
// equal size, each in its own colour, with a counter of the layers left and a lagging
// trail strip that shows the HP just lost.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

class UIHpGage : public engine::Component {
public:
    engine::Handle<engine::Label> txt_num;
    engine::Handle<engine::Sprite> spr_fg, spr_mg, spr_bg;
    std::int32_t splitHp10k = 1, splitHp100k = 5, splitHp1M = 10, splitHpMax = 50;
    engine::Color fg1_color = engine::Color::FromBytes(255, 64, 64);
    engine::Color fg2_color = engine::Color::FromBytes(255, 160, 32);
    engine::Color fg3_color = engine::Color::FromBytes(255, 230, 40);
    engine::Color fg4_color = engine::Color::FromBytes(64, 200, 64);
    engine::Color fg5_color = engine::Color::FromBytes(64, 128, 255);
    engine::Color mg_color = engine::Color::White();
    engine::Color bg_color = engine::Color::FromBytes(40, 40, 40);
    std::int32_t curIdx = 0;
    std::int32_t colorIdx = 0;
    std::int64_t max_hp_num = 0; ///< HP of one layer (0 before the first CalcGage)

    /// Redraws the gauge for HP `cur` of `max` after a change of `point` (negative for damage).
    void CalcGage(std::int64_t cur, std::int64_t max, std::int64_t point);
    [[nodiscard]] std::int32_t GetSplitCount(std::int64_t maxHp) const;
    /// Recolours when `cur` lies in another layer than the current one.
    void CheckColor(std::int64_t cur);
    void ResetGage();
    void SetColor();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_num", &UIHpGage::txt_num)
            .Add("spr_fg", &UIHpGage::spr_fg)
            .Add("spr_mg", &UIHpGage::spr_mg)
            .Add("spr_bg", &UIHpGage::spr_bg)
            .Add("splitHp10k", &UIHpGage::splitHp10k)
            .Add("splitHp100k", &UIHpGage::splitHp100k)
            .Add("splitHp1M", &UIHpGage::splitHp1M)
            .Add("splitHpMax", &UIHpGage::splitHpMax)
            .Add("fg1_color", &UIHpGage::fg1_color)
            .Add("fg2_color", &UIHpGage::fg2_color)
            .Add("fg3_color", &UIHpGage::fg3_color)
            .Add("fg4_color", &UIHpGage::fg4_color)
            .Add("fg5_color", &UIHpGage::fg5_color)
            .Add("mg_color", &UIHpGage::mg_color)
            .Add("bg_color", &UIHpGage::bg_color);
    }

private:
    [[nodiscard]] std::int32_t LayerOf(std::int64_t cur) const;
    std::string sb; ///< the counter text, reused for every update
};
