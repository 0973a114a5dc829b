// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five banner slots a language shows: the store picture a slot shows and
// the web address it links to, and the addresses the pictures link to.

#include <array>
#include <cstdint>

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

// The link of each slot.
using BannerSlotLinks = std::array<const char*, kBannerSlotCount>;

// The store picture (1..7, Image1..Image7) of each slot.
using BannerSlotPictures = std::array<int, kBannerSlotCount>;

}  // namespace tarvenix
