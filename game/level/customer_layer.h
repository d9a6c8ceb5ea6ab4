#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/scene.h"
#include "engine/skeleton.h"

// One of the six animated customers; it keeps its own animations going.
class Character : public engine::Layer {
public:
    static Character* createWithScene(int index);
    bool initWithScene(int index);

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void ActivateChar();
    void IdleAnimation(float dt);
    void WalkAnimation(bool unused);
    void RandomAnimation();
    void HappyAnimation();

    void ChangeMood(int m) { mood = m; }
    int getMood() const { return mood; }
    void setCharacterPlace(int seat) { characterPlace = seat; }
    int getCharacterPlace() const { return characterPlace; }
    int getCharacterIndex() const { return characterIndex; }
    engine::SkeletonAnimation* getSkeleton() const { return skeleton; }

    bool isActive = false;
    bool isWalking = false;

private:
    int characterIndex = 0;
    int characterPlace = 0;
    int mood = 0;
    engine::SkeletonAnimation* skeleton = nullptr;
};

// The six customers' skeleton files, and their queueing for the plist
// worker: called as a kitchen's loading overlay shows, so the kitchen's build
// copies their parses in place of parsing them in one of its frames.
std::vector<std::string> customerFigureFiles();
void preloadCustomerFigures();

// The customers of a level: who comes next, walking in to a seat, moods and
// walking out. The rules (orders, patience, coins) live elsewhere.
class CustomerLayer : public engine::Layer {
public:
    static constexpr int kCharacters = 6;

    ENGINE_CREATE_FUNC(CustomerLayer);
    static engine::Scene* createScene();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void createCharInAdvance();
    int getNextCharacter();
    void createCustomer(int character, int seat, float walkDuration);
    void changeCustMood(int seat, int mood);
    void CustomerOut(int seat);

    // For tests and tools.
    Character* getCharacter(int index) const { return characters[index]; }
    int getNextOrderPos() const { return nextOrderPos; }
    void setNextOrderPos(int p) { nextOrderPos = p; }
    const std::array<int, kCharacters>& getCharacterOrder() const { return characterOrder; }

private:
    Character* seatedAt(int seat) const;

    std::array<int, kCharacters> characterOrder{};
    int nextOrderPos = 0;
    engine::Node* customerHolder = nullptr;
    std::array<Character*, kCharacters> characters{};
};
