// SPDX-License-Identifier: GPL-3.0-or-later
// The same reach up, spelt relative to this file.
#include "../ui/save_results.h"
#include "../widgets/component_lookup.h"
