#include "lang/current_language.h"

namespace tarvenix {

LanguageIndex CurrentLanguage = kGerman;

}  // namespace tarvenix
