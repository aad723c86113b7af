#pragma once

#include <QDialog>

class QLineEdit;

namespace quennel {

class frmMain;
class PictureBox;
class SkinnedButton;

// The modal dialog in which the user changes the text of one statement. OK writes the text, as
// typed, into the selected row of the list that listCode names and marks that stage as changed;
// Cancel and the close box write nothing. Escape does nothing.
class frmEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmEdit(frmMain &owner);
    ~frmEdit() override;

    QLineEdit *txtEdit = nullptr;
    // "BS", "BW", "BO", "BT" for the Brainstorm lists, "AS", "AW", "AO", "AT" for the Analyze
    // consolidation lists; set by the caller before each showing.
    QString listCode;

    SkinnedButton *okButton() const { return m_ok; }
    SkinnedButton *cancelButton() const { return m_cancel; }

    // OK: refuses a blank text, else writes it and closes the dialog.
    void commitEdit();
    void txtEdit_KeyPress(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void Form_Load();

    frmMain &m_owner;
    PictureBox *m_background = nullptr;
    SkinnedButton *m_ok = nullptr;
    SkinnedButton *m_cancel = nullptr;
};

// The caller's side of the dialog: offers text for editing in the list that listCode names,
// modally over the main window, and returns once the dialog has closed.
void showEditDialog(frmMain &f, const QString &text, const QString &listCode);

} // namespace quennel
