/*
 * Holds a media path with its caption and moves both through a QDataStream, the stream operators
 * delegating to save() and load(). The metadata calls touch no state and return constants. Two
 * static helpers stand apart from the object: one turns a decimal into a 32-bit fraction, the
 * other separates a language marker from its text.
 */
#include "library/Photo.h"

#include <QDataStream>

#include <cmath>
#include <limits>

Photo::Photo() = default;

Photo::Photo(const QString& fullpath) : fullpath(fullpath) {}

Photo::Photo(const QString& fullpath, const QString& caption) : fullpath(fullpath), caption(caption) {}

void Photo::save(QDataStream& stream) const
{
    // The stream carries no field tags, so load() must read in this same order.
    stream << fullpath << caption;
}

void Photo::load(QDataStream& stream)
{
    stream >> fullpath >> caption;
}

QDataStream& operator<<(QDataStream& stream, const Photo& photo)
{
    photo.save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Photo& photo)
{
    photo.load(stream);
    return stream;
}

QString Photo::getExifTagData(const QString&) const
{
    return QString();
}
QString Photo::getIptcTagString(const QString&) const
{
    return QString();
}
QString Photo::getXmpTagString(const QString&) const
{
    return QString();
}
QStringList Photo::get_keywords() const
{
    return {};
}
QStringList Photo::get_keyword_hierarchy() const
{
    return {};
}
bool Photo::has_georeference() const
{
    return false;
}
double Photo::getGPSLatitudeNumber() const
{
    return 0.0;
}
double Photo::getGPSLongitudeNumber() const
{
    return 0.0;
}

bool Photo::getExifTagRational(const QString&, long* numerator, long* denominator, int) const
{
    // Either pointer may be null. The outputs become 0/0, so check the return value before
    // dividing.
    if (numerator)
        *numerator = 0;
    if (denominator)
        *denominator = 0;
    return false;
}

bool Photo::setExifTagString(const QString&, const QString&)
{
    return false;
}
bool Photo::setExifTagRational(const QString&, long, long, int)
{
    return false;
}
bool Photo::setIptcTagString(const QString&, const QString&)
{
    return false;
}
bool Photo::setXmpTagString(const QString&, const QString&)
{
    return false;
}
bool Photo::removeIptcTag(const QString&)
{
    return false;
}
bool Photo::removeXmpTag(const QString&)
{
    return false;
}
bool Photo::setGPSInfo(double, double, double)
{
    return false;
}
bool Photo::removeGPSInfo()
{
    return false;
}
bool Photo::set_keywords(const QStringList&)
{
    return false;
}
bool Photo::save_all()
{
    return false;
}

namespace {
// Wraps like a store into a 32-bit integer; out-of-range doubles must not reach a plain cast.
long truncateTo32(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double two32 = 4294967296.0;
    // 3000000000 passes through unchanged and wraps to -1294967296 in the signed cast. A negative
    // remainder is first lifted by 2^32, so -1 becomes 4294967295 and ends as -1 again, because
    // casting a negative double to unsigned is undefined.
    double m = std::fmod(std::trunc(v), two32); // exact
    if (m < 0)
        m += two32;
    return static_cast<long>(static_cast<qint32>(static_cast<quint32>(m)));
}

bool isWhole(double v)
{
    return std::isfinite(v) && std::trunc(v) == v;
}
} // namespace

void Photo::convertToRational(double value, long* numerator, long* denominator, int digits)
{
    // If either pointer is null, neither output is written.
    if (!numerator || !denominator)
        return;
    if (!std::isfinite(value))
        value = 0.0;
    double den = std::pow(10.0, digits);
    double integral = 0.0;
    // Only the fraction is rounded, and it keeps the sign of the value. A carry works out by
    // itself: 0.999 with two digits gives 0 + 100 over 100, which reduces to 1/1.
    const double fraction = std::modf(value, &integral);
    double num = integral * den + std::round(fraction * den);
    // Whole quotients collapse at once, 300/100 to 3/1; others are only halved below, so 0.24 with
    // two digits goes 24/100, 12/50, 6/25 and stops at the odd denominator.
    if (den != 0.0 && isWhole(num / den)) {
        num = num / den;
        den = 1.0;
    }
    // A huge denominator stays even for a thousand halvings; the bound keeps this finite.
    for (int i = 0; i < 2048 && isWhole(num / 2) && isWhole(den / 2) && den != 0.0; ++i) {
        num /= 2;
        den /= 2;
    }
    *numerator = truncateTo32(num);
    *denominator = truncateTo32(den);
}

QString Photo::detectLanguageAlt(const QString& text, QString& language)
{
    static const QString marker = QStringLiteral("lang=\"");
    // For lang="en" Cells the closing quote is at 8, so the language is "en" and the text resumes
    // at 10, past the quote and the one character after it. Without a closing quote the text comes
    // back whole.
    if (text.length() > 6 && text.startsWith(marker)) {
        const int p = text.indexOf(QLatin1Char('"'), 6);
        if (p >= 6) {
            language = text.mid(6, p - 6);
            return text.mid(p + 2);
        }
    }
    language = QString();
    return text;
}
