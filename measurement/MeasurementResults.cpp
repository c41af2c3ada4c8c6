#include "measurement/MeasurementResults.h"

#include "annotation/DiagramScene.h"
#include "annotation/ItemTypes.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/MeasureItems.h"

#include <QHash>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace MeasurementResults {

namespace {
// The labels on the picture use this value of pi; the table must agree with them.
constexpr double labelPi = 3.141592653;
constexpr double none = std::numeric_limits<double>::quiet_NaN();
// Decimals of the labels on the picture; the table and the files show at least as many.
constexpr int labelDecimals = 3;
// Significant digits of the numbers in exported files, and the most decimals spent on them.
constexpr int exportDigits = 6;
constexpr int maxExportDecimals = 15;

QString translated(const char* text)
{
    return QCoreApplication::translate("MeasurementResults", text);
}
} // namespace

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Line:
        return QCoreApplication::translate("MeasurementResults", "Line");
    case Kind::Polyline:
        return QCoreApplication::translate("MeasurementResults", "Polyline");
    case Kind::DiameterCircle:
        return QCoreApplication::translate("MeasurementResults", "Diameter Circle");
    case Kind::RadiusCircle:
        return QCoreApplication::translate("MeasurementResults", "Radius Circle");
    case Kind::Angle:
        return QCoreApplication::translate("MeasurementResults", "Angle");
    }
    return QString();
}

QString valueName(Value value)
{
    static const char* const names[ValueCount] = {
        QT_TRANSLATE_NOOP("MeasurementResults", "Length"), QT_TRANSLATE_NOOP("MeasurementResults", "Diameter"),
        QT_TRANSLATE_NOOP("MeasurementResults", "Radius"), QT_TRANSLATE_NOOP("MeasurementResults", "Circumference"),
        QT_TRANSLATE_NOOP("MeasurementResults", "Area"),   QT_TRANSLATE_NOOP("MeasurementResults", "Angle"),
    };
    return value >= 0 && value < ValueCount ? translated(names[value]) : QString();
}

Row::Row()
{
    std::fill(std::begin(values), std::end(values), none);
}

bool Row::has(Value v) const
{
    return !std::isnan(values[v]);
}

Value Row::primary() const
{
    switch (kind) {
    case Kind::DiameterCircle:
        return Diameter;
    case Kind::RadiusCircle:
        return Radius;
    case Kind::Angle:
        return Angle;
    default:
        return Length;
    }
}

QVector<Row> collect(const DiagramScene& scene)
{
    const MeasureAbstract& scale = *scene.scaleRecord();
    const QString lengthUnit = MeasureAbstract::unitName(scale.unit());

    // Recorded, shown measurements in the order they were recorded.
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : scene.items()) {
        switch (item->type()) {
        case ItemType::MeasureLine:
        case ItemType::MeasureCircle:
        case ItemType::MeasureHalfCircle:
        case ItemType::MeasureAngle:
            if (item->isVisible() && item->data(ItemData::RecordOrder).isValid())
                items << item;
            break;
        default:
            break;
        }
    }
    std::sort(items.begin(), items.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return a->data(ItemData::RecordOrder).toInt() < b->data(ItemData::RecordOrder).toInt();
    });

    QVector<Row> rows;
    QHash<int, int> chainRows; // continuous line -> its row
    for (QGraphicsItem* item : qAsConst(items)) {
        Row row;
        row.unit = lengthUnit;
        row.items << item;
        switch (item->type()) {
        case ItemType::MeasureLine: {
            const double length = scale.toUnit(static_cast<MeasureLine*>(item)->line().length());
            const QVariant chain = item->data(ItemData::PolylineChain);
            if (chain.isValid()) {
                // The segments of one continuous line make one measurement: its whole length.
                const auto it = chainRows.constFind(chain.toInt());
                if (it != chainRows.constEnd()) {
                    Row& existing = rows[it.value()];
                    existing.items << item;
                    existing.values[Length] += length;
                    continue;
                }
                chainRows.insert(chain.toInt(), rows.size());
                row.kind = Kind::Polyline;
            } else {
                row.kind = Kind::Line;
            }
            row.values[Length] = length;
            break;
        }
        case ItemType::MeasureCircle:
        case ItemType::MeasureHalfCircle: {
            auto* circle = static_cast<MeasureCircle*>(item);
            const double r = scale.toUnit(circle->circleRect(circle->line()).width() / 2);
            if (item->type() == ItemType::MeasureCircle) {
                row.kind = Kind::DiameterCircle;
                row.values[Diameter] = 2 * r;
            } else {
                row.kind = Kind::RadiusCircle;
                row.values[Radius] = r;
            }
            row.values[Circumference] = 2 * r * labelPi;
            row.values[Area] = labelPi * r * r;
            break;
        }
        case ItemType::MeasureAngle:
            row.kind = Kind::Angle;
            row.values[Angle] = static_cast<MeasureAngle*>(item)->spanAngle();
            row.unit = MeasureAbstract::unitName(MeasureAbstract::Degree);
            break;
        default:
            continue;
        }
        rows << row;
    }
    return rows;
}

QVector<Summary> summarize(const QVector<Row>& rows)
{
    QVector<Summary> result;
    for (Kind kind : {Kind::Line, Kind::Polyline, Kind::DiameterCircle, Kind::RadiusCircle, Kind::Angle}) {
        QVector<double> values;
        Summary s;
        s.kind = kind;
        for (const Row& row : rows) {
            if (row.kind != kind)
                continue;
            s.value = row.primary();
            s.unit = row.unit;
            values << row.values[s.value];
        }
        if (values.isEmpty())
            continue;
        s.count = values.size();
        double sum = 0.0;
        for (double v : qAsConst(values))
            sum += v;
        s.mean = sum / s.count;
        double squares = 0.0;
        for (double v : qAsConst(values))
            squares += (v - s.mean) * (v - s.mean);
        s.stdDev = s.count > 1 ? std::sqrt(squares / (s.count - 1)) : 0.0;
        s.min = *std::min_element(values.cbegin(), values.cend());
        s.max = *std::max_element(values.cbegin(), values.cend());
        result << s;
    }
    return result;
}

QString unitOf(const Row& row, Value value)
{
    if (value != Area || row.unit.isEmpty())
        return row.unit;
    // Symbols, as areas are written: "pixel" and "inch" squared would read oddly.
    if (row.unit == MeasureAbstract::unitName(MeasureAbstract::Pixel))
        return QStringLiteral("px\u00B2");
    if (row.unit == MeasureAbstract::unitName(MeasureAbstract::Inch))
        return QStringLiteral("in\u00B2");
    return row.unit + QStringLiteral("\u00B2");
}

QString displayText(double value)
{
    return std::isnan(value) ? QString() : QString::number(value, 'f', labelDecimals);
}

QString displayText(double value, const QString& unit)
{
    if (std::isnan(value))
        return QString();
    // The degree sign goes without a space ("90.000°"), other units after one.
    if (unit.isEmpty() || unit == MeasureAbstract::unitName(MeasureAbstract::Degree))
        return displayText(value) + unit;
    return displayText(value) + QLatin1Char(' ') + unit;
}

namespace {

QString magnificationSourceName(const Picture& picture)
{
    //: The picture's magnification: none is known.
    if (!(picture.magnification >= 1.0))
        return QCoreApplication::translate("MeasurementResults", "unknown");
    //: The picture's magnification: found on this picture against an object of known size.
    if (picture.magnificationMeasured)
        return QCoreApplication::translate("MeasurementResults", "measured");
    //: The picture's magnification: stated by its file or set by the user.
    return QCoreApplication::translate("MeasurementResults", "calibrated");
}

// A spreadsheet takes a cell that starts with one of these for a formula, whatever the file
// name or translation put there (OWASP, CSV injection). Numbers are written by us and never
// pass through here, so a negative one stays a number.
QString neutralised(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.at(0)))
        return QLatin1Char('\'') + text;
    return text;
}

// Fixed notation: six significant digits, never fewer decimals than the labels show and no
// exponent, so a spreadsheet reads at least what the picture says. Zeros past the labels'
// decimals are left off.
QString number(double value, QChar decimalPoint)
{
    if (!std::isfinite(value))
        return QString();
    int decimals = labelDecimals;
    if (value != 0.0) {
        const int magnitude = int(std::floor(std::log10(std::fabs(value))));
        decimals = qBound(labelDecimals, exportDigits - 1 - magnitude, maxExportDecimals);
    } else {
        value = 0.0; // no "-0.000"
    }
    QString text = QString::number(value, 'f', decimals);
    const int point = text.indexOf(QLatin1Char('.'));
    int end = text.size();
    while (end > point + 1 + labelDecimals && text.at(end - 1) == QLatin1Char('0'))
        --end;
    text.truncate(end);
    text[point] = decimalPoint;
    return text;
}

QStringList header()
{
    QStringList fields{QCoreApplication::translate("MeasurementResults", "Picture"),
                       QCoreApplication::translate("MeasurementResults", "Number"),
                       QCoreApplication::translate("MeasurementResults", "Type")};
    for (int v = 0; v < ValueCount; ++v)
        fields << valueName(Value(v));
    // Columns added later go last, so readers of the older files find theirs in place.
    fields << QCoreApplication::translate("MeasurementResults", "Unit")
           << QCoreApplication::translate("MeasurementResults", "Magnification")
           << QCoreApplication::translate("MeasurementResults", "Magnification Source")
           << QCoreApplication::translate("MeasurementResults", "Area Unit");
    for (QString& field : fields)
        field = neutralised(field);
    return fields;
}

QList<QStringList> table(const QVector<Row>& rows, const Picture& picture, QChar decimalPoint)
{
    QList<QStringList> lines{header()};
    const QString file = neutralised(picture.fileName);
    const QString mag = picture.magnification >= 1.0 ? number(picture.magnification, decimalPoint) : QString();
    const QString source = neutralised(magnificationSourceName(picture));
    for (int i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        QStringList fields{file, QString::number(i + 1), neutralised(kindName(row.kind))};
        for (int v = 0; v < ValueCount; ++v)
            fields << number(row.values[v], decimalPoint);
        fields << neutralised(row.unit) << mag << source << neutralised(row.has(Area) ? unitOf(row, Area) : QString());
        lines << fields;
    }
    return lines;
}

QString quoted(const QString& field, QChar separator)
{
    if (!field.contains(separator) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    QString inner = field;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace

QByteArray csv(const QVector<Row>& rows, const Picture& picture, CsvStyle style, const QLocale& locale)
{
    const bool semicolon = style == CsvStyle::SemicolonLocaleDecimal;
    const QChar separator = semicolon ? QLatin1Char(';') : QLatin1Char(',');
    const QChar decimalPoint = semicolon ? locale.decimalPoint() : QLatin1Char('.');
    QString text;
    for (const QStringList& fields : table(rows, picture, decimalPoint)) {
        QStringList out;
        for (const QString& field : fields)
            out << quoted(field, separator);
        text += out.join(separator) + QLatin1String("\r\n");
    }
    // The byte order mark tells spreadsheets the file is UTF-8 (accents, the degree sign).
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString tabSeparated(const QVector<Row>& rows, const Picture& picture, const QLocale& locale)
{
    QString text;
    for (QStringList fields : table(rows, picture, locale.decimalPoint())) {
        // A tab or line break in a file name would split the cell.
        for (QString& field : fields)
            field.replace(QRegularExpression(QStringLiteral("[\\t\\r\\n]")), QStringLiteral(" "));
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

} // namespace MeasurementResults
