#pragma once
// Registers the framework's list and slot widgets for templates.

void RegisterUiWidgetTypes();
