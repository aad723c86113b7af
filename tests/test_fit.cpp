#include "app/controls.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/skinned_button.h"
#include "app/splash.h"
#include "lists/frm_edit.h"
#include "reports/report_dialog.h"
#include "support/test_platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quennel;

namespace {

const QStringList moduleOptions = {"optGBS", "optMP", "optSBD", "optPSD", "optHRP"};

void writeAllQuestionFiles(const test::TestPlatform &env)
{
    for (const char *name : {"gbsquestions.txt", "mpquestions.txt", "sbdquestions.txt", "psdquestions.txt",
                             "hrpquestions.txt"})
        test::writeFile(env.programFolder() + u'/' + QLatin1String(name), "<STRENGTH>\r\n Question?\r\n</STRENGTH>\r\n");
}

// The pixel rectangle a twips rectangle designed for 15 twips per pixel was meant to cover.
QRect designPixels(const QRect &twips)
{
    return twipsToPixels(QRectF(twips), 15.0);
}

double points(const QWidget *control)
{
    return control->font().pointSizeF();
}

// A font the fit shrank by d is the designed one times twips per pixel / 15, in single precision.
bool fittedFrom(double fitted, double designed, double twipsPerPixel)
{
    return qAbs(fitted - designed * twipsPerPixel / 15.0) < 1e-4;
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowKeepsItsDesignAtOrAboveFifteen_data();
    void mainWindowKeepsItsDesignAtOrAboveFifteen();
    void mainWindowAtTwelveTwipsPerPixel();
    void mainWindowFontsAndOptionsBySmallAndLargeShrinks_data();
    void mainWindowFontsAndOptionsBySmallAndLargeShrinks();
    void moduleOptionsStartFromTheRoundedFittedTop_data();
    void moduleOptionsStartFromTheRoundedFittedTop();
    void splashWindowSize_data();
    void splashWindowSize();
    void editDialogKeepsItsHeight_data();
    void editDialogKeepsItsHeight();
    void reportDialogFitsEveryControl_data();
    void reportDialogFitsEveryControl();
    void everyOpeningFitsFromTheDesign();
    void everyFaceLiesWithinItsHolder_data();
    void everyFaceLiesWithinItsHolder();

private:
    std::unique_ptr<test::TestPlatform> env;
};

void TestFit::init()
{
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
}

void TestFit::cleanup() { env.reset(); }

void TestFit::mainWindowKeepsItsDesignAtOrAboveFifteen_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::newRow("d = 0") << 15.0;
    QTest::newRow("d = -1") << 16.0;
}

void TestFit::mainWindowKeepsItsDesignAtOrAboveFifteen()
{
    QFETCH(double, twipsPerPixel);
    env->desktop.twips = twipsPerPixel;
    frmMain f;
    QCOMPARE(f.size(), QSize(twipsToPixels(14640, twipsPerPixel), twipsToPixels(10080, twipsPerPixel)));
    QCOMPARE(twipsOf(f.control(QStringLiteral("txtName"))), QRectF(4080, 2085, 2415, 375));
    QCOMPARE(twipsOf(f.control(QStringLiteral("picBOpen"))), QRectF(480, 7320, 3120, 525));
    QCOMPARE(twipsOf(f.control(QStringLiteral("fraBrainstorm"))), QRectF(3600, 1080, 10800, 8115));
    // The text keeps its designed size on a display of that many twips per pixel, whatever DPI the
    // screen draws at.
    const auto drawnPoints = [&f, twipsPerPixel](const char *name) {
        const QWidget *control = f.control(QLatin1String(name));
        return points(control) * control->logicalDpiY() / (1440.0 / twipsPerPixel);
    };
    QCOMPARE(drawnPoints("Label3"), 9.75);
    QCOMPARE(drawnPoints("optGBS"), 9.0);
    QCOMPARE(f.topTwips(f.control(QStringLiteral("optGBS"))), 3840);
}

void TestFit::mainWindowAtTwelveTwipsPerPixel()
{
    env->desktop.twips = 12;
    writeAllQuestionFiles(*env);
    frmMain f;

    // 0.8 as wide; as high as the background picture, as (1 - 1.3/15) would leave an empty band.
    QCOMPARE(f.size(), QSize(976, 675));

    // Controls shrink to 0.8 of their twips, so they cover their designed pixels.
    for (const char *name : {"txtName", "lvBStrength", "lstFiles", "chkMute", "cmdUndo", "imgBtnQuit", "Label7"}) {
        QWidget *control = f.control(QString::fromLatin1(name));
        const QRectF twips = twipsOf(control);
        QVERIFY2(control->geometry() == twipsToPixels(twips, 12.0), name);
    }
    QCOMPARE(twipsOf(f.control(QStringLiteral("txtName"))), QRectF(3264, 1668, 1932, 300));
    QCOMPARE(f.control(QStringLiteral("txtName"))->geometry(), designPixels({4080, 2085, 2415, 375}));
    QCOMPARE(f.button(QStringLiteral("Quit"))->face()->geometry(), QRect(24, 568, 174, 33));

    // Picture containers move to 0.8 of their place and keep their twips size.
    QCOMPARE(twipsOf(f.control(QStringLiteral("fraBrainstorm"))), QRectF(2880, 864, 10800, 8115));
    QCOMPARE(f.control(QStringLiteral("fraBrainstorm"))->geometry(), QRect(240, 72, 900, 676));
    QCOMPARE(twipsOf(f.control(QStringLiteral("picBtnPrint"))), QRectF(5856, 672, 3120, 525));

    // The eight stage-bar holders take their faces' shrunk size.
    QCOMPARE(twipsOf(f.control(QStringLiteral("picBOpen"))), QRectF(384, 5856, 2496, 420));
    QCOMPARE(f.control(QStringLiteral("picBOpen"))->size(), QSize(208, 35));
    for (const char *code : {"OAFile", "ABack", "ANext", "AQuit", "BOpen", "BBack", "BNext", "BQuit"}) {
        const SkinnedButton *button = f.button(QString::fromLatin1(code));
        QVERIFY2(twipsOf(button->container()).size() == twipsOf(button->face()).size(), code);
    }

    // Labels and options shrink their fonts to 0.8; text boxes keep theirs, which their boxes hold;
    // captions stay centred on their faces.
    QVERIFY(fittedFrom(points(f.control(QStringLiteral("Label3"))), 9.75, 12));
    QVERIFY(fittedFrom(points(f.control(QStringLiteral("lblDistribute"))), 9.75, 12));
    QVERIFY(fittedFrom(points(f.control(QStringLiteral("optGBS"))), 9, 12));
    QCOMPARE(points(f.control(QStringLiteral("txtName"))), 9.75);
    const SkinnedButton *next = f.button(QStringLiteral("BNext"));
    QVERIFY(fittedFrom(points(next->label()), 9.75, 12));
    QVERIFY(qAbs(next->label()->geometry().center().x() - next->face()->geometry().center().x()) <= 1);

    // Not widened at d = 3; stacked from the fitted top of optGBS at the fitted step, 288 twips: at
    // their designed pixels, clear of the link below them.
    QCOMPARE(twipsOf(f.control(QStringLiteral("optGBS"))).width(), 3360.0);
    const QList<int> tops = {3072, 3360, 3648, 3936, 4224};
    for (qsizetype i = 0; i < moduleOptions.size(); ++i) {
        QWidget *option = f.control(moduleOptions.at(i));
        QCOMPARE(f.topTwips(option), tops.at(i));
        QCOMPARE(option->y(), tops.at(i) / 12);
    }
    QVERIFY(f.control(QStringLiteral("optHRP"))->geometry().bottom() < f.control(QStringLiteral("lblDistribute"))->y());
}

void TestFit::mainWindowFontsAndOptionsBySmallAndLargeShrinks_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("optionWidth");

    // The window keeps at least its designed 672 pixels and at most its picture's 675; the fonts
    // shrink by d, at a small shrink as at a large one.
    QTest::newRow("d = 1") << 14.0 << 672 << 3920.0;
    // Beyond 3 the options end 1% wider: 2800 + 28.
    QTest::newRow("d = 5") << 10.0 << 675 << 2828.0;
}

void TestFit::mainWindowFontsAndOptionsBySmallAndLargeShrinks()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(int, height);
    QFETCH(double, optionWidth);

    env->desktop.twips = twipsPerPixel;
    frmMain f;
    QCOMPARE(f.size(), QSize(976, height));
    QVERIFY(fittedFrom(points(f.control(QStringLiteral("Label3"))), 9.75, twipsPerPixel));
    QVERIFY(fittedFrom(points(f.control(QStringLiteral("Label8"))), 8.25, twipsPerPixel));
    QVERIFY(fittedFrom(points(f.control(QStringLiteral("optMP"))), 9, twipsPerPixel));
    QCOMPARE(points(f.control(QStringLiteral("txtStrength"))), 9.0);
    QCOMPARE(twipsOf(f.control(QStringLiteral("optMP"))).width(), optionWidth);
    QCOMPARE(f.control(QStringLiteral("optMP"))->width(), twipsToPixels(optionWidth, twipsPerPixel));
    QCOMPARE(f.control(QStringLiteral("lvBStrength"))->geometry(), designPixels({480, 3000, 9855, 3495}));
}

void TestFit::moduleOptionsStartFromTheRoundedFittedTop_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QList<int>>("tops");

    // The step of 360 twips shrinks with the fit, to the nearest whole twip: 336 and 240.
    QTest::newRow("d = 1") << 14.0 << QList<int>{3584, 3920};
    QTest::newRow("d = 5") << 10.0 << QList<int>{2560, 2800};
    // Fitted tops of 3327.5 and 3326.5 twips: a half goes to the even number; steps of 311.95 and
    // 311.86 twips end at 312.
    QTest::newRow("3327.5") << 12.998046875 << QList<int>{3328, 3640};
    QTest::newRow("3326.5") << 12.994140625 << QList<int>{3326, 3638};
}

void TestFit::moduleOptionsStartFromTheRoundedFittedTop()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(QList<int>, tops);

    env->desktop.twips = twipsPerPixel;
    test::writeFile(env->programFolder() + QStringLiteral("/gbsquestions.txt"), "");
    test::writeFile(env->programFolder() + QStringLiteral("/hrpquestions.txt"), "");
    frmMain f;
    QCOMPARE(f.topTwips(f.control(QStringLiteral("optGBS"))), tops.at(0));
    QCOMPARE(f.topTwips(f.control(QStringLiteral("optHRP"))), tops.at(1));
    QCOMPARE(f.control(QStringLiteral("optHRP"))->y(), twipsToPixels(tops.at(1), twipsPerPixel));
}

void TestFit::splashWindowSize_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QSize>("size");

    // 6750 x 5235 twips; the height shrinks by 2.95 at d = 3 and by 4.95 at any other shrink, but
    // stays between the designed 349 pixels and the picture's 350.
    QTest::newRow("d = -1") << 16.0 << QSize(422, 327);
    QTest::newRow("d = 0") << 15.0 << QSize(450, 349);
    QTest::newRow("d = 1") << 14.0 << QSize(450, 349);
    QTest::newRow("d = 3") << 12.0 << QSize(450, 350);
    QTest::newRow("d = 5") << 10.0 << QSize(450, 350);
}

void TestFit::splashWindowSize()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(QSize, size);
    env->desktop.twips = twipsPerPixel;
    frmSplash splash;
    QCOMPARE(splash.size(), size);
}

void TestFit::editDialogKeepsItsHeight_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<int>("height");
    // 2445 twips while its 202-pixel picture covers them.
    QTest::newRow("d = 0") << 15.0 << 163;
    QTest::newRow("d = 1") << 14.0 << 175;
    QTest::newRow("d = 3") << 12.0 << 202;
    QTest::newRow("d = 5") << 10.0 << 202;
}

void TestFit::editDialogKeepsItsHeight()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(int, height);
    env->desktop.twips = twipsPerPixel;
    frmMain f;
    frmEdit dialog(f);

    QCOMPARE(dialog.size(), QSize(506, height));
    QCOMPARE(dialog.txtEdit->geometry(), designPixels({240, 720, 7095, 375}));
    QCOMPARE(dialog.okButton()->face()->geometry(), designPixels({4080, 1560, 1545, 540}));
    QVERIFY(fittedFrom(points(dialog.findChild<QLabel *>(QStringLiteral("Label1"))), 9, qMin(twipsPerPixel, 15.0)));
    QVERIFY(fittedFrom(points(dialog.okButton()->label()), 9.75, qMin(twipsPerPixel, 15.0)));
    QCOMPARE(points(dialog.txtEdit), 9.0);
}

void TestFit::reportDialogFitsEveryControl_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QSize>("size");
    QTest::newRow("d = 0") << 15.0 << QSize(506, 202);
    QTest::newRow("d = 1") << 14.0 << QSize(506, 202);
    QTest::newRow("d = 3") << 12.0 << QSize(506, 202);
    QTest::newRow("d = 5") << 10.0 << QSize(506, 202);
}

void TestFit::reportDialogFitsEveryControl()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(QSize, size);
    const bool fitted = twipsPerPixel < 15;

    // The fonts each control has before any fit.
    env->desktop.twips = 15;
    frmMain f;
    QHash<QString, double> designPoints;
    {
        frmReportType design(f);
        for (QWidget *control : design.findChildren<QWidget *>())
            if (control->property(twipsProperty).isValid())
                designPoints.insert(control->objectName(), points(control));
    }
    QCOMPARE(designPoints.size(), 8);

    env->desktop.twips = twipsPerPixel;
    frmReportType dialog(f);
    QCOMPARE(dialog.size(), size);
    QCOMPARE(dialog.OKButton->geometry(), designPixels({3600, 2280, 1215, 375}));
    QCOMPARE(dialog.txtEdit->geometry(), designPixels({360, 1440, 5655, 375}));
    for (auto it = designPoints.cbegin(); it != designPoints.cend(); ++it)
        QVERIFY2(fittedFrom(points(dialog.findChild<QWidget *>(it.key())), it.value(), qMin(twipsPerPixel, 15.0)),
                 qPrintable(it.key()));
    // The labels size themselves to their smaller text.
    for (const QLabel *label : {dialog.Label1, dialog.Label2})
        QCOMPARE(label->size(), label->sizeHint());
    // The fit does not set the combo box's height: once fitted it is what its smaller font needs.
    if (fitted)
        QCOMPARE(dialog.cboFormat->height(), dialog.cboFormat->sizeHint().height());
    else
        QCOMPARE(dialog.cboFormat->height(), designPixels({2040, 480, 1695, 315}).height());
    QCOMPARE(twipsOf(dialog.cboFormat).height(), dialog.cboFormat->height() * twipsPerPixel);
    QCOMPARE(dialog.cboFormat->width(), designPixels({2040, 480, 1695, 315}).width());
}

void TestFit::everyOpeningFitsFromTheDesign()
{
    env->desktop.twips = 12;
    frmMain f;
    for (int opening = 0; opening < 3; ++opening) {
        frmEdit edit(f);
        QCOMPARE(edit.txtEdit->geometry(), designPixels({240, 720, 7095, 375}));
        QVERIFY(fittedFrom(points(edit.findChild<QLabel *>(QStringLiteral("Label1"))), 9, 12));
        frmReportType report(f);
        QCOMPARE(report.size(), QSize(506, 202));
        QVERIFY(fittedFrom(points(report.Label1), 8.25, 12));
    }
}

void TestFit::everyFaceLiesWithinItsHolder_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::newRow("d = -1") << 16.0;
    QTest::newRow("d = 0") << 15.0;
    QTest::newRow("d = 1") << 14.0;
    QTest::newRow("d = 3") << 12.0;
    QTest::newRow("d = 5") << 10.0;
    QTest::newRow("110 DPI") << 1440.0 / 110.0;
}

void TestFit::everyFaceLiesWithinItsHolder()
{
    QFETCH(double, twipsPerPixel);
    env->desktop.twips = twipsPerPixel;
    frmMain f;
    // The edit dialog belongs to the main window: its OK and Cancel are among the window's buttons.
    frmEdit edit(f);
    const QList<SkinnedButton *> buttons = f.findChildren<SkinnedButton *>();
    QCOMPARE(buttons.size(), 43);

    for (const SkinnedButton *button : buttons) {
        const QWidget *holder = button->face()->parentWidget();
        QVERIFY2(QRect(QPoint(0, 0), holder->size()).contains(button->face()->geometry()),
                 qPrintable(button->code() + QStringLiteral(" in ") + holder->objectName()));
    }
}

QTEST_MAIN(TestFit)
#include "test_fit.moc"
