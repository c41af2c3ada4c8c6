/*
 * Checks the drawing items one at a time: type numbers, outlines, bounds, and how a note opens and
 * closes for editing. The geometry tests build items on the stack without a scene and, where the
 * arrow head is concerned, paint once before reading it. The focus tests need a scene in a shown,
 * active view, because an item gets keyboard focus only while its scene is active.
 */
#include "annotation/Arrow.h"
#include "annotation/DiagramItem.h"
#include "annotation/DiagramTextItem.h"
#include "measurement/MeasureItems.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QVector2D>

namespace {

// Runs the item's paint() with a real painter, after which the tests read arrowHead(). The image
// only has to exist; its pixels are never read, so it is not cleared.
void paintOnce(QGraphicsItem& item)
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
}

} // namespace

class TestDrawingItems : public QObject
{
    Q_OBJECT

private slots:
    void typeNumbers();
    void arrowHeadPointsAlongTheDrag_data();
    void arrowHeadPointsAlongTheDrag();
    void shortArrowHasNoHead_data();
    void shortArrowHasNoHead();
    void arrowBoundsGrowByHalfThePenPlusTen();
    void diagramItemShapes_data();
    void diagramItemShapes();
    void diagramItemImageAndArrows();
    void noteStopsEditingWhenItLosesFocus();
    void doubleClickReopensOnlyAFinishedNote_data();
    void doubleClickReopensOnlyAFinishedNote();
};

void TestDrawingItems::typeNumbers()
{
    // Custom item types are numbered from UserType upwards and must differ from one another, since
    // qgraphicsitem_cast compares this number to decide what an item is.
    const int user = QGraphicsItem::UserType;
    QCOMPARE(DiagramTextItem(nullptr, nullptr).type(), user + 3);
    QCOMPARE(Arrow(nullptr, nullptr).type(), user + 4);
    QCOMPARE(MeasureLine(nullptr, nullptr).type(), user + 10);
    QCOMPARE(MeasureCircle(nullptr, nullptr).type(), user + 12);
    QCOMPARE(MeasureHalfCircle(nullptr, nullptr).type(), user + 13);
    QCOMPARE(MeasureAngle(nullptr, nullptr).type(), user + 14);
    QCOMPARE(DiagramItem(DiagramItem::Box, nullptr, nullptr, nullptr).type(), user + 15);
}

void TestDrawingItems::arrowHeadPointsAlongTheDrag_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::newRow("left-to-right") << QLineF(100, 100, 200, 100);
    QTest::newRow("right-to-left") << QLineF(200, 100, 100, 100);
    QTest::newRow("downwards") << QLineF(100, 100, 100, 200);
    QTest::newRow("upwards") << QLineF(100, 200, 100, 100);
    QTest::newRow("diagonal") << QLineF(10, 10, 90, 70);
}

void TestDrawingItems::arrowHeadPointsAlongTheDrag()
{
    QFETCH(QLineF, line);
    Arrow arrow(nullptr, nullptr);
    arrow.setLine(line);
    arrow.setPen(QPen(Qt::blue, 2));
    paintOnce(arrow);

    // Point 0 of the head is the tip at the end of the line; points 1 and 2 are the ends of the
    // barbs, each 20 units from it.
    const QPolygonF head = arrow.arrowHead();
    QCOMPARE(head.size(), 3);
    QCOMPARE(head.at(0), line.p2());
    QCOMPARE(QLineF(head.at(0), head.at(1)).length(), 20.0);
    QCOMPARE(QLineF(head.at(0), head.at(2)).length(), 20.0);
    // The barbs trail behind the tip, on both sides of the line.
    const QVector2D along(line.unitVector().p2() - line.unitVector().p1());
    // Runs from the midpoint of the barbs to the tip. A dot product above 0.99 lets it stray by
    // about 8 degrees from the direction of the drag.
    const QVector2D back(head.at(0) - (head.at(1) + head.at(2)) / 2);
    QVERIFY2(QVector2D::dotProduct(along, back.normalized()) > 0.99,
             qPrintable(QStringLiteral("head points %1,%2").arg(back.x()).arg(back.y())));
    // A point inside the head beside the line is hit.
    const QPointF perpendicular = line.normalVector().unitVector().p2() - line.p1();
    // For the line from (100, 100) to (200, 100) this is the point (185, 97), 15 units behind the
    // tip and 3 to the side. A pen 2 wide reaches only 1 unit to the side.
    QVERIFY(arrow.shape().contains(line.p2() - 15 * along.toPointF() + 3 * perpendicular));
}

void TestDrawingItems::shortArrowHasNoHead_data()
{
    QTest::addColumn<qreal>("length");
    QTest::addColumn<bool>("hasHead");
    QTest::newRow("zero") << 0.0 << false;
    // The limit is strict: a length of exactly 1 still gets no head, while 1.01 does.
    QTest::newRow("exactly-one") << 1.0 << false;
    QTest::newRow("just-above-one") << 1.01 << true;
}

void TestDrawingItems::shortArrowHasNoHead()
{
    QFETCH(qreal, length);
    QFETCH(bool, hasHead);
    Arrow arrow(nullptr, nullptr);
    arrow.setLine(QLineF(50, 50, 50 + length, 50));
    paintOnce(arrow);
    QCOMPARE(!arrow.arrowHead().isEmpty(), hasHead);
}

void TestDrawingItems::arrowBoundsGrowByHalfThePenPlusTen()
{
    Arrow arrow(nullptr, nullptr);
    arrow.setPen(QPen(Qt::red, 2));
    arrow.setLine(QLineF(110, 70, 10, 20));
    // Half of pen width 2 plus 10 gives 11 on each side. The line's own box, normalised, is (10,
    // 20) with size 100 x 50, so the result is (-1, 9) with size 122 x 72.
    QCOMPARE(arrow.boundingRect(), QRectF(10 - 11, 20 - 11, 100 + 22, 50 + 22));
}

void TestDrawingItems::diagramItemShapes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygonF>("expected");
    // Each expected outline repeats its first point at the end, so a polygon left open would not
    // compare equal.
    QTest::newRow("box") << int(DiagramItem::Box)
                         << QPolygonF({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}});
    QTest::newRow("diamond") << int(DiagramItem::Diamond)
                             << QPolygonF({{-100, 0}, {0, 100}, {100, 0}, {0, -100}, {-100, 0}});
    QTest::newRow("parallelogram") << int(DiagramItem::Parallelogram)
                                   << QPolygonF({{-120, -80}, {-70, 80}, {120, 80}, {70, -80}, {-120, -80}});
}

void TestDrawingItems::diagramItemShapes()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, expected);
    DiagramItem item(DiagramItem::DiagramType(kind), nullptr, nullptr, nullptr);
    QCOMPARE(item.polygon(), expected);
    // The qualified call asks the base class directly, even if DiagramItem has a polygon() of its
    // own; both must give the same outline.
    QCOMPARE(item.QGraphicsPolygonItem::polygon(), expected);
    const auto flags = item.flags();
    QVERIFY(flags.testFlag(QGraphicsItem::ItemIsMovable));
    QVERIFY(flags.testFlag(QGraphicsItem::ItemIsSelectable));
    // Without this flag Qt does not call itemChange() when the item's position changes.
    QVERIFY(flags.testFlag(QGraphicsItem::ItemSendsGeometryChanges));
}

void TestDrawingItems::diagramItemImageAndArrows()
{
    DiagramItem rounded(DiagramItem::RoundedBox, nullptr, nullptr, nullptr);
    const QRectF bounds = rounded.polygon().boundingRect();
    // Unlike the shapes in the table above, the rounded box is not centred on the origin: it must
    // lie within x 50 to 200 and y 0 to 100. The 0.01 allows for rounding.
    QVERIFY(bounds.left() >= 50 - 0.01 && bounds.right() <= 200 + 0.01);
    QVERIFY(bounds.top() >= -0.01 && bounds.bottom() <= 100 + 0.01);
    QVERIFY(rounded.polygon().size() > 8);

    DiagramItem box(DiagramItem::Box, nullptr, nullptr, nullptr);
    const QImage image = box.image().toImage();
    QCOMPARE(image.size(), QSize(250, 250));
    // The outline is shifted by 125 in the 250 x 250 image, so pixel (5, 5) stands for (-120,
    // -120), outside the box, and must be transparent.
    QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
    QCOMPARE(image.pixelColor(25, 125), QColor(Qt::black)); // left edge at -100 + 125

    Arrow a(nullptr, nullptr), b(nullptr, nullptr);
    box.addArrow(&a);
    box.addArrow(&b);
    box.addArrow(&a);
    // The list is a, b, a here. Removing a takes out the first entry only and leaves b, a:
    // duplicates are kept and removed one at a time.
    box.removeArrow(&a);
    QCOMPARE(box.arrows(), (QList<Arrow*>{&b, &a}));
    box.removeArrows();
    QCOMPARE(box.arrows().size(), 2);
}

void TestDrawingItems::noteStopsEditingWhenItLosesFocus()
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    auto* note = new DiagramTextItem(nullptr, &scene);
    // A fresh note can be neither moved, selected nor focused. The editing flags set below make it
    // focusable, so they must come before setFocus().
    QVERIFY(!(note->flags()
              & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable)));
    scene.addItem(note);
    note->setTextInteractionFlags(Qt::TextEditorInteraction);
    note->setFocus();
    QVERIFY(note->hasFocus());
    QSignalSpy lost(note, &DiagramTextItem::lostFocus);

    note->clearFocus();

    QCOMPARE(lost.count(), 1);
    QCOMPARE(lost.first().first().value<DiagramTextItem*>(), note);
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
}

void TestDrawingItems::doubleClickReopensOnlyAFinishedNote_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("finished") << int(Qt::NoTextInteraction) << int(Qt::TextEditorInteraction);
    QTest::newRow("being-edited") << int(Qt::TextEditorInteraction) << int(Qt::TextEditorInteraction);
    // Only a note with no interaction at all is reopened; one that merely allows selecting keeps
    // its flags.
    QTest::newRow("selectable-only") << int(Qt::TextSelectableByMouse) << int(Qt::TextSelectableByMouse);
}

void TestDrawingItems::doubleClickReopensOnlyAFinishedNote()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QGraphicsScene scene(0, 0, 300, 200);
    QGraphicsView view(&scene);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    auto* note = new DiagramTextItem(nullptr, &scene);
    note->setPlainText(QStringLiteral("a note"));
    note->setPos(50, 50);
    scene.addItem(note);
    note->setTextInteractionFlags(Qt::TextInteractionFlags(before));

    // Mouse events carry viewport coordinates, so the note's centre is mapped from item to scene
    // to viewport.
    const QPoint at = view.mapFromScene(note->mapToScene(note->boundingRect().center()));
    const QPoint global = view.viewport()->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // On a release, buttons() no longer contains the released button, while a press and a
        // double click report it as held.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    QCOMPARE(int(note->textInteractionFlags()), after);
    if (before == Qt::NoTextInteraction)
        QVERIFY(note->hasFocus()); // ready for typing
}

QTEST_MAIN(TestDrawingItems)
#include "tst_drawingitems.moc"
