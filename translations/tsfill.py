#!/usr/bin/env python3
"""Fills the translations of the Language_*.ts files from a dictionary file.

    python3 translations/tsfill.py list       # unfinished texts: {context: {source: [languages]}}
    python3 translations/tsfill.py apply DICT.json [--overwrite]   # --overwrite: finished ones too

DICT.json: {"all": {source: text}, "<Lang>": {source: text | {context: text, "*": text}}}
where <Lang> is the part of the file name after "Language_". "all" holds texts that read the
same in every language (sizes such as "640*480"). Language_Eng.ts gets the source text itself
unless its section says otherwise; file keys ("Language_German", ...) always map to themselves,
since the program finds the translation files by them.

The files are edited in place in lupdate's own layout, so a later update_translations run
changes nothing but new or vanished texts. Run update_translations first, then this.
"""
import glob
import html
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTEXT_RE = re.compile(r'(<context>\s*<name>(.*?)</name>)(.*?)(</context>)', re.S)
MESSAGE_RE = re.compile(r'<message( [^>]*)?>(.*?)</message>', re.S)
TRANSLATION_RE = re.compile(r'<translation( [^>]*)?(?:/>|>(.*?)</translation>)', re.S)
FILE_KEY_RE = re.compile(r'^Language_[A-Za-z]+$')


def protect(text):
    """Escapes like lupdate does."""
    out = []
    for ch in text:
        if ch == '"':
            out.append('&quot;')
        elif ch == '&':
            out.append('&amp;')
        elif ch == '>':
            out.append('&gt;')
        elif ch == '<':
            out.append('&lt;')
        elif ch == "'":
            out.append('&apos;')
        elif (ord(ch) < 0x20 and ch not in '\n\t') or (ord(ch) > 0x7f and ch.isspace()):
            raise ValueError('character U+%04X is not written by lupdate as is' % ord(ch))
        else:
            out.append(ch)
    return ''.join(out)


def source_of(body):
    m = re.search(r'<source>(.*?)</source>', body, re.S)
    return html.unescape(m.group(1)) if m else ''


def is_unfinished(attrs):
    return attrs is not None and 'type=' in attrs


def ts_files():
    return sorted(glob.glob(os.path.join(HERE, 'Language_*.ts')))


def lang_of(path):
    return os.path.basename(path)[len('Language_'):-len('.ts')]


def lookup(table, context, source):
    entry = table.get(source)
    if isinstance(entry, dict):
        return entry.get(context, entry.get('*'))
    return entry


def translate(lang, context, source, data):
    if FILE_KEY_RE.match(source):
        return source
    for table in (data.get(lang, {}), data.get('all', {})):
        text = lookup(table, context, source)
        if text is not None:
            return text
    return source if lang == 'Eng' else None


def apply(path, data, overwrite):
    lang = lang_of(path)
    with open(path, encoding='utf-8') as f:
        text = f.read()
    missing = []

    def do_message(m, context):
        attrs, body = m.group(1) or '', m.group(2)
        if 'numerus="yes"' in attrs:
            missing.append((context, source_of(body) + ' [plural forms: translate by hand]'))
            return m.group(0)
        t = TRANSLATION_RE.search(body)
        if not t or 'vanished' in (t.group(1) or '') or 'obsolete' in (t.group(1) or ''):
            return m.group(0)
        if not overwrite and not is_unfinished(t.group(1)) and (t.group(2) or ''):
            return m.group(0)
        source = source_of(body)
        new = translate(lang, context, source, data)
        if new is None:
            missing.append((context, source))
            return m.group(0)
        body = body[:t.start()] + '<translation>' + protect(new) + '</translation>' + body[t.end():]
        return '<message' + attrs + '>' + body + '</message>'

    def do_context(c):
        context = html.unescape(c.group(2))
        inner = MESSAGE_RE.sub(lambda m: do_message(m, context), c.group(3))
        return c.group(1) + inner + c.group(4)

    text = CONTEXT_RE.sub(do_context, text)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    return missing


def unfinished():
    found = {}
    for path in ts_files():
        with open(path, encoding='utf-8') as f:
            text = f.read()
        for c in CONTEXT_RE.finditer(text):
            for m in MESSAGE_RE.finditer(c.group(3)):
                t = TRANSLATION_RE.search(m.group(2))
                if t and (is_unfinished(t.group(1)) or not (t.group(2) or '')):
                    found.setdefault(html.unescape(c.group(2)), {}).setdefault(
                        source_of(m.group(2)), []).append(lang_of(path))
    return found


def main(argv):
    if len(argv) >= 2 and argv[1] == 'list':
        json.dump(unfinished(), sys.stdout, ensure_ascii=False, indent=1)
        print()
        return 0
    if len(argv) >= 3 and argv[1] == 'apply':
        with open(argv[2], encoding='utf-8') as f:
            data = json.load(f)
        status = 0
        for path in ts_files():
            for context, source in apply(path, data, '--overwrite' in argv):
                print('%s: no translation for %s: %r' % (os.path.basename(path), context, source))
                status = 1
        return status
    print(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
