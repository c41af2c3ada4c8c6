// Build-time icon renderer: turns an SVG source, or a Qt pen style, into a PNG.
//   kestrova_icongen svg IN.svg OUT.png SIZE
//   kestrova_icongen pen STYLE OUT.png SIZE      STYLE: solid dash dot dashdot dashdotdot
// SIZE is N (square) or WxH.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "kestrova_icongen: %s\n", qPrintable(message));
    return 1;
}

QSize parseSize(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okW = false;
    bool okH = false;
    const int w = parts.first().toInt(&okW);
    const int h = parts.last().toInt(&okH); // "N" alone gives a square
    if (parts.size() > 2 || !okW || !okH || w <= 0 || h <= 0 || w > 1024 || h > 1024)
        return {};
    return {w, h};
}

bool penStyle(const QString& name, Qt::PenStyle* style)
{
    static const struct
    {
        const char* name;
        Qt::PenStyle style;
    } table[] = {
        {"solid", Qt::SolidLine},           {"dash", Qt::DashLine}, {"dot", Qt::DotLine}, {"dashdot", Qt::DashDotLine},
        {"dashdotdot", Qt::DashDotDotLine},
    };
    for (const auto& entry : table) {
        if (name == QLatin1String(entry.name)) {
            *style = entry.style;
            return true;
        }
    }
    return false;
}

// A transparent image means a broken source; better to stop the build than ship it.
bool isBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(QStringLiteral("usage: kestrova_icongen svg|pen SOURCE OUT.png SIZE"));

    const QString& kind = args.at(1);
    const QString& source = args.at(2);
    const QString& output = args.at(3);
    const QSize size = parseSize(args.at(4));
    if (!size.isValid())
        return fail(QStringLiteral("bad size '%1'").arg(args.at(4)));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    if (kind == QLatin1String("svg")) {
        QSvgRenderer renderer(source);
        if (!renderer.isValid())
            return fail(QStringLiteral("cannot read SVG '%1'").arg(source));
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    } else if (kind == QLatin1String("pen")) {
        Qt::PenStyle style = Qt::SolidLine;
        if (!penStyle(source, &style))
            return fail(QStringLiteral("unknown pen style '%1'").arg(source));
        // Flat caps keep dots and dashes apart; the ink matches the SVG icons.
        QPen pen(QColor(0x37, 0x47, 0x4f), 2, style, Qt::FlatCap);
        painter.setPen(pen);
        const qreal y = size.height() / 2.0;
        painter.drawLine(QPointF(2, y), QPointF(size.width() - 2, y));
    } else {
        return fail(QStringLiteral("unknown kind '%1'").arg(kind));
    }
    painter.end();

    if (isBlank(image))
        return fail(QStringLiteral("'%1' renders blank").arg(source));
    QDir().mkpath(QFileInfo(output).absolutePath());
    if (!image.save(output, "PNG"))
        return fail(QStringLiteral("cannot write '%1'").arg(output));
    return 0;
}
