#pragma once

#include "annotation/DiagramItem.h"

#include <QGraphicsScene>
#include <QPointF>
#include <QPointer>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

class DiagramTextItem;
class MagDialog;
class MeasureAbstract;
class MeasureTool;
class MeasureTool_Angle;
class MeasureTool_Circle;
class MeasureTool_HalfCircle;
class MeasureTool_Line;
class MeasureTool_PolyLine;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QPainterPath;
struct DrawingProperty;

// The scene over a picture: turns left-button gestures into annotations and measurements
// according to the current mode and records each finished item on the window's undo stack.
// The three styles and the undo stack belong to the window and must outlive the scene.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum Mode {
        DrawArrow = 0,
        DrawLine = 1,
        DrawFreehand = 2,
        DrawRectangle = 3,
        InsertText = 4,
        Idle = 5,
        MeasureAnyAngleLine = 10,
        MeasureContinuousLine = 11,
        MeasureDiameterCircle = 12,
        MeasureRadiusCircle = 13,
        MeasureThreePointAngle = 14,
        Calibrate = 20
    };
    Q_ENUM(Mode)

    // Runs the calibration dialog and returns its result code. The default runs it modally;
    // tests put in a runner that fills the form and closes it without an event loop.
    using DialogRunner = std::function<int(MagDialog& dialog)>;

    DiagramScene(DrawingProperty& lineStyle, DrawingProperty& noteStyle, DrawingProperty& measureStyle, QObject* parent,
                 QUndoStack* undoStack);
    ~DiagramScene() override;

    Mode mode() const { return m_mode; }
    DiagramItem::DiagramType itemType() const { return m_itemType; }

    DrawingProperty& lineStyle() const { return m_lineStyle; }
    DrawingProperty& measureStyle() const { return m_measureStyle; }
    DrawingProperty& noteStyle() const { return m_noteStyle; }

    // The picture's scale record; measurement items read it at every paint and the window
    // fills it when it loads a picture.
    MeasureAbstract* scaleRecord() const { return m_scale.get(); }
    QUndoStack* undoStack() const { return m_undoStack; }

    // Ends all five measurement tools: the slots and currentTool() read null at once. A tool
    // that calls it from inside a mouse handler stays alive until the scene's handler
    // returns, so no tool ever deletes the object that is calling it. Call it before removing
    // all items: tools keep plain pointers to the items they draw.
    void ResetTool();
    // Picture magnification with the record's rule (below 1 means unknown).
    void setMagnification(double magnification);
    // True when a selected item has this type().
    bool isItemChange(int type) const;

    void setDialogRunner(DialogRunner runner);

    // Records a finished item with an AddCommand on the undo stack (the stack takes the
    // command). Each item may be recorded once.
    void pushAddCommand(QGraphicsItem* item);

    // Current measurement tool, null when none.
    MeasureTool* currentTool() const { return m_currentTool; }

public slots:
    void setMode(DiagramScene::Mode mode);
    void setItemType(DiagramItem::DiagramType type);
    void editorLostFocus(DiagramTextItem* item);

signals:
    void itemInserted(DiagramItem* item);
    void textInserted(QGraphicsTextItem* item);
    void itemSelected(QGraphicsItem* item);
    void localMagnificationChanged(float mag);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Frees the retired tools once the outermost mouse handler has returned.
    class HandlerScope
    {
    public:
        explicit HandlerScope(DiagramScene& scene);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        DiagramScene& m_scene;
    };

    bool finishCalibration(QGraphicsSceneMouseEvent* event);
    // Toggles the selection of the topmost selectable item near `pos`; false when none.
    bool toggleSelectionAt(const QPointF& pos);
    QWidget* parentWidget() const;

    DiagramItem::DiagramType m_itemType = DiagramItem::Box;
    Mode m_mode = Idle;
    QPointF m_startPoint;
    QGraphicsLineItem* m_line = nullptr; // arrow or plain line being dragged
    DiagramTextItem* m_textItem = nullptr; // last note placed
    DrawingProperty& m_lineStyle;
    DrawingProperty& m_measureStyle;
    DrawingProperty& m_noteStyle;
    std::unique_ptr<QPainterPath> m_freehandPath;
    QGraphicsPathItem* m_freehandItem = nullptr;
    QGraphicsRectItem* m_rectItem = nullptr;

    MeasureTool* m_currentTool = nullptr; // points into one of the slots below
    std::unique_ptr<MeasureTool_Line> m_lineTool;
    std::unique_ptr<MeasureTool_PolyLine> m_polyLineTool;
    std::unique_ptr<MeasureTool_Circle> m_circleTool;
    std::unique_ptr<MeasureTool_HalfCircle> m_halfCircleTool;
    std::unique_ptr<MeasureTool_Angle> m_angleTool;
    std::vector<std::unique_ptr<MeasureTool>> m_retiredTools;
    int m_handlerDepth = 0; // mouse handlers running, nested ones included (dialogs)
    int m_recordCount = 0; // items recorded so far (ItemData::RecordOrder)
    bool m_selectingClick = false; // a Ctrl+click selects; its release is not a gesture

    std::unique_ptr<MeasureAbstract> m_scale;
    QPointer<QUndoStack> m_undoStack; // the window's; may go first when the window closes
    DialogRunner m_dialogRunner;
};
