#pragma once
// The emblem of a guild: three stacked layer sprites (line, front, back), each with its
// shape and colour from the emblem tables. The lobby's guild badge and the hero profile's
// guild line show the player's own guild through it; null hides it.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

namespace engine {
class TweenColor;
}
struct GuildEmblemColorDB;
struct T_WEB_GUILD_INFO;

class GuildEmblemController : public engine::Component {
public:
    engine::Handle<engine::Sprite> o_sprLine, o_sprFront, o_sprBack;
    engine::Handle<engine::TweenColor> o_tweencolorLine, o_tweencolorFront, o_tweencolorBack;

    /// Shows the emblem of a guild; hides the controller for null.
    void InitGuildEmblem(const T_WEB_GUILD_INFO* guild);
    /// The colour rule on one layer.
    static void SetEmblemColor(engine::Sprite* sprite, engine::TweenColor* tween, const GuildEmblemColorDB& row);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("o_sprLine", &GuildEmblemController::o_sprLine)
            .Add("o_sprFront", &GuildEmblemController::o_sprFront)
            .Add("o_sprBack", &GuildEmblemController::o_sprBack)
            .Add("o_tweencolorLine", &GuildEmblemController::o_tweencolorLine)
            .Add("o_tweencolorFront", &GuildEmblemController::o_tweencolorFront)
            .Add("o_tweencolorBack", &GuildEmblemController::o_tweencolorBack);
    }
};
