/*
 * Implements the test doubles for message boxes, file dialogs, narration players and the print
 * dialog; each answers from a queue its test fills and records what it was asked. TestPlatform
 * owns one of each, plus temporary program, documents and scratch folders. It saves the global
 * platform() services on construction and points them at its doubles, and it restores the saved
 * services on destruction. It must therefore outlive every call the code under test makes to the
 * platform.
 */
#include "support/test_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace quennel::test {

MsgResult ScriptedMessageBoxes::show(const QString &text, int style, const QString &title)
{
    shown.push_back({text, style, title});
    if (whileShown) {
        // Copied rather than referenced because a nested show inside the callback pushes onto
        // shown and can reallocate the vector.
        const Shown current = shown.back(); // the callback may show more boxes
        whileShown(current);
    }
    // With no answer queued, a Yes/No or Yes/No/Cancel box answers Yes and any other box answers
    // Ok.
    if (answers_.empty()) {
        ++unscripted;
        const int buttons = MsgStyle::buttonsOf(style);
        return buttons == MsgStyle::YesNo || buttons == MsgStyle::YesNoCancel ? MsgResult::Yes : MsgResult::Ok;
    }
    // Answers are consumed front first, one per box, in the order the boxes appear.
    const MsgResult answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList result;
    for (const Shown &s : shown)
        result.append(s.text);
    return result;
}

std::optional<QString> ScriptedFileDialog::showOpen(const FileDialogRequest &request)
{
    return next(false, request);
}

std::optional<QString> ScriptedFileDialog::showSave(const FileDialogRequest &request)
{
    return next(true, request);
}

std::optional<QString> ScriptedFileDialog::next(bool save, const FileDialogRequest &request)
{
    // The request is kept even when the dialog cancels.
    requests.push_back({save, request});
    // An empty queue and a queued nullopt both cancel; the nullopt is popped so the next request
    // gets the next answer.
    if (answers.empty() || !answers.front()) {
        if (!answers.empty())
            answers.pop_front();
        return std::nullopt; // cancelled
    }
    const QString chosen = *answers.front();
    answers.pop_front();
    return chosen;
}

namespace {
class RecordingPlayer final : public NarrationPlayer {
public:
    explicit RecordingPlayer(RecordingPlayers &players) : m_players(players) {}
    void setMovie(const QString &movie) override
    {
        // The scripted failure is thrown before the call is recorded, so a failing call leaves no
        // entry in calls.
        failIfScripted();
        m_players.calls.append(QStringLiteral("movie:") + movie);
    }
    void play() override
    {
        failIfScripted();
        m_players.calls.append(QStringLiteral("play"));
    }

private:
    void failIfScripted() const
    {
        if (m_players.failure)
            throw *m_players.failure;
    }

    // Every player refers back to the one factory, so all players record into a shared list; the
    // factory has to outlive them.
    RecordingPlayers &m_players;
};
} // namespace

std::unique_ptr<NarrationPlayer> RecordingPlayers::create()
{
    // Counts each player handed out, so a test can check how many were made.
    ++created;
    return std::make_unique<RecordingPlayer>(*this);
}

QStringList RecordingPlayers::played() const
{
    QStringList result;
    QString movie;
    // Pairs each "play" with the last movie set before it; a play before any movie yields an empty
    // string, and only the second of two movies set in a row is reported.
    for (const QString &call : calls) {
        if (call.startsWith(QLatin1String("movie:")))
            movie = call.mid(6);
        else if (call == QLatin1String("play"))
            result.append(movie);
    }
    return result;
}

QStringList RecordingPlayers::playedMovies() const
{
    QStringList movies;
    for (const QString &movie : played())
        if (movie != QLatin1String("STOP"))
            movies.append(QFileInfo(movie).fileName());
    return movies;
}

bool ScriptedPrintDialog::setUp(QPrinter &printer)
{
    ++shown;
    // Name and proposed file are recorded before the answer is read, so a cancelled dialog is
    // logged too.
    documentNames.append(printer.docName());
    proposedFiles.append(printer.outputFileName());
    // An empty queue cancels just as a queued nullopt does, and only the nullopt is popped.
    if (answers.empty() || !answers.front()) {
        if (!answers.empty())
            answers.pop_front();
        return false;
    }
    // PDF output lets a case print to a file without a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*answers.front());
    answers.pop_front();
    return true;
}

TestPlatform::TestPlatform()
    : previous(platform())
{
    desktop.program = program.path();
    desktop.documents = documents.path();
    // Settings written by the code under test go into this test's temporary scratch folder.
    settings = std::make_unique<SettingsStore>(scratchDir.filePath(QStringLiteral("settings/Quennel.ini")));
    Platform &p = platform();
    p.messages = &messages;
    p.fileDialog = &fileDialog;
    p.shell = &shell;
    p.settings = settings.get();
    p.desktop = &desktop;
    p.players = &players;
    p.printDialog = &printDialog;
}

TestPlatform::~TestPlatform() { platform() = previous; }

QString TestPlatform::scratch(const QString &name) const { return scratchDir.filePath(name); }

void writeFile(const QString &path, const QByteArray &content)
{
    // Creates missing parent folders first; if the file cannot be opened, nothing is written and
    // no error is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, indistinguishable from an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace quennel::test
