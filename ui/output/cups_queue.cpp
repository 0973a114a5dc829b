// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/cups_queue.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "core/error.h"
#include "ui/output/cups_library.h"

namespace tarvenix {

namespace {

// The defaults describe a queue nobody could ask about: known stays false, and nothing speaks
// against printing.
struct QueueState {
  bool known = false;
  bool accepting = true;
  bool stopped = false;
  QString message;
};

struct IppDeleter {
  void operator()(ipp_t* ipp) const { Cups().ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

// Asks the local server for three attributes of the queue. When there is no answer or an error
// status, it returns the defaults with known false instead of throwing.
QueueState AskQueue(const QByteArray& queue) {
  const CupsLibrary& cups = Cups();
  char uri[HTTP_MAX_URI];
  cups.httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                       ("/printers/" + queue).constData());
  ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kAttributes[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message"};
  cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(kAttributes),
                     nullptr, kAttributes);
  // cupsDoRequest frees the request itself, so only the response needs an owner.
  const Ipp response(cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
  QueueState state;
  if (!response || cups.cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) return state;
  state.known = true;
  if (ipp_attribute_t* accepting =
          cups.ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)) {
    state.accepting = cups.ippGetBoolean(accepting, 0) != 0;
  }
  // An attribute absent from the answer leaves its default in place.
  if (ipp_attribute_t* printerState = cups.ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM)) {
    state.stopped = cups.ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
  }
  if (ipp_attribute_t* message = cups.ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT)) {
    state.message = QString::fromUtf8(cups.ippGetString(message, 0, nullptr)).trimmed();
  }
  return state;
}

std::string PrinterText(const QString& printerName, const char* what, const QString& reason) {
  QString text = QStringLiteral("The printer \"%1\" %2").arg(printerName, QLatin1String(what));
  if (!reason.isEmpty()) text += QStringLiteral(": ") + reason;
  return text.toStdString();
}

// Reads CUPS's last error, so call it before any further CUPS request replaces that.
std::string RefusedText(const QString& printerName) {
  return PrinterText(printerName, "did not take the job", QString::fromUtf8(Cups().cupsLastErrorString()).trimmed());
}

// IPP has several success codes, the highest being this one; comparing with plain OK would reject
// the others.
bool Succeeded(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

struct DestinationDeleter {
  void operator()(cups_dest_t* destination) const { Cups().cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

// The printer's saved options, those of its instance included.
Destination SavedOptions(const QString& printerName) {
  // Everything after the first slash: "office/draft" gives "draft". Plain "office" gives an empty
  // string, passed on as null to mean no instance.
  const QByteArray instance = printerName.section(u'/', 1).toUtf8();
  return Destination(Cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, CupsQueueName(printerName).constData(),
                                             instance.isEmpty() ? nullptr : instance.constData()));
}

constexpr qsizetype kSendChunk = 64 * 1024;

// Sends the job's one document; false when the server did not take all of it.
bool SendDocument(const QByteArray& queue, int job, const QByteArray& title, const QByteArray& pdf) {
  if (Cups().cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE) {
    return false;
  }
  // Each pass sends at most 65536 bytes: a document of 150000 goes out as 65536, 65536 and 18928.
  for (qsizetype sent = 0; sent < pdf.size(); sent += kSendChunk) {
    const qsizetype size = std::min(kSendChunk, pdf.size() - sent);
    if (Cups().cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + sent, static_cast<size_t>(size)) !=
        HTTP_STATUS_CONTINUE) {
      // Ends the request already begun on the shared connection. Its result is ignored, as the
      // document has failed either way.
      Cups().cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
      return false;
    }
  }
  return Succeeded(Cups().cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()));
}

}  // namespace

// CUPS names a queue's instance after a slash; jobs go to the queue.
QByteArray CupsQueueName(const QString& printerName) { return printerName.section(u'/', 0, 0).toUtf8(); }

// Both conditions matter: a queue that could not be asked about passes here, and SendPdfJob
// reports the trouble if there is any.
void CheckQueueAcceptsJobs(const QString& printerName) {
  const QueueState state = AskQueue(CupsQueueName(printerName));
  if (state.known && !state.accepting) throw Error(PrinterText(printerName, "is not accepting jobs", state.message));
}

// Creates the job first, then sends the document into it. The saved options must live until
// cupsCreateJob returns, since it reads them through saved.
void SendPdfJob(const QString& printerName, const QString& title, const QByteArray& pdf) {
  const QByteArray queue = CupsQueueName(printerName);
  const QByteArray jobTitle = title.toUtf8();
  const Destination saved = SavedOptions(printerName);
  const int job = Cups().cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), jobTitle.constData(),
                                       saved ? saved->num_options : 0, saved ? saved->options : nullptr);
  // Job number 0 means that none was created, so there is nothing to cancel.
  if (job == 0) throw Error(RefusedText(printerName));
  if (!SendDocument(queue, job, jobTitle, pdf)) {
    // Taken before cancelling, because the cancel request would overwrite the error text.
    const std::string refused = RefusedText(printerName);
    Cups().cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    throw Error(refused);
  }
}

// Independent of accepting jobs: a queue can be stopped and still take them, so
// CheckQueueAcceptsJobs may pass while this returns true.
bool QueuePaused(const QString& printerName) { return AskQueue(CupsQueueName(printerName)).stopped; }

// Any answer counts, "no default printer" included; no answer at all is a
// server that is not running or cannot be reached.
bool PrintServiceAnswers() {
  const CupsLibrary& cups = Cups();
  const Ipp response(cups.cupsDoRequest(CUPS_HTTP_DEFAULT, cups.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
  return response != nullptr;
}

}  // namespace tarvenix
