#!/usr/bin/env python3
"""Finishes the entries of a .ts file that lupdate left unfinished.

    tools/finish_ts.py translations/caravan_en.ts
        English is the language of the source texts: every unfinished entry
        gets its source text as its translation.
    tools/finish_ts.py translations/caravan_ru.ts TABLE.py
        TABLE.py defines RU = {(context, source): translation}; the entries it
        names get those translations. Entries it does not name stay unfinished
        (and the completeness test says which).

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


def finish(path, table):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    left = []

    def context(match):
        name = html.unescape(match.group('name'))

        def entry(m):
            source = html.unescape(m.group('source'))
            translation = source if table is None else table.get((name, source))
            if translation is None:
                left.append((name, source))
                return m.group(0)
            return m.group(1) + '<translation>' + escape(translation) + '</translation>'

        return match.group(0).replace(match.group('body'), ENTRY.sub(entry, match.group('body')))

    text = CONTEXT.sub(context, text)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    for name, source in left:
        print(f'unfinished: {name}: {source!r}', file=sys.stderr)
    return 1 if left else 0


if __name__ == '__main__':
    table = None
    if len(sys.argv) > 2:
        scope = {}
        with open(sys.argv[2], encoding='utf-8') as f:
            exec(f.read(), scope)
        table = scope['RU']
    sys.exit(finish(sys.argv[1], table))
