#include "app/on_screen.h"
#include "app/screen_placement.h"

#include <QList>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace quennel;

Q_DECLARE_METATYPE(QList<QMargins>)

namespace {

// A top-level window kept on the screen whose frame the test hands out as a window manager does:
// none when the window is shown, the frame it puts around the window some time later.
class FramedWindow {
public:
    explicit FramedWindow(const QSize &client)
    {
        m_window.setFixedSize(client);
        keepOnScreen(m_window, [this](const QWidget &) { return m_frame; });
    }

    QWidget &window() { return m_window; }
    QRect frameGeometry() const { return m_window.geometry().marginsAdded(m_frame); }

    // Shows the window and waits for its first paint.
    void show()
    {
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        QCoreApplication::processEvents();
    }

    // The window manager frames the window, which it then exposes and paints again.
    void frame(const QMargins &frame)
    {
        m_frame = frame;
        m_window.repaint();
        QCoreApplication::processEvents();
    }

private:
    QWidget m_window;
    QMargins m_frame;
};

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestOnScreen : public QObject {
    Q_OBJECT
private slots:
    void placedFromTheFrameItGets_data();
    void placedFromTheFrameItGets();
    void staysWhereTheUserMovesIt();
    void placesAgainForEachFrameMeasured();
    void followsUntilMovedAwayFromItsPlace();
    void followsAWindowWithoutFrameWhileItShows();
};

void TestOnScreen::placedFromTheFrameItGets_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QList<QMargins>>("frames");
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = available.width() * 2 / 3;
    const int height = available.height();

    // Centred without a frame, the window leaves less room above it than its title bar needs.
    QTest::newRow("framed after the first paint") << QSize(width, height - 20) << QList<QMargins>{{1, 32, 1, 1}};
    QTest::newRow("framed in two steps") << QSize(width, height - 20) << QList<QMargins>{{1, 21, 1, 1}, {1, 32, 1, 1}};
    // Fits the screen alone, not with its frame: it is cut to the room the frame leaves.
    QTest::newRow("taller than the screen with its frame") << QSize(width, height - 5)
                                                             << QList<QMargins>{{1, 26, 1, 1}};
    QTest::newRow("a wide frame") << QSize(available.width() - 20, height / 2) << QList<QMargins>{{12, 30, 12, 12}};
}

void TestOnScreen::placedFromTheFrameItGets()
{
    QFETCH(QSize, client);
    QFETCH(QList<QMargins>, frames);
    FramedWindow framed(client);
    framed.show();
    for (const QMargins &frame : std::as_const(frames))
        framed.frame(frame);

    const QRect available = framed.window().screen()->availableGeometry();
    QVERIFY2(available.contains(framed.frameGeometry()),
             qPrintable(QStringLiteral("frame at ") + describe(framed.frameGeometry()) + QStringLiteral(" on ")
                        + describe(available)));
    // Centred, and no smaller than the frame makes it.
    QVERIFY(qAbs(framed.frameGeometry().center().y() - available.center().y()) <= 1);
    QVERIFY(qAbs(framed.frameGeometry().center().x() - available.center().x()) <= 1);
    QCOMPARE(framed.window().size(), client.boundedTo(available.size().shrunkBy(frames.constLast())));
}

void TestOnScreen::staysWhereTheUserMovesIt()
{
    FramedWindow framed(QSize(800, 600));
    framed.show();
    framed.frame(QMargins(1, 32, 1, 1));
    const QPoint placed = framed.window().pos();

    // The user drags the window by its title bar; then the frame changes (a new decoration theme).
    const QPoint dragged(40, 60);
    QVERIFY(dragged != placed);
    framed.window().windowHandle()->setPosition(dragged);
    QTRY_COMPARE(framed.window().geometry().topLeft(), dragged);
    framed.frame(QMargins(2, 40, 2, 2));

    QCOMPARE(framed.window().geometry().topLeft(), dragged);
}

namespace {
const QRect workArea(0, 0, 1920, 1080);
const QSize client(800, 600);
const QMargins titled(1, 32, 1, 1);
} // namespace

void TestOnScreen::placesAgainForEachFrameMeasured()
{
    FramePlacement placement(client);
    QCOMPARE(placement.placeFor({}, workArea), clientGeometryOnScreen(client, {}, workArea));
    QCOMPARE(placement.placeFor({}, workArea), std::nullopt);
    // Measured against a size of the window system's own before the window is framed.
    QCOMPARE(placement.placeFor(QMargins(0, 0, -799, -599), workArea), std::nullopt);
    QCOMPARE(placement.placeFor(titled, workArea), clientGeometryOnScreen(client, titled, workArea));
    QCOMPARE(placement.placeFor(titled, workArea), std::nullopt);
}

void TestOnScreen::followsUntilMovedAwayFromItsPlace()
{
    FramePlacement placement(client);
    const QRect unframed = *placement.placeFor({}, workArea);
    const QRect placed = *placement.placeFor(titled, workArea);
    // Reports of where the window was before it reaches its place are no move of the user's.
    placement.reportedAt(unframed.topLeft());
    QVERIFY(placement.following());
    placement.reportedAt(placed.topLeft() + QPoint(1, 0));
    QVERIFY(placement.following());
    placement.reportedAt(QPoint(40, 60));
    QVERIFY(!placement.following());
    QCOMPARE(placement.placeFor(QMargins(2, 40, 2, 2), workArea), std::nullopt);
}

void TestOnScreen::followsAWindowWithoutFrameWhileItShows()
{
    FramePlacement placement(client);
    const QRect placed = *placement.placeFor({}, workArea);
    placement.reportedAt(placed.topLeft());
    placement.reportedAt(QPoint(40, 60));
    QVERIFY(placement.following());
    QCOMPARE(placement.placeFor(titled, workArea), clientGeometryOnScreen(client, titled, workArea));
}

QTEST_MAIN(TestOnScreen)
#include "test_on_screen.moc"
