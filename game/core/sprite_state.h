#pragma once

// What a kitchen remembers on a picture: which station, item or button it is,
// its slot, and the state of the food on it. Shared by MSSprite and SC9Sprite.
class SpriteState {
public:
    void setIdentity(int v) { identity = v; }
    int getIdentity() const { return identity; }
    void setIndex(int v) { index = v; }
    int getIndex() const { return index; }
    void setIsBusy(bool v) { isBusy = v; }
    bool getIsBusy() const { return isBusy; }
    void setIsBurned(bool v) { isBurned = v; }
    bool getIsBurned() const { return isBurned; }
    void setIsItemReady(bool v) { isItemReady = v; }
    bool getIsItemReady() const { return isItemReady; }
    void setReceipe(int v) { receipe = v; }
    int getReceipe() const { return receipe; }
    void setActionStep(int v) { actionStep = v; }
    int getActionStep() const { return actionStep; }

    void setAll(int newIndex, int newIdentity, bool busy, bool burned, bool ready, int step,
                int recipe) {
        index = newIndex;
        identity = newIdentity;
        resetAll(busy, burned, ready, step, recipe);
    }
    // Keeps identity and index: the node stays the same station.
    void resetAll(bool busy, bool burned, bool ready, int step, int recipe) {
        isBusy = busy;
        isBurned = burned;
        isItemReady = ready;
        actionStep = step;
        receipe = recipe;
    }

protected:
    int identity = 0;
    int index = 0;
    bool isBusy = false;
    bool isBurned = false;
    bool isItemReady = false;
    int receipe = 0;
    int actionStep = 0;
};
