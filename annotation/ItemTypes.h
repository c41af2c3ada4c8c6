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
constexpr int ScaleBar = QGraphicsItem::UserType + 16;
} // namespace ItemType

// QGraphicsItem::data() keys the program sets on its items.
namespace ItemData {
// The order in which the item was recorded on the undo stack (1, 2, ...); absent while it is
// still being drawn.
constexpr int RecordOrder = 0x4b53;
// The continuous line a measurement line belongs to (its segments share the number).
constexpr int PolylineChain = 0x4b54;
} // namespace ItemData
