#include "mainwindow/FrameLabel.h"
#include "app/GlobalSettings.h"
#include "IsolatedWindow.h"
#include "mainwindow/MainWindow.h"
#include "library/PhotoView.h"
#include "TestSupport.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(MouseData)

namespace {
// QTest::mouseMove only moves the cursor, which the offscreen platform does not turn into events.
void dragTo(QWidget* widget, QPoint pos, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

bool isBlue(const QColor& c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

// The bounding box of the pixels of one colour, within a tolerance for smoothing.
QRect areaOf(const QImage& picture, const QColor& colour)
{
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 30 && qAbs(c.green() - colour.green()) < 30
                && qAbs(c.blue() - colour.blue()) < 30)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

// A 5:4 camera frame with two marks at known frame pixels.
const QRect kRedMark(896, 288, 32, 32);
const QRect kGreenMark(64, 800, 32, 32);
QImage markedFrame()
{
    QImage frame(1280, 1024, QImage::Format_RGB32);
    frame.fill(QColor(20, 20, 90));
    QPainter painter(&frame);
    painter.fillRect(kRedMark, Qt::red);
    painter.fillRect(kGreenMark, Qt::green);
    return frame;
}
} // namespace

class TestLiveView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's own store, in a test folder even when the binary is run by hand.
        TestSupport::useProgramIdentity();
    }

    void crosshairOverDarkGreyWithoutCamera()
    {
        FrameLabel label;
        label.resize(201, 101);
        label.showCrossing = true;
        // grab() runs paintEvent(), where the crosshair is drawn.
        const QImage picture = label.grab().toImage();
        QVERIFY(isBlue(picture.pixelColor(100, 10))); // vertical line
        QVERIFY(isBlue(picture.pixelColor(10, 50))); // horizontal line
        QCOMPARE(picture.pixelColor(20, 20), QColor(Qt::darkGray));

        label.showCrossing = false;
        QCOMPARE(label.grab().toImage().pixelColor(100, 10), QColor(Qt::darkGray));
    }

    void frameIsScaledToTheWholeWidget()
    {
        FrameLabel label;
        label.resize(200, 100);
        QImage frame(20, 10, QImage::Format_RGB32);
        frame.fill(Qt::green);
        label.setPixmap(QPixmap::fromImage(frame));
        const QImage picture = label.grab().toImage();
        QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(picture.pixelColor(198, 98), QColor(Qt::green));
    }

    // A copy already scaled to the picture area is painted as it is, where the frame would be
    // scaled into; one made for another size (the window was resized since) is not used.
    void scaledCopyPaintedWhileItFits()
    {
        FrameLabel label;
        label.resize(200, 100); // bars left and right of a 125x100 picture
        label.show();
        QImage frame = markedFrame();
        QImage scaled(125, 100, QImage::Format_RGB32);
        scaled.fill(Qt::yellow); // unlike the frame, to see which one is painted
        label.setFrame(frame, scaled);
        QCOMPARE(label.screenSize(), QSize(200, 100));
        QImage picture = label.grab().toImage();
        QCOMPARE(areaOf(picture, Qt::yellow), QRect(38, 0, 125, 100));

        QSignalSpy resized(&label, &FittedLabel::screenSizeChanged);
        label.resize(400, 200);
        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized.at(0).at(0).toSize(), QSize(400, 200));
        picture = label.grab().toImage();
        QVERIFY(areaOf(picture, Qt::yellow).isEmpty());
        QVERIFY(!areaOf(picture, Qt::red).isEmpty()); // painted from the frame
    }

    void framePixelUnderTheMouse_data()
    {
        QTest::addColumn<QSize>("widgetSize");
        QTest::addColumn<QPoint>("inBar"); // a widget pixel in a bar, or (-1,-1) without bars
        // A 4:3 area is too wide for the frame: bars left and right.
        QTest::newRow("wider-than-frame") << QSize(640, 480) << QPoint(8, 240);
        QTest::newRow("taller-than-frame") << QSize(400, 500) << QPoint(200, 20);
        QTest::newRow("frame-size") << QSize(1280, 1024) << QPoint(-1, -1);
    }

    void framePixelUnderTheMouse()
    {
        QFETCH(QSize, widgetSize);
        QFETCH(QPoint, inBar);
        qRegisterMetaType<MouseData>();
        FrameLabel label;
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.resize(widgetSize);
        label.setPixmap(QPixmap::fromImage(markedFrame()));
        label.showCrossing = true;
        const QImage shown = label.grab().toImage();
        if (inBar.x() >= 0)
            QCOMPARE(shown.pixelColor(inBar), QColor(Qt::darkGray));

        // Proportions kept: the marks stay square on screen.
        const QRect red = areaOf(shown, Qt::red);
        const QRect green = areaOf(shown, Qt::green);
        QVERIFY(!red.isEmpty() && !green.isEmpty());
        QVERIFY2(qAbs(red.width() - red.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(red.width()).arg(red.height())));
        // The crosshair passes through the frame's centre pixel.
        const QPoint centre = label.fromPicture(QPointF(640, 512)).toPoint();
        QVERIFY(isBlue(shown.pixelColor(centre.x(), centre.y() - 5)));

        // Drag from the red mark to the green one: the region reported is in frame pixels.
        QSignalSpy reports(&label, &FrameLabel::newMouseData);
        QTest::mousePress(&label, Qt::LeftButton, {}, red.center());
        dragTo(&label, green.center(), Qt::LeftButton);
        QTest::mouseRelease(&label, Qt::LeftButton, {}, green.center());
        QCOMPARE(reports.count(), 1);
        const QRect box = reports.at(0).at(0).value<MouseData>().selectionBox;
        QVERIFY2(kRedMark.contains(box.topLeft()), qPrintable(QStringLiteral("%1,%2").arg(box.x()).arg(box.y())));
        const QPoint end(box.left() + box.width(), box.top() + box.height());
        QVERIFY2(kGreenMark.contains(end), qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));
    }

    void hoverPreviewKeepsProportions()
    {
        QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).clear();
        GlobalSettings::resetInstance();
        QTemporaryDir media;
        const QString path = media.filePath(QStringLiteral("photo.png"));
        QVERIFY(markedFrame().save(path));
        MainWindow window(nullptr, isolatedEnvironment());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* live = window.findChild<FrameLabel*>(QStringLiteral("frameLabel"));
        emit window.findChild<PhotoView*>(QStringLiteral("PhotolistView"))->mouseInItem(path);
        FittedLabel* preview = nullptr;
        for (FittedLabel* l : live->findChildren<FittedLabel*>())
            if (l->isVisible())
                preview = l;
        QVERIFY(preview);
        QCOMPARE(preview->geometry(), live->rect());
        // The picture is decoded on a worker.
        QTRY_VERIFY(!preview->pixmap(Qt::ReturnByValue).isNull());
        const QImage shown = preview->grab().toImage();
        const QRect picture = areaOf(shown, QColor(20, 20, 90)) | areaOf(shown, Qt::red);
        QVERIFY2(qAbs(double(picture.width()) / picture.height() - 1.25) < 0.02,
                 qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
        QVERIFY(picture.width() == shown.width() || picture.height() == shown.height());
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::darkGray));
    }

    void rubberBandAndMouseReports()
    {
        qRegisterMetaType<MouseData>();
        FrameLabel label;
        label.resize(200, 200);
        label.setMouseTracking(true); // as the main window's form sets it
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy reports(&label, &FrameLabel::newMouseData);

        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 20));
        dragTo(&label, QPoint(60, 70), Qt::LeftButton);
        QVERIFY(isBlue(label.grab().toImage().pixelColor(35, 20))); // top edge of the band
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(60, 70));
        QCOMPARE(reports.count(), 1);
        MouseData left = reports.takeFirst().at(0).value<MouseData>();
        QCOMPARE(left.selectionBox, QRect(10, 20, 50, 50));
        QVERIFY(left.leftButtonRelease);
        QVERIFY(!left.rightButtonRelease);

        // A right click during a drag cancels it: nothing reported, no band drawn any more.
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(100, 100));
        dragTo(&label, QPoint(150, 150), Qt::LeftButton);
        QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(150, 150));
        QCOMPARE(reports.count(), 0);
        QVERIFY(!isBlue(label.grab().toImage().pixelColor(125, 100)));

        // A right click without a drag reports the previous box.
        QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(reports.count(), 1);
        const MouseData right = reports.takeFirst().at(0).value<MouseData>();
        QCOMPARE(right.selectionBox, QRect(10, 20, 50, 50));
        QVERIFY(right.rightButtonRelease);
        QVERIFY(!right.leftButtonRelease);
        QCOMPARE(label.getMouseCursorPos(), QPoint(5, 5));
    }

    void escapeLeavesFullScreen()
    {
        QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).clear();
        GlobalSettings::resetInstance();
        MainWindow window(nullptr, isolatedEnvironment());
        window.show();
        auto* live = window.findChild<FrameLabel*>(QStringLiteral("frameLabel"));
        auto* fullScreen = window.findChild<QAction*>(QStringLiteral("actionFullscreen_mode"));

        QTest::keyClick(live, Qt::Key_Escape); // not full screen: nothing happens
        QVERIFY(!fullScreen->isChecked());

        QTest::mouseDClick(live, Qt::LeftButton);
        QVERIFY(fullScreen->isChecked());
        QTRY_VERIFY(live->isFullScreen());
        // The hint is drawn in black near the top left.
        const QImage picture = live->grab().toImage();
        bool hint = false;
        for (int x = 10; x < 120 && !hint; ++x)
            for (int y = 8; y < 24 && !hint; ++y)
                hint = picture.pixelColor(x, y) == QColor(Qt::black);
        QVERIFY(hint);

        QTest::keyClick(live, Qt::Key_Escape);
        QVERIFY(!fullScreen->isChecked());
        QTRY_VERIFY(!live->isFullScreen());
        QVERIFY(!live->isWindow());
    }

    void crossingChoiceReachesSettingsAndView()
    {
        QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).clear();
        GlobalSettings::resetInstance();
        MainWindow window(nullptr, isolatedEnvironment());
        auto* live = window.findChild<FrameLabel*>(QStringLiteral("frameLabel"));
        QVERIFY(live->showCrossing);
        window.findChild<QAction*>(QStringLiteral("actionOff_2"))->trigger();
        QVERIFY(!live->showCrossing);
        QVERIFY(!GlobalSettings::instance()->showCrossing);
    }
};

QTEST_MAIN(TestLiveView)
#include "tst_liveview.moc"
