// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/cups_library.h"

#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <string>

#include "core/error.h"

namespace tarvenix {

namespace {

// The library's soname: the ABI these declarations belong to.
constexpr const char* kCupsLibrary = "libcups.so.2";

// Looks up one function and stores its address, or null when the library lacks it. Only the first
// absent name is kept in missing, so Load can check once after all the lookups.
template <class Function>
void Resolve(void* library, const char* name, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  if (function == nullptr && missing.empty()) missing = name;
}

// Reports failure through problem and an empty result instead of throwing. Cups relies on this: an
// exception leaving call_once would make the next call load again.
std::optional<CupsLibrary> Load(std::string& problem) {
  // Never unloaded: the functions stay valid until the program ends.
  void* library = ::dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // dlerror may return null, which must not be assigned to a string; the library's name then
    // stands in as the reason.
    const char* reason = ::dlerror();
    problem = reason != nullptr ? reason : kCupsLibrary;
    return std::nullopt;
  }
  CupsLibrary cups{};
  std::string missing;
  Resolve(library, "httpAssembleURI", cups.httpAssembleURI, missing);
  Resolve(library, "ippNewRequest", cups.ippNewRequest, missing);
  Resolve(library, "ippAddString", cups.ippAddString, missing);
  Resolve(library, "ippAddStrings", cups.ippAddStrings, missing);
  Resolve(library, "ippFindAttribute", cups.ippFindAttribute, missing);
  Resolve(library, "ippGetBoolean", cups.ippGetBoolean, missing);
  Resolve(library, "ippGetInteger", cups.ippGetInteger, missing);
  Resolve(library, "ippGetString", cups.ippGetString, missing);
  Resolve(library, "ippDelete", cups.ippDelete, missing);
  Resolve(library, "cupsDoRequest", cups.cupsDoRequest, missing);
  Resolve(library, "cupsLastError", cups.cupsLastError, missing);
  Resolve(library, "cupsLastErrorString", cups.cupsLastErrorString, missing);
  Resolve(library, "cupsGetNamedDest", cups.cupsGetNamedDest, missing);
  Resolve(library, "cupsFreeDests", cups.cupsFreeDests, missing);
  Resolve(library, "cupsCreateJob", cups.cupsCreateJob, missing);
  Resolve(library, "cupsStartDocument", cups.cupsStartDocument, missing);
  Resolve(library, "cupsWriteRequestData", cups.cupsWriteRequestData, missing);
  Resolve(library, "cupsFinishDocument", cups.cupsFinishDocument, missing);
  Resolve(library, "cupsCancelJob2", cups.cupsCancelJob2, missing);
  // One absent function rejects the whole table, so callers need not check single pointers.
  // Without cupsCancelJob2, for example, problem reads "libcups.so.2 has no cupsCancelJob2".
  if (!missing.empty()) {
    problem = std::string(kCupsLibrary) + " has no " + missing;
    return std::nullopt;
  }
  return cups;
}

}  // namespace

// Loads once, even when several threads call at the same time. A failure is remembered too: later
// calls throw the same text without trying again.
const CupsLibrary& Cups() {
  static std::once_flag once;
  static std::optional<CupsLibrary> cups;
  static std::string problem;
  std::call_once(once, [] { cups = Load(problem); });
  if (!cups) throw Error("The printing system cannot be used: " + problem);
  return *cups;
}

}  // namespace tarvenix
