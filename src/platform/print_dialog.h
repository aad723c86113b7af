#pragma once

class QPrinter;

namespace quennel {

// The standard print dialog: the user sets up the printer (a PDF file included) or cancels.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // False when the user cancelled; printer then stays as it was.
    virtual bool setUp(QPrinter &printer) = 0;
};

} // namespace quennel
