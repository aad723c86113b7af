#pragma once

#include <QDialog>

class QPushButton;

namespace quennel {

class frmMain;
class PictureBox;

// The about box: the program's name, version and the maker's support and special-offers pages.
// Each opening loads it anew from its design.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *owner);

    QPushButton *cmdOK = nullptr;

    void cmdOK_Click();
    void lblSupport_Click();
    void lblOffer_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void placeMarkAfterTitle();
    void keepLinksAfterTheirCaptions();
    void Form_Load();

    PictureBox *m_background = nullptr;
};

// The side menu's About: silences the narration, then shows the about box modally over the main window.
void showAboutBox(frmMain &f);

} // namespace quennel
