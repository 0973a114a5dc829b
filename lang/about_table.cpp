#include "lang/about_table.h"

namespace tarvenix {

const std::array<const char*, kLanguageCount> AboutTable = {
    "Ein kleines Programm, dass die rasche Umrechnung von Maßstaeben und Masseinheiten ermöglicht.",
    "Small application allowing fast scales and unit of measures conversion.",
    "Prosty program ułatwiający przeliczanie wymiarów i jednostek z uwzględnieniem skali.",
};

}  // namespace tarvenix
