#!/usr/bin/env python3
"""Brings the .ts files up to date with the sources without losing a
translation to a renamed class or a text that moved to another class.

    tools/carry_ts.py BUILD_DIR

Remembers every finished translation of translations/*.ts by its source
text (and comment), runs the build's caravan_lupdate target, then gives each
entry lupdate left unfinished the translation its source text had before,
when the old entries agreed on one. The rest stay unfinished, for
tools/finish_ts.py and the completeness test.
"""
import glob
import re
import subprocess
import sys

MESSAGE = re.compile(
    r'<message(?P<numerus> numerus="yes")?>\s*<source>(?P<source>(?:(?!</source>).)*?)</source>\s*'
    r'(?:<comment>(?P<comment>.*?)</comment>\s*)?(?P<translation><translation(?P<type>[^>]*)>.*?</translation>)',
    re.S)


def known_translations(path):
    found = {}
    with open(path, encoding='utf-8') as f:
        for m in MESSAGE.finditer(f.read()):
            if 'type=' in m.group('type'):
                continue
            key = (m.group('source'), m.group('comment'), bool(m.group('numerus')))
            found.setdefault(key, set()).add(m.group('translation'))
    return {key: texts.pop() for key, texts in found.items() if len(texts) == 1}


def carry(path, known):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    carried = 0

    def fill(m):
        nonlocal carried
        key = (m.group('source'), m.group('comment'), bool(m.group('numerus')))
        if 'unfinished' not in m.group('type') or key not in known:
            return m.group(0)
        carried += 1
        start = m.start('translation') - m.start(0)
        return m.group(0)[:start] + known[key]

    text = MESSAGE.sub(fill, text)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    return carried


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    files = sorted(glob.glob('translations/*.ts'))
    known = {path: known_translations(path) for path in files}
    subprocess.run(['cmake', '--build', sys.argv[1], '--target', 'caravan_lupdate'], check=True)
    for path in files:
        print('%s: %d translation(s) carried over' % (path, carry(path, known[path])))


if __name__ == '__main__':
    main()
