#include "ui/cups_queue.h"

#include <cups/cups.h>

#include <memory>
#include <string>

#include "core/error.h"

namespace tarvenix {

namespace {

struct QueueState {
  bool known = false;
  bool accepting = true;
  QString message;
};

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

// CUPS names a queue's instance after a slash; jobs go to the queue.
QByteArray QueueName(const QString& printerName) { return printerName.section(u'/', 0, 0).toUtf8(); }

QueueState AskQueue(const QByteArray& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   queue.constData());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kAttributes[] = {"printer-is-accepting-jobs", "printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kAttributes);
  const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
  QueueState state;
  if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) return state;
  state.known = true;
  if (ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)) {
    state.accepting = ippGetBoolean(accepting, 0) != 0;
  }
  if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT)) {
    state.message = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
  }
  return state;
}

std::string PrinterText(const QString& printerName, const char* what, const QString& reason) {
  QString text = QStringLiteral("The printer \"%1\" %2").arg(printerName, QLatin1String(what));
  if (!reason.isEmpty()) text += QStringLiteral(": ") + reason;
  return text.toStdString();
}

}  // namespace

void CheckQueueAcceptsJobs(const QString& printerName) {
  const QueueState state = AskQueue(QueueName(printerName));
  if (state.known && !state.accepting) throw Error(PrinterText(printerName, "is not accepting jobs", state.message));
}

void CheckJobTaken(const QString& printerName) {
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return;
  throw Error(PrinterText(printerName, "did not take the job", QString::fromUtf8(cupsLastErrorString()).trimmed()));
}

}  // namespace tarvenix
