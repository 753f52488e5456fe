#pragma once
// Registers the monster side's template components: spawn points, elites and
// bosses, the gold goblin and the drops.

void RegisterStageTemplateTypes();
