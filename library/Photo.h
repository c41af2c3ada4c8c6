#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDataStream;

// One library entry: a media file (picture or ".mp4" video) and its caption. Owned by the
// PhotoView that lists it. The metadata part is reserved room that nothing fills yet, so its
// accessors give fixed answers and its setters report that nothing was changed.
class Photo
{
public:
    Photo();
    explicit Photo(const QString& fullpath);
    Photo(const QString& fullpath, const QString& caption);

    QString get_fullpath() const { return fullpath; }
    QString get_caption() const { return caption; }

    // Full path, then caption, in the stream's string form.
    void save(QDataStream& stream) const;
    void load(QDataStream& stream);

    QString getExifTagData(const QString& tag) const;
    QString getIptcTagString(const QString& tag) const;
    QString getXmpTagString(const QString& tag) const;
    QStringList get_keywords() const;
    QStringList get_keyword_hierarchy() const;
    bool has_georeference() const;
    double getGPSLatitudeNumber() const;
    double getGPSLongitudeNumber() const;
    bool getExifTagRational(const QString& tag, long* numerator, long* denominator, int component = 0) const;
    bool has_thumbnail() const { return thumbnailLength > 0; }
    bool is_modified() const { return modified; }

    bool setExifTagString(const QString& tag, const QString& value);
    bool setExifTagRational(const QString& tag, long numerator, long denominator, int component = 0);
    bool setIptcTagString(const QString& tag, const QString& value);
    bool setXmpTagString(const QString& tag, const QString& value);
    bool removeIptcTag(const QString& tag);
    bool removeXmpTag(const QString& tag);
    bool setGPSInfo(double altitude, double latitude, double longitude);
    bool removeGPSInfo();
    bool set_keywords(const QStringList& keywords);
    bool save_all();

    // value ~ numerator / denominator with `digits` decimal places, reduced by whole
    // quotients and common factors of two; both results fit 32 bits.
    static void convertToRational(double value, long* numerator, long* denominator, int digits);
    // Splits a leading lang="xx" marker off an XMP text: answers the rest, with the marker's
    // language in `language` (null when there is no marker).
    static QString detectLanguageAlt(const QString& text, QString& language);

private:
    struct LENS_DATA
    {
        QString description;
        bool hasDescription = false;
        double focalLength = 0.0;
        bool hasFocalLength = false;
        double aperture = 0.0;
        bool hasAperture = false;
        double focusDistance = 0.0;
        bool hasFocusDistance = false;
    };

    QString fullpath;
    QString caption;

    LENS_DATA lens;
    LENS_DATA initialLens;
    QByteArray thumbnail;
    int thumbnailLength = 0;
    QString comment;
    bool modified = false;
};

QDataStream& operator<<(QDataStream& stream, const Photo& photo);
QDataStream& operator>>(QDataStream& stream, Photo& photo);
