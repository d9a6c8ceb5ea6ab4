#pragma once

// The addresses the settings, rating and support popups open: values of the
// build, kept in this one place.
namespace links {
constexpr const char* kStorePage =
    "https://play.google.com/store/apps/details?id=com.foodtruckchef";
constexpr const char* kDeveloperPage =
    "https://play.google.com/store/apps/developer?id=FoodTruckChef";
constexpr const char* kPrivacyPolicy = "https://foodtruckchef.app/privacy";
constexpr const char* kTermsOfService = "https://foodtruckchef.app/terms";
constexpr const char* kFacebook = "https://www.facebook.com/foodtruckchef";
constexpr const char* kInstagram = "https://www.instagram.com/foodtruckchef";
constexpr const char* kYoutube = "https://www.youtube.com/@foodtruckchef";
constexpr const char* kTwitter = "https://twitter.com/foodtruckchef";
constexpr const char* kChatGroup = "https://discord.gg/foodtruckchef";
}  // namespace links
