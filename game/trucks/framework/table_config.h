#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/item.h"
#include "core/truck_config.h"
#include "trucks/framework/truck_tables.h"

// The configuration operations every truck offers, once, driven by the
// truck's tables. A truck's _Cfg class derives from it, keeps its singleton
// and passes its tables; per-truck quirks are the virtual hooks below.
class TableTruckConfig : public TruckConfig {
public:
    explicit TableTruckConfig(const TruckTables& tables);

    void setCommonConfig() override;
    void everyInit() override;
    void setItemConfig() override;
    void updateItemLevel() override;
    Item getItemDetails(int id) override;
    void generateOrders(int globalLevel, int tier) override;
    void setLevelTarget(int globalLevel, int tier) override;
    int getKeyIndex(int localLevel) override;
    std::string getItemName(int id) override;
    std::vector<int> getKeyStations() override;
    std::string getImageNameT(int id, int kind) override;
    std::vector<int> getIngredients(int recipe, bool withBase) override;
    void CMNCfgOnLevelScreenT() override;
    int ExtraShiftIndex(int localLevel) override;
    int getHardLevelIndex(int localLevel) override;
    int getLastItemId() const override { return kitchenEnd(); }
    int getLastRecipeId() const override { return lastRecipeId(); }

    void Init() { cfgDone = false; }

    const TruckTables& getTables() const { return tables; }
    const RecipeRow* findRecipe(int recipe) const;
    const LevelRow* findLevel(int globalLevel, int tier) const;
    const OrderRow* findOrders(int globalLevel, int tier) const;
    // The truck's level base, as the level counts stand now.
    int getLevelBase() const;

protected:
    // A level number as the truck's tables write it (TruckSwitches).
    int tableLevelOf(int globalLevel) const;
    // A global level from a number written as `key` says.
    int globalOf(int written, LevelKey key) const;
    static int globalOf(int written, LevelKey key, int base);

    const TruckTables& tables;
    int truckNo = 0;
    std::array<Item, kItemSlots> items{};
    bool cfgDone = false;

private:
    int perLevel(std::span<const int> table, int localLevel) const;
    int lastItemId() const;
    int kitchenEnd() const;
    // Whether the row fills an item slot and saves an unlock level.
    bool hasRecord(const ItemRow& row) const;
    int lastRecipeId() const;
};

// A truck's configuration class: its tables on the shared configuration and
// the single instance, made on first use and kept for the process. A truck
// writes `class T5_Cfg final : public TruckConfigOf<T5_Cfg, cakeTables> {};`
// and adds only the hooks its own configuration overrides.
template <class Self, const TruckTables& (*Tables)()>
class TruckConfigOf : public TableTruckConfig {
public:
    static inline Self* m_pInstance = nullptr;
    static Self* getInstance() {
        if (!m_pInstance) m_pInstance = new Self();
        return m_pInstance;
    }

protected:
    TruckConfigOf() : TableTruckConfig(Tables()) {}
};
