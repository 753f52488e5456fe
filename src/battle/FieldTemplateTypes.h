#pragma once
// Registers the stage manager, the camps' base kinds, the battle camera and the map
// component (and the HUD stand-in) for templates, so a stage scene and its maps are data.

void RegisterFieldTemplateTypes();
