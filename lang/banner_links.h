#pragma once
// The five banner slots of each language: the store picture a slot shows and
// the web address it links to. German and English share their slots; Polish
// has pictures of its own in slots 0 to 3.

#include <array>
#include <cstdint>

#include "core/language.h"

namespace tarvenix {

inline constexpr std::int32_t kBannerSlotCount = 5;

// The seven link targets. Each store picture always goes with the same one.
inline constexpr const char* kLinkScaleSizes = "https://en.wikipedia.org/wiki/List_of_scale_model_sizes";
inline constexpr const char* kLinkRailwayScales = "https://en.wikipedia.org/wiki/Rail_transport_modelling_scales";
inline constexpr const char* kLinkPlasticModel = "https://en.wikipedia.org/wiki/Plastic_model";
inline constexpr const char* kLinkScaleModel = "https://en.wikipedia.org/wiki/Scale_model";
inline constexpr const char* kLinkModelAircraft = "https://en.wikipedia.org/wiki/Model_aircraft";
inline constexpr const char* kLinkShipModel = "https://en.wikipedia.org/wiki/Ship_model";
inline constexpr const char* kLinkMilitaryVehicle = "https://en.wikipedia.org/wiki/Model_military_vehicle";

// The link of each slot, one row per language.
inline constexpr std::array<std::array<const char*, kBannerSlotCount>, kLanguageCount> BannerLinks = {{
    {kLinkScaleSizes, kLinkRailwayScales, kLinkPlasticModel, kLinkScaleModel, kLinkScaleModel},      // German
    {kLinkScaleSizes, kLinkRailwayScales, kLinkPlasticModel, kLinkScaleModel, kLinkScaleModel},      // English
    {kLinkModelAircraft, kLinkPlasticModel, kLinkShipModel, kLinkMilitaryVehicle, kLinkScaleModel},  // Polish
}};

// The store picture (1..7, Image1..Image7) of each slot, one row per language.
inline constexpr std::array<std::array<int, kBannerSlotCount>, kLanguageCount> BannerPictures = {{
    {5, 6, 2, 7, 7},  // German
    {5, 6, 2, 7, 7},  // English
    {1, 2, 3, 4, 7},  // Polish
}};

}  // namespace tarvenix
