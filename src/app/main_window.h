#pragma once

#include "app/controls.h"
#include "app/skinned_button.h"
#include "lists/edit_history.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"
#include "platform/file_dialog.h"

#include <QHash>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace quennel {

class StatementListView;

// The program's one main window and the owner of all session state.
class frmMain : public QWidget {
    Q_OBJECT
public:
    // Creating the window runs its load handler; it stays hidden until shown.
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Session state.
    StatementLists lists;
    KeyCounters keys;
    EditHistory history; // undoHistory and redoHistory of the current page
    CommonDialog cd;
    bool brainstormChanged = false;
    bool analyzeChanged = false;
    bool autoSaveWarningShown = false;
    // Autosave copies that could be neither removed nor emptied, of which the user has been told.
    QSet<QString> autosaveCopiesKept;
    QString lastBrainstormPath;
    QString lastAnalyzePath;
    QString lastReportPath;
    QString analyzeFieldSeparator;
    QString dragSource; // "S" or "W": the kind of statement being dragged onto a mapping list
    QTimer TimerAutoSave;

    // Brainstorm question position and, per quadrant page, the highest question whose narration played.
    qint16 questionNumber = 0;
    bool lastQuestionShown = false;
    qint16 strengthNarrationMark = 0;
    qint16 weaknessNarrationMark = 0;
    qint16 opportunityNarrationMark = 0;
    qint16 threatNarrationMark = 0;

    // The module chosen on the Brainstorm first page: "GBS", "HRP", "MP", "PSD", "SBD", or "" for none.
    QString moduleCode() const;
    // The name the user knows a module by, as its option shows it: "Sales & Business Development".
    QString moduleName(const QString &code) const;

    // A control by its design name, or nullptr.
    template <class T = QWidget>
    T *control(const QString &name) const
    {
        return qobject_cast<T *>(m_controls.value(name));
    }
    // A skinned button by its code ("BNext", "Quit", "BSAdd"...), or nullptr.
    SkinnedButton *button(const QString &code) const { return m_buttons.value(code); }
    StatementListView *listView(const QString &name) const;
    const ButtonFaces &faces() const { return m_faces; }
    double twipsPerPixel() const { return m_twipsPerPixel; }

    // Moves a control to a top given in twips inside its container.
    void setTopTwips(QWidget *control, int top);
    // The control's top in twips as designed, fitted or last placed, to the nearest whole twip
    // (a half goes to the even number).
    int topTwips(const QWidget *control) const;

    // The close handling: true when the window may close (and the program has been ended).
    bool Form_Unload();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void buildControls();
    void buildButtons();
    void buildListViews();
    void buildUndoRedo();
    void showModuleOptions();

    double m_twipsPerPixel;
    ButtonFaces m_faces;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, SkinnedButton *> m_buttons;
};

} // namespace quennel
