#!/usr/bin/env python3
"""Fills translations into a Qt Linguist .ts file.

  tsfill.py TARGET.ts SOURCE...    SOURCE is a .ts file (its finished translations are taken)
                                   or a .tsv file with lines: context<TAB>source<TAB>translation
                                   (\\n in a .tsv field stands for a line feed).
Only messages of TARGET are filled (run lupdate first); a filled message is marked finished.
Prints the messages of TARGET that are still untranslated.
"""
import sys
import xml.etree.ElementTree as ET


def read_ts(path):
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                continue
            if translation.text:
                found[(name, message.findtext('source'))] = translation.text
    return found


def read_tsv(path):
    found = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            context, source, translation = line.split('\t')
            unescape = lambda s: s.replace('\\n', '\n')
            found[(context, unescape(source))] = unescape(translation)
    return found


def main():
    target, sources = sys.argv[1], sys.argv[2:]
    known = {}
    for path in sources:
        known.update(read_tsv(path) if path.endswith('.tsv') else read_ts(path))
    tree = ET.parse(target)
    missing = []
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            key = (name, message.findtext('source'))
            if key in known:
                translation.text = known[key]
                translation.attrib.pop('type', None)
            elif translation.get('type') == 'unfinished' or not translation.text:
                missing.append(key)
    with open(target, 'wb') as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        ET.indent(tree, space='    ')
        tree.write(f, encoding='utf-8', xml_declaration=False)
        f.write(b'\n')
    for context, source in missing:
        print(f'untranslated in {target}: {context}: {source!r}')


if __name__ == '__main__':
    main()
