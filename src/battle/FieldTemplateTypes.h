#pragma once
// Registers what a stage scene's templates carry: the stage manager, the camps' base
// kinds, the battle camera, the map component, the HUD and its pools and labels, and
// the units, shots and on-hit options, so a stage is assembled from data alone.

void RegisterFieldTemplateTypes();
