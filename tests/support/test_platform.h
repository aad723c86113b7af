#pragma once

#include "app/app_error.h"
#include "platform/platform.h"
#include "platform/print_dialog.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quennel::test {

// Answers message boxes from a script and keeps every message shown.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString text;
        int style = 0;
        QString title;
    };

    MsgResult show(const QString &text, int style, const QString &title) override;

    // Answers for the next boxes, in order. A box with no scripted answer gets its first button
    // (Ok / Yes) and is counted in unscripted.
    void answer(std::initializer_list<MsgResult> answers) { answers_.insert(answers_.end(), answers); }

    std::vector<Shown> shown;
    int unscripted = 0;
    std::deque<MsgResult> answers_;
    // Runs while each box is on screen, as a timer tick or another event might.
    std::function<void(const Shown &)> whileShown;

    QStringList texts() const;
    void clear() { shown.clear(); answers_.clear(); unscripted = 0; }
};

// Chooses paths, or cancels, from a script and keeps every request.
class ScriptedFileDialog final : public FileDialogBackend {
public:
    struct Request {
        bool save = false;
        FileDialogRequest request;
    };

    std::optional<QString> showOpen(const FileDialogRequest &request) override;
    std::optional<QString> showSave(const FileDialogRequest &request) override;

    void choose(const QString &path) { answers.push_back(path); }
    void cancel() { answers.push_back(std::nullopt); }

    std::deque<std::optional<QString>> answers;
    std::vector<Request> requests;

private:
    std::optional<QString> next(bool save, const FileDialogRequest &request);
};

class RecordingShell final : public Shell {
public:
    void open(const QString &address) override { opened.append(address); }
    QStringList opened;
};

// Keeps every call made on any player it created, as "movie:<name>" and "play".
class RecordingPlayers final : public NarrationPlayerFactory {
public:
    std::unique_ptr<NarrationPlayer> create() override;
    QStringList calls;
    int created = 0;
    // While set, every call on a player fails with it.
    std::optional<AppError> failure;
    // Movies set and then played, in order ("STOP" included).
    QStringList played() const;
    // File names of the movies played, in order, without the stops.
    QStringList playedMovies() const;
};

// Sets the printer up to print into a PDF file, as a user does in the print dialog, or cancels (also
// when no answer is scripted).
class ScriptedPrintDialog final : public PrintDialog {
public:
    bool setUp(QPrinter &printer) override;

    void printTo(const QString &pdfPath) { answers.push_back(pdfPath); }
    void cancel() { answers.push_back(std::nullopt); }

    std::deque<std::optional<QString>> answers;
    int shown = 0;
    // The document name of each printer set up, and the PDF file the dialog proposed for it.
    QStringList documentNames;
    QStringList proposedFiles;
};

class FakeDesktop final : public Desktop {
public:
    QString programFolder() const override { return program; }
    QString documentsFolder() const override { return documents; }
    double twipsPerPixel() const override { return twips; }
    void endProgram() override { ++endings; }

    QString program;
    QString documents;
    double twips = 15.0;
    int endings = 0; // how often the program was ended
};

// Installs scripted services over fresh temporary folders for one test, and puts the
// previous services back afterwards.
class TestPlatform {
public:
    TestPlatform();
    ~TestPlatform();
    TestPlatform(const TestPlatform &) = delete;
    TestPlatform &operator=(const TestPlatform &) = delete;

    QString programFolder() const { return desktop.program; }
    QString documentsFolder() const { return documents.path(); }
    // A path inside a scratch folder of this test.
    QString scratch(const QString &name) const;

    ScriptedMessageBoxes messages;
    ScriptedFileDialog fileDialog;
    RecordingShell shell;
    RecordingPlayers players;
    ScriptedPrintDialog printDialog;
    FakeDesktop desktop;
    std::unique_ptr<SettingsStore> settings;

private:
    QTemporaryDir program;
    QTemporaryDir documents;
    QTemporaryDir scratchDir;
    Platform previous;
};

// Writes a text file (creating folders), for fixtures.
void writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);

} // namespace quennel::test
