#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/scene.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

class T8_Cfg;

// The meatball truck's kitchen: a juicer that fills its glasses by itself, a
// meatball line (raw meatballs, pans, plates, broccoli and rice), a pastry pan
// that fills every free pastry plate when tapped, and a pumpkin line (pumpkin
// storage, pans, plates, bread, beans and sausage). Slot arrays use the slot
// numbers 0 to 2.
class T8_Meatball : public KitchenScene<T8_Meatball, T8_Cfg> {
public:
    void setupJuice();
    void setupMeatball();
    void setupPastry();
    void setupPumpkin();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    std::vector<std::string> truckTextures() const override;

    // The framed set-up
    std::vector<MSSprite*> directServe() const override { return juiceGlassList; }

    // A topping storage of a line and the rule of where its part goes.
    struct Topping {
        MSSprite* storage = nullptr;
        const ToppingRule* rule = nullptr;
        int item = -1;
        const char* sound = "extra item add.mp3";
    };
    // A cooking line: a raw storage, its pans, their plates and toppings
    // (the meatball line and the pumpkin line are built alike).
    struct Line {
        MSSprite* storage = nullptr;
        std::array<MSSprite*, 3> pans{}, plates{};
        std::vector<Topping> toppings;
        SlotCooker cooker;
        Plating plating;
    };

    // For tests.
    const Line& getMeatball() const { return meatball; }
    const Line& getPumpkin() const { return pumpkin; }
    int getLostPastries() const { return pastryMaker.getLostLastBatch(); }

private:
    FRAMED_KITCHEN(T8_Meatball, T8_Cfg);
    void buildJuicer();
    void juicerPours(float d);
    void registerJuiceStations();
    void setUpMeatballLine();
    void setUpPumpkinLine();
    void registerPastry();
    // The stations of a line: its storage, pans, plates and toppings.
    void registerLine(Line& line, int panItem, int plateItem, int basePart,
                      const std::vector<RecipeRule>* rules,
                      std::vector<std::pair<int, int>> partItems, const char* pickUp);
    void addTopping(const Line& line, const Topping& topping);

    // Juice: the juicer with the drink that rises in it, its stream and its
    // pouring part, which its pour moves.
    MSSprite* juicer = nullptr;
    MSSprite* juicerFill = nullptr;
    MSSprite* juicerStream = nullptr;
    MSSprite* juicerPouring = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> juiceGlassList;
    BatchMachine juiceMaker;

    // Meatballs and pumpkins.
    Line meatball, pumpkin;
    std::vector<MSSprite*> meatballSprites, pumpkinSprites;
    // Each meatball pan's last cooking time: its burnt layer shrinks over half of it.
    std::array<float, 3> meatballCook{};

    // Pastry.
    MSSprite* pastryPan = nullptr;
    std::array<MSSprite*, 3> pastryPlates{};
    std::vector<MSSprite*> pastrySprites;
    BatchMachine pastryMaker;
};
