/*
 * Drives the measuring tools with simulated mouse gestures and checks what they leave behind: the
 * items recorded on the undo stack, the items drawn in the scene, and whether the scene still
 * holds a current tool. Each test makes its own SceneFixture with scene and undo stack, so
 * gestures build on earlier ones within a test but not across tests. The order is ready(), then
 * setMode(), then the mouse events, since the mode decides which tool a new gesture starts. Two
 * helpers turn stack entries back into items and geometry for the comparisons.
 */
#include "SceneFixture.h"

#include "annotation/AddCommand.h"
#include "annotation/DiagramTextItem.h"
#include "measurement/MeasureItems.h"
#include "measurement/MeasureTool.h"

#include <QGraphicsLineItem>

// QFETCH and addColumn carry the mode in a QVariant, which needs the enum declared as a metatype,
// at global scope and before its use below.
Q_DECLARE_METATYPE(DiagramScene::Mode)

namespace {

// The command at index must exist and be an AddCommand: QUndoStack::command() gives null for an
// index out of range, and the static_cast checks nothing.
QGraphicsItem* recorded(const SceneFixture& f, int index)
{
    return static_cast<const AddCommand*>(f.undoStack.command(index))->item();
}

// The lines recorded on the undo stack, in drawing order (other items give null lines).
QList<QLineF> segments(const SceneFixture& f)
{
    // One entry per command, so an index here matches the same index on the stack; mid(n - 2)
    // further down depends on that. Undone commands are included, as QUndoStack::count() counts
    // them too.
    QList<QLineF> lines;
    for (int i = 0; i < f.undoStack.count(); ++i) {
        const auto* line = dynamic_cast<QGraphicsLineItem*>(recorded(f, i));
        lines << (line ? line->line() : QLineF());
    }
    return lines;
}

} // namespace

class TestMeasureTools : public QObject
{
    Q_OBJECT

private slots:
    void anyAngleLineIsRecordedOnce();
    void continuousLineClicksChainSegments();
    void continuousLineDragsContinueFromTheLastRelease();
    void continuousLineOutlivesModeChangesButNotOtherTools();
    void continuousLineReleaseWithoutPressMovesTheLastEnd();
    void continuousLineSurvivesItsUndoneSegmentBeingDropped();
    void circleGestures_data();
    void circleGestures();
    void circleReleasedAtItsPressPointLeavesNothing();
    void angleGesture();
    void angleClickWithoutMovingKeepsTheFirstArmPending();
    void unfinishedAngleFollowsThePointerInOtherModes();
};

void TestMeasureTools::anyAngleLineIsRecordedOnce()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureAnyAngleLine);

    f.drag(QPointF(100, 100), QPointF(300, 100));
    f.click(QPointF(50, 50)); // a zero-length line is still a measurement

    QCOMPARE(segments(f), (QList<QLineF>{QLineF(100, 100, 300, 100), QLineF(50, 50, 50, 50)}));
    QCOMPARE(f.drawnOf<MeasureLine>().size(), 2);
    QCOMPARE(f.scene->currentTool(), nullptr);
    f.paintAll();
    const auto* zero = static_cast<MeasureLine*>(recorded(f, 1));
    QCOMPARE(zero->labelText(), QStringLiteral("0.000 mm"));
}

void TestMeasureTools::continuousLineClicksChainSegments()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    const QPointF a(100, 100), b(300, 120), c(320, 300);

    f.click(a);
    f.click(b);
    f.click(c);

    // The first click has no earlier end to start from and gives the zero-length a-a; each later
    // click starts at the previous end: a-b, then b-c.
    QCOMPARE(segments(f), (QList<QLineF>{QLineF(a, a), QLineF(a, b), QLineF(b, c)}));
    QCOMPARE(f.drawnOf<MeasureLine>().size(), 3);
    // Undo takes back one segment, not the whole chain.
    f.undoStack.undo();
    QCOMPARE(f.drawnOf<MeasureLine>().size(), 2);
}

void TestMeasureTools::continuousLineDragsContinueFromTheLastRelease()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    const QPointF a(50, 50), b(200, 50), x(400, 400), c(250, 300);

    f.drag(a, b);
    f.press(x);
    f.move(c);
    // While dragging, the segment shows from the press point.
    QCOMPARE(f.drawnOf<MeasureLine>().size(), 2);
    // The test assumes no order in drawnOf(), so either of the two lines may be the one being
    // dragged.
    bool dragging = false;
    for (MeasureLine* line : f.drawnOf<MeasureLine>())
        dragging |= line->line() == QLineF(x, c);
    QVERIFY(dragging);
    f.release(c);

    // The release swaps the start: the line shown from x (400, 400) is recorded from b (200, 50),
    // the end of the previous drag.
    QCOMPARE(segments(f), (QList<QLineF>{QLineF(a, b), QLineF(b, c)}));
}

void TestMeasureTools::continuousLineOutlivesModeChangesButNotOtherTools()
{
    SceneFixture f;
    QVERIFY(f.ready());
    const QPointF a(50, 50), b(200, 50), c(200, 200), d(400, 300), e(450, 320);
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.click(a);
    f.click(b);

    f.scene->setMode(DiagramScene::DrawLine);
    f.drag(QPointF(10, 400), QPointF(300, 400));
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.click(c);
    QCOMPARE(segments(f).last(), QLineF(b, c));

    // Another measurement finishing resets every tool: the chain starts afresh.
    f.scene->setMode(DiagramScene::MeasureDiameterCircle);
    f.drag(QPointF(500, 100), QPointF(560, 100));
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.click(d);
    f.click(e);
    // Counting from the end of the stack keeps the check independent of how much was recorded
    // before.
    const int n = f.undoStack.count();
    QCOMPARE(recorded(f, n - 2)->type(), int(MeasureLine::Type));
    QCOMPARE(segments(f).mid(n - 2), (QList<QLineF>{QLineF(d, d), QLineF(d, e)}));
}

void TestMeasureTools::continuousLineReleaseWithoutPressMovesTheLastEnd()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    const QPointF a(50, 50), b(200, 50), z(220, 220), c(300, 300);
    f.click(a);
    f.click(b);

    f.click(z, Qt::RightButton); // the press is dropped, the release reaches the tool
    // Still 2, because the stray release turns the existing a-b into a-z instead of adding a
    // segment.
    QCOMPARE(f.undoStack.count(), 2);
    QCOMPARE(segments(f).last(), QLineF(a, z));

    f.click(c);
    QCOMPARE(segments(f).last(), QLineF(z, c));
}

void TestMeasureTools::continuousLineSurvivesItsUndoneSegmentBeingDropped()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.click(QPointF(50, 50));
    f.click(QPointF(200, 50));
    f.undoStack.undo();
    // A new item drops the undone segment's command, which destroys the segment.
    f.scene->setMode(DiagramScene::DrawRectangle);
    f.drag(QPointF(300, 300), QPointF(350, 350));
    // Two again: pushing the rectangle's command deleted the undone one, which leaves the first
    // segment and the rectangle.
    QCOMPARE(f.undoStack.count(), 2);

    f.click(QPointF(400, 100), Qt::RightButton); // must not reach the destroyed segment
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.click(QPointF(400, 200));
    QCOMPARE(f.undoStack.count(), 3);
    QCOMPARE(recorded(f, 2)->type(), int(MeasureLine::Type));
    // The new segment starts at (200, 50), where the destroyed one ended, so the chain's end point
    // must outlive the item. Neither the undo nor the right click at (400, 100) moves that point.
    QCOMPARE(segments(f).last(), QLineF(200, 50, 400, 200));
}

void TestMeasureTools::circleGestures_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("circle");
    // The same drag from (100, 200) to (200, 200) is read in two ways. As a diameter it gives
    // centre (150, 200) and radius 50, so a square of side 100 at (100, 150); as a radius it gives
    // centre (100, 200) and radius 100, so side 200 at (0, 100).
    QTest::newRow("diameter") << DiagramScene::MeasureDiameterCircle << int(MeasureCircle::Type)
                              << QRectF(100, 150, 100, 100);
    QTest::newRow("radius") << DiagramScene::MeasureRadiusCircle << int(MeasureHalfCircle::Type)
                            << QRectF(0, 100, 200, 200);
}

void TestMeasureTools::circleGestures()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(int, type);
    QFETCH(QRectF, circle);
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(mode);

    f.drag(QPointF(100, 200), QPointF(200, 200));
    // A second drag without another setMode() must start a circle of its own.
    f.drag(QPointF(300, 300), QPointF(350, 300));

    QCOMPARE(f.undoStack.count(), 2);
    auto* item = static_cast<MeasureCircle*>(recorded(f, 0));
    QCOMPARE(item->type(), type);
    QCOMPARE(item->line(), QLineF(100, 200, 200, 200));
    QCOMPARE(item->circleRect(item->line()), circle);
    QCOMPARE(f.scene->currentTool(), nullptr);
}

void TestMeasureTools::circleReleasedAtItsPressPointLeavesNothing()
{
    for (auto mode : {DiagramScene::MeasureDiameterCircle, DiagramScene::MeasureRadiusCircle}) {
        SceneFixture f;
        QVERIFY(f.ready());
        f.scene->setMode(mode);
        f.press(QPointF(100, 100));
        // The detour to (180, 100) shows that the release point decides, not whether the pointer
        // moved in between.
        f.move(QPointF(180, 100));
        f.release(QPointF(100, 100));
        QVERIFY(f.drawn().isEmpty());
        QCOMPARE(f.undoStack.count(), 0);
        QCOMPARE(f.scene->currentTool(), nullptr);
    }
}

void TestMeasureTools::angleGesture()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    const QPointF v(200, 200), a(350, 200), b(200, 80);

    f.press(v);
    f.move(QPointF(300, 210));
    f.move(a);
    f.release(a);
    // Releasing the first arm leaves the angle drawn but unrecorded; it gets its undo entry once
    // the second arm is set.
    QCOMPARE(f.undoStack.count(), 0);
    MeasureAngle* angle = f.drawnOf<MeasureAngle>().value(0);
    QVERIFY(angle);
    QCOMPARE(angle->arm1(), QLineF(v, a));

    f.move(QPointF(250, 100), Qt::NoButton); // the second arm follows the pointer
    QCOMPARE(angle->arm2(), QLineF(v, QPointF(250, 100)));
    f.move(b, Qt::NoButton);
    // The press fixes the second arm at b, so neither the move nor the release at (400, 400)
    // alters it.
    f.press(b);
    f.move(QPointF(400, 400)); // nothing changes any more
    QCOMPARE(angle->arm2(), QLineF(v, b));
    f.release(QPointF(400, 400));

    QCOMPARE(f.undoStack.count(), 1);
    // The recorded item is the very object drawn since the first press, not a copy.
    QCOMPARE(recorded(f, 0), angle);
    QCOMPARE(angle->arm1(), QLineF(v, a));
    QCOMPARE(angle->arm2(), QLineF(v, b));
    QCOMPARE(angle->labelText(), QStringLiteral("90.000"));
    QCOMPARE(f.scene->currentTool(), nullptr);
    QCOMPARE(f.drawnOf<MeasureAngle>().size(), 1);
}

void TestMeasureTools::angleClickWithoutMovingKeepsTheFirstArmPending()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    const QPointF v(200, 200);

    f.click(v);
    auto* tool = static_cast<MeasureTool_Angle*>(f.scene->currentTool());
    QVERIFY(tool);
    QCOMPARE(tool->state(), MeasureTool_Angle::FirstArm);

    // The next drag, pressed elsewhere, still moves the first arm from v.
    f.drag(QPointF(500, 400), QPointF(260, 140));
    // The same tool object must still be alive here, as the pointer was taken before the drag. Its
    // state moves on now that the first arm has a length.
    QCOMPARE(tool->state(), 1);
    QCOMPARE(f.drawnOf<MeasureAngle>().size(), 1);
    QCOMPARE(f.drawnOf<MeasureAngle>().first()->arm1(), QLineF(v, QPointF(260, 140)));
}

void TestMeasureTools::unfinishedAngleFollowsThePointerInOtherModes()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    const QPointF v(200, 200);
    f.drag(v, QPointF(300, 200));
    MeasureAngle* angle = f.drawnOf<MeasureAngle>().value(0);
    QVERIFY(angle);

    f.scene->setMode(DiagramScene::InsertText);
    f.move(QPointF(200, 100), Qt::NoButton);
    QCOMPARE(angle->arm2(), QLineF(v, QPointF(200, 100)));

    // After the reset the angle no longer follows: arm2 stays at (200, 100). The item itself still
    // exists, but it never got an undo entry.
    f.scene->ResetTool();
    f.move(QPointF(100, 100), Qt::NoButton);
    QCOMPARE(angle->arm2(), QLineF(v, QPointF(200, 100)));
    QCOMPARE(f.undoStack.count(), 0);
}

QTEST_MAIN(TestMeasureTools)
#include "tst_measuretools.moc"
