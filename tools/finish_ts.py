#!/usr/bin/env python3
"""Finishes the entries of a .ts file that lupdate left unfinished.

    tools/finish_ts.py translations/caravan_en.ts [TABLE.py]
        English is the language of the source texts: every unfinished entry
        gets its source text as its translation, except those with plural
        forms (%n), which take theirs from EN = {(context, source): [one,
        other]} in TABLE.py.
    tools/finish_ts.py translations/caravan_ru.ts TABLE.py
        TABLE.py defines RU = {(context, source): translation}; the entries it
        names get those translations (a list for the plural forms of an
        entry with %n: one, few, many). Entries it does not name stay
        unfinished (and the completeness test says which).

The file is edited in place and keeps lupdate's layout, so that the next
lupdate run changes nothing but what the sources changed.
"""
import html
import re
import sys

ENTRY = re.compile(
    r'(<message(?: numerus="yes")?>\s*<source>(?P<source>(?:(?!</source>).)*?)</source>\s*(?:<comment>.*?</comment>\s*)?)'
    r'<translation type="unfinished">(?P<old>.*?)</translation>', re.S)
CONTEXT = re.compile(r'<context>\s*<name>(?P<name>.*?)</name>(?P<body>.*?)</context>', re.S)


def escape(text):
    return html.escape(text, quote=False).replace('"', '&quot;').replace("'", '&apos;')


def translation_xml(translation):
    if isinstance(translation, (list, tuple)):
        forms = ''.join('\n            <numerusform>' + escape(form) + '</numerusform>' for form in translation)
        return '<translation>' + forms + '\n        </translation>'
    return '<translation>' + escape(translation) + '</translation>'


def finish(path, table, source_language):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    left = []

    def context(match):
        name = html.unescape(match.group('name'))

        def entry(m):
            source = html.unescape(m.group('source'))
            numerus = 'numerus="yes"' in m.group(1)
            translation = table.get((name, source))
            if translation is None and source_language and not numerus:
                translation = source
            if translation is None:
                left.append((name, source))
                return m.group(0)
            return m.group(1) + translation_xml(translation)

        return match.group(0).replace(match.group('body'), ENTRY.sub(entry, match.group('body')))

    text = CONTEXT.sub(context, text)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    for name, source in left:
        print(f'unfinished: {name}: {source!r}', file=sys.stderr)
    return 1 if left else 0


if __name__ == '__main__':
    scope = {}
    if len(sys.argv) > 2:
        with open(sys.argv[2], encoding='utf-8') as f:
            exec(f.read(), scope)
    source_language = 'RU' not in scope
    table = scope.get('RU', scope.get('EN', {}))
    sys.exit(finish(sys.argv[1], table, source_language))
