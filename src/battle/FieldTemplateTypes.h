#pragma once
// Registers what a stage scene's templates carry: the stage manager, the camps, the
// battle camera, the map component, the HUD and its pools and labels; the hero with
// its vehicle and effects, the companions, the monsters, elites, bosses and the gold
// goblin; the spawn points, the drops, and the shots, skills, equipment and on-hit
// options. One call, so a stage is assembled from data alone. Registering again is
// harmless.

void RegisterFieldTemplateTypes();
