#include "FrameLabel.h"
#include "GlobalSettings.h"
#include "IsolatedWindow.h"
#include "MainWindow.h"
#include "TestSupport.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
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
        QVERIFY(isBlue(picture.pixelColor(100, 10)));  // vertical line
        QVERIFY(isBlue(picture.pixelColor(10, 50)));   // horizontal line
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
