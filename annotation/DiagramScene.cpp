#include "annotation/DiagramScene.h"

#include "annotation/AddCommand.h"
#include "annotation/Arrow.h"
#include "annotation/DiagramTextItem.h"
#include "annotation/DrawingProperty.h"
#include "annotation/ItemTypes.h"
#include "app/GlobalSettings.h"
#include "measurement/MagDialog.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/MeasureItems.h"
#include "measurement/MeasureTool.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QTextCursor>
#include <QUndoStack>

namespace {
// Item data key marking a note that has its insert command already.
constexpr int noteRecordedKey = 0x4b52;

constexpr qreal shortestLine = 2.0;
// How far from a Ctrl+click a measurement is still picked, in picture pixels.
constexpr qreal selectionReach = 4.0;

int runModal(MagDialog& dialog)
{
    return dialog.exec();
}
} // namespace

DiagramScene::DiagramScene(DrawingProperty& lineStyle, DrawingProperty& noteStyle, DrawingProperty& measureStyle,
                           QObject* parent, QUndoStack* undoStack)
    : QGraphicsScene(parent), m_lineStyle(lineStyle), m_measureStyle(measureStyle), m_noteStyle(noteStyle),
      m_scale(std::make_unique<MeasureAbstract>(&measureStyle)), m_undoStack(undoStack), m_dialogRunner(runModal)
{}

DiagramScene::~DiagramScene()
{
    ResetTool();
    // The commands keep plain pointers into this scene: drop them while the items they
    // point to still exist (undone ones are theirs, the others go with the scene).
    if (m_undoStack)
        m_undoStack->clear();
}

void DiagramScene::setMode(DiagramScene::Mode mode)
{
    m_mode = mode;
}

void DiagramScene::setItemType(DiagramItem::DiagramType type)
{
    m_itemType = type;
}

void DiagramScene::setDialogRunner(DialogRunner runner)
{
    m_dialogRunner = runner ? std::move(runner) : DialogRunner(runModal);
}

DiagramScene::HandlerScope::HandlerScope(DiagramScene& scene) : m_scene(scene)
{
    ++m_scene.m_handlerDepth;
}

DiagramScene::HandlerScope::~HandlerScope()
{
    if (--m_scene.m_handlerDepth == 0)
        m_scene.m_retiredTools.clear();
}

void DiagramScene::ResetTool()
{
    m_currentTool = nullptr;
    auto retire = [this](auto& slot) {
        if (slot)
            m_retiredTools.push_back(std::move(slot));
    };
    retire(m_lineTool);
    retire(m_polyLineTool);
    retire(m_circleTool);
    retire(m_halfCircleTool);
    retire(m_angleTool);
    if (m_handlerDepth == 0)
        m_retiredTools.clear();
    // A drawing left unfinished by a mode change would keep pointers too; its item stays
    // on the picture as the scene's.
    m_line = nullptr;
    m_freehandPath.reset();
    m_freehandItem = nullptr;
    m_rectItem = nullptr;
    m_textItem = nullptr;
}

void DiagramScene::setMagnification(double magnification)
{
    m_scale->setMagnification(magnification);
}

bool DiagramScene::isItemChange(int type) const
{
    const QList<QGraphicsItem*> selected = selectedItems();
    for (const QGraphicsItem* item : selected) {
        if (item->type() == type)
            return true;
    }
    return false;
}

bool DiagramScene::toggleSelectionAt(const QPointF& pos)
{
    // A little room around the point: measurement lines are one pixel thin.
    const QRectF around(pos - QPointF(selectionReach, selectionReach), QSizeF(2 * selectionReach, 2 * selectionReach));
    for (QGraphicsItem* item : items(around, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->isVisible() && (item->flags() & QGraphicsItem::ItemIsSelectable)) {
            item->setSelected(!item->isSelected());
            return true;
        }
    }
    return false;
}

void DiagramScene::pushAddCommand(QGraphicsItem* item)
{
    // Finished measurements can be picked (results table, Ctrl+click, Delete).
    switch (item->type()) {
    case ItemType::MeasureLine:
    case ItemType::MeasureCircle:
    case ItemType::MeasureHalfCircle:
    case ItemType::MeasureAngle:
    case ItemType::ScaleBar:
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        break;
    default:
        break;
    }
    // Marked before the push: the stack announces the change from inside push().
    item->setData(ItemData::RecordOrder, ++m_recordCount);
    if (m_undoStack)
        m_undoStack->push(new AddCommand(item, this));
}

QWidget* DiagramScene::parentWidget() const
{
    return qobject_cast<QWidget*>(parent());
}

void DiagramScene::editorLostFocus(DiagramTextItem* item)
{
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);

    const bool recorded = item->data(noteRecordedKey).toBool();
    if (!item->toPlainText().isEmpty()) {
        if (!recorded) {
            item->setData(noteRecordedKey, true);
            pushAddCommand(item);
        }
    } else if (recorded) {
        // Its command holds it: off the picture, the command owns it and deletes it.
        if (item->scene() == this)
            removeItem(item);
    } else {
        removeItem(item);
        item->deleteLater();
    }
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const HandlerScope scope(*this);
    if (event->button() != Qt::LeftButton)
        return;

    if ((event->modifiers() & Qt::ControlModifier) && toggleSelectionAt(event->scenePos())) {
        // Ctrl+click picks a finished measurement instead of starting a gesture.
        m_selectingClick = true;
        return;
    }
    m_startPoint = event->scenePos();
    const QPointF pos = m_startPoint;
    switch (m_mode) {
    case DrawArrow: {
        auto* arrow = new Arrow(nullptr, this);
        arrow->setLine(QLineF(pos, pos));
        arrow->setPen(m_lineStyle.pen);
        addItem(arrow);
        m_line = arrow;
        break;
    }
    case DrawLine: {
        auto* line = new QGraphicsLineItem(QLineF(pos, pos));
        line->setPen(m_lineStyle.pen);
        addItem(line);
        m_line = line;
        break;
    }
    case DrawFreehand:
        m_freehandPath = std::make_unique<QPainterPath>(pos);
        m_freehandItem = addPath(*m_freehandPath, m_lineStyle.pen, Qt::NoBrush);
        break;
    case DrawRectangle:
        m_rectItem = addRect(QRectF(pos, QSizeF(0, 0)), m_lineStyle.pen, Qt::NoBrush);
        break;
    case InsertText: {
        auto* text = new DiagramTextItem(nullptr, this);
        text->setFont(m_noteStyle.font);
        text->setTextInteractionFlags(Qt::TextEditorInteraction);
        text->setZValue(1000.0);
        connect(text, &DiagramTextItem::lostFocus, this, &DiagramScene::editorLostFocus);
        connect(text, &DiagramTextItem::selectedChange, this, &DiagramScene::itemSelected);
        addItem(text);
        text->setDefaultTextColor(m_noteStyle.color);
        text->setPos(pos);
        m_textItem = text;
        emit textInserted(text);
        break;
    }
    case MeasureAnyAngleLine:
    case Calibrate:
        m_lineTool = std::make_unique<MeasureTool_Line>(m_mode == MeasureAnyAngleLine);
        m_currentTool = m_lineTool.get();
        m_currentTool->mousePress(this, event->button(), pos);
        break;
    case MeasureContinuousLine:
        if (!m_polyLineTool)
            m_polyLineTool = std::make_unique<MeasureTool_PolyLine>();
        m_currentTool = m_polyLineTool.get();
        m_currentTool->mousePress(this, event->button(), pos);
        break;
    case MeasureDiameterCircle:
        m_circleTool = std::make_unique<MeasureTool_Circle>();
        m_currentTool = m_circleTool.get();
        m_currentTool->mousePress(this, event->button(), pos);
        break;
    case MeasureRadiusCircle:
        m_halfCircleTool = std::make_unique<MeasureTool_HalfCircle>();
        m_currentTool = m_halfCircleTool.get();
        m_currentTool->mousePress(this, event->button(), pos);
        break;
    case MeasureThreePointAngle:
        if (!m_angleTool)
            m_angleTool = std::make_unique<MeasureTool_Angle>();
        m_currentTool = m_angleTool.get();
        m_currentTool->mousePress(this, event->button(), pos);
        break;
    default:
        break;
    }
    QGraphicsScene::mousePressEvent(event);
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const HandlerScope scope(*this);
    if (m_selectingClick)
        return;
    const QPointF pos = event->scenePos();
    if ((m_mode == DrawArrow || m_mode == DrawLine) && m_line) {
        m_line->setLine(QLineF(m_line->line().p1(), pos));
    } else if (m_mode == DrawFreehand && m_freehandPath) {
        m_freehandPath->lineTo(pos);
        m_freehandItem->setPath(*m_freehandPath);
    } else if (m_mode == DrawRectangle && m_rectItem) {
        m_rectItem->setRect(QRectF(m_startPoint, pos).normalized());
    } else if (m_mode == Idle) {
        // default handling only
    } else if (m_currentTool) {
        // Also in modes without a tool of their own: a tool left current by an earlier
        // mode follows the pointer until it finishes or is reset.
        m_currentTool->mouseMove(this, event->button(), pos);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const HandlerScope scope(*this);
    if (m_selectingClick) {
        m_selectingClick = false;
        return;
    }
    const QPointF pos = event->scenePos();
    if (m_line && (m_mode == DrawArrow || m_mode == DrawLine)) {
        if (m_line->line().length() < shortestLine) {
            delete m_line; // leaves the scene
            m_line = nullptr;
            return;
        }
        m_line->setLine(QLineF(m_line->line().p1(), pos));
        m_line->setAcceptHoverEvents(false);
        pushAddCommand(m_line);
        m_line = nullptr;
    } else if (m_freehandPath && m_mode == DrawFreehand) {
        m_freehandPath->lineTo(pos);
        m_freehandItem->setPath(*m_freehandPath);
        pushAddCommand(m_freehandItem);
        m_freehandPath.reset();
        m_freehandItem = nullptr;
    } else if (m_rectItem && m_mode == DrawRectangle) {
        m_rectItem->setRect(QRectF(m_startPoint, pos).normalized());
        m_startPoint = QPointF(0, 0);
        pushAddCommand(m_rectItem);
        m_rectItem = nullptr;
    } else if (m_mode == Calibrate) {
        finishCalibration(event);
    } else if (m_currentTool) {
        m_currentTool->mouseRelease(this, event->button(), pos);
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

bool DiagramScene::finishCalibration(QGraphicsSceneMouseEvent* event)
{
    MeasureTool_Line* tool = m_lineTool.get();
    if (!tool || m_currentTool != tool || tool->pushToUndo())
        return false;

    MeasureLine* line = tool->line();
    // What the line shows now, in the current unit: the length the user calibrates.
    const double shown = line ? m_scale->toUnit(line->line().length()) : 0.0;
    float magnification = 0.0f;
    bool useAsMeasure = false;
    int result = QDialog::Rejected;
    {
        MagDialog dialog(parentWidget(), m_scale.get(), shown, magnification, useAsMeasure);
        dialog.setModal(true);
        result = m_dialogRunner(dialog);
    }
    if (result == QDialog::Accepted) {
        if (useAsMeasure)
            GlobalSettings::instance()->setSystemMagnification(magnification);
        emit localMagnificationChanged(magnification);
    }

    // The dialog ran an event loop in which the picture may have changed: the tool is alive
    // until this handler returns, but only the current one may finish.
    if (m_lineTool.get() == tool)
        tool->mouseRelease(this, event->button(), event->scenePos()); // resets all tools
    if (line && items().contains(line))
        delete line; // leaves the scene; it was never recorded
    return true;
}
