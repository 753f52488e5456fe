#pragma once
// A fresh static-data holder, player state and relic table per test, with small
// helpers that put table rows and loadout entries in place.

#include "app/wiring/SceneLinksInstall.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/UnitTables.h"
#include "state/RelicManager.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/RelicRows.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        app::InstallSceneLinks(); // the lobby toasts of the entry checks
    }
    void TearDown() override { Fresh(); }

    static void Fresh() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        RelicManager::ResetInstance();
    }

    static GameData& gd() { return *GX::gd; }
    static PersistData& pd() { return *GX::pd; }
    static float S(std::int32_t type) { return gd().array_stat_option.at(static_cast<std::size_t>(type)); }

    static void SetGlobal(std::int32_t row, std::string value) {
        gd().specGlobalData.Remove(row);
        gd().specGlobalData.TryAdd(row, SPEC_GLOBALDATA{row, std::move(value)});
    }
    static void SetText(const std::string& key, const std::string& text) {
        gd().GlobalTextDBList.TryAdd(key, text);
    }

    static void ActivateRelic(const std::string& rid, float power, float power2 = 0, float power3 = 0) {
        testing_support::ActivateRelic(rid, power, power2, power3);
    }

    /// The hero at a level with a level row of the given base values.
    static HeroLevelDB& SetHeroLevel(std::int32_t level) {
        pd().heroData = std::make_shared<UnitData>();
        pd().heroData->Level = level;
        HeroLevelDB row;
        row.hero_level = level;
        gd().dicHeroLevelDB.TryAdd(level, row);
        return *gd().dicHeroLevelDB.Find(level);
    }

    static std::shared_ptr<EquipData> Item(const std::string& id, GameType::E_EquipType type) {
        auto item = std::make_shared<EquipData>();
        item->EquipId = id;
        item->Type = type;
        item->EquipSetId = "~";
        item->OptionIdx.fill(-1);
        item->JewelSlot.assign(item->JewelSlot.size(), "~");
        return item;
    }

    /// Puts an item in a slot of the current page (or of the PVP loadout).
    static std::shared_ptr<EquipData> Equip(std::int32_t slot, std::shared_ptr<EquipData> item,
                                            bool pvp = false) {
        auto& page =
            pvp ? pd().equipped_pvp_equip : pd().equipped_slot_equip[pd().current_ui_slot_page_equip];
        page[static_cast<std::size_t>(slot)] = item;
        return item;
    }
};
