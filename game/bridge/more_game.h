#pragma once

#include <array>
#include <string>

#include "core/popup_base.h"
#include "engine/button.h"
#include "engine/ref.h"
#include "engine/scroll_view.h"

// The strip of six icons of the maker's other games at the right edge of
// the result screens; a tap opens that game's store page. Its own listener
// takes every touch but lets it through to the screen below.
class moreGame : public PopupBase {
public:
    ENGINE_CREATE_FUNC(moreGame)
    static engine::Scene* createScene();

    bool init() override;
    void MoreGameHolderPressed(engine::Ref* sender, engine::TouchEventType type);

    // Store links by list position, the icon of each, and the top-to-bottom order.
    static const std::array<std::string, 6> storeLinks;
    static const std::array<std::string, 6> iconPictures;
    static constexpr std::array<int, 6> displayOrder = {5, 3, 4, 0, 1, 2};

    engine::ScrollView* getScrollView() const { return scrollView; }
    // The icon buttons, top to bottom.
    const engine::RefVector<engine::Button>& getButtons() const { return buttons; }

protected:
    moreGame() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

private:
    engine::ScrollView* scrollView = nullptr;
    engine::RefVector<engine::Button> buttons;
};

// Opens the strip over a result screen at z.
moreGame* openMoreGame(engine::Node* screen, int z);
