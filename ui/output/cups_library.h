// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CUPS client library, loaded when the window first prints rather than
// when it starts: linked at start-up it brings some twenty libraries of its
// own (TLS, Kerberos, service discovery) that a window which never prints
// would load for nothing.

#include <cups/cups.h>

namespace tarvenix {

// The CUPS functions the window uses, resolved from the system's libcups.
struct CupsLibrary {
  decltype(&::httpAssembleURI) httpAssembleURI;
  decltype(&::ippNewRequest) ippNewRequest;
  decltype(&::ippAddString) ippAddString;
  decltype(&::ippAddStrings) ippAddStrings;
  decltype(&::ippFindAttribute) ippFindAttribute;
  decltype(&::ippGetBoolean) ippGetBoolean;
  decltype(&::ippGetInteger) ippGetInteger;
  decltype(&::ippGetString) ippGetString;
  decltype(&::ippDelete) ippDelete;
  decltype(&::cupsDoRequest) cupsDoRequest;
  decltype(&::cupsLastError) cupsLastError;
  decltype(&::cupsLastErrorString) cupsLastErrorString;
  decltype(&::cupsGetNamedDest) cupsGetNamedDest;
  decltype(&::cupsFreeDests) cupsFreeDests;
  decltype(&::cupsCreateJob) cupsCreateJob;
  decltype(&::cupsStartDocument) cupsStartDocument;
  decltype(&::cupsWriteRequestData) cupsWriteRequestData;
  decltype(&::cupsFinishDocument) cupsFinishDocument;
  decltype(&::cupsCancelJob2) cupsCancelJob2;
};

// The library, loaded on the first call. Throws Error, naming the reason,
// when it cannot be loaded or lacks a function.
const CupsLibrary& Cups();

}  // namespace tarvenix
