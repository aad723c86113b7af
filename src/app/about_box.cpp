#include "app/about_box.h"

#include "app/controls.h"
#include "app/fit_to_large_fonts.h"
#include "app/label_click.h"
#include "app/main_window.h"
#include "app/narration.h"
#include "app/web_links.h"
#include "platform/platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <utility>

namespace quennel {
namespace {

// The size of the background picture, 721 x 542 pixels at 15 twips per pixel.
constexpr QSizeF clientTwips(10815, 8130);

constexpr QRgb brightYellow = qRgb(255, 255, 128);
constexpr QRgb paleYellow = qRgb(255, 255, 192);
constexpr QRgb linkPink = qRgb(255, 192, 255);

// The registered mark stands this far after the right end of the title, raised above the title's top.
constexpr double markGapTwips = 20;
constexpr int markTopTwips = 120;
// The least room between a caption and the link after it.
constexpr double linkGapTwips = 120;

// The left in twips of a control standing gap twips after the right end of a label sized to its text.
double leftAfter(const QLabel *label, double gap, double twipsPerPixel)
{
    return twipsOf(label).left() + label->width() * twipsPerPixel + gap;
}

// A transparent Verdana label sized to its text.
struct AboutLabel {
    const char *name;
    QString caption;
    double points;
    bool bold;
    bool underline;
    QRgb colour;
    QPoint twips;
};

std::array<AboutLabel, 7> aboutLabels()
{
    return {{
        {"lblTitle", QStringLiteral("QUENNEL"), 24, true, false, brightYellow, {2363, 240}},
        {"lblR", QStringLiteral("®"), 18, true, false, brightYellow, {0, markTopTwips}},
        {"lblVersion", QStringLiteral("Version : " QUENNEL_VERSION), 9, true, false, paleYellow, {3375, 1200}},
        {"Label1", QStringLiteral("For Support:"), 10.5, false, false, paleYellow, {480, 2760}},
        {"lblSupport", webLinks::supportPage, 10.5, false, true, linkPink, {2040, 2760}},
        {"Label6", QStringLiteral("For Special Offers:"), 10.5, false, false, paleYellow, {480, 3480}},
        {"lblOffer", webLinks::offersPage, 10.5, false, true, linkPink, {2640, 3480}},
    }};
}

} // namespace

frmAbout::frmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quennel"));
    setModal(true);
    buildControls();
    Form_Load();
}

void frmAbout::buildControls()
{
    const double twipsPerPixel = platform().desktop->twipsPerPixel();
    sizeWindowInTwips(this, clientTwips, twipsPerPixel);

    m_background = new PictureBox(this);
    m_background->setObjectName(QStringLiteral("picBackground"));
    m_background->setBackgroundColour(QColor(14, 98, 148));
    m_background->setPicture(QPixmap(QStringLiteral(":/about_background.jpg")));
    m_background->setGeometry(rect());

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/program_icon.png")));
    placeInTwips(icon, QRectF(360, 240, 640, 640), twipsPerPixel);

    // Two rules around the links: Line1 along the lower edge of the background's header band, which
    // draws no rule of its own.
    const struct {
        const char *name;
        int top;
    } lines[] = {{"Line1", 1680}, {"Shape1", 4080}};
    for (const auto &spec : lines) {
        auto *line = new QFrame(this);
        line->setObjectName(QString::fromLatin1(spec.name));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, QColor(paleYellow));
        line->setPalette(palette);
        placeInTwips(line, QRectF(480, spec.top, 9840, 15), twipsPerPixel);
    }

    for (const AboutLabel &spec : aboutLabels()) {
        auto *label = new QLabel(spec.caption, this);
        label->setObjectName(QString::fromLatin1(spec.name));
        label->setAttribute(Qt::WA_TranslucentBackground);
        QFont font(QStringLiteral("Verdana"));
        font.setPointSizeF(spec.points);
        font.setBold(spec.bold);
        font.setUnderline(spec.underline);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(spec.colour));
        label->setPalette(palette);
        placeInTwips(label, QRectF(spec.twips, QSizeF(0, 0)), twipsPerPixel);
    }
    placeMarkAfterTitle();

    auto *support = findChild<QLabel *>(QStringLiteral("lblSupport"));
    auto *offer = findChild<QLabel *>(QStringLiteral("lblOffer"));
    for (QLabel *link : {support, offer})
        link->setCursor(Qt::PointingHandCursor);
    onClick(support, [this] { lblSupport_Click(); });
    onClick(offer, [this] { lblOffer_Click(); });

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(8.25);
    cmdOK->setFont(buttonFont);
    cmdOK->setDefault(true);
    placeInTwips(cmdOK, QRectF(6960, 5520, 1260, 345), twipsPerPixel);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::placeMarkAfterTitle()
{
    // The title's width is what its font lays out, so the mark sits right after it whichever font
    // stands in for Verdana.
    const auto *title = findChild<QLabel *>(QStringLiteral("lblTitle"));
    auto *mark = findChild<QLabel *>(QStringLiteral("lblR"));
    const double twipsPerPixel = platform().desktop->twipsPerPixel();
    placeInTwips(mark, QRectF(leftAfter(title, markGapTwips, twipsPerPixel), markTopTwips, 0, 0), twipsPerPixel);
}

void frmAbout::keepLinksAfterTheirCaptions()
{
    // A font standing in for Verdana may make a caption outgrow the room the design leaves it: its
    // link then moves right to stand clear of it.
    const double twipsPerPixel = platform().desktop->twipsPerPixel();
    for (const auto &[captionName, linkName] : {std::pair{"Label1", "lblSupport"}, std::pair{"Label6", "lblOffer"}}) {
        const auto *caption = findChild<QLabel *>(QString::fromLatin1(captionName));
        auto *link = findChild<QLabel *>(QString::fromLatin1(linkName));
        QRectF twips = twipsOf(link);
        const double clear = leftAfter(caption, linkGapTwips, twipsPerPixel);
        if (twips.left() < clear) {
            twips.moveLeft(clear);
            placeInTwips(link, twips, twipsPerPixel);
        }
    }
}

void frmAbout::Form_Load()
{
    fitToLargeFonts(*this, FitRules::aboutBox(), m_background->picture().size());
    // Where the large-font fit has not placed the mark, the title may still have changed its size:
    // drawn smaller than designed, its text is smaller.
    if (platform().desktop->twipsPerPixel() >= designTwipsPerPixel)
        placeMarkAfterTitle();
    keepLinksAfterTheirCaptions();
    m_background->setGeometry(rect());
    cmdOK->setFocus();
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::lblSupport_Click() { platform().shell->open(webLinks::supportPage); }

void frmAbout::lblOffer_Click() { platform().shell->open(webLinks::offersPage); }

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // OK is the cancel button as well.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showAboutBox(frmMain &f)
{
    stopNarration();
    frmAbout box(&f);
    box.exec();
}

} // namespace quennel
