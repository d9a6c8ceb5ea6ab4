/*
 * Builds two lists at the same place on a page, each on its own layer, with one selector button
 * per list. Taps reach select through tapSelector, and select alone decides which layer, button
 * picture and caption colour are active. create must run first, since the other methods that touch
 * nodes use what it made.
 */
#include "teams/country_lists.h"

#include "core/globals.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/style.h"

using namespace engine;

namespace {
constexpr const char* kNames[2] = {"Global", "India"};
constexpr const char* kSelected = "FB_TP_TTUpThumbEnable.png";
constexpr const char* kUnselected = "FB_TP_TTUpThumbDisable.png";
}  // namespace

void CountryLists::create(Node* page, const Vec2& centre, const Size& size,
                          const Selectors& selectors) {
    // Kept because setEmptyText places its messages here later.
    centre_ = centre;
    for (int k = 0; k < 2; ++k) {
        layers_[k] = Node::create();
        page->addChild(layers_[k], 1);
        lists_[k].create(layers_[k], centre, size);
        selectors_[k] = createTPSprite(
            page, kUnselected, {selectors.first.x + selectors.spacing * k, selectors.first.y}, 2);
        selectors_[k]->setName(kNames[k]);
        const Size s = selectors_[k]->getContentSize();
        captions_[k] = createLabelTTF(selectors_[k], kNames[k], style::kTextFont, 35, {115, 35},
                                      {s.width / 2 - 5, s.height / 2 - 5}, style::kWhite, 0);
        captions_[k]->enableBold();
    }
    select(kGlobal);
}

void CountryLists::select(int k) {
    // Any other index is ignored and the current list stays.
    if (k != kGlobal && k != kIndia) return;
    selected_ = k;
    for (int i = 0; i < 2; ++i) {
        selectors_[i]->setTexture(i == k ? kSelected : kUnselected);
        captions_[i]->setTextColor(i == k ? style::kPopupText : style::kWhite);
        // The list not chosen is both moved away and hidden.
        layers_[i]->setPosition(i == k ? Vec2::ZERO : style::kOffScreen);
        layers_[i]->setVisible(i == k);
    }
}

bool CountryLists::tapSelector(const std::function<bool(Node*)>& tapped) {
    for (int k : {kGlobal, kIndia})
        if (tapped(selectors_[k])) {
            select(k);
            return true;
        }
    return false;
}

void CountryLists::setEmptyText(const std::string& text) {
    for (int k = 0; k < 2; ++k) {
        empties_[k] = createLabelSystemFONT(layers_[k], text, kSystemFontName, 25, {480, 80},
                                            centre_, style::kPopupText, 0);
        empties_[k]->setVisible(false);
    }
}

void CountryLists::showEmpty(int k, bool empty) {
    // Does nothing until setEmptyText has made the labels.
    if (empties_[k]) empties_[k]->setVisible(empty);
}

// A record without the field counts as not Indian, and the comparison is exact, including upper
// and lower case.
bool CountryLists::inIndia(const FieldRecord& record) {
    auto it = record.find(enum_LBUserDetail[4]);
    return it != record.end() && it->second == kCountry;
}
