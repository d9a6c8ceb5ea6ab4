#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "engine/button.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"

// Whether an event has a reward waiting (its row's exclamation mark).
bool isEventExclamation(int event);

// The hub bar's column of event buttons: it runs every opener when built,
// lists the events that are on, counts the timed ones down, ends them, marks
// rewards waiting and opens each event's popup through the hub bar.
class AllEventListPopup : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AllEventListPopup);
    bool init() override;
    void update(float) override;
    void EventThumbPressed(engine::Ref* button, engine::TouchEventType type);
    void MEventItemCollectEffect();

    const std::vector<int>& rows() const { return rows_; }
    engine::Button* rowButton(int event) const;

private:
    void createPopup();
    void addRow(int event, int index, float innerHeight);
    void openFromHub(int popupId);
    void alert(const char* message);

    engine::Layer* container = nullptr;
    engine::ScrollView* scroll = nullptr;
    std::vector<int> rows_;
    std::vector<MSSprite*> marks;
    engine::Vec2 candyTarget;
};
