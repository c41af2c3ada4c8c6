#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVector>

class DiagramScene;
class QGraphicsItem;

// The results of the measurements on one picture: one row per measurement in the order
// they were made, with values in the unit the picture is measured in, a summary per kind,
// and the same rows as CSV or tab-separated text. Values are computed from the items'
// geometry and the scene's scale record, exactly as the items' labels are.
namespace MeasurementResults {

enum class Kind { Line, Polyline, DiameterCircle, RadiusCircle, Angle };
QString kindName(Kind kind);

// The value columns; a row fills those of its kind.
enum Value { Length, Diameter, Radius, Circumference, Area, Angle, ValueCount };
QString valueName(Value value);

struct Row
{
    Kind kind = Kind::Line;
    QList<QGraphicsItem*> items; // on the picture; a continuous line has one per segment
    double values[ValueCount]; // NaN where the kind has no such value
    QString unit; // the length unit's name, or "°" for angles (areas: its square)

    Row();
    bool has(Value v) const;
    // The value a summary is made of: length, diameter, radius or angle.
    Value primary() const;
};

// Every finished measurement shown on the picture (recorded, not deleted or undone).
QVector<Row> collect(const DiagramScene& scene);

struct Summary
{
    Kind kind = Kind::Line;
    Value value = Length;
    int count = 0;
    double mean = 0.0;
    double stdDev = 0.0; // sample standard deviation; 0 for a single measurement
    double min = 0.0;
    double max = 0.0;
    QString unit;
};
// One entry per kind present, in the order of the Kind enumeration.
QVector<Summary> summarize(const QVector<Row>& rows);

// Three decimals, as the labels on the picture show them.
QString displayText(double value);

enum class CsvStyle {
    CommaPoint, // "," between fields, "." as decimal point
    SemicolonLocaleDecimal // ";" between fields, the locale's decimal separator
};
// RFC 4180: CRLF line ends, fields with a separator, quote or line break in quotes, quotes
// doubled; UTF-8 with a byte order mark. Columns: picture file, number, type, the value
// columns, unit, magnification (empty when unknown).
QByteArray csv(const QVector<Row>& rows, const QString& pictureFile, double magnification, CsvStyle style,
               const QLocale& locale = QLocale());
// The same table as tab-separated text for the clipboard, numbers in the locale's notation.
QString tabSeparated(const QVector<Row>& rows, const QString& pictureFile, double magnification,
                     const QLocale& locale = QLocale());

} // namespace MeasurementResults
