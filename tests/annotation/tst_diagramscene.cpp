/*
 * Drives a DiagramScene with simulated mouse and key events and checks both what stays in the
 * picture and what the undo stack records. A typical test builds its own SceneFixture, picks a
 * mode, sends a gesture in scene coordinates, then compares drawn() with undoStack.count(). Some
 * tests turn to ownership: an item belongs to the scene while shown and to its command while
 * undone, so undo, redo, clearing the stack and destroying the scene must respect that split.
 */
#include "SceneFixture.h"

#include "annotation/Arrow.h"
#include "annotation/DiagramTextItem.h"
#include "measurement/MagDialog.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QTextCursor>

// Lets a Mode travel through QVariant, which addColumn() and QFETCH use for the test rows. It must
// stand at global scope, before the data functions that need it.
Q_DECLARE_METATYPE(DiagramScene::Mode)

namespace {
// Counts its destructions, to see who deletes recorded items.
class CountedLine : public QGraphicsLineItem
{
public:
    // The counter is kept by reference, so it must outlive the items that count into it.
    explicit CountedLine(int& destroyed) : QGraphicsLineItem(0, 0, 50, 50), m_destroyed(destroyed) {}
    ~CountedLine() override { ++m_destroyed; }

private:
    int& m_destroyed;
};
} // namespace

// Qt Test calls the private slots in turn and runs a slot once per row when a slot of the same
// name with _data exists. Every test makes its fixture as a local variable, so no scene or undo
// history passes from one test to the next.
class TestDiagramScene : public QObject
{
    Q_OBJECT

private slots:
    void lineGestureIsRecordedAndUndoable_data();
    void lineGestureIsRecordedAndUndoable();
    void clickWithoutMovementLeavesNothing_data();
    void clickWithoutMovementLeavesNothing();
    void rectangleDraggedUpLeftIsNormalised();
    void freehandStrokeIsOneUndoEntry();
    void newItemAfterUndoDropsTheRedo();
    void emptyNoteDisappearsOnFocusLoss();
    void noteEditedTwiceHasOneUndoEntry();
    void noteEmptiedAfterRecordingStaysUndoable();
    void rightPressCreatesNothing_data();
    void rightPressCreatesNothing();
    void commandOwnsItsItemOnlyWhileUndone();
    void isItemChangeLooksAtSelectedItems();
    void destroyingTheSceneLeavesTheStackUsable();
};

void TestDiagramScene::lineGestureIsRecordedAndUndoable_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<int>("type");
    QTest::newRow("plain-line") << DiagramScene::DrawLine << int(QGraphicsLineItem::Type);
    QTest::newRow("arrow") << DiagramScene::DrawArrow << int(Arrow::Type);
}

void TestDiagramScene::lineGestureIsRecordedAndUndoable()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(int, type);
    SceneFixture f;
    QVERIFY(f.ready());
    f.lineStyle.pen.setColor(Qt::green);
    f.scene->setMode(mode);

    f.drag(QPointF(100, 100), QPointF(300, 200));

    QCOMPARE(f.drawn().size(), 1);
    auto* line = static_cast<QGraphicsLineItem*>(f.drawn().first());
    QCOMPARE(line->type(), type);
    QCOMPARE(line->line(), QLineF(100, 100, 300, 200));
    QCOMPARE(line->pen().color(), QColor(Qt::green));
    QCOMPARE(f.undoStack.count(), 1);

    f.undoStack.undo();
    QVERIFY(f.drawn().isEmpty());
    // The undone item is only out of the scene, not deleted: the command holds it, which is why
    // the pointer may still be used here and after redo().
    QCOMPARE(line->scene(), nullptr);

    f.undoStack.redo();
    QCOMPARE(f.drawn(), QList<QGraphicsItem*>{line});
    QCOMPARE(line->line(), QLineF(100, 100, 300, 200));
    // The coordinates live in the line itself, so the position must stay at the origin; any other
    // would shift the line from where it was drawn.
    QCOMPARE(line->pos(), QPointF(0, 0));
    QVERIFY(f.scene->selectedItems().isEmpty());
}

void TestDiagramScene::clickWithoutMovementLeavesNothing_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::newRow("line") << DiagramScene::DrawLine;
    QTest::newRow("arrow") << DiagramScene::DrawArrow;
}

void TestDiagramScene::clickWithoutMovementLeavesNothing()
{
    QFETCH(DiagramScene::Mode, mode);
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(mode);

    f.click(QPointF(200, 200));
    // Shorter than 2 units at the last move: discarded, whatever the release point.
    f.press(QPointF(50, 50));
    // From (50, 50) to (51, 51) is about 1.41 units, under the limit of 2. The release at (400,
    // 400) would make a long line if it counted as a last move.
    f.move(QPointF(51, 51));
    f.release(QPointF(400, 400));

    QVERIFY(f.drawn().isEmpty());
    QCOMPARE(f.undoStack.count(), 0);
}

void TestDiagramScene::rectangleDraggedUpLeftIsNormalised()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::DrawRectangle);

    f.drag(QPointF(300, 250), QPointF(100, 50));

    const QList<QGraphicsRectItem*> rects = f.drawnOf<QGraphicsRectItem>();
    QCOMPARE(rects.size(), 1);
    // The drag starts at the lower right corner, so a plain start-to-end rectangle would be (300,
    // 250) with size -200 x -200. The normalised one starts at (100, 50) with positive sizes.
    QCOMPARE(rects.first()->rect(), QRectF(100, 50, 200, 200));
    QCOMPARE(rects.first()->brush().style(), Qt::NoBrush);
    QCOMPARE(f.undoStack.count(), 1);
}

void TestDiagramScene::freehandStrokeIsOneUndoEntry()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::DrawFreehand);

    f.press(QPointF(10, 10));
    for (int i = 1; i <= 10; ++i)
        f.move(QPointF(10 + 20 * i, 10 + 5 * i));
    f.release(QPointF(250, 100));

    const QList<QGraphicsPathItem*> paths = f.drawnOf<QGraphicsPathItem>();
    QCOMPARE(paths.size(), 1);
    QCOMPARE(paths.first()->path().elementCount(), 12); // start, ten moves, the release
    QCOMPARE(paths.first()->path().currentPosition(), QPointF(250, 100));
    QCOMPARE(f.undoStack.count(), 1);
    f.undoStack.undo();
    QVERIFY(f.drawn().isEmpty());
}

void TestDiagramScene::newItemAfterUndoDropsTheRedo()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::DrawLine);
    f.drag(QPointF(10, 10), QPointF(200, 10));
    f.undoStack.undo();
    QVERIFY(f.undoStack.canRedo());

    f.scene->setMode(DiagramScene::DrawRectangle);
    f.drag(QPointF(20, 20), QPointF(80, 90));

    QVERIFY(!f.undoStack.canRedo());
    // The undone line was waiting for redo. Pushing the rectangle discards it, so the count is 1
    // and not 2.
    QCOMPARE(f.undoStack.count(), 1);
    QCOMPARE(f.drawn().size(), 1);
    QCOMPARE(f.drawn().first()->type(), int(QGraphicsRectItem::Type));
}

void TestDiagramScene::emptyNoteDisappearsOnFocusLoss()
{
    SceneFixture f;
    QVERIFY(f.ready());
    QSignalSpy inserted(f.scene.get(), &DiagramScene::textInserted);
    f.noteStyle.color = Qt::black;
    f.scene->setMode(DiagramScene::InsertText);

    f.click(QPointF(100, 100));
    QCOMPARE(inserted.count(), 1);
    const QList<DiagramTextItem*> notes = f.drawnOf<DiagramTextItem>();
    QCOMPARE(notes.size(), 1);
    // A QPointer turns null when its object is deleted, so the last check can see the deletion
    // without touching freed memory.
    QPointer<DiagramTextItem> note = notes.first();
    QCOMPARE(note->pos(), QPointF(100, 100));
    QCOMPARE(note->zValue(), 1000.0);
    QCOMPARE(note->defaultTextColor(), QColor(Qt::black));
    QVERIFY(note->hasFocus());

    // Leaving InsertText first keeps the next click from inserting a second note.
    f.scene->setMode(DiagramScene::Idle);
    f.click(QPointF(400, 400)); // empty spot: the note loses focus

    QVERIFY(f.drawn().isEmpty());
    QCOMPARE(f.undoStack.count(), 0);
    QTRY_VERIFY(note.isNull()); // deleted later
}

void TestDiagramScene::noteEditedTwiceHasOneUndoEntry()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::InsertText);
    f.click(QPointF(100, 100));
    DiagramTextItem* note = f.drawnOf<DiagramTextItem>().value(0);
    QVERIFY(note);
    // The keys go to the viewport and reach the note only because it holds the focus after the
    // click.
    QTest::keyClicks(f.view.viewport(), "scale");
    QCOMPARE(note->toPlainText(), QStringLiteral("scale"));

    f.scene->setMode(DiagramScene::Idle);
    f.click(QPointF(400, 400));
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(f.undoStack.count(), 1);

    // Reopened by a double click, edited and left again.
    const QPointF inside = note->mapToScene(note->boundingRect().center());
    // These four events come in the order of a real double click: the second press is replaced by
    // the double-click event, and a release ends each half.
    f.send(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    f.send(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    f.send(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    f.send(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(note->hasFocus());
    // The double click leaves the cursor somewhere in the word; End moves it to the end of the
    // line, so the typed text is appended.
    QTest::keyClick(f.view.viewport(), Qt::Key_End);
    QTest::keyClicks(f.view.viewport(), " bar");
    f.click(QPointF(400, 400));

    QCOMPARE(note->toPlainText(), QStringLiteral("scale bar"));
    // The second edit changes the recorded note in place and adds no entry. One undo therefore
    // takes away the whole note, not just the last words.
    QCOMPARE(f.undoStack.count(), 1);
    QVERIFY(!note->textCursor().hasSelection());
    f.undoStack.undo();
    QVERIFY(f.drawn().isEmpty());
}

void TestDiagramScene::noteEmptiedAfterRecordingStaysUndoable()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::InsertText);
    f.click(QPointF(100, 100));
    DiagramTextItem* note = f.drawnOf<DiagramTextItem>().value(0);
    QVERIFY(note);
    note->setPlainText(QStringLiteral("x"));
    note->clearFocus();
    QCOMPARE(f.undoStack.count(), 1);

    // Emptied later: it leaves the picture, but its command still holds it, so undo and
    // redo must find a live item.
    note->setTextInteractionFlags(Qt::TextEditorInteraction);
    // The editing flags must be set before this: they make a text item focusable, and without
    // focus there would be no focus loss to react to.
    note->setFocus();
    note->setPlainText(QString());
    note->clearFocus();
    QVERIFY(f.drawn().isEmpty());
    // Carries out pending deleteLater() calls now. A note queued for deletion would be gone before
    // the undo below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f.undoStack.undo();
    f.undoStack.redo();
    QCOMPARE(f.drawn(), QList<QGraphicsItem*>{note});
}

void TestDiagramScene::rightPressCreatesNothing_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::newRow("arrow") << DiagramScene::DrawArrow;
    QTest::newRow("line") << DiagramScene::DrawLine;
    QTest::newRow("freehand") << DiagramScene::DrawFreehand;
    QTest::newRow("rectangle") << DiagramScene::DrawRectangle;
    QTest::newRow("note") << DiagramScene::InsertText;
    QTest::newRow("any-angle-line") << DiagramScene::MeasureAnyAngleLine;
    QTest::newRow("continuous-line") << DiagramScene::MeasureContinuousLine;
    QTest::newRow("diameter-circle") << DiagramScene::MeasureDiameterCircle;
    QTest::newRow("radius-circle") << DiagramScene::MeasureRadiusCircle;
    QTest::newRow("angle") << DiagramScene::MeasureThreePointAngle;
    QTest::newRow("calibration") << DiagramScene::Calibrate;
}

void TestDiagramScene::rightPressCreatesNothing()
{
    QFETCH(DiagramScene::Mode, mode);
    SceneFixture f;
    QVERIFY(f.ready());
    int dialogs = 0;
    // Counts the request and answers Rejected at once, so no modal window can halt the test.
    f.scene->setDialogRunner([&dialogs](MagDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    f.scene->setMode(mode);

    f.drag(QPointF(100, 100), QPointF(300, 200), Qt::RightButton);
    f.drag(QPointF(100, 100), QPointF(300, 200), Qt::MiddleButton);

    QVERIFY(f.drawn().isEmpty());
    QCOMPARE(f.undoStack.count(), 0);
    QCOMPARE(f.scene->currentTool(), nullptr);
    QCOMPARE(dialogs, 0);
}

void TestDiagramScene::commandOwnsItsItemOnlyWhileUndone()
{
    // Declared outside the block, so that it still exists when the fixture's scene destroys the
    // last item.
    int destroyed = 0;
    {
        SceneFixture f;
        auto* shown = new CountedLine(destroyed);
        auto* undone = new CountedLine(destroyed);
        f.scene->addItem(shown);
        f.scene->addItem(undone);
        undone->setPos(30, 40);
        f.scene->pushAddCommand(shown);
        f.scene->pushAddCommand(undone);
        f.undoStack.undo();
        QCOMPARE(undone->scene(), nullptr);

        // Clearing deletes both commands. The undone one still owns its item and deletes it,
        // giving 1; the other leaves its item to the scene.
        f.undoStack.clear(); // as when the window closes
        QCOMPARE(destroyed, 1);
        QCOMPARE(shown->scene(), f.scene.get());
    }
    QCOMPARE(destroyed, 2); // the shown one went with the scene
}

void TestDiagramScene::isItemChangeLooksAtSelectedItems()
{
    SceneFixture f;
    auto* arrow = new Arrow(nullptr, nullptr);
    arrow->setLine(0, 0, 50, 50);
    // Without this flag setSelected() has no effect on the item.
    arrow->setFlag(QGraphicsItem::ItemIsSelectable);
    f.scene->addItem(arrow);
    QVERIFY(!f.scene->isItemChange(Arrow::Type));
    arrow->setSelected(true);
    QVERIFY(f.scene->isItemChange(Arrow::Type));
    QVERIFY(!f.scene->isItemChange(DiagramTextItem::Type));
}

void TestDiagramScene::destroyingTheSceneLeavesTheStackUsable()
{
    // The window may take the scene down before its undo stack.
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::DrawLine);
    f.drag(QPointF(10, 10), QPointF(200, 10));
    f.drag(QPointF(10, 50), QPointF(200, 50));
    // Now the first line is in the scene and the second is held by its undone command, so both
    // kinds of ownership are present when the scene goes.
    f.undoStack.undo();

    f.view.setScene(nullptr);
    f.scene.reset();

    QCOMPARE(f.undoStack.count(), 0);
}

QTEST_MAIN(TestDiagramScene)
#include "tst_diagramscene.moc"
