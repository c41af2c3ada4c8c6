/*
 * Turns a request to merge several photos into one finished picture file, by focus stacking or by
 * slide stitching. runJob() starts with checkJob(), then lets the stacker or stitcher pull its
 * photos through a GatedLoader, encodes the merged image in memory, stores the reference photo's
 * density in those bytes and only then touches the disk. Both functions find the reference through
 * referenceIndex(), so the magnification that was checked is the one that gets written. Refusals
 * and cancellation come back as an outcome with a message. suggestedOutput() stands apart and
 * proposes a free file name.
 */
#include "composite/CompositeJob.h"

#include "composite/CompositeText.h"

#include "app/PictureGate.h"
#include "composite/FocusStack.h"
#include "measurement/PictureDensity.h"
#include "app/SaveFileCommit.h"
#include "composite/SlideStitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <opencv2/imgcodecs.hpp>

#include <cmath>
#include <mutex>
#include <vector>

namespace Composite {

namespace {

// For messages only; files are opened with the path as it was given.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// On OpenCV's scale of 0 to 100. The other formats are encoded with the encoder's defaults.
constexpr int jpegQuality = 95;

// OpenCV's encoder extension for a file suffix; empty when the format is not offered.
std::string encoderExtension(const QString& output)
{
    // Lower-casing lets "Scan.TIFF" map to ".tif". checkJob() rejects an empty result, so the
    // encoder in runJob() is not reached without an extension.
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return ".jpg";
    if (suffix == QLatin1String("png"))
        return ".png";
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return ".tif";
    if (suffix == QLatin1String("bmp"))
        return ".bmp";
    return std::string();
}

// Each load decodes through the gate once; the first reason a load was refused is kept for the
// message (the stacker loads on two threads).
class GatedLoader
{
public:
    // An empty Mat tells the stacker or stitcher that the photo was refused; the reason waits in
    // refusal(). Decoding happens outside the lock, so two threads can decode at the same time and
    // hold each other up only while noting a reason.
    cv::Mat load(const QString& path)
    {
        const PictureGate::Verdict verdict = PictureGate::decode(path);
        if (!verdict.accepted()) {
            std::lock_guard<std::mutex> lock(mutex);
            if (firstRefusal.isEmpty())
                firstRefusal = verdict.message;
            return cv::Mat();
        }
        // OpenCV expects its channels in blue, green, red order.
        const QImage bgr = verdict.image.convertToFormat(QImage::Format_BGR888);
        // The Mat first borrows the QImage's memory, using its real row length because QImage pads
        // rows to four bytes: 641 pixels take 1923 bytes but occupy 1924. The clone is needed
        // because `bgr` is freed on return.
        return cv::Mat(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar*>(bgr.constBits()), bgr.bytesPerLine())
            .clone();
    }

    // Returns a copy made under the lock; it is empty when no load was refused.
    QString refusal() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return firstRefusal;
    }

private:
    // Mutable so that the const refusal() can lock it.
    mutable std::mutex mutex;
    QString firstRefusal;
};

// A file that cannot be opened yields a default Density, not an error.
PictureDensity::Density densityOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The density sits in the headers, well inside the first 64 KiB; a TIFF's directory
    // usually follows the picture data.
    QByteArray head = file.read(64 * 1024);
    // Reading continues from where the first block ended, so for a TIFF `head` becomes the whole
    // file, while other formats cost 64 KiB at most.
    if (PictureDensity::formatOf(head) == PictureDensity::Format::Tiff)
        head += file.readAll();
    return PictureDensity::read(head);
}

// The photo the others are fitted to: the result carries its magnification.
int referenceIndex(const JobRequest& request)
{
    // Stacking takes the middle photo, index 2 of 5 or index 3 of 6; stitching takes the first.
    return request.kind == Kind::FocusStack ? int(request.inputs.size() / 2) : 0;
}

// The output suffixes whose density field holds `dotsPerMeter`.
QString suffixesHolding(double dotsPerMeter)
{
    // Builds the list offered in checkJob()'s message. If only JPEG's limit is too low, the result
    // is ".png, .tif, .bmp"; if no format can hold the value, it is empty.
    const std::pair<PictureDensity::Format, const char*> formats[] = {{PictureDensity::Format::Jpeg, ".jpg"},
                                                                      {PictureDensity::Format::Png, ".png"},
                                                                      {PictureDensity::Format::Tiff, ".tif"},
                                                                      {PictureDensity::Format::Bmp, ".bmp"}};
    QStringList suffixes;
    for (const auto& [format, suffix] : formats) {
        if (dotsPerMeter <= PictureDensity::maxDotsPerMeter(format))
            suffixes << QLatin1String(suffix);
    }
    return suffixes.join(QLatin1String(", "));
}

// Canonical paths see through symbolic links, but Qt returns an empty one for a missing file, and
// two missing files would then look equal. They are therefore used only when both files exist;
// otherwise the absolute paths decide.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

// Fields other than outcome and message keep their defaults, so notes or unplaced photos gathered
// earlier are not carried over.
JobResult failure(Outcome outcome, const QString& message)
{
    JobResult result;
    result.outcome = outcome;
    result.message = message;
    return result;
}

} // namespace

// Returns at the first problem found, with the checks that need no picture data ahead of those
// that open each photo. Nothing is written here.
JobResult checkJob(const JobRequest& request)
{
    const bool stacking = request.kind == Kind::FocusStack;
    const int count = request.inputs.size();
    const int least = stacking ? minStackPhotos : minStitchPhotos;
    const int most = stacking ? maxStackPhotos : maxStitchPhotos;
    // Both limits are inclusive. Later lines take the first and the reference photo from the list
    // without testing for emptiness, so this has to come first.
    if (count < least || count > most)
        return failure(Outcome::BadInput, (stacking ? Text::tr("Focus stacking needs %1 to %2 photos; %3 were given.")
                                                    : Text::tr("Stitching needs %1 to %2 photos; %3 were given."))
                                              .arg(least)
                                              .arg(most)
                                              .arg(count));
    if (request.output.isEmpty())
        return failure(Outcome::BadInput, Text::tr("No output file was named."));
    if (encoderExtension(request.output).empty())
        return failure(
            Outcome::BadInput,
            Text::tr("%1: the result can be written as .jpg, .png, .tif or .bmp only.").arg(shown(request.output)));
    // Only the folder's existence is tested; a folder that cannot be written to shows up when
    // runJob() opens the file.
    const QFileInfo outputInfo(request.output);
    if (!outputInfo.absoluteDir().exists())
        return failure(Outcome::BadInput, Text::tr("The folder of %1 does not exist.").arg(shown(request.output)));

    QSize firstSize;
    for (int i = 0; i < count; ++i) {
        const QString& path = request.inputs.at(i);
        // Tested for each input, because saving the result would otherwise overwrite one of the
        // originals.
        if (sameFile(path, request.output))
            return failure(Outcome::BadInput,
                           Text::tr("The result %1 would replace one of the photos.").arg(shown(path)));
        const PictureGate::Verdict verdict = PictureGate::inspect(path);
        if (!verdict.accepted())
            return failure(Outcome::BadInput, verdict.message);
        const QSize size = verdict.size;
        // Stitching has no rule about equal sizes, so the comparison below is for stacking.
        if (!stacking || !size.isValid())
            continue;
        if (i == 0) {
            firstSize = size;
        } else if (size != firstSize) {
            // The photos can be read but do not go together, hence CannotCombine and not BadInput.
            return failure(Outcome::CannotCombine,
                           Text::tr("%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.")
                               .arg(shortName(path))
                               .arg(size.width())
                               .arg(size.height())
                               .arg(shortName(request.inputs.first()))
                               .arg(firstSize.width())
                               .arg(firstSize.height()));
        }
    }

    // A calibrated result goes only where its magnification can be kept.
    const PictureDensity::Density density = densityOf(request.inputs.at(referenceIndex(request)));
    const double magnification = PictureDensity::magnificationOf(density);
    const PictureDensity::Format format = PictureDensity::formatNamed(QFileInfo(request.output).suffix().toLatin1());
    // A magnification below 1.0 is treated as uncalibrated, so an ordinary density does not rule
    // out a format. runJob() uses the same threshold when storing the density fails.
    if (magnification >= 1.0 && density.dotsPerMeter > PictureDensity::maxDotsPerMeter(format))
        return failure(Outcome::BadInput,
                       Text::tr("%1 files can store a magnification of at most %2, but the photos carry %3. "
                                "Write the result as %4.")
                           .arg(QLatin1String(PictureDensity::nameOf(format)))
                           .arg(PictureDensity::maxMagnificationTwoDecimals(format), 0, 'f', 2)
                           .arg(magnification, 0, 'f', 2)
                           .arg(suffixesHolding(density.dotsPerMeter)));
    // A default JobResult has the outcome Done, which runJob() takes as leave to go on.
    return JobResult();
}

JobResult runJob(const JobRequest& request, const Feedback& feedback)
{
    // Runs even if the caller has checked already, since files may have changed in the meantime.
    JobResult result = checkJob(request);
    if (result.outcome != Outcome::Done)
        return result;

    GatedLoader gate;
    // Captures the request and the gate by reference, so it is valid only during this call.
    const PhotoLoader load = [&request, &gate](int index) { return gate.load(request.inputs.at(index)); };
    cv::Mat image;
    const int reference = referenceIndex(request);
    // The two kinds report different extras: stacking fills the notes, stitching the list of
    // unplaced photos. The crop option applies to stitching only.
    if (request.kind == Kind::FocusStack) {
        const StackResult stacked = focusStack(request.inputs, load, feedback);
        result.outcome = stacked.outcome;
        result.message = stacked.message;
        result.notes = stacked.notes;
        image = stacked.image;
    } else {
        StitchOptions options;
        options.crop = request.crop;
        const StitchResult stitched = stitchSlide(request.inputs, load, feedback, options);
        result.outcome = stitched.outcome;
        result.message = stitched.message;
        result.unplaced = stitched.unplaced;
        image = stitched.image;
    }
    if (result.outcome != Outcome::Done) {
        // A photo the gate refused while loading: its reason, not the stage's guess.
        const QString refusal = gate.refusal();
        // A cancelled job stays Cancelled even if a photo was also refused, so the user does not
        // get an error for work they stopped.
        if (!refusal.isEmpty() && result.outcome != Outcome::Cancelled)
            return failure(Outcome::BadInput, refusal);
        return result;
    }

    // The result measures like the photo it was fitted to.
    const PictureDensity::Density density = densityOf(request.inputs.at(reference));
    // Differing magnifications lead to a note and not a failure. The loop ends at the first
    // difference, so photos at 10, 10 and 4 add one note. The small tolerance absorbs
    // floating-point rounding.
    for (const QString& input : request.inputs) {
        const double other = PictureDensity::magnificationOf(densityOf(input));
        if (std::abs(other - PictureDensity::magnificationOf(density)) > 1e-9) {
            result.notes << Text::tr("The photos carry different magnifications; the result carries that of %1.")
                                .arg(shortName(request.inputs.at(reference)));
            break;
        }
    }

    std::vector<uchar> encoded;
    const std::string extension = encoderExtension(request.output);
    // OpenCV reads these as pairs of key and value; an empty list means defaults.
    std::vector<int> parameters;
    if (extension == ".jpg")
        parameters = {cv::IMWRITE_JPEG_QUALITY, jpegQuality};
    bool encodedOk = false;
    // imencode can fail by returning false or by throwing, and both end in the same message.
    try {
        encodedOk = cv::imencode(extension, image, encoded, parameters);
    } catch (const cv::Exception&) {
        encodedOk = false;
    }
    if (!encodedOk)
        return failure(Outcome::BadInput,
                       Text::tr("The result could not be encoded for %1.").arg(shown(request.output)));
    // A separate copy, because the density is written into these bytes before they are saved.
    QByteArray bytes(reinterpret_cast<const char*>(encoded.data()), int(encoded.size()));
    // The encoder writes no density (TIFF, BMP) or a fixed one; a calibrated result that
    // cannot carry its own is not written.
    if (density.dotsPerMeter > 0.0 && PictureDensity::write(bytes, density.dotsPerMeter) != PictureDensity::Result::Ok
        && PictureDensity::magnificationOf(density) >= 1.0)
        return failure(Outcome::BadInput,
                       Text::tr("The magnification could not be stored in %1.").arg(shown(request.output)));

    // The last point at which stopping has an effect; nothing has been written to the output yet.
    if (feedback.stopRequested())
        return failure(Outcome::Cancelled, QString());
    // The file appears whole or not at all.
    QSaveFile file(request.output);
    // The order matters: open, write in full, then commit. QSaveFile collects the data in a
    // temporary file and drops it if it is destroyed without a commit, so a failed open or a short
    // write leaves an existing output as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitWhole(file))
        return failure(Outcome::BadInput,
                       Text::tr("%1 could not be written: %2").arg(shown(request.output), file.errorString()));
    return result;
}

// Places the result beside the first photo: "slide.jpg" suggests "slide_stack.jpg" when stacking,
// and "slide_stack (2).jpg" if that is taken. An empty list gives an empty string.
QString suggestedOutput(Kind kind, const QStringList& inputs)
{
    if (inputs.isEmpty())
        return QString();
    const QFileInfo first(inputs.first());
    const QDir dir = first.absoluteDir();
    const QString base =
        first.completeBaseName() + (kind == Kind::FocusStack ? QStringLiteral("_stack") : QStringLiteral("_stitch"));
    QString name = base + QStringLiteral(".jpg");
    // Counts up until a name is free at this moment; the name is not reserved, so a file may still
    // appear there before the job runs.
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("%1 (%2).jpg").arg(base).arg(n);
    return dir.filePath(name);
}

} // namespace Composite
