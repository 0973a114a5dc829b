// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts both scale-question dialogs are made of: a labelled field to
// type into, a labelled answer (read-only, so the keyboard and screen
// readers reach it), and a hint line for what cannot be read.

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <optional>
#include <string_view>

#include "notation/scale_text.h"

namespace tarvenix {

// The label's text without its letter mark and colon: the screen-reader name.
QString AccessibleLabel(std::string_view label);

// A field under `name` with its label (whose "&" letter moves to it), its
// screen-reader name and description, added as a row of `form`.
QLineEdit* AddField(QFormLayout& form, const char* name, std::string_view label, std::string_view description);

// The scale fields' ratio, both whole numbers above zero, as a run reads
// them; nothing otherwise.
std::optional<notation::ScaleRatio> ScaleFieldsRatio(const QString& numerator, const QString& denominator);

// A read-only answer under `name`, added as a row of `form`.
QLineEdit* AddAnswer(QFormLayout& form, const char* name, std::string_view label);

}  // namespace tarvenix
