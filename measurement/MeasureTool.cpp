/*
 * Turns press, move and release into measurement items. A press creates the item and puts it in
 * the scene, moves stretch it from the stored start point, and a release fixes the geometry before
 * the item is handed to pushAddCommand. The start point doubles as the sign that a gesture is
 * under way, so moves without one change nothing. Line and circle tools end on a release, the
 * angle tool steps through its states over several gestures, and the continuous line keeps an
 * anchor between segments and stays active.
 */
#include "measurement/MeasureTool.h"

#include "annotation/DiagramScene.h"
#include "annotation/ItemTypes.h"
#include "measurement/MeasureItems.h"

// Points compare with Qt's fuzzy comparison (QPointF::operator==).

MeasureTool::~MeasureTool() = default;

// ---------------------------------------------------------------- MeasureTool_Line

MeasureTool_Line::MeasureTool_Line(bool pushToUndo) : m_pushToUndo(pushToUndo) {}

void MeasureTool_Line::mousePress(DiagramScene* scene, Qt::MouseButton, QPointF pos)
{
    m_startPoint = std::make_unique<QPointF>(pos);
    m_line = new MeasureLine(nullptr, scene);
    m_line->setLine(QLineF(pos, pos));
    scene->addItem(m_line);
}

void MeasureTool_Line::mouseMove(DiagramScene*, Qt::MouseButton, QPointF pos)
{
    if (m_startPoint)
        m_line->setLine(QLineF(*m_startPoint, pos));
}

void MeasureTool_Line::mouseRelease(DiagramScene* scene, Qt::MouseButton, QPointF pos)
{
    // Without a start point no line is touched or recorded, yet the tool still ends below. With
    // m_pushToUndo off, the line stays in the scene unrecorded and line() gives access to it.
    if (m_startPoint) {
        m_line->setLine(QLineF(*m_startPoint, pos));
        if (m_pushToUndo)
            scene->pushAddCommand(m_line);
        m_startPoint.reset();
    }
    scene->ResetTool(); // ends this tool; the scene frees it after its handler
}

// ---------------------------------------------------------------- MeasureTool_PolyLine

MeasureTool_PolyLine::MeasureTool_PolyLine()
{
    // Shared by all tools of this type, so each continuous line gets its own number.
    // MeasurementResults::collect adds up the segments with equal numbers: lengths 30 and 40 in
    // one chain become a single row of 70.
    static int chains = 0;
    m_chain = ++chains;
}

MeasureTool_PolyLine::~MeasureTool_PolyLine() = default;

void MeasureTool_PolyLine::mousePress(DiagramScene* scene, Qt::MouseButton, QPointF pos)
{
    m_startPoint = std::make_unique<QPointF>(pos);
    m_line = new MeasureLine(nullptr, scene);
    m_line->setData(ItemData::PolylineChain, m_chain);
    m_line->setLine(QLineF(pos, pos));
    m_line->setAcceptHoverEvents(false);
    scene->addItem(m_line);
}

void MeasureTool_PolyLine::mouseMove(DiagramScene*, Qt::MouseButton, QPointF pos)
{
    if (m_startPoint)
        m_line->setLine(QLineF(*m_startPoint, pos));
}

void MeasureTool_PolyLine::mouseRelease(DiagramScene* scene, Qt::MouseButton, QPointF pos)
{
    if (!m_startPoint) {
        // A release without our press (the press had another button): the last segment
        // ends here instead. It is recorded already and may have been undone and destroyed
        // meanwhile, so it is touched only while it is still on the picture.
        if (!m_line || !scene->items().contains(m_line))
            return;
        m_line->setLine(QLineF(m_line->line().p1(), pos));
        // The next segment starts at the anchor, so it has to follow the moved end or a gap would
        // open between the two.
        m_anchor = std::make_unique<QPointF>(pos);
        return;
    }

    m_line->setLine(QLineF(*m_startPoint, pos));
    m_startPoint.reset();
    if (!m_anchor) {
        m_anchor = std::make_unique<QPointF>(pos);
        m_line->setAcceptHoverEvents(false);
        m_line->setAcceptedMouseButtons(Qt::LeftButton);
        scene->pushAddCommand(m_line);
    } else {
        // While dragging, the segment ran from the press point; now it is joined to the previous
        // end. With the anchor at (10,0), a press at (12,3) and a release at (20,0) give a segment
        // from (10,0) to (20,0).
        m_line->setLine(QLineF(*m_anchor, pos));
        scene->pushAddCommand(m_line);
        *m_anchor = pos;
    }
}

// ---------------------------------------------------------------- MeasureTool_Circle

MeasureCircle* MeasureTool_Circle::createItem(DiagramScene* scene)
{
    // Drops the circle of a drag that never got its release; on the first press this is null and
    // harmless. After a recording m_item still points at the recorded circle, so the tool must not
    // be pressed again then.
    delete m_item;
    m_item = new MeasureCircle(nullptr, scene);
    return m_item;
}

MeasureCircle* MeasureTool_HalfCircle::createItem(DiagramScene* scene)
{
    return new MeasureHalfCircle(nullptr, scene);
}

void MeasureTool_Circle::mousePress(DiagramScene* scene, Qt::MouseButton, QPointF pos)
{
    m_startPoint = std::make_unique<QPointF>(pos);
    // A virtual call: the radius tool inherits these handlers, and its item reads the same line as
    // centre to rim. A drag of 10 gives radius 5 here and radius 10 there.
    m_item = createItem(scene);
    m_item->setLine(QLineF(pos, pos));
    scene->addItem(m_item);
}

void MeasureTool_Circle::mouseMove(DiagramScene*, Qt::MouseButton, QPointF pos)
{
    if (m_startPoint)
        m_item->setLine(QLineF(*m_startPoint, pos));
}

void MeasureTool_Circle::mouseRelease(DiagramScene* scene, Qt::MouseButton, QPointF pos)
{
    if (m_startPoint) {
        // A click without a drag would leave a circle of radius 0, so it is removed and nothing is
        // recorded.
        if (pos == *m_startPoint) {
            delete m_item; // leaves the scene
            m_item = nullptr;
        } else {
            m_item->setLine(QLineF(*m_startPoint, pos));
            scene->pushAddCommand(m_item);
        }
        m_startPoint.reset();
    }
    scene->ResetTool(); // ends this tool; the scene frees it after its handler
}

// ---------------------------------------------------------------- MeasureTool_Angle

void MeasureTool_Angle::mousePress(DiagramScene* scene, Qt::MouseButton, QPointF pos)
{
    if (m_state == SecondArm) {
        const QPointF vertex = *m_startPoint;
        m_item->setAcceptHoverEvents(false);
        m_item->setArms(QLineF(vertex, m_secondPoint), QLineF(vertex, pos));
        // From here moves are ignored and the position of the release does not count: the second
        // arm stays where it was pressed.
        m_state = Placed;
    } else if (m_state == FirstArm && !m_startPoint) {
        m_startPoint = std::make_unique<QPointF>(pos);
        m_item = new MeasureAngle(nullptr, scene);
        m_item->setArms(QLineF(pos, pos), QLineF(pos, pos));
        scene->addItem(m_item);
    }
}

void MeasureTool_Angle::mouseMove(DiagramScene*, Qt::MouseButton, QPointF pos)
{
    if (!m_startPoint)
        return;
    const QPointF vertex = *m_startPoint;
    if (m_state == FirstArm)
        m_item->setArms(QLineF(vertex, pos), QLineF(vertex, vertex));
    else if (m_state == SecondArm)
        m_item->setArms(QLineF(vertex, m_secondPoint), QLineF(vertex, pos));
}

void MeasureTool_Angle::mouseRelease(DiagramScene* scene, Qt::MouseButton, QPointF pos)
{
    if (m_state == Placed) {
        m_startPoint.reset();
        m_state = FirstArm;
        m_item->setAcceptHoverEvents(false);
        scene->pushAddCommand(m_item);
        scene->ResetTool(); // ends this tool; the scene frees it after its handler
        return;
    }
    if (m_state == FirstArm && m_startPoint) {
        const QPointF vertex = *m_startPoint;
        m_item->setArms(QLineF(vertex, pos), QLineF(vertex, vertex));
        m_item->setAcceptHoverEvents(true);
        // A release on the vertex gives no direction for the first arm, so the state stays
        // FirstArm with the start point kept. The next press is then ignored, moves go on dragging
        // the arm, and the next release away from the vertex sets it.
        if (pos != vertex) {
            m_secondPoint = pos;
            m_state = SecondArm;
        }
    }
}
