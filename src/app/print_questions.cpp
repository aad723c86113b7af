#include "app/print_questions.h"

#include "app/app_error.h"
#include "app/controls.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/question_files.h"
#include "files/question_sheet.h"
#include "files/text_file.h"
#include "platform/platform.h"
#include "platform/print_dialog.h"

#include <QPrinter>
#include <QTextDocument>

namespace quennel {
namespace {

// The document's name is also the name of the PDF file the print dialog proposes, so it holds none of
// the characters a file name cannot.
QString documentName(const QString &moduleName)
{
    QString name = moduleName;
    for (const QChar refused : refusedNameCharacters)
        name.replace(refused, u'-');
    return name;
}

} // namespace

void printQuestions(frmMain &f)
{
    stopNarration();
    const QString module = f.moduleCode();
    if (module.isEmpty()) {
        msgBox(QStringLiteral("Please select any Vorx analysis type."), MsgStyle::Critical, modMain::appTitle);
        return;
    }
    guarded([&] {
        ModuleQuestions questions;
        readModuleQuestions(readTextLines(moduleQuestionFile(module.toLower())), questions);
        const QString moduleName = f.moduleName(module);

        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName(moduleName));
        // The PDF file is proposed in the folder of the program's other files. Naming it chooses PDF
        // output; the native format puts the default printer, if there is one, first again.
        printer.setOutputFileName(modMain::joinPath(modMain::dataFolder, printer.docName() + QStringLiteral(".pdf")));
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!platform().printDialog->setUp(printer))
            return;
        QTextDocument sheet;
        sheet.setHtml(questionSheetHtml(moduleName, questions));
        sheet.print(&printer);
        // A printer that could not start, such as a PDF file in a folder that cannot be written.
        if (printer.printerState() == QPrinter::Error)
            throw AppError(AppError::PathFileAccessError, QStringLiteral("Path/File access error"));
    });
}

} // namespace quennel
