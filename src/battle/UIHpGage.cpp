// The segmented HP gauge of the monster bar.

#include "battle/UIHpGage.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {

// Sets the bar to `from` and tweens it to `to`. The tween id is built from the sprite's address,
// so a new change replaces the running tween of the same bar and leaves the other bar's alone. The
// handle lets a late step skip a sprite that is gone.
void FillTo(engine::Engine& engine, engine::Sprite* sprite, float from, float to, float duration, float delay) {
    if (!sprite) return;
    sprite->SetFillAmount(from);
    engine::Handle<engine::Sprite> handle = sprite;
    engine::Tweens::Kill(engine::TweenId("hpgage:" + std::to_string(reinterpret_cast<std::uintptr_t>(sprite))));
    auto tween = engine::Tweens::To(
        engine, [handle] { return handle ? handle->fillAmount : 0.0f; },
        [handle](float v) {
            if (engine::Sprite* s = handle.Get()) s->SetFillAmount(v);
        },
        to, duration);
    tween->SetDelay(delay).SetId(engine::TweenId("hpgage:" + std::to_string(reinterpret_cast<std::uintptr_t>(sprite))));
}

} // namespace

// The limits are exclusive: 9,999 HP uses splitHp10k, while 10,000 already uses splitHp100k.
std::int32_t UIHpGage::GetSplitCount(std::int64_t maxHp) const {
    if (maxHp < 10000) return splitHp10k;
    if (maxHp < 100000) return splitHp100k;
    if (maxHp < 1000000) return splitHp1M;
    return splitHpMax;
}

std::int32_t UIHpGage::LayerOf(std::int64_t cur) const {
    // A full layer belongs to the layer it fills, so full HP shows the top layer full.
    if (max_hp_num <= 0 || cur <= 0) return 0;
    // Layers count from 0 at the bottom: with 100 HP each, 200 HP is layer 1 and 201 HP is layer
    // 2.
    return static_cast<std::int32_t>((cur - 1) / max_hp_num);
}

void UIHpGage::CalcGage(std::int64_t cur, std::int64_t max, std::int64_t point) {
    if (max == 0) return;
    const std::int32_t n = GetSplitCount(max);
    // More layers than HP would make the layer size 0: a layer holds at least 1 HP.
    const std::int64_t s = std::max<std::int64_t>(1, n >= 1 ? max / n : max);
    // Must be stored before LayerOf runs, which divides by it.
    max_hp_num = s;
    const std::int64_t r = cur <= 0 ? 0 : cur - static_cast<std::int64_t>(LayerOf(cur)) * s;
    // Damage has a negative point, so subtracting it gives the fill before the hit. With max
    // 50,000 in 5 layers, 25,000 HP left after a loss of 3,000 gives r = 5,000, and the bar runs
    // from 0.8 to 0.5.
    const float before = static_cast<float>(r - point) / static_cast<float>(s);
    const float after = static_cast<float>(r) / static_cast<float>(s);
    FillTo(GetEngine(), spr_mg.Get(), before, after, 0.2f, 0.3f);
    FillTo(GetEngine(), spr_fg.Get(), before, after, 0.1f, 0.0f);
    const std::int32_t layer = LayerOf(cur);
    if (layer != curIdx) {
        curIdx = layer;
        SetColor();
    }
    if (cur <= 0) ResetGage();
    sb.clear();
    if (n >= 1) {
        sb += 'x';
        sb += std::to_string(curIdx + 1);
    } else {
        sb += std::to_string(cur);
    }
    if (engine::Label* label = txt_num.Get()) label->text = sb;
}

void UIHpGage::SetColor() {
    const engine::Color colors[5] = {fg1_color, fg2_color, fg3_color, fg4_color, fg5_color};
    // colorIdx counts recolourings, not layers. The background takes the colour that the front
    // gets at the next call, so at index 4 the front is the fifth colour and the background the
    // first.
    const int k = ((colorIdx % 5) + 5) % 5;
    if (engine::Sprite* fg = spr_fg.Get()) fg->color = colors[k];
    if (engine::Sprite* bg = spr_bg.Get()) bg->color = curIdx < 1 ? bg_color : colors[(k + 1) % 5];
    if (engine::Sprite* mg = spr_mg.Get()) mg->color = mg_color;
    ++colorIdx;
}

void UIHpGage::ResetGage() {
    curIdx = 0;
    colorIdx = 0;
    if (engine::Sprite* fg = spr_fg.Get()) fg->SetFillAmount(1.0f);
    if (engine::Sprite* mg = spr_mg.Get()) mg->SetFillAmount(1.0f);
    if (engine::Sprite* bg = spr_bg.Get()) bg->color = bg_color;
}

// Changes colours only, not the fills or the counter. It stores the new layer, so a later CalcGage
// in the same layer does not step the colour again.
void UIHpGage::CheckColor(std::int64_t cur) {
    // Before a first CalcGage there is no layer size to read the layer from.
    if (max_hp_num <= 0) return;
    const std::int32_t layer = LayerOf(cur);
    if (layer != curIdx) {
        curIdx = layer;
        SetColor();
    }
}
