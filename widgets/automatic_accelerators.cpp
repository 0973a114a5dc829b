// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/automatic_accelerators.h"

#include <QSet>

namespace tarvenix {

namespace {

// Gives menu captions their letters in two passes: the first collects the letters that captions
// name with "&", the second hands the remaining ones to the other captions in order. Letters are
// folded to upper case before they are compared or stored. The positions found are what
// ShownWithAccelerator takes to mark the letter.
QChar Folded(QChar c) { return c.toUpper(); }

// The letter a caption names with "&", or a null character.
QChar ExplicitLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return Folded(caption[i + 1]);
    ++i;  // "&&" is a literal "&"
  }
  return {};
}

qsizetype FirstFreeLetter(const QString& caption, const QSet<QChar>& taken) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i].isLetterOrNumber() && !taken.contains(Folded(caption[i]))) return i;
  }
  return -1;
}

}  // namespace

QList<qsizetype> AutomaticAccelerators(const QStringList& captions) {
  QSet<QChar> taken;
  // Named letters are reserved first, even those of later captions: "Save" before "&Stop" gets
  // position 1, the "a".
  for (const QString& caption : captions) {
    const QChar letter = ExplicitLetter(caption);
    if (!letter.isNull()) taken.insert(letter);
  }
  QList<qsizetype> positions;
  positions.reserve(captions.size());
  for (const QString& caption : captions) {
    qsizetype position = -1;
    if (ExplicitLetter(caption).isNull()) {
      position = FirstFreeLetter(caption, taken);
      if (position >= 0) taken.insert(Folded(caption[position]));
    }
    positions.append(position);
  }
  return positions;
}

QString ShownWithAccelerator(const QString& caption, qsizetype position) {
  if (position < 0) return caption;
  QString shown;
  shown.reserve(caption.size() + 2);
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (i == position) shown += u'&';
    shown += caption[i];
    // With position 0, "A & B" becomes "&A && B".
    if (caption[i] == u'&') shown += u'&';
  }
  return shown;
}

}  // namespace tarvenix
