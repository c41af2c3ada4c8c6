// The fifteen shipped translation files: every text translated, the file keys of the Language menu
// left intact, the files in step with the texts in the code, and each one compiling into a .qm the
// program can load. A new tr() text without translations fails here.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// One `<message>` entry as readTs() finds it. An empty type marks a finished entry; the tests
// treat an entry with a type as not done.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one entry, or one per plural form
    bool numerus = false;

    // Identity of a message when two readings of a file are compared. The separator U+001F cannot
    // occur in XML 1.0 text, so "ab" + "c" and "a" + "bc" give different keys.
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
    QString where() const { return context + QStringLiteral(": \"") + source + QLatin1Char('"'); }
};

// TS_DIR has to expand to a string literal, since it is joined with "/" at compile time.
QString tsPath(const QString& name)
{
    return QStringLiteral(TS_DIR "/") + name + QStringLiteral(".ts");
}

// Base names built from the comma-separated TR_LANGUAGES: an entry German gives "Language_German".
// The same strings serve as file names and, in fileKeysMapToThemselves(), as source texts to look
// up.
QStringList expectedFiles()
{
    QStringList names;
    const QStringList languages = QStringLiteral(TR_LANGUAGES).split(QLatin1Char(','));
    for (const QString& lang : languages)
        names << QStringLiteral("Language_") + lang;
    return names;
}

// Reads the messages of a .ts file; an empty error string means the file parsed.
QVector<Message> readTs(const QString& path, QString* error)
{
    // The error string is written only on failure and never cleared, so the caller must pass in an
    // empty one. After a parse error the messages read so far are still returned.
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("TS")) {
            // Going on without skipping makes the next readNextStartElement() step into the
            // children of TS. Skipping here would pass over the whole document.
            continue;
        } else if (xml.name() == QLatin1String("context")) {
            // A context without a name must not inherit the name of the one before it.
            context.clear();
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name")) {
                    context = xml.readElementText();
                    continue;
                }
                if (xml.name() != QLatin1String("message")) {
                    xml.skipCurrentElement();
                    continue;
                }
                Message m;
                m.context = context;
                m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("source")) {
                        m.source = xml.readElementText();
                    } else if (xml.name() == QLatin1String("comment")) {
                        m.comment = xml.readElementText();
                    } else if (xml.name() == QLatin1String("translation")) {
                        m.type = xml.attributes().value(QLatin1String("type")).toString();
                        if (m.numerus) {
                            // Each child element holds one plural form, and the loop ends at the
                            // closing translation tag. With no forms inside, the list stays empty,
                            // unlike a plain translation, which always adds one entry even if its
                            // text is empty.
                            while (xml.readNextStartElement())
                                m.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                        } else {
                            // Text inside nested elements is taken along; by default
                            // readElementText() would raise an error on a child element.
                            m.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                        }
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                messages << m;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// Gives the whole file or nothing: on an error the messages read before it are dropped and the
// reason goes to the test log as a warning.
QVector<Message> readTsOrFail(const QString& path)
{
    QString error;
    const QVector<Message> messages = readTs(path, &error);
    if (!error.isEmpty())
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
    return error.isEmpty() ? messages : QVector<Message>();
}

QSet<QString> keysOf(const QVector<Message>& messages)
{
    QSet<QString> keys;
    for (const Message& m : messages)
        keys.insert(m.key());
    return keys;
}

// What the program relies on in a text: its place markers, its line structure, the spaces it is
// glued to other text with, and the patterns of file dialog filters.
QString shapeOf(const QString& text)
{
    // Markers are sorted before joining, so a translation may reorder them but not lose, add or
    // renumber one. "Save %2 to %1: " gives "%1,%2|0|0|1": the markers, no line break, no leading
    // space, one trailing space.
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    // Matches a parenthesis that opens with an asterisk, so "Images (*.png *.jpg)" gives
    // "|0|0|0|(*.png *.jpg)". Ordinary parentheses are left free to translate. Patterns are not
    // sorted, so their order counts too.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*[^)]*\\)"));
    QStringList parts;
    QStringList markers;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        markers << it.next().captured();
    markers.sort();
    parts << markers.join(QLatin1Char(','));
    parts << QString::number(text.count(QLatin1Char('\n')));
    int lead = 0;
    while (lead < text.size() && text.at(lead) == QLatin1Char(' '))
        ++lead;
    int trail = 0;
    // Stopping at size minus lead keeps a text made only of spaces from being counted twice: two
    // spaces give lead 2 and trail 0.
    while (trail < text.size() - lead && text.at(text.size() - 1 - trail) == QLatin1Char(' '))
        ++trail;
    parts << QString::number(lead) << QString::number(trail);
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        parts << it.next().captured();
    return parts.join(QLatin1Char('|'));
}

// Runs a tool to its end and succeeds only on a normal exit with code 0. A tool that cannot start,
// crashes or takes longer than four minutes counts as failed.
bool runTool(const QString& program, const QStringList& args, QString* output)
{
    QProcess process;
    // Error messages arrive in the same output, which the callers print when the tool fails.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Relative paths in the arguments are resolved from here, whatever directory the test was
    // started in.
    process.setWorkingDirectory(QStringLiteral(SOURCE_DIR));
    process.start(program, args);
    const bool finished = process.waitForFinished(240000);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// QtTest runs the private slots as tests; one with a `_data` twin runs once per row that the twin
// adds. Most tests gather their faults in a list and assert once at the end, so a single run shows
// all of them.
class TestTranslations : public QObject
{
    Q_OBJECT

private:
    // Adds one row per language file, named after it, so a failure report tells which file is at
    // fault. It stays outside the slots because QtTest would otherwise run it as a test.
    void fileRows()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : expectedFiles())
            QTest::newRow(qPrintable(name)) << name;
    }

private slots:
    void everyLanguageHasItsFile()
    {
        // Comparing the sorted lists catches both a listed language without a file and a stray
        // file that TR_LANGUAGES does not name.
        QStringList present = QDir(QStringLiteral(TS_DIR)).entryList({QStringLiteral("Language_*.ts")}, QDir::Files);
        present.replaceInStrings(QStringLiteral(".ts"), QString());
        present.sort();
        QStringList expected = expectedFiles();
        expected.sort();
        QCOMPARE(present, expected);
    }

    void everyMessageTranslated_data() { fileRows(); }
    void everyMessageTranslated()
    {
        QFETCH(QString, name);
        QString error;
        // Calls readTs() directly so that a parse error becomes the failure text of the test.
        const QVector<Message> messages = readTs(tsPath(name), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const Message& m : messages) {
            // Any type counts as a fault, even when a translation is present. For plural messages
            // a single empty form is enough to fail.
            if (!m.type.isEmpty())
                faults << m.type + QStringLiteral(" ") + m.where();
            else if (m.translations.isEmpty() || m.translations.contains(QString()))
                faults << QStringLiteral("empty ") + m.where();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void translationsKeepTheirShape_data() { fileRows(); }
    void translationsKeepTheirShape()
    {
        QFETCH(QString, name);
        QStringList faults;
        for (const Message& m : readTsOrFail(tsPath(name))) {
            // Empty translations are left to everyMessageTranslated(). Plural messages are not
            // compared, as their forms may differ from the source.
            if (m.numerus || m.translations.isEmpty() || m.translations.first().isEmpty())
                continue;
            const QString& t = m.translations.first();
            if (shapeOf(t) != shapeOf(m.source))
                faults << m.where() + QStringLiteral(" -> \"") + t + QLatin1Char('"');
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The program finds a language's file by the status tip of its menu entry, which is itself
    // translated: a key translated into anything else loses the file after the first switch.
    void fileKeysMapToThemselves_data() { fileRows(); }
    void fileKeysMapToThemselves()
    {
        QFETCH(QString, name);
        const QVector<Message> messages = readTsOrFail(tsPath(name));
        for (const QString& key : expectedFiles()) {
            auto it = std::find_if(messages.cbegin(), messages.cend(), [&key](const Message& m) {
                return m.context == QLatin1String("MainWindow") && m.source == key;
            });
            QVERIFY2(it != messages.cend(), qPrintable(key + QStringLiteral(" missing")));
            // value(0) yields an empty string when there is no translation, so the comparison
            // fails instead of reading past the end of the list.
            QCOMPARE(it->translations.value(0), key);
        }
    }

    // lupdate over a copy of the files with the options of update_translations must find nothing
    // new and nothing gone.
    void filesMatchTheCode()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Without `-no-obsolete`, lupdate would keep texts gone from the code as vanished entries;
        // their keys would still match and the second loop below would find nothing.
        QStringList args{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete")};
        args << QStringLiteral(TR_DIRS).split(QLatin1Char(','));
        args << QStringLiteral("-ts");
        for (const QString& name : expectedFiles()) {
            const QString copy = dir.filePath(name + QStringLiteral(".ts"));
            QVERIFY(QFile::copy(tsPath(name), copy));
            // The copy takes over the permissions of the original, which may be read-only, and
            // lupdate has to write to it.
            QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
            args << copy;
        }
        QString output;
        QVERIFY2(runTool(QStringLiteral(LUPDATE_PATH), args, &output), qPrintable(output));

        QStringList faults;
        for (const QString& name : expectedFiles()) {
            const QVector<Message> before = readTsOrFail(tsPath(name));
            const QVector<Message> after = readTsOrFail(dir.filePath(name + QStringLiteral(".ts")));
            const QSet<QString> had = keysOf(before);
            const QSet<QString> has = keysOf(after);
            // A reworded text shows up twice: changing "Open" to "Open file" reports the second as
            // new here and the first as no longer in the code below.
            for (const Message& m : after)
                if (!had.contains(m.key()))
                    faults << name + QStringLiteral(": new text ") + m.where();
            for (const Message& m : before)
                if (!has.contains(m.key()))
                    faults << name + QStringLiteral(": no longer in the code ") + m.where();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("run the update_translations target and translate:\n")
                                              + faults.join(QLatin1Char('\n'))));
    }

    void compilesAndLoads_data() { fileRows(); }
    // Compiles the file alone into a temporary directory, then looks up each finished message in
    // the result and expects exactly the text of the .ts file.
    void compilesAndLoads()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString qm = dir.filePath(name + QStringLiteral(".qm"));
        QString output;
        QVERIFY2(runTool(QStringLiteral(LRELEASE_PATH), {tsPath(name), QStringLiteral("-qm"), qm}, &output),
                 qPrintable(output));

        QTranslator translator;
        QVERIFY(translator.load(qm));
        QVERIFY(!translator.isEmpty());
        QStringList faults;
        for (const Message& m : readTsOrFail(tsPath(name))) {
            // Plural messages are chosen by a number, which the lookup below does not pass;
            // unfinished and empty ones are reported by everyMessageTranslated().
            if (m.numerus || !m.type.isEmpty() || m.translations.value(0).isEmpty())
                continue;
            // The byte arrays from toUtf8() live until the end of this full expression. Storing
            // their constData() pointers in variables first would leave them dangling.
            const QString got = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                     m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
            if (got != m.translations.first())
                faults << m.where() + QStringLiteral(" -> \"") + got + QLatin1Char('"');
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The shipped files also carry the toolkit's own texts (dialog buttons), merged at build
    // time, since the program installs a single translator.
    void shippedFilesCarryToolkitTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "Language_German" << QStringLiteral("Abbrechen");
        QTest::newRow("French") << "Language_French" << QStringLiteral("Annuler");
        QTest::newRow("Japanese") << "Language_Japanese" << QStringLiteral("キャンセル");
    }

    // Loads the built file from SHIPPED_QM_DIR, not one compiled here, so those files must exist
    // before the test runs. A text that is not found comes back empty, which fails either check.
    void shippedFilesCarryToolkitTexts()
    {
        QFETCH(QString, name);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(SHIPPED_QM_DIR "/") + name + QStringLiteral(".qm")));
        QTEST(translator.translate("QPlatformTheme", "Cancel"), "cancel");
        // Our own texts are still there.
        QVERIFY(!translator.translate("MainWindow", "Photos Directory").isEmpty());
    }
};

// Files, processes and translators need no GUI application, so the test also runs on a machine
// without a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
