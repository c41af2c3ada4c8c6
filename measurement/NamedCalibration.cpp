/*
 * Keeps a list of named calibrations in memory in step with a JSON file. An edit copies the
 * current list, changes the copy and hands it to save(), which writes the file first and replaces
 * the list in memory once that has succeeded, so a failed edit leaves the list as it was.
 * CalibrationJson turns lists into bytes and back for the store file, imports and exports alike.
 * reload() fills the list, or sets m_damaged when the file can't be used; save() then goes through
 * keepDamagedFile() before it writes.
 */
#include "measurement/NamedCalibration.h"

#include "app/GlobalSettings.h"
#include "app/RegularFile.h"
#include "app/SaveFileCommit.h"
#include "app/SoftAssert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// What the file says it is, so a stray JSON file is not taken for calibrations.
const QLatin1String kFormat("kestrova-calibrations");
// Raise this when a change to the format would mislead older readers: read() refuses a higher
// number and takes lower ones, including the 0 that a missing version yields.
constexpr int kVersion = 1;
// Calibration files are small; anything larger is not one.
constexpr qint64 kMaxFileSize = 4 << 20;
} // namespace

double NamedCalibration::magnificationAt(int width) const
{
    // Guards the division below as well: QSize() has the width -1, so a calibration of unknown
    // resolution ends here.
    if (width <= 0 || resolution.width() <= 0)
        return magnification;
    // A magnification of 10 made at 4000 pixels gives 10 * 2000 / 4000 = 5 for a picture 2000
    // pixels wide.
    return magnification * double(width) / double(resolution.width());
}

bool NamedCalibration::needsScaling(int width) const
{
    // Has to exclude the same unknown widths as magnificationAt(), or it would announce a scaling
    // that is not carried out.
    return width > 0 && resolution.width() > 0 && width != resolution.width();
}

bool operator==(const NamedCalibration& a, const NamedCalibration& b)
{
    return a.name == b.name && a.magnification == b.magnification && a.resolution == b.resolution && a.date == b.date
           && a.note == b.note;
}

QByteArray CalibrationJson::write(const QVector<NamedCalibration>& calibrations)
{
    QJsonArray list;
    for (const NamedCalibration& c : calibrations) {
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), c.name);
        entry.insert(QStringLiteral("magnification"), c.magnification);
        // An unknown resolution (QSize()) is -1 x -1, which the reader refuses: store it as 0.
        entry.insert(QStringLiteral("width"), std::max(0, c.resolution.width()));
        entry.insert(QStringLiteral("height"), std::max(0, c.resolution.height()));
        entry.insert(QStringLiteral("date"), c.date.toUTC().toString(Qt::ISODate));
        entry.insert(QStringLiteral("note"), c.note);
        list.append(entry);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("version"), kVersion);
    root.insert(QStringLiteral("calibrations"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool CalibrationJson::read(const QByteArray& bytes, QVector<NamedCalibration>* out, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return fail(CalibrationStore::tr("not valid JSON at byte %1: %2").arg(parse.offset).arg(parse.errorString()));
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value(QStringLiteral("format")).toString() != kFormat)
        return fail(CalibrationStore::tr("not a calibrations file"));
    if (root.value(QStringLiteral("version")).toInt() > kVersion)
        return fail(CalibrationStore::tr("written by a newer version of the program"));
    const QJsonValue listValue = root.value(QStringLiteral("calibrations"));
    if (!listValue.isArray())
        return fail(CalibrationStore::tr("no list of calibrations"));

    // Entries gather here and reach *out after the last one has passed, so a bad entry late in the
    // file leaves the caller's list alone.
    QVector<NamedCalibration> result;
    const QJsonArray list = listValue.toArray();
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject entry = list.at(i).toObject();
        NamedCalibration c;
        c.name = entry.value(QStringLiteral("name")).toString().trimmed();
        c.magnification = entry.value(QStringLiteral("magnification")).toDouble();
        c.resolution =
            QSize(entry.value(QStringLiteral("width")).toInt(), entry.value(QStringLiteral("height")).toInt());
        c.date = QDateTime::fromString(entry.value(QStringLiteral("date")).toString(), Qt::ISODate).toUTC();
        c.note = entry.value(QStringLiteral("note")).toString();
        // A missing or non-numeric magnification has been read as 0 and fails here, and so does an
        // element that is no object, for lack of a name. The negated comparison also catches NaN,
        // which x < 1.0 would let through.
        if (c.name.isEmpty() || !(c.magnification >= 1.0) || !std::isfinite(c.magnification) || c.resolution.width() < 0
            || c.resolution.height() < 0)
            return fail(CalibrationStore::tr("entry %1 has no name or no valid magnification").arg(i + 1));
        // True when both sides are 0, the form in which write() stores an unknown size.
        if (c.resolution.isNull())
            c.resolution = QSize(); // unknown, as it was before it was saved
        result.append(c);
    }
    *out = result;
    return true;
}

CalibrationStore::CalibrationStore(const QString& path, QObject* parent) : QObject(parent), m_path(path)
{
    // Nothing can be connected to changed() yet, so the signal from this first read reaches
    // nobody; the creator has to look at calibrations() and loadError().
    reload();
}

// Deletes the old store when the path in the settings has changed. A pointer kept from an earlier
// call may then dangle, and connections to the old store are gone, so ask again instead of keeping
// it. The QPointer turns null if something else deletes the store, and the next call makes a new
// one.
CalibrationStore* CalibrationStore::shared()
{
    static QPointer<CalibrationStore> store;
    const QString path = GlobalSettings::instance()->calibrationsPath;
    if (!store || store->path() != path) {
        delete store;
        // Lives as long as the process, or until the settings point elsewhere.
        store = new CalibrationStore(path);
    }
    return store;
}

void CalibrationStore::reload()
{
    m_calibrations.clear();
    m_loadError.clear();
    m_keptAs.clear();
    m_damaged = false;
    QFile file(m_path);
    if (!file.exists())
        return;
    QString why;
    const bool regular = isRegularFile(m_path);
    if (!regular) {
        why = tr("not a regular file");
    } else if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
    } else if (file.size() > kMaxFileSize) {
        why = tr("the file is too large");
    } else {
        QVector<NamedCalibration> list;
        if (CalibrationJson::read(file.readAll(), &list, &why)) {
            m_calibrations = list;
            emit changed();
            return;
        }
    }
    // The list is empty now although the file may hold data; this flag is what makes save() keep
    // that file before it writes a new one.
    m_damaged = true;
    m_loadError = why;
    // A FIFO would block any open for ever, and a folder or a device holds no calibrations:
    // such a thing goes out of the way at once, unopened, so the next save can write the file.
    if (!regular)
        keepDamagedFile(nullptr);
    emit changed();
}

int CalibrationStore::indexOf(const QString& name) const
{
    for (int i = 0; i < m_calibrations.size(); ++i) {
        if (m_calibrations.at(i).name == name)
            return i;
    }
    return -1;
}

// Clears m_damaged on success, so later saves make no further copy; on failure the flag stays, and
// the next save() tries again before it writes.
bool CalibrationStore::keepDamagedFile(QString* error)
{
    QString kept;
    if (isRegularFile(m_path)) {
        kept = damagedFileName(m_path);
        if (!QFile::copy(m_path, kept))
            kept.clear();
    } else {
        // Copying would open it, and a FIFO would hold the copy up for ever: it is moved instead.
        kept = moveAside(m_path);
    }
    if (kept.isEmpty()) {
        if (error)
            *error = tr("The damaged calibrations file %1 could not be kept aside, so it was not replaced.")
                         .arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    m_keptAs = kept;
    m_damaged = false;
    return true;
}

bool CalibrationStore::save(const QVector<NamedCalibration>& list, QString* error)
{
    // The damaged file is someone's data: never write over it without a copy.
    if (m_damaged && QFileInfo::exists(m_path) && !keepDamagedFile(error))
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    const QByteArray bytes = CalibrationJson::write(list);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure before
    // that leaves the previous file intact. A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitWhole(file)) {
        if (error)
            *error = tr("The calibrations could not be saved to %1: %2")
                         .arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    m_calibrations = list;
    m_loadError.clear();
    emit changed();
    return true;
}

bool CalibrationStore::add(const NamedCalibration& calibration, QString* error)
{
    NamedCalibration c = calibration;
    c.name = c.name.trimmed();
    if (c.name.isEmpty() || !(c.magnification >= 1.0)) {
        if (error)
            *error = tr("A calibration needs a name and a magnification of at least 1.");
        return false;
    }
    // A replaced calibration keeps its position, so the other rows don't shift; a new name goes to
    // the end.
    QVector<NamedCalibration> list = m_calibrations;
    const int existing = indexOf(c.name);
    if (existing >= 0)
        list[existing] = c;
    else
        list.append(c);
    return save(list, error);
}

bool CalibrationStore::rename(int index, const QString& newName, QString* error)
{
    const QString name = newName.trimmed();
    if (!KESTROVA_EXPECT(index >= 0 && index < m_calibrations.size()))
        return false;
    if (name.isEmpty()) {
        if (error)
            *error = tr("A calibration needs a name.");
        return false;
    }
    // A match at `index` itself is allowed, so giving an entry its own name again, perhaps with
    // spaces around it, succeeds.
    const int other = indexOf(name);
    if (other >= 0 && other != index) {
        if (error)
            *error = tr("There is already a calibration named \"%1\".").arg(name);
        return false;
    }
    QVector<NamedCalibration> list = m_calibrations;
    list[index].name = name;
    return save(list, error);
}

bool CalibrationStore::remove(int index, QString* error)
{
    if (!KESTROVA_EXPECT(index >= 0 && index < m_calibrations.size()))
        return false;
    // Once this is saved, later entries have moved up by one, so indices held elsewhere are out of
    // date.
    QVector<NamedCalibration> list = m_calibrations;
    list.removeAt(index);
    return save(list, error);
}

bool CalibrationStore::importFrom(const QString& path, int* count, QString* error)
{
    QFile file(path);
    // A FIFO chosen by mistake would block the open until something writes to it.
    const bool regular = isRegularFile(path);
    if (!regular || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("%1 could not be opened: %2")
                         .arg(QDir::toNativeSeparators(path), regular ? file.errorString() : tr("not a regular file"));
        return false;
    }
    QVector<NamedCalibration> imported;
    // Stays empty when the size test fails, as read() is not called then; the message below tells
    // the two causes apart by that.
    QString why;
    if (file.size() > kMaxFileSize || !CalibrationJson::read(file.readAll(), &imported, &why)) {
        if (error)
            *error = tr("%1 holds no calibrations: %2")
                         .arg(QDir::toNativeSeparators(path), why.isEmpty() ? tr("the file is too large") : why);
        return false;
    }
    // The merge runs on a copy that is saved once, so an import takes effect as a whole and gives
    // one changed() signal. The search covers entries added by this loop: of two with the same
    // name in the file, the later one wins.
    QVector<NamedCalibration> list = m_calibrations;
    for (const NamedCalibration& c : qAsConst(imported)) {
        int existing = -1;
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).name == c.name)
                existing = i;
        }
        if (existing >= 0)
            list[existing] = c;
        else
            list.append(c);
    }
    if (!save(list, error))
        return false;
    // Replaced entries count too: a file with three entries, two of them already present by name,
    // gives 3 while the list grows by one.
    if (count)
        *count = imported.size();
    return true;
}

bool CalibrationStore::exportTo(const QString& path, const QVector<int>& rows, QString* error) const
{
    QVector<NamedCalibration> chosen;
    if (rows.isEmpty()) {
        chosen = m_calibrations;
    } else {
        // Rows out of range are skipped and the given order is kept: with two calibrations, rows
        // {1, 7} export the second one alone.
        for (int row : rows) {
            if (row >= 0 && row < m_calibrations.size())
                chosen.append(m_calibrations.at(row));
        }
    }
    const QByteArray bytes = CalibrationJson::write(chosen);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitWhole(file)) {
        if (error)
            *error = tr("The calibrations could not be exported to %1: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}
