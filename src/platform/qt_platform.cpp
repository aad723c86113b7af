/*
 * Supplies the desktop versions of the platform services on Qt Widgets: message boxes, file and
 * print dialogs, the shell, desktop folders and narration players. QtPlatform's constructor copies
 * the current Platform, points its service pointers at members of one Services object it owns, and
 * its destructor puts the copy back, so these services stay installed only while the QtPlatform
 * lives. File writes and the primary selection are not set here. The free functions turn twip
 * measures and pipe-separated filters into what Qt expects.
 */
#include "platform/qt_platform.h"

#include "app/on_screen.h"
#include "platform/media_narration_player.h"
#include "platform/print_dialog.h"
#include "platform/wrap_points.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace quennel {
namespace {

QMessageBox::StandardButtons buttonsFor(int style)
{
    // Only the low four bits pick the button set; OkOnly and any unknown value give a single OK
    // button.
    switch (MsgStyle::buttonsOf(style)) {
    case MsgStyle::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgStyle::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgStyle::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconFor(int style)
{
    // Bits 4 to 7 pick the icon; Exclamation shows Qt's warning icon, and an unknown value or none
    // shows no icon.
    switch (MsgStyle::iconOf(style)) {
    case MsgStyle::Critical: return QMessageBox::Critical;
    case MsgStyle::Question: return QMessageBox::Question;
    case MsgStyle::Exclamation: return QMessageBox::Warning;
    case MsgStyle::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

MsgResult resultOf(QMessageBox::StandardButton button)
{
    // Any button other than Cancel, Yes or No, OK included, counts as Ok.
    switch (button) {
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return MsgResult::Ok;
    }
}

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgResult show(const QString &text, int style, const QString &title) override
    {
        // A long file name wraps rather than running past the box's edge.
        QMessageBox box(iconFor(style), title.isEmpty() ? QStringLiteral("Vorx") : title, withWrapPoints(text),
                        buttonsFor(style), QApplication::activeWindow());
        // Messages quote file names and statements, which may hold anything that looks like markup.
        box.setTextFormat(Qt::PlainText);
        const QList<QAbstractButton *> buttons = box.buttons();
        // DefaultButton2 (256) gives index 1 and DefaultButton3 (512) index 2; no default bits
        // give 0, the first button.
        const int defaultIndex = MsgStyle::defaultButtonOf(style) / MsgStyle::DefaultButton2;
        // Buttons come back in the platform's order; pick the default by its role in our order.
        const QList<QMessageBox::StandardButton> order = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                                          QMessageBox::Cancel};
        // Example: YesNoCancel with DefaultButton2 collects Yes, No, Cancel here, so No becomes
        // the default.
        QList<QMessageBox::StandardButton> present;
        for (QMessageBox::StandardButton b : order)
            if (box.button(b))
                present.append(b);
        // An index past the buttons present, such as DefaultButton3 on YesNo, leaves Qt's own
        // default.
        if (defaultIndex < present.size())
            box.setDefaultButton(present.at(defaultIndex));
        // Escape answers Cancel where there is one; a lone button, as in OkOnly, answers Escape
        // too, while YesNo gets no escape button.
        if (box.button(QMessageBox::Cancel))
            box.setEscapeButton(QMessageBox::Cancel);
        else if (present.size() == 1)
            box.setEscapeButton(present.first());
        // exec returns the value of the standard button that closed the box.
        return resultOf(static_cast<QMessageBox::StandardButton>(box.exec()));
    }
};

class QtFileDialog final : public FileDialogBackend {
public:
    std::optional<QString> showOpen(const FileDialogRequest &r) override
    {
        return run(QFileDialog::AcceptOpen, r);
    }
    std::optional<QString> showSave(const FileDialogRequest &r) override
    {
        return run(QFileDialog::AcceptSave, r);
    }

private:
    static std::optional<QString> run(QFileDialog::AcceptMode mode, const FileDialogRequest &r)
    {
        QFileDialog dialog(QApplication::activeWindow(), r.title);
        dialog.setAcceptMode(mode);
        // Opening accepts only a file that exists; saving accepts any name.
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // The program asks its own overwrite question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Converted from the pipe form first, then split into one entry per filter.
        dialog.setNameFilters(toQtFilter(r.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
        const QFileInfo proposed(r.fileName);
        QString folder = r.initialDir;
        // A proposed full path wins over the remembered folder.
        if (proposed.isAbsolute())
            folder = proposed.absolutePath();
        // The remembered start is usually the last file chosen: start in its folder.
        if (!folder.isEmpty() && !QFileInfo(folder).isDir())
            folder = QFileInfo(folder).absolutePath();
        if (!folder.isEmpty())
            dialog.setDirectory(folder);
        // Only the name part goes into the name box; its folder was set above.
        if (!r.fileName.isEmpty())
            dialog.selectFile(proposed.fileName());
        // Its default size holds its content at 96-DPI text only.
        keepOnScreen(dialog);
        // Cancel, or an accept with nothing selected, gives no value.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

class QtPrintDialog final : public PrintDialog {
public:
    bool setUp(QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    }
};

class QtShell final : public Shell {
public:
    void open(const QString &address) override
    {
        const QFileInfo local(address);
        // An absolute path becomes a file URL so that it is not parsed with URL syntax; anything
        // else, a web page or mailto: address, is parsed as given.
        const QUrl url = local.isAbsolute() ? QUrl::fromLocalFile(address) : QUrl(address, QUrl::TolerantMode);
        QDesktopServices::openUrl(url);
    }
};

class QtDesktop final : public Desktop {
public:
    QString programFolder() const override { return QCoreApplication::applicationDirPath(); }
    QString documentsFolder() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    double twipsPerPixel() const override { return screenTwipsPerPixel(); }
    // Asks the event loop to end with code 0; the call returns at once and the program ends when
    // control is back in the loop.
    void endProgram() override { QCoreApplication::exit(0); }
};

// The scale the windows are drawn at where it is below 1; set once, at start-up.
double windowScale = 1.0;

} // namespace

void setWindowScale(double scale) { windowScale = scale; }

double screenTwipsPerPixel()
{
    // Below 1 the DPI is taken as 96 times the scale: a scale of 0.8 gives 1440 / 76.8 = 18.75
    // twips per pixel.
    if (windowScale < 1.0)
        return 1440.0 / (96.0 * windowScale);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // 96 DPI gives 15; with no primary screen 96 is assumed, and a DPI of zero or less also gives
    // 15.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QString toQtFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Takes the parts in pairs, dropping a trailing description with no pattern:
    // "Text|*.txt;*.log" becomes "Text (*.txt *.log)", and several pairs are joined with ";;".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        const QString shown = QStringLiteral(" (") + patterns + u')';
        // A description that already names its patterns keeps them once.
        filters.append(parts.at(i).endsWith(shown) ? parts.at(i) : parts.at(i) + shown);
    }
    return filters.join(QStringLiteral(";;"));
}

struct QtPlatform::Services {
    QtMessageBoxes messages;
    QtFileDialog fileDialog;
    QtShell shell;
    SettingsStore settings;
    QtDesktop desktop;
    MediaPlayerFactory players;
    QtPrintDialog printDialog;
};

QtPlatform::QtPlatform()
    : m_services(std::make_unique<Services>())
    , m_previous(platform())
{
    Platform &p = platform();
    p.messages = &m_services->messages;
    p.fileDialog = &m_services->fileDialog;
    p.shell = &m_services->shell;
    p.settings = &m_services->settings;
    p.desktop = &m_services->desktop;
    p.players = &m_services->players;
    p.printDialog = &m_services->printDialog;
}

QtPlatform::~QtPlatform() { platform() = m_previous; }

} // namespace quennel
