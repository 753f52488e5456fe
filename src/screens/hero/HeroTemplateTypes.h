#pragma once
// Registers the hero screens' component classes for templates.

namespace heroscreens {
void RegisterHeroTemplateTypes();
}
