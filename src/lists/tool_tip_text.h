#pragma once

#include <QFont>
#include <QString>

namespace quennel {

// A statement's tool tip as markup that shows it exactly as typed (tags, entities and runs of spaces
// included), broken into lines that a tip of the screen's available width can hold: at spaces where it
// can, inside a long word where it must. Lines stay within about 80 characters so a long statement
// reads as a short paragraph.
QString literalToolTip(const QString &text, const QFont &font, int availableWidth);

} // namespace quennel
