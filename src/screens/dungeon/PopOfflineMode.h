#pragma once
// The offline reward popup. Only its opening exists so far.

#include "ui/PopSubBase.h"

class MainScene;

class PopOfflineMode : public PopSubBase {
public:
    void OpenUI(MainScene* /*lobby*/) { Owner().SetActive(true); }
};
