/*
 * Switches the emblem object on for a guild and off for null, and leaves the drawing and colouring
 * of the layers to the shared guild helpers.
 */
#include "screens/guild/GuildEmblemController.h"

#include "engine/ui/WidgetTweens.h"
#include "engine/GameObject.h"
#include "screens/guild/GuildUi.h"
#include "state/GX.h"
#include "wire/AccountRecords.h"

void GuildEmblemController::InitGuildEmblem(const T_WEB_GUILD_INFO* guild) {
    Owner().SetActive(true);
    if (!guild) {
        Owner().SetActive(false);
        return;
    }
    // The braces are filled by position: line, front, back sprites, then their colour tweens in
    // the same order.
    guild::DrawEmblem({o_sprLine.Get(), o_sprFront.Get(), o_sprBack.Get(), o_tweencolorLine.Get(),
                       o_tweencolorFront.Get(), o_tweencolorBack.Get()},
                      *guild);
}

void GuildEmblemController::SetEmblemColor(engine::Sprite* sprite, engine::TweenColor* tween,
                                           const GuildEmblemColorDB& row) {
    guild::ApplyEmblemColor(sprite, tween, row);
}
