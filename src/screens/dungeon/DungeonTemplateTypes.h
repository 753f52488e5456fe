#pragma once
// Registers the dungeon and tower screens' component kinds for the lobby's templates and
// for the stage's.

void RegisterDungeonTemplateTypes();
void RegisterDungeonStageTemplateTypes();
