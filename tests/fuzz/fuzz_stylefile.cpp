// The style-file reader on arbitrary bytes: it must never crash or allocate beyond the input,
// the styles it accepts must hold only values painting copes with, and writing them out and
// reading them again must give the same bytes. Painting itself is left to the unit test of
// the style file: text layout would make every input a hundred times slower.
#include "annotation/DrawingProperty.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QtMath>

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

// What the reader promises to leave in a style: finite, bounded sizes and no custom dashes.
bool paintable(const DrawingProperty& style)
{
    const QPen& pen = style.pen;
    const QFont& font = style.font;
    const bool penOk = qIsFinite(pen.widthF()) && pen.widthF() >= 0.0 && pen.widthF() <= 64.0
                       && pen.style() <= Qt::DashDotDotLine && qIsFinite(pen.miterLimit())
                       && qIsFinite(pen.dashOffset()) && pen.brush().style() <= Qt::DiagCrossPattern;
    const bool fontOk = (font.pixelSize() == -1 && font.pointSizeF() > 0.0 && font.pointSizeF() <= 1000.0)
                        || (font.pointSizeF() == -1.0 && font.pixelSize() > 0 && font.pixelSize() <= 2000);
    return penOk && fontOk;
}

} // namespace

// Fontconfig keeps caches it never frees; they are not this reader's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Styles start from the application's font, as in the program; no display is needed.
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Kept for the whole run and never torn down: exit-time teardown of the platform
        // plugin would be reported as leaks.
        static int appArgc = *argc;
        static QGuiApplication* app = new QGuiApplication(appArgc, *argv);
        Q_UNUSED(app)
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(StyleFile::maxFileSize) * 2)
        return 0;
    DrawingProperty styles[3];
    if (!readAll(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)), styles))
        return 0;
    for (const DrawingProperty& style : styles) {
        if (!paintable(style))
            std::abort();
    }

    const QByteArray written = encode(styles);
    DrawingProperty again[3];
    if (!readAll(written, again) || encode(again) != written)
        std::abort();
    return 0;
}
