/*
 * Judges INI text by repeating QSettings' parsing and looking at how each decoded value begins.
 * nextLine() cuts the bytes into logical lines, elements() decodes what follows the first '=' into
 * list elements, and isPlain() judges them one by one. holdsOnlyPlainValues() carries the byte
 * position from line to line and stops at the first element that fails. The cutting and decoding
 * must stay in step with QSettings, or a value is judged in another form than the one it is read
 * in.
 */
#include "app/IniScreen.h"

#include <QVector>

namespace {

// Lines and values are cut as QSettings cuts them, so that what is checked here is exactly
// what it would decode.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line from `pos` on: where it starts, how long it is and where its first '='
// outside quotes is (-1 if none). False at the end of the data.
bool nextLine(const QByteArray& data, int& pos, int& start, int& length, int& equals)
{
    const int size = data.size();
    bool inQuotes = false;
    equals = -1;
    start = pos;
    while (start < size && isSpace(data.at(start)))
        ++start;
    int i = start;
    while (i < size) {
        while (i < size && !isSpecial(data.at(i)))
            ++i;
        if (i == size)
            break;
        const char c = data.at(i++);
        if (c == '=') {
            // Only the first '=' outside quotes separates key and value: in a=b=c it is at index 1
            // and the value is b=c.
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            // Reached after a comment was skipped and `start` was put on its line break: the break
            // is stepped over and the line begins behind it.
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                // Gives the line break back, so that the length leaves it out and the next call
                // starts on it.
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                // An escaped character neither ends the line nor toggles the quotes, and a
                // two-character line break counts as one.
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                start = i;
            } else if (!inQuotes) {
                // An unquoted ';' ends the value. The next call finds it at the start of its line
                // and skips the comment.
                --i;
                break;
            }
        }
    }
    pos = i;
    length = i - start;
    return length > 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value's elements (one, or several when unquoted commas make it a list), decoded as
// UTF-16 code units. Only their beginnings matter, so bytes stand for themselves.
QVector<QVector<ushort>> elements(const QByteArray& data, int from, int to)
{
    QVector<QVector<ushort>> list;
    QVector<ushort> current;
    bool inQuotes = false;
    int i = from;
    const auto skipSpaces = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    while (i < to) {
        const char c = data.at(i);
        if (c == '\\') {
            if (++i >= to)
                break;
            const char e = data.at(i++);
            static const char plain[] = "abfnrtv\"?'\\";
            static const char meant[] = "\a\b\f\n\r\t\v\"?'\\";
            // strchr() would also find the terminating zero of `plain`, so a zero byte must not
            // reach it.
            if (const char* hit = e ? strchr(plain, e) : nullptr) {
                current.append(uchar(meant[hit - plain]));
            } else if (e == 'x') {
                if (i < to && hexValue(data.at(i)) >= 0) {
                    // Takes all hex digits that follow: \x40 gives 4 * 16 + 0 = 64, the '@', so a
                    // prefix written with escapes is recognised too.
                    quint32 value = 0;
                    while (i < to && hexValue(data.at(i)) >= 0)
                        value = (value << 4) + quint32(hexValue(data.at(i++)));
                    current.append(ushort(value));
                }
            } else if (e >= '0' && e <= '7') {
                quint32 value = quint32(e - '0');
                while (i < to && data.at(i) >= '0' && data.at(i) <= '7')
                    value = (value << 3) + quint32(data.at(i++) - '0');
                current.append(ushort(value));
            } else if (e == '\n' || e == '\r') {
                if (i < to && (data.at(i) == '\n' || data.at(i) == '\r') && data.at(i) != e)
                    ++i;
            }
        } else if (c == '"') {
            ++i;
            inQuotes = !inQuotes;
            // Text after a closing quote joins the same element, so "@Var"iant( is seen as
            // @Variant(.
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            list.append(current);
            current.clear();
            ++i;
            skipSpaces();
        } else {
            current.append(uchar(c));
            ++i;
        }
    }
    // The last element has no comma behind it; an empty value still gives one empty element.
    list.append(current);
    return list;
}

bool startsWith(const QVector<ushort>& text, const char* prefix)
{
    int n = 0;
    for (; prefix[n]; ++n)
        if (n >= text.size() || text.at(n) != ushort(uchar(prefix[n])))
            return false;
    return true;
}

// Only two prefixes are looked at; any other text passes, other forms beginning with '@' included.
bool isPlain(const QVector<ushort>& element)
{
    if (startsWith(element, "@DateTime("))
        return false;
    if (!startsWith(element, "@Variant("))
        return true;
    // The type number as a stream of Qt 4.0 gives it: 0x87 for a float, 6 for a double.
    const int type = 9;
    // The type number takes the four units after the nine of "@Variant(", indexes 9 to 12, high
    // byte first. An element that ends before index 12 is refused.
    if (element.size() < type + 4 || element.at(type) != 0 || element.at(type + 1) != 0 || element.at(type + 2) != 0)
        return false;
    return element.at(type + 3) == 0x87 || element.at(type + 3) == 6;
}

} // namespace

namespace IniScreen {

bool holdsOnlyPlainValues(const QByteArray& data)
{
    int pos = 0;
    if (data.startsWith("\xef\xbb\xbf"))
        pos = 3;
    int start = 0;
    int length = 0;
    int equals = -1;
    while (nextLine(data, pos, start, length, equals)) {
        // Section headers and lines without '=' hold no value to judge.
        if (data.at(start) == '[' || equals < 0)
            continue;
        for (const QVector<ushort>& element : elements(data, equals + 1, start + length))
            if (!isPlain(element))
                return false;
    }
    return true;
}

} // namespace IniScreen
