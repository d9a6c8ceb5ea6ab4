/*
 * Declares the drawing functions for ten worlds, which come in two shapes. Those taking only the
 * map draw on its layer, and those taking a shop as well add to that shop or its surroundings.
 * WorldMap calls functions of these shapes through its world row, so the parameters have to stay
 * alike even where a function ignores one. Two shared helpers at the end serve more than one
 * world.
 */
#pragma once

// A forward declaration is enough, since the map is only passed by reference here; a source file
// that calls its methods includes world_map.h.
class WorldMap;
namespace engine {
class Sprite;
}

// Each world's own art: the scenery of its map and what each open shop adds.
namespace worldart {

void world1Scenery(WorldMap& map);
void decorateDonut(WorldMap& map, engine::Sprite* shop);
void decorateNoodles(WorldMap& map, engine::Sprite* shop);
void decorateSushi(WorldMap& map, engine::Sprite* shop);
void decorateCottonCandy(WorldMap& map, engine::Sprite* shop);

void world2Scenery(WorldMap& map);
void decorateCake(WorldMap& map, engine::Sprite* shop);
void decorateFish(WorldMap& map, engine::Sprite* shop);
// Has the same parameters as the decorate functions, so nothing but its place in the world's row
// decides when it runs. buildShop calls surroundings for locked shops too, but decorations only
// for open ones.
void surroundFish(WorldMap& map, engine::Sprite* shop);
void decorateBurgerShop(WorldMap& map, engine::Sprite* shop);
void surroundBurgerShop(WorldMap& map, engine::Sprite* shop);

void world3Scenery(WorldMap& map);
void decoratePumpkin(WorldMap& map, engine::Sprite* shop);
void decorateFalafel(WorldMap& map, engine::Sprite* shop);
void decorateChicken(WorldMap& map, engine::Sprite* shop);
void decorateTart(WorldMap& map, engine::Sprite* shop);

void world4Scenery(WorldMap& map);
// Takes only the map, like the scenery functions, which is the shape CreateAll needs for a step
// after the shops.
void world4AboveShops(WorldMap& map);
void decorateSurfTurf(WorldMap& map, engine::Sprite* shop);
void decorateMeatRoll(WorldMap& map, engine::Sprite* shop);
void decorateSalmonFish(WorldMap& map, engine::Sprite* shop);
void decorateSausage(WorldMap& map, engine::Sprite* shop);

void world5Scenery(WorldMap& map);
void decorateSpiral(WorldMap& map, engine::Sprite* shop);
void decorateRibs(WorldMap& map, engine::Sprite* shop);
void decorateValentine(WorldMap& map, engine::Sprite* shop);
void decorateDhuleti(WorldMap& map, engine::Sprite* shop);

void world6Scenery(WorldMap& map);
void decorateCreamRoll(WorldMap& map, engine::Sprite* shop);
void decorateHalfFry(WorldMap& map, engine::Sprite* shop);
void decorateEasterMeat(WorldMap& map, engine::Sprite* shop);

void world7Scenery(WorldMap& map);
void decorateBiryani(WorldMap& map, engine::Sprite* shop);
void decorateChickenKebab(WorldMap& map, engine::Sprite* shop);
void decorateTabeiRice(WorldMap& map, engine::Sprite* shop);

void world8Scenery(WorldMap& map);
void decorateSteak(WorldMap& map, engine::Sprite* shop);
void decorateMeat(WorldMap& map, engine::Sprite* shop);
void decorateWaffle(WorldMap& map, engine::Sprite* shop);

void world9Scenery(WorldMap& map);
void decorateCheeseBurger(WorldMap& map, engine::Sprite* shop);
void decorateBento(WorldMap& map, engine::Sprite* shop);
void decorateShrimp(WorldMap& map, engine::Sprite* shop);
void decoratePie(WorldMap& map, engine::Sprite* shop);

void world10Scenery(WorldMap& map);
void decorateLamb(WorldMap& map, engine::Sprite* shop);
void decorateFarmBurger(WorldMap& map, engine::Sprite* shop);
void decorateNachos(WorldMap& map, engine::Sprite* shop);

}  // namespace worldart

namespace mapart {
// Declared only, which is enough for the const reference in donutTree.
struct Placing;
}
class MSSprite;
namespace engine {
class Node;
}

namespace worldart {
// The donut tree with its blinking eye, shaking leaves and falling leaves;
// world 2 plants two of them.
MSSprite* donutTree(engine::Node* parent, const mapart::Placing& placing);
}  // namespace worldart

namespace worldart {
// The starry sky of worlds 7 and 10: a star larger than largeAbove fades in
// and out, a smaller one blinks.
void nightStars(engine::Node* layer, float scaleLo, float scaleHi, float largeAbove);
}  // namespace worldart
