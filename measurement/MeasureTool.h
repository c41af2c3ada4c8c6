#pragma once

#include <QPointF>

#include <memory>

class DiagramScene;
class MeasureAngle;
class MeasureCircle;
class MeasureLine;

// A state machine that turns the gestures the scene hands on into one measurement item and
// records it on the undo stack. All tools but the continuous line finish by calling
// DiagramScene::ResetTool(), which ends every tool, the caller included; the scene frees
// them once its mouse handler has returned.
class MeasureTool
{
public:
    MeasureTool() = default;
    MeasureTool(const MeasureTool&) = delete;
    MeasureTool& operator=(const MeasureTool&) = delete;
    virtual ~MeasureTool();

    virtual void mouseMove(DiagramScene* scene, Qt::MouseButton button, QPointF pos) = 0;
    virtual void mousePress(DiagramScene* scene, Qt::MouseButton button, QPointF pos) = 0;
    virtual void mouseRelease(DiagramScene* scene, Qt::MouseButton button, QPointF pos) = 0;

    bool hasStartPoint() const { return m_startPoint != nullptr; }

protected:
    std::unique_ptr<QPointF> m_startPoint; // from a press to the release that consumes it
};

// Any-angle line: press at one end, drag, release at the other. The calibration uses it
// without recording the line.
class MeasureTool_Line : public MeasureTool
{
public:
    explicit MeasureTool_Line(bool pushToUndo);

    void mouseMove(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    void mousePress(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    void mouseRelease(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;

    MeasureLine* line() const { return m_line; }
    bool pushToUndo() const { return m_pushToUndo; }

private:
    MeasureLine* m_line = nullptr; // in the scene, not owned
    bool m_pushToUndo;
};

// Continuous line: every release adds a segment from the previous release point. It never
// finishes by itself.
class MeasureTool_PolyLine : public MeasureTool
{
public:
    MeasureTool_PolyLine();
    ~MeasureTool_PolyLine() override;

    void mouseMove(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    void mousePress(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    void mouseRelease(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;

    // End of the last finished segment; null before the first.
    const QPointF* anchor() const { return m_anchor.get(); }

private:
    std::unique_ptr<QPointF> m_anchor;
    MeasureLine* m_line = nullptr; // current segment, in the scene
    int m_chain; // marks the segments of this line (ItemData::PolylineChain)
};

// Diameter circle: press and release at the two ends of a diameter.
class MeasureTool_Circle : public MeasureTool
{
public:
    MeasureTool_Circle() = default;

    void mouseMove(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    void mousePress(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    void mouseRelease(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    virtual MeasureCircle* createItem(DiagramScene* scene);

protected:
    MeasureCircle* m_item = nullptr; // in the scene, not owned once recorded
};

// Radius circle: press at the centre, release on the rim.
class MeasureTool_HalfCircle : public MeasureTool_Circle
{
public:
    MeasureCircle* createItem(DiagramScene* scene) override;
};

// Three-point angle: press at the vertex, drag to the end of the first arm and release,
// press at the end of the second arm, release.
class MeasureTool_Angle : public MeasureTool
{
public:
    MeasureTool_Angle() = default;

    void mouseMove(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    void mousePress(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;
    void mouseRelease(DiagramScene* scene, Qt::MouseButton button, QPointF pos) override;

    enum State {
        FirstArm = 0, // waiting for the vertex, or dragging the first arm from it
        SecondArm = 1, // the first arm is set; the second follows the pointer
        Placed = 2 // the second arm is pressed; the release records the angle
    };
    State state() const { return m_state; }

private:
    State m_state = FirstArm;
    QPointF m_secondPoint;
    MeasureAngle* m_item = nullptr; // in the scene
};
