#pragma once

#include <QDateTime>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

// A calibration kept by name ("10×", "Objective 40×", "Zoom ring at 3"): the magnification
// measured at one camera resolution, with the date it was made and an optional note.
struct NamedCalibration
{
    QString name;
    double magnification = 0.0;
    QSize resolution; // camera (picture) size the calibration was made at; may be empty
    QDateTime date; // UTC
    QString note;

    // The magnification at another camera resolution of the same optics: the same field of
    // view spread over more or fewer pixels scales with the width ratio. Unchanged when
    // either width is unknown.
    double magnificationAt(int width) const;
    // True when magnificationAt(width) differs from the stored magnification.
    bool needsScaling(int width) const;
};

bool operator==(const NamedCalibration& a, const NamedCalibration& b);

// The JSON form of a list of calibrations, shared by the store file and the export files.
namespace CalibrationJson {
QByteArray write(const QVector<NamedCalibration>& calibrations);
// False with a reason in `error` when the bytes are no calibration list; `out` is then left
// alone. Entries without a name or with a magnification below 1 make the whole file invalid:
// a file that is not what it claims is not half read.
bool read(const QByteArray& bytes, QVector<NamedCalibration>* out, QString* error);
} // namespace CalibrationJson

// The named calibrations of the user, kept in a JSON file beside the settings and written
// through QSaveFile after every change. A file that cannot be read is reported and kept: it
// is never overwritten, but copied aside (".damaged") before the first save replaces it.
// Anything but a plain file at the path (a FIFO, a folder, a device) is never opened: it is
// reported and moved aside as soon as it is found. GUI thread only.
class CalibrationStore : public QObject
{
    Q_OBJECT

public:
    // Reads `path` at once; see loadError() for a file that could not be read.
    explicit CalibrationStore(const QString& path, QObject* parent = nullptr);

    // The store of the program, at the settings singleton's calibrations path; it follows a
    // change of that path (tests start afresh with a new settings singleton).
    static CalibrationStore* shared();

    QString path() const { return m_path; }
    const QVector<NamedCalibration>& calibrations() const { return m_calibrations; }
    int indexOf(const QString& name) const;

    // Empty when the file was read or does not exist; otherwise why it could not be read.
    QString loadError() const { return m_loadError; }
    // Where the unreadable file was copied before it was replaced, or moved when it was no
    // plain file; empty before that.
    QString keptDamagedFile() const { return m_keptAs; }

    // Each change is saved at once; on false `error` says why and the list is unchanged.
    // A calibration with the name of an existing one replaces it.
    bool add(const NamedCalibration& calibration, QString* error = nullptr);
    bool rename(int index, const QString& newName, QString* error = nullptr);
    bool remove(int index, QString* error = nullptr);
    // Adds the calibrations of an export file; names already present are replaced.
    // `count` receives how many were taken.
    bool importFrom(const QString& file, int* count = nullptr, QString* error = nullptr);
    // Writes the chosen rows (all when empty) to `file`.
    bool exportTo(const QString& file, const QVector<int>& rows = {}, QString* error = nullptr) const;

    // Reads the file again (a damaged file stays untouched).
    void reload();

signals:
    void changed();

private:
    bool save(const QVector<NamedCalibration>& list, QString* error);
    bool keepDamagedFile(QString* error);

    QString m_path;
    QVector<NamedCalibration> m_calibrations;
    QString m_loadError;
    QString m_keptAs;
    bool m_damaged = false;
};
