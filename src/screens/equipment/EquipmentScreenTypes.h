#pragma once
// Registers the equipment screens' component classes for the templates.

/// Registers the equipment screens' template classes (once per process).
void RegisterEquipmentScreenTypes();
