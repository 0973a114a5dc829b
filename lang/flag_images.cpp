#include "lang/flag_images.h"

#include "lang/languages.h"

namespace tarvenix {

QString FlagPath(LanguageIndex language) {
  return QStringLiteral(":/flags/%1.svg").arg(QString::fromUtf8(Languages.at(language).flag));
}

QIcon FlagImage(LanguageIndex language) { return QIcon(FlagPath(language)); }

}  // namespace tarvenix
