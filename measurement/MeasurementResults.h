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
    QString unit; // the length unit's name, or "°" for angles (areas: its square, unitOf())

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

// The unit of one value of a row: the row's unit, squared for the area ("mm²", "px²").
QString unitOf(const Row& row, Value value);

// Three decimals, as the labels on the picture show them.
QString displayText(double value);
// The same with its unit ("0.220 mm²", "90.000°"); empty where the row has no such value.
QString displayText(double value, const QString& unit);

// The picture the rows were measured on, as the exported tables state it.
struct Picture
{
    QString fileName;
    double magnification = 0.0; // below 1: unknown
    // Found on this picture against a known length, not carried by its file or typed.
    bool magnificationMeasured = false;
};

enum class CsvStyle {
    CommaPoint, // "," between fields, "." as decimal point
    SemicolonLocaleDecimal // ";" between fields, the locale's decimal separator
};
// RFC 4180: CRLF line ends, fields with a separator, quote or line break in quotes, quotes
// doubled; UTF-8 with a byte order mark. Columns: picture file, number, type, the value
// columns, unit, magnification (empty when unknown), where the magnification came from
// ("calibrated", "measured" or "unknown"), and the unit of the area. Numbers in fixed
// notation with at least the labels' decimals; text cells a spreadsheet would take for a
// formula start with an apostrophe. `locale` gives the decimal separator of the semicolon
// style only.
QByteArray csv(const QVector<Row>& rows, const Picture& picture, CsvStyle style, const QLocale& locale);
// The same table as tab-separated text for the clipboard, with the locale's decimal separator.
QString tabSeparated(const QVector<Row>& rows, const Picture& picture, const QLocale& locale);

} // namespace MeasurementResults
