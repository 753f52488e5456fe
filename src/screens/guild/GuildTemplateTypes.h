#pragma once
// Registers the guild screens' component kinds with the template reader.

namespace guild {
void RegisterGuildTemplateTypes();
}
