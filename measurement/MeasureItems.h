#pragma once

#include "annotation/ItemTypes.h"

#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>
#include <QPen>

class DiagramScene;
class MeasureAbstract;

// The measurement items take pen, label colour and font from the scene's measurement style
// when they are created, and the unit, magnification and label font metrics from the scene's
// scale record at every paint, so unit and magnification changes show at the next repaint.

// A length with a tick at each end and its value below the line.
class MeasureLine : public QGraphicsLineItem
{
public:
    enum { Type = ItemType::MeasureLine };

    MeasureLine(QGraphicsItem* parent, DiagramScene* scene);
    ~MeasureLine() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override { return Type; }

    void updatePosition() {}
    // The length shown at the last paint, in the unit of that paint.
    double distance() const { return m_value; }
    // The label for the current geometry, unit and magnification.
    QString labelText() const;

protected:
    // A plain press goes on to the picture: measurements are picked with Ctrl+click only.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    double m_value = 0.0;
    QFont m_font;
    QColor m_color;
    QPen m_pen;
};

// A circle given by a diameter (its line), labelled with diameter, circumference and area.
class MeasureCircle : public QGraphicsLineItem
{
public:
    enum { Type = ItemType::MeasureCircle };

    MeasureCircle(QGraphicsItem* parent, DiagramScene* scene);
    ~MeasureCircle() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override { return Type; }

    // The square around the circle that `line` describes.
    virtual QRectF circleRect(const QLineF& line) const;
    // The three label lines for the current geometry; empty for a circle of radius 0.
    QString labelText() const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    // "D=..." for a diameter circle, "R=..." for a radius circle.
    virtual QString firstLabelLine(const MeasureAbstract& scale, double radiusInUnit) const;

    QFont m_font;
    QColor m_color;
    QPen m_pen;
};

// A circle given by centre and radius: its line runs from the centre to the rim.
class MeasureHalfCircle : public MeasureCircle
{
public:
    enum { Type = ItemType::MeasureHalfCircle };

    MeasureHalfCircle(QGraphicsItem* parent, DiagramScene* scene);

    int type() const override { return Type; }
    QRectF circleRect(const QLineF& line) const override;

protected:
    QString firstLabelLine(const MeasureAbstract& scale, double radiusInUnit) const override;
};

// Two arms from a vertex with an arc and the angle between them in degrees.
class MeasureAngle : public QGraphicsItem
{
public:
    enum { Type = ItemType::MeasureAngle };

    MeasureAngle(QGraphicsItem* parent, DiagramScene* scene);
    ~MeasureAngle() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override { return Type; }

    virtual QRectF circleRect(const QLineF& line) const;

    // Both arms start at the vertex. Sets the geometry and repaints the whole item.
    void setArms(const QLineF& arm1, const QLineF& arm2);
    QLineF arm1() const { return m_arm1; }
    QLineF arm2() const { return m_arm2; }
    // Degrees from arm 1 to arm 2, counter-clockwise on screen, in [0, 360).
    qreal spanAngle() const;
    // The label ("90.000"), empty while the second arm is still at the vertex.
    QString labelText() const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QLineF m_arm1;
    QLineF m_arm2;
    QFont m_font;
    QColor m_color;
    QPen m_pen;
};
