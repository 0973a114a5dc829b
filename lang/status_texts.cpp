#include "lang/status_texts.h"

namespace tarvenix {

const std::array<std::string_view, kLanguageCount> PausedQueueTable = {
    "Der Drucker „%1“ ist angehalten: Der Auftrag wartet, bis er fortgesetzt wird.",
    "The printer \"%1\" is paused: the job waits until the printer is resumed.",
    "Drukarka „%1” jest wstrzymana: zadanie czeka na jej wznowienie.",
};

QString PausedQueueText(LanguageIndex language, const QString& printerName) {
  const std::string_view text = PausedQueueTable.at(language);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).arg(printerName);
}

}  // namespace tarvenix
