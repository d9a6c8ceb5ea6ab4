#pragma once

// Hint identities: what a tour or tutorial step waits for (HintIdentity) and
// what a tappable element answers with (MSSprite::getIdentity). The hub's
// tours and level play's booster tutorials number their elements apart, so
// one number can name an element of each: the names say whose it is.
namespace hint {

constexpr int kNone = -1;

// The hub bar and its popups, for the hub's tours.
constexpr int kHubCandyButton = 2010;
constexpr int kHubTapAnywhere = 2011;
constexpr int kHubLollipopPopup = 2012;
constexpr int kHubHappinessButton = 2013;
constexpr int kHubWellnessTask = 2014;
constexpr int kHubShopButton = 2015;
constexpr int kShopServeOne = 2016;
constexpr int kShopClose = 2017;
constexpr int kShopNoBurning = 2018;
constexpr int kShopDoubleCoins = 2022;
constexpr int kShopInstantCooking = 2024;
constexpr int kShopServeAll = 2026;
constexpr int kCandyToLevelSelect = 2027;

// The level select, for the hub's tours.
constexpr int kLevelSelectPlay = 2019;
constexpr int kLevelSelectTapAnywhere = 2020;
constexpr int kStartNoBurning = 2021;
constexpr int kStartDoubleCoins = 2023;
constexpr int kStartInstantCooking = 2025;

// The event list's thumbnails, first to last.
constexpr int kDeliveryThumbnail = 2028;
constexpr int kTournamentThumbnail = 2029;
constexpr int kSignatureDishThumbnail = 2030;
constexpr int kBirthdayThumbnail = 2031;
constexpr int kRollDiceThumbnail = 2032;
constexpr int kPickPlateThumbnail = 2033;
constexpr int kCandyThumbnail = 2034;
constexpr int kFirstThumbnail = kDeliveryThumbnail;
constexpr int kLastThumbnail = kCandyThumbnail;

// Elements inside the events' popups.
constexpr int kDeliveryCollect = 2035;
constexpr int kTournamentJoin = 2036;
constexpr int kSignatureDishStart = 2037;
constexpr int kSignatureDishStep = 2038;
constexpr int kSignatureDishReward = 2039;
constexpr int kBirthdayStart = 2040;
constexpr int kBirthdayPlay = 2041;
constexpr int kRollDicePlay = 2042;
constexpr int kPickPlateStart = 2043;
constexpr int kPickPlatePick = 2044;
constexpr int kCandyStart = 2045;
constexpr int kCandyPlay = 2046;
constexpr int kCandyOrder = 2047;

// Level play's booster bar, for the booster tutorials.
constexpr int kBarLollipop = 2010;
constexpr int kBarServeAll = 2011;
constexpr int kBarMagicDish = 2012;
constexpr int kLevelTapAnywhere = 2013;

}  // namespace hint
