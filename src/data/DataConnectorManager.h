#pragma once
// A scene component that loads the static tables when the engine starts it.

#include "engine/Component.h"

class DataConnectorManager : public engine::Component {
private:
    void OnStart() override;
};
