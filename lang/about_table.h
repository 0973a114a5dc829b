#pragma once
// The about box's description, one sentence per language (UTF-8).

#include <array>

#include "core/language.h"

namespace tarvenix {

extern const std::array<const char*, kLanguageCount> AboutTable;

}  // namespace tarvenix
