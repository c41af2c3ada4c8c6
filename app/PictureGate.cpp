/*
 * Checks picture files from cheap to costly and stops at the first reason to refuse. inspect()
 * looks at the path, the header and the file's end; decode() runs it first and reads the pixels
 * only of a file it accepted. During that read a WarningWatch counts what Qt's decoders complain
 * about on the thread, through a message handler that overlapping decodes share. Refusals are
 * built by refused(), which has describe() write the message.
 */
#include "app/PictureGate.h"

#include "app/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <atomic>
#include <mutex>

namespace {

// Qt's decoders report a cut short or corrupt file only as a warning on the message handler,
// and return the picture with the missing part filled in. While a decode runs, a handler of
// ours counts the warnings of the decoding thread and passes every other message on.
thread_local int decoderWarnings = 0;
thread_local bool listening = false;

std::mutex handlerMutex;
int decodesRunning = 0; // under handlerMutex
// Atomic because warningCounter() reads it without handlerMutex, on whatever thread logs a
// message.
std::atomic<QtMessageHandler> passOn{nullptr};

void warningCounter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (listening && type != QtDebugMsg && type != QtInfoMsg) {
        ++decoderWarnings;
        return;
    }
    if (const QtMessageHandler next = passOn.load())
        next(type, context, message);
}

// One watch per thread at a time: the count and the flag belong to the thread, and an inner watch
// would clear the one and switch off the other.
class WarningWatch
{
public:
    WarningWatch()
    {
        {
            std::lock_guard<std::mutex> lock(handlerMutex);
            // Only the first of overlapping decodes installs the handler. A second install would
            // return warningCounter itself as the handler to pass on to, and it would then call
            // itself without end.
            if (decodesRunning++ == 0)
                passOn = qInstallMessageHandler(&warningCounter);
        }
        decoderWarnings = 0;
        listening = true;
    }
    ~WarningWatch()
    {
        listening = false;
        std::lock_guard<std::mutex> lock(handlerMutex);
        // With two decodes running the count goes 2, 1, 0, and only the last to end puts the
        // earlier handler back.
        if (--decodesRunning == 0)
            qInstallMessageHandler(passOn.load());
    }
    WarningWatch(const WarningWatch&) = delete;
    WarningWatch& operator=(const WarningWatch&) = delete;

    int warnings() const { return decoderWarnings; }
};

PictureGate::Verdict refused(PictureGate::Refusal refusal, const QString& path, QSize size = QSize())
{
    PictureGate::Verdict verdict;
    verdict.refusal = refusal;
    verdict.size = size;
    verdict.message = PictureGate::describe(refusal, path, size);
    return verdict;
}

} // namespace

namespace PictureGate {

bool endsComplete(const QString& path, const QByteArray& format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 tail = 64;
    // A file shorter than the tail is read from its start: for 10 bytes, 10 - 64 = -54 becomes 0.
    file.seek(qMax<qint64>(0, file.size() - tail));
    QByteArray end = file.read(tail);
    if (format == "jpeg" || format == "jpg") {
        // Some writers pad after the marker.
        while (end.endsWith('\0'))
            end.chop(1);
        return end.endsWith("\xff\xd9");
    }
    if (format == "png")
        return end.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8));
    return true;
}

Verdict inspect(const QString& path)
{
    // This check and the next come before QImageReader, which opens the file.
    if (!QFileInfo::exists(path))
        return refused(Refusal::Missing, path);
    if (!isRegularFile(path))
        return refused(Refusal::NotAFile, path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refused(Refusal::NotAPicture, path);
    // size() is the size as stored. The Rotate90 bit is also part of the 270 degree rotation, so
    // both swap the sides: 4000 x 3000 becomes 3000 x 4000.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    if (size.width() < minSide_px || size.height() < minSide_px)
        return refused(Refusal::TooSmall, path, size);
    // The product is taken in 64 bits, since 65536 x 65536 does not fit an int. Exactly the limit
    // still passes, as 20000 x 10000 does.
    if (qint64(size.width()) * size.height() > maxPixels)
        return refused(Refusal::TooLarge, path, size);
    if (!endsComplete(path, reader.format()))
        return refused(Refusal::Damaged, path, size);
    Verdict verdict;
    verdict.size = size;
    return verdict;
}

Verdict decode(const QString& path)
{
    Verdict verdict = inspect(path);
    if (!verdict.accepted())
        return verdict;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image;
    int warnings = 0;
    {
        WarningWatch watch;
        image = reader.read();
        warnings = watch.warnings();
    }
    // Tested before the warnings, so a file that gives no picture at all is reported as unreadable
    // even when warnings were counted.
    if (image.isNull())
        return refused(Refusal::NotAPicture, path, verdict.size);
    if (warnings > 0)
        return refused(Refusal::Damaged, path, verdict.size);
    verdict.image = image;
    return verdict;
}

QString describe(Refusal refusal, const QString& path, QSize size)
{
    const QString file = QDir::toNativeSeparators(path);
    // Without a default branch a compiler can point out a Refusal that is added later and has no
    // text here.
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::Missing:
        return QCoreApplication::translate("PictureGate", "%1 does not exist.").arg(file);
    case Refusal::NotAFile:
        return QCoreApplication::translate("PictureGate", "%1 is not a regular file and is not opened as a picture.")
            .arg(file);
    case Refusal::NotAPicture:
        return QCoreApplication::translate("PictureGate", "%1 cannot be read as a picture.").arg(file);
    case Refusal::TooSmall:
        return QCoreApplication::translate("PictureGate",
                                           "%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.")
            .arg(file)
            .arg(size.width())
            .arg(size.height())
            .arg(minSide_px);
    case Refusal::TooLarge:
        return QCoreApplication::translate("PictureGate", "%1 is too large: %2 x %3 pixels, more than %4 megapixels.")
            .arg(file)
            .arg(size.width())
            .arg(size.height())
            .arg(maxPixels / 1000000);
    case Refusal::Damaged:
        return QCoreApplication::translate("PictureGate", "%1 is cut short or damaged.").arg(file);
    }
    return QString();
}

} // namespace PictureGate
