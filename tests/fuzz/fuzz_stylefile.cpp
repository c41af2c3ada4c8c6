// The style-file reader on arbitrary bytes: it must never crash or allocate beyond the input,
// the styles it accepts must be safe to paint with, and writing them out and reading them
// again must give the same bytes.
#include "DrawingProperty.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray encode(const DrawingProperty (&styles)[3])
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    StyleFile::prepareStream(out);
    out << styles[0] << styles[1] << styles[2];
    return bytes;
}

bool readAll(QByteArray bytes, DrawingProperty (&styles)[3])
{
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    return StyleFile::read(in, styles[0], styles[1], styles[2]);
}

} // namespace

// Fontconfig keeps caches it never frees; they are not this reader's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Fonts and painting need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never torn down: exit-time teardown of the platform plugin
    // would be reported as leaks.
    static int appArgc = *argc;
    static QGuiApplication* app = new QGuiApplication(appArgc, *argv);
    Q_UNUSED(app)
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(StyleFile::maxFileSize) * 2)
        return 0;
    DrawingProperty styles[3];
    if (!readAll(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)), styles))
        return 0;

    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (const DrawingProperty& style : styles) {
        painter.setPen(style.pen);
        painter.drawLine(2, 2, 40, 30);
        painter.drawRect(5, 5, 20, 10);
        painter.setFont(style.font);
        painter.setPen(style.color);
        painter.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter | Qt::TextDontClip, QStringLiteral("0.529 mm"));
    }
    painter.end();

    const QByteArray written = encode(styles);
    DrawingProperty again[3];
    if (!readAll(written, again) || encode(again) != written)
        abort();
    return 0;
}
