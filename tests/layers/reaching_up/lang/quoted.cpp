// SPDX-License-Identifier: GPL-3.0-or-later
// A lower layer's file that includes a higher layer's header, and a lower one.
#include "lang/translator.h"
#include "ui/main_window.h"
