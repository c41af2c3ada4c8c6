#pragma once

#include <QLocale>
#include <QString>

// The locale of an interface language, for numbers written for its reader (decimal comma or
// point). `language` is what the settings keep: a key of the Language menu
// ("Language_German"), a locale name the start-up found a translation under ("de_DE"), or
// "None". Without a language of its own the interface is in English, and so are the numbers.
QLocale languageLocale(const QString& language);
