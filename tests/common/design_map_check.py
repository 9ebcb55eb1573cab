#!/usr/bin/env python3
"""The map of the code names only what is there: every path in backticks in DESIGN.md under one of the
repository's source folders exists (a glob may match, a file may be named without its extension), and every C++ name in backticks (a class, a
function, Class::member) occurs as a word in the sources.

usage: design_map_check.py REPOSITORY"""
import glob
import os
import re
import sys

SOURCE_FOLDERS = ('framework/', 'quellor/', 'mutavi/', 'tests/', 'tools/', 'bench/', 'fuzz/', 'packaging/', 'deps/')
NAME = re.compile(r'^~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*(\(\))?$')


def source_words(root):
    words = set()
    for folder in SOURCE_FOLDERS:
        for path in glob.glob(os.path.join(root, folder, '**', '*'), recursive=True):
            if path.endswith(('.h', '.cpp', '.cmake', '.txt', '.sh', '.py')) and os.path.isfile(path):
                with open(path, encoding='utf-8', errors='replace') as source:
                    words.update(re.findall(r'[A-Za-z_][A-Za-z0-9_]*', source.read()))
    return words


def problems(root):
    with open(os.path.join(root, 'DESIGN.md'), encoding='utf-8') as design:
        quoted = re.findall(r'`([^`\n]+)`', design.read())
    words = source_words(root)
    found = []
    for item in quoted:
        if item.startswith(SOURCE_FOLDERS):
            path = os.path.join(root, item.rstrip('/'))
            if not glob.glob(path) and not glob.glob(path + '.*'):  # a file named without its extension
                found.append(f'no such path: {item}')
        elif NAME.match(item):
            for part in item.removesuffix('()').split('::'):
                if part.lstrip('~') not in words:
                    found.append(f'no such name in the sources: {item}')
                    break
    return found


def main():
    found = problems(sys.argv[1])
    for line in found:
        print(f'DESIGN.md: {line}')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
