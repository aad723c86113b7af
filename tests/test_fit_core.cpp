#include "app/large_font_fit.h"
#include "app/screen_placement.h"

#include <QTest>

using namespace quennel;

namespace {

// A label sized to its text takes 100 twips of width and 20 of height per point of its font.
QSizeF contentOf(const FitControl &control)
{
    return {control.fontPoints * 100.0, control.fontPoints * 20.0};
}

FitControl control(const char *name, FitKind kind, QRectF twips, float points = 0, bool sizedToContent = false)
{
    return {QString::fromLatin1(name),
            kind,
            static_cast<float>(twips.x()),
            static_cast<float>(twips.y()),
            static_cast<float>(twips.width()),
            static_cast<float>(twips.height()),
            sizedToContent,
            points};
}

QRectF rectOf(const FitControl &control)
{
    return {control.left, control.top, control.width, control.height};
}

// A few controls of the main window, as designed.
FitLayout mainWindowLayout(float twipsPerPixel = 15)
{
    FitLayout layout;
    layout.width = 14640;
    layout.height = 10080;
    layout.pictureHeight = 675 * twipsPerPixel;
    layout.controls = {
        control("fraBrainstorm", FitKind::PictureContainer, {3600, 1080, 10800, 8115}),
        control("Label7", FitKind::Label, {2280, 3000, 8160, 495}, 9.75f),
        control("Label3", FitKind::Label, {2400, 1320, 0, 0}, 9.75f, true),
        control("optGBS", FitKind::OptionButton, {3720, 3840, 4200, 255}, 9),
        control("txtName", FitKind::Other, {4080, 2085, 2415, 375}, 9.75f),
        control("cmdUndo", FitKind::CommandButton, {8280, 1130, 800, 625}, 8.25f),
        control("picBOpen", FitKind::PictureContainer, {480, 7320, 3075, 525}),
        control("imgBtnBOpen", FitKind::Other, {0, 0, 3120, 525}),
        control("picBtnPrint", FitKind::PictureContainer, {7320, 840, 3075, 525}),
        control("imgBtnPrint", FitKind::Other, {0, 0, 3120, 525}),
    };
    return layout;
}

} // namespace

class TestFitCore : public QObject {
    Q_OBJECT

private slots:
    void nothingChangesAtOrAboveTheDesign_data();
    void nothingChangesAtOrAboveTheDesign();
    void mainWindowAtTwelveTwipsPerPixel();
    void mainWindowFontsAndOptionsByShrink_data();
    void mainWindowFontsAndOptionsByShrink();
    void windowSizes_data();
    void windowSizes();
    void aboutBoxMarkFollowsTheFittedTitle();
    void aboutBoxFitsItsLines();
    void reportDialogComboHeightFollowsItsFontAndEveryFontIsReduced();
    void wrappedTextKeepsAllItsLines();
    void textBoxKeepsItsFontWhileItsLineFits_data();
    void textBoxKeepsItsFontWhileItsLineFits();
    void windowPlacedWithinTheScreen_data();
    void windowPlacedWithinTheScreen();
    void scaleThatFitsTheWorkArea_data();
    void scaleThatFitsTheWorkArea();
};

void TestFitCore::nothingChangesAtOrAboveTheDesign_data()
{
    QTest::addColumn<float>("twipsPerPixel");
    QTest::newRow("15") << 15.0f;
    QTest::newRow("16") << 16.0f;
    QTest::newRow("20") << 20.0f;
}

void TestFitCore::nothingChangesAtOrAboveTheDesign()
{
    QFETCH(float, twipsPerPixel);
    for (const FitRules &rules : {FitRules::mainWindow(), FitRules::splashWindow(), FitRules::editDialog(),
                                  FitRules::aboutBox(), FitRules::reportDialog()}) {
        FitLayout layout = mainWindowLayout();
        layout.controls.push_back(control("lblTitle", FitKind::Label, {2363, 240, 0, 0}, 24, true));
        layout.controls.push_back(control("lblR", FitKind::Label, {6240, 120, 0, 0}, 18, true));
        const FitLayout before = layout;
        QVERIFY(!fitLayout(layout, rules, twipsPerPixel, contentOf));
        QCOMPARE(layout.width, before.width);
        QCOMPARE(layout.height, before.height);
        for (size_t i = 0; i < layout.controls.size(); ++i) {
            QCOMPARE(rectOf(layout.controls[i]), rectOf(before.controls[i]));
            QCOMPARE(layout.controls[i].fontPoints, before.controls[i].fontPoints);
        }
    }
}

void TestFitCore::mainWindowAtTwelveTwipsPerPixel()
{
    FitLayout layout = mainWindowLayout(12);
    QVERIFY(fitLayout(layout, FitRules::mainWindow(), 12, contentOf));

    QCOMPARE(layout.width, 11712.0f);
    // The factor of 1.3 would leave 9206.4 twips, more than the background picture covers.
    QCOMPARE(layout.height, 8100.0f);

    // Picture containers only move; everything else shrinks to 0.8.
    QCOMPARE(rectOf(*layout.find(u"fraBrainstorm")), QRectF(2880, 864, 10800, 8115));
    QCOMPARE(rectOf(*layout.find(u"Label7")), QRectF(1824, 2400, 6528, 396));
    QCOMPARE(rectOf(*layout.find(u"txtName")), QRectF(3264, 1668, 1932, 300));
    QCOMPARE(rectOf(*layout.find(u"cmdUndo")), QRectF(6624, 904, 640, 500));
    // 3 is not greater than 3: the options are not widened.
    QCOMPARE(rectOf(*layout.find(u"optGBS")), QRectF(2976, 3072, 3360, 204));

    // Labels and options shrink their fonts to 0.8 as well, so their text keeps its designed pixel
    // size; other controls keep their fonts.
    QCOMPARE(layout.find(u"Label7")->fontPoints, 7.8f);
    QCOMPARE(layout.find(u"optGBS")->fontPoints, 7.2f);
    QCOMPARE(layout.find(u"txtName")->fontPoints, 9.75f);
    QCOMPARE(layout.find(u"cmdUndo")->fontPoints, 8.25f);

    // A label sized to its text takes the size of its smaller font.
    QCOMPARE(rectOf(*layout.find(u"Label3")), QRectF(1920, 1056, 780, 156));

    // The stage bar's holders take their faces' size; Print Questions keeps its own.
    QCOMPARE(rectOf(*layout.find(u"picBOpen")), QRectF(384, 5856, 2496, 420));
    QCOMPARE(rectOf(*layout.find(u"picBtnPrint")), QRectF(5856, 672, 3075, 525));
}

void TestFitCore::mainWindowFontsAndOptionsByShrink_data()
{
    QTest::addColumn<float>("twipsPerPixel");
    QTest::addColumn<float>("labelPoints");
    QTest::addColumn<float>("optionPoints");
    QTest::addColumn<float>("optionWidth");
    QTest::addColumn<float>("optionTop");

    // Fonts shrink by d as sizes do, a small shrink as much as a large one: 9.75 and 9 points
    // times 14, 13, 12 and 10 fifteenths.
    QTest::newRow("d = 1") << 14.0f << 9.1f << 8.4f << 3920.0f << 3584.0f;
    QTest::newRow("d = 2") << 13.0f << 8.45f << 7.8f << 3640.0f << 3328.0f;
    QTest::newRow("d = 3") << 12.0f << 7.8f << 7.2f << 3360.0f << 3072.0f;
    // Beyond 3 the options end 1% wider than their shrunk width.
    QTest::newRow("d = 5") << 10.0f << 6.5f << 6.0f << 2828.0f << 2560.0f;
}

void TestFitCore::mainWindowFontsAndOptionsByShrink()
{
    QFETCH(float, twipsPerPixel);
    QFETCH(float, labelPoints);
    QFETCH(float, optionPoints);
    QFETCH(float, optionWidth);
    QFETCH(float, optionTop);

    FitLayout layout = mainWindowLayout(twipsPerPixel);
    QVERIFY(fitLayout(layout, FitRules::mainWindow(), twipsPerPixel, contentOf));
    QVERIFY(qAbs(layout.find(u"Label7")->fontPoints - labelPoints) < 1e-4f);
    QVERIFY(qAbs(layout.find(u"optGBS")->fontPoints - optionPoints) < 1e-4f);
    QCOMPARE(layout.find(u"optGBS")->width, optionWidth);
    QCOMPARE(layout.find(u"optGBS")->top, optionTop);
}

void TestFitCore::windowSizes_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<float>("twipsPerPixel");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");

    enum { Main, Splash, Edit, About, Report };
    // The height factor's result, kept between the designed height in pixels and the height of the
    // background picture. Main window 14640 x 10080 (672 pixels), picture 675 pixels high: 1.2 would
    // cut it to 662 pixels at d = 1, and 1.3 or 1.2 leave bands of 92 and 252 pixels at d = 3 and 5.
    QTest::newRow("main d = 1") << int(Main) << 14.0f << 13664.0f << 9408.0f;
    QTest::newRow("main d = 3") << int(Main) << 12.0f << 11712.0f << 8100.0f;
    QTest::newRow("main d = 5") << int(Main) << 10.0f << 9760.0f << 6750.0f;
    // Splash 6750 x 5235 (349 pixels), picture 350 pixels: 2.95 at d = 3 gives 350.45 pixels.
    QTest::newRow("splash d = 1") << int(Splash) << 14.0f << 6300.0f << 4886.0f;
    QTest::newRow("splash d = 3") << int(Splash) << 12.0f << 5400.0f << 4200.0f;
    QTest::newRow("splash d = 5") << int(Splash) << 10.0f << 4500.0f << 3500.0f;
    // Edit dialog 7590 x 2445 (163 pixels), picture 202 pixels: it keeps its height while the
    // picture covers it.
    QTest::newRow("edit d = 1") << int(Edit) << 14.0f << 7084.0f << 2445.0f;
    QTest::newRow("edit d = 3") << int(Edit) << 12.0f << 6072.0f << 2424.0f;
    QTest::newRow("edit d = 5") << int(Edit) << 10.0f << 5060.0f << 2020.0f;
    // About box 10815 x 8130, as high as its picture, 542 pixels.
    QTest::newRow("about d = 1") << int(About) << 14.0f << 10094.0f << 7588.0f;
    QTest::newRow("about d = 3") << int(About) << 12.0f << 8652.0f << 6504.0f;
    QTest::newRow("about d = 5") << int(About) << 10.0f << 7210.0f << 5420.0f;
    // Report dialog 7590 x 3030: both by d.
    QTest::newRow("report d = 1") << int(Report) << 14.0f << 7084.0f << 2828.0f;
    QTest::newRow("report d = 3") << int(Report) << 12.0f << 6072.0f << 2424.0f;
    QTest::newRow("report d = 5") << int(Report) << 10.0f << 5060.0f << 2020.0f;
}

void TestFitCore::windowSizes()
{
    QFETCH(int, window);
    QFETCH(float, twipsPerPixel);
    QFETCH(float, width);
    QFETCH(float, height);

    const struct {
        FitRules rules;
        QSizeF design;
        float pictureHeight;
    } windows[] = {{FitRules::mainWindow(), {14640, 10080}, 675},
                   {FitRules::splashWindow(), {6750, 5235}, 350},
                   {FitRules::editDialog(), {7590, 2445}, 202},
                   {FitRules::aboutBox(), {10815, 8130}, 542},
                   {FitRules::reportDialog(), {7590, 3030}, 202}};
    FitLayout layout;
    layout.width = static_cast<float>(windows[window].design.width());
    layout.height = static_cast<float>(windows[window].design.height());
    layout.pictureHeight = windows[window].pictureHeight * twipsPerPixel;
    QVERIFY(fitLayout(layout, windows[window].rules, twipsPerPixel, contentOf));
    QVERIFY2(qAbs(layout.width - width) < 0.01f, qPrintable(QString::number(layout.width)));
    QVERIFY2(qAbs(layout.height - height) < 0.01f, qPrintable(QString::number(layout.height)));
}

void TestFitCore::aboutBoxMarkFollowsTheFittedTitle()
{
    FitLayout layout;
    layout.width = 10815;
    layout.height = 8130;
    layout.controls = {control("lblR", FitKind::Label, {6240, 120, 0, 0}, 18, true),
                       control("lblTitle", FitKind::Label, {2363, 240, 0, 0}, 24, true),
                       control("cmdOK", FitKind::CommandButton, {6960, 5520, 1260, 345}, 8.25f)};
    QVERIFY(fitLayout(layout, FitRules::aboutBox(), 12, contentOf));

    const FitControl &title = *layout.find(u"lblTitle");
    QCOMPARE(title.fontPoints, 19.2f);
    QCOMPARE(title.width, 1920.0f); // its text at 19.2 points
    // The mark comes before the title in the control order and still follows it.
    QCOMPARE(layout.find(u"lblR")->left, title.left + title.width + 20.0f);
    QCOMPARE(layout.find(u"lblR")->top, 96.0f);
    QCOMPARE(layout.find(u"cmdOK")->fontPoints, 6.6f);
    QCOMPARE(rectOf(*layout.find(u"cmdOK")), QRectF(5568, 4416, 1008, 276));
}

void TestFitCore::aboutBoxFitsItsLines()
{
    // Lines shrink as every other control does, so they end within the box's designed width.
    FitLayout layout;
    layout.width = 10815;
    layout.height = 8130;
    layout.controls = {control("Line1", FitKind::Other, {480, 2280, 9840, 15}),
                       control("Image1", FitKind::Other, {360, 240, 640, 640})};
    QVERIFY(fitLayout(layout, FitRules::aboutBox(), 10, contentOf));
    QCOMPARE(rectOf(layout.controls[0]), QRectF(320, 1520, 6560, 10));
    const FitControl &icon = layout.controls[1];
    QCOMPARE(QPointF(icon.left, icon.top), QPointF(240, 160));
    QCOMPARE(icon.width, 426.666667f);
    QCOMPARE(icon.height, 426.666667f);
}

void TestFitCore::reportDialogComboHeightFollowsItsFontAndEveryFontIsReduced()
{
    FitLayout layout;
    layout.width = 7590;
    layout.height = 3030;
    layout.controls = {control("Label1", FitKind::Label, {360, 480, 0, 0}, 8.25f, true),
                       control("cboFormat", FitKind::ComboBox, {2040, 480, 1695, 315}, 9),
                       control("txtEdit", FitKind::Other, {360, 1440, 5655, 375}, 9),
                       control("OKButton", FitKind::CommandButton, {3600, 2280, 1215, 375}, 9)};
    QVERIFY(fitLayout(layout, FitRules::reportDialog(), 12, contentOf));
    // The combo box's height is what its reduced font needs.
    QCOMPARE(rectOf(layout.controls[1]), QRectF(1632, 384, 1356, 144));
    QCOMPARE(rectOf(layout.controls[3]), QRectF(2880, 1824, 972, 300));
    const float points[] = {6.6f, 7.2f, 7.2f, 7.2f};
    for (size_t i = 0; i < layout.controls.size(); ++i)
        QCOMPARE(layout.controls[i].fontPoints, points[i]);
}

void TestFitCore::wrappedTextKeepsAllItsLines()
{
    // Wrapped text needs 20 twips per point of its font: 130 twips at 6.5 points.
    FitLayout layout;
    layout.width = 14640;
    layout.height = 10080;
    FitControl tall = control("Label7", FitKind::Label, {2280, 3000, 8160, 150}, 9.75f);
    FitControl roomy = control("lblSQuestion", FitKind::Label, {600, 840, 9915, 1245}, 9.0f);
    tall.wrapsText = roomy.wrapsText = true;
    layout.controls = {tall, roomy};
    QVERIFY(fitLayout(layout, FitRules::mainWindow(), 10, contentOf));
    // 150 twips shrink to 100, too little for its text: it grows to what the text needs.
    QCOMPARE(layout.controls[0].height, 130.0f);
    // 1245 shrink to 830, more than the text needs: it keeps its fitted height.
    QCOMPARE(layout.controls[1].height, 830.0f);
}

void TestFitCore::textBoxKeepsItsFontWhileItsLineFits_data()
{
    QTest::addColumn<float>("twipsPerPixel");
    QTest::addColumn<float>("boxHeight");
    QTest::addColumn<float>("points");

    // Its line needs 195 twips at 9.75 points; its 375 twips shrink to 300 and to 200.
    QTest::newRow("d = 3") << 12.0f << 375.0f << 9.75f;
    QTest::newRow("d = 7") << 8.0f << 375.0f << 9.75f;
    // 175 twips, 25 pixels: its font gets smaller a pixel of text (0.35 points) at a time until its
    // line of 174 twips (24.9 pixels) fits.
    QTest::newRow("d = 8") << 7.0f << 375.0f << 8.7f;
    // 70 twips hold no line down to its designed size in pixels: its font shrinks by d to that size.
    QTest::newRow("d = 8, box too low for any") << 7.0f << 150.0f << 4.55f;
}

void TestFitCore::textBoxKeepsItsFontWhileItsLineFits()
{
    QFETCH(float, twipsPerPixel);
    QFETCH(float, boxHeight);
    QFETCH(float, points);
    for (const FitRules &rules : {FitRules::mainWindow(), FitRules::editDialog()}) {
        FitLayout layout;
        layout.width = 14640;
        layout.height = 10080;
        layout.controls = {control("txtName", FitKind::TextBox, {4080, 2085, 2415, boxHeight}, 9.75f)};
        QVERIFY(fitLayout(layout, rules, twipsPerPixel, contentOf));
        QVERIFY2(qAbs(layout.controls[0].fontPoints - points) < 1e-4f,
                 qPrintable(QString::number(layout.controls[0].fontPoints)));
    }
}

void TestFitCore::windowPlacedWithinTheScreen_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");

    // Centred with its frame of 1, 22, 1, 1 pixels.
    QTest::newRow("fits") << QSize(976, 672) << QRect(0, 0, 1366, 768) << QRect(195, 58, 976, 672);
    QTest::newRow("beside a panel") << QSize(976, 672) << QRect(0, 32, 1366, 736) << QRect(195, 74, 976, 672);
    // 767 + 23 is taller than 768: cut to the screen's height, title bar at its top.
    QTest::newRow("too tall") << QSize(976, 767) << QRect(0, 0, 1366, 768) << QRect(195, 22, 976, 745);
    QTest::newRow("too wide and tall") << QSize(976, 767) << QRect(0, 0, 800, 600) << QRect(1, 22, 798, 577);
    QTest::newRow("second screen") << QSize(976, 672) << QRect(1366, 0, 1920, 1080) << QRect(1838, 214, 976, 672);
}

void TestFitCore::windowPlacedWithinTheScreen()
{
    QFETCH(QSize, client);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    const QMargins frame(1, 22, 1, 1);
    QCOMPARE(clientGeometryOnScreen(client, frame, available), placed);
    QVERIFY(available.contains(placed.marginsAdded(frame)));
}

void TestFitCore::scaleThatFitsTheWorkArea_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");

    // The window's 675 rows and its frame's 44 need a work area 1394 pixels tall at scale 2.
    QTest::newRow("200 % beside a 40-pixel panel") << 2.0 << QSize(2560, 1400) << 2.0;
    QTest::newRow("200 % on the whole screen") << 2.0 << QSize(2560, 1440) << 2.0;
    QTest::newRow("200 % on a 1393-pixel work area") << 2.0 << QSize(2560, 1393) << 1349.0 / 675;
    QTest::newRow("150 % that fits") << 1.5 << QSize(1920, 1080) << 1.5;
    QTest::newRow("150 % beside a panel") << 1.5 << QSize(1920, 1040) << 996.0 / 675;
    QTest::newRow("125 % on 1366 x 768") << 1.25 << QSize(1366, 768) << 724.0 / 675;
    QTest::newRow("as wide as it is tall") << 2.0 << QSize(1600, 1600) << 1592.0 / 976;
    QTest::newRow("100 %") << 1.0 << QSize(1366, 768) << 1.0;
    // Below 1 on a screen smaller than the design, down to the smallest scale; a window that does not
    // fit even then is cut to the screen when it is shown.
    QTest::newRow("200 % on 1024 x 600") << 2.0 << QSize(1024, 600) << 556.0 / 675;
    QTest::newRow("100 % on 1280 x 720 beside a panel") << 1.0 << QSize(1280, 680) << 636.0 / 675;
    QTest::newRow("narrower than the design") << 1.0 << QSize(800, 1000) << 792.0 / 976;
    QTest::newRow("just the smallest scale") << 1.0 << QSize(740, 551) << smallestWindowScale;
    QTest::newRow("smaller than the smallest scale") << 1.0 << QSize(640, 480) << smallestWindowScale;
    QTest::newRow("asked below 1") << 0.75 << QSize(1366, 768) << 0.75;
}

void TestFitCore::scaleThatFitsTheWorkArea()
{
    QFETCH(double, asked);
    QFETCH(QSize, available);
    QFETCH(double, scale);
    const QSize client(976, 675);
    const QMargins frame(4, 40, 4, 4);
    QCOMPARE(scaleThatFits(asked, client, frame, available), scale);
}

QTEST_APPLESS_MAIN(TestFitCore)
#include "test_fit_core.moc"
