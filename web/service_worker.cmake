# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker with a cache named after the contents of the
# page's files, so a browser that keeps an older page takes the new one as
# soon as it is online again.
# Usage: cmake -DSITE=<site folder> -DTEMPLATE=<service-worker.js.in> -DVERSION=<x.y> -P service_worker.cmake
cmake_minimum_required(VERSION 3.25)
set(contents "")
foreach(name index.html style.css page.js tarvenix.js tarvenix.wasm manifest.webmanifest icon.svg icon-192.png
             icon-512.png)
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND contents "${hash}")
endforeach()
string(SHA256 digest "${contents}")
string(SUBSTRING "${digest}" 0 12 digest)
set(CACHE_NAME "tarvenix-${VERSION}-${digest}")
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
