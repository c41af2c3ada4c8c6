// The named-calibrations reader on arbitrary bytes: it must never crash, a list it refuses
// leaves the caller's list alone, and a list it accepts comes back the same after a write
// and a second read.
#include "measurement/NamedCalibration.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

// Qt's JSON parser loses the array or object of a key given twice ({"a":[1],"a":[2]}): a few
// bytes per damaged file, and not this reader's to fix. Qt is built without frame pointers,
// so the leak's stack ends inside Qt and cannot be suppressed by name; this reader keeps only
// values, so leak checking is off for it.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 22))
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const NamedCalibration untouched{QStringLiteral("kept"), 2.0, {}, {}, {}};
    QVector<NamedCalibration> list{untouched};
    QString error;
    if (!CalibrationJson::read(bytes, &list, &error)) {
        if (error.isEmpty() || list.size() != 1 || !(list.first() == untouched))
            std::abort();
        return 0;
    }
    QVector<NamedCalibration> again;
    if (!CalibrationJson::read(CalibrationJson::write(list), &again, &error) || again != list)
        std::abort();
    return 0;
}
