#pragma once

#include <QGraphicsItem>

// type() numbers of this program's own graphics items, so code can tell them apart.
namespace ItemType {
constexpr int TextNote = QGraphicsItem::UserType + 3;
constexpr int Arrow = QGraphicsItem::UserType + 4;
constexpr int MeasureLine = QGraphicsItem::UserType + 10;
constexpr int MeasureCircle = QGraphicsItem::UserType + 12;
constexpr int MeasureHalfCircle = QGraphicsItem::UserType + 13;
constexpr int MeasureAngle = QGraphicsItem::UserType + 14;
constexpr int DiagramItem = QGraphicsItem::UserType + 15;
} // namespace ItemType
