#pragma once

#include <QByteArray>

// The settings store and the branding file are INI text that QSettings parses. A value
// written as "@Variant(...)" or "@DateTime(...)" is handed to QDataStream, which builds any
// type it names: pixmaps, huge containers. This program writes such a value only for a
// float, so a file holding any other is not ours and is never given to QSettings.
namespace IniScreen {

// True when every value of `data`, decoded as QSettings decodes INI values, is plain text
// or a serialised float or double.
bool holdsOnlyPlainValues(const QByteArray& data);

} // namespace IniScreen
