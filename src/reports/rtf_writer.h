#pragma once

#include "reports/report_document.h"

#include <QByteArray>

namespace quennel::doc {

// The document as RTF: 7-bit text with characters outside ASCII as Unicode escapes, tables nested in
// cells as RTF nested tables.
QByteArray toRtf(const Document &document);

} // namespace quennel::doc
