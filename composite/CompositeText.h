#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace Composite {

// The subsystem's messages share one translation context.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(Composite)
};

// Photos are named in messages by their file names.
inline QString shortName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace Composite
