// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_questions/question_form.h"

#include "core/parse_integer.h"
#include "widgets/new_component.h"

namespace tarvenix {

QString AccessibleLabel(std::string_view label) {
  QString text = QString::fromUtf8(label);
  text.remove(u'&');
  while (text.endsWith(u':') || text.endsWith(u' ')) text.chop(1);
  return text;
}

QLineEdit* AddField(QFormLayout& form, const char* name, std::string_view label, std::string_view description) {
  auto* field = NewComponent<QLineEdit>(form.parentWidget(), name);
  auto* caption = new QLabel(QString::fromUtf8(label), form.parentWidget());
  caption->setBuddy(field);
  field->setAccessibleName(AccessibleLabel(label));
  field->setAccessibleDescription(QString::fromUtf8(description));
  field->setPlaceholderText(QString::fromUtf8(description.substr(description.find(':') + 1)).trimmed());
  form.addRow(caption, field);
  return field;
}

std::optional<notation::ScaleRatio> ScaleFieldsRatio(const QString& numerator, const QString& denominator) {
  const auto n = ParseInteger(numerator.toStdString());
  const auto d = ParseInteger(denominator.toStdString());
  if (!n || !d || *n <= 0 || *d <= 0) return std::nullopt;
  return notation::ScaleRatio{*n, *d};
}

QLineEdit* AddAnswer(QFormLayout& form, const char* name, std::string_view label) {
  auto* answer = NewComponent<QLineEdit>(form.parentWidget(), name);
  answer->setReadOnly(true);
  answer->setAccessibleName(AccessibleLabel(label));
  auto* caption = new QLabel(QString::fromUtf8(label), form.parentWidget());
  caption->setBuddy(answer);
  form.addRow(caption, answer);
  return answer;
}

}  // namespace tarvenix
