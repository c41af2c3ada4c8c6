/*
 * Turns a stored language setting into a locale in three steps: a table of menu keys, then the
 * text itself as a locale name, then US English when neither fits.
 */
#include "app/LanguageLocale.h"

namespace {
struct KeyLocale
{
    const char* key;
    const char* locale;
};
// The target language each translation file declares.
constexpr KeyLocale keyLocales[] = {
    {"Language_Eng", "en_US"},        {"Language_German", "de_DE"},     {"Language_French", "fr_FR"},
    {"Language_Spanish", "es_ES"},    {"Language_Russian", "ru_RU"},    {"Language_Italian", "it_IT"},
    {"Language_Portuguese", "pt_PT"}, {"Language_Dutch", "nl_NL"},      {"Language_Polski", "pl_PL"},
    {"Language_Japanese", "ja_JP"},   {"Language_Korean", "ko_KR"},     {"Language_Chinese", "zh_CN"},
    {"Language_Ukrainian", "uk_UA"},  {"Language_Lithuanian", "lt_LT"}, {"Language_Hungarian", "hu_HU"},
};
} // namespace

QLocale languageLocale(const QString& language)
{
    // A stored key matches its menu entry in any letter case.
    for (const KeyLocale& entry : keyLocales) {
        if (language.compare(QLatin1String(entry.key), Qt::CaseInsensitive) == 0)
            return QLocale(QLatin1String(entry.locale));
    }
    // QLocale gives the C locale for a name it does not know, so C means no match here.
    // "language_german" has already returned de_DE from the table, while "None" goes on to en_US.
    const QLocale named(language);
    if (named.language() != QLocale::C && named.language() != QLocale::AnyLanguage)
        return named;
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
