#!/usr/bin/env python3
"""The map of the code names only what is there:
- every path under one of the repository's folders exists (a glob may match, a file may be named without its
  extension), in backticks or in the running text and tables ("framework/shell", "tests/common/session_bus.sh");
- a file named alone in backticks ("QlrFile.h", "guide_ru.html") exists somewhere in the repository;
- every C++ name in backticks (a class, a function with or without its arguments, Class::member) occurs as a
  word in the code itself, comments left out: a class removed whose name survives in a comment is gone;
- in Class::member the member belongs to the class: the qualified name occurs in the code, or the member in a
  file that defines the class (class, struct, enum or namespace of that name). Names of Qt and the standard
  library are only looked up as words.

usage: design_map_check.py REPOSITORY"""
import glob
import os
import re
import sys

SOURCE_FOLDERS = ('framework/', 'quellor/', 'mutavi/', 'tests/', 'tools/', 'bench/', 'fuzz/', 'packaging/', 'deps/',
                  '.ci/')
ROOT_FILES = ('lab', 'CMakeLists.txt', 'CMakePresets.json', 'README.md', 'DESIGN.md')
SOURCE_SUFFIXES = ('.h', '.cpp', '.cmake', '.txt', '.sh', '.py', '.in', '.json')
# A file named alone: a known suffix after a name without a slash.
FILE_NAME = re.compile(r'^[\w.@-]+\.(h|cpp|py|sh|ts|html|qrc|in|qlr|mtv|txt|json|cmake|png|xml|dict)$')
NAME = re.compile(r'^~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*(\(.*\))?$')
# A path in the running text: one of the folders, then what a path may hold (a glob's * included).
TEXT_PATH = re.compile(r'(?<![\w./-])((?:' + '|'.join(re.escape(f) for f in SOURCE_FOLDERS) + r')[\w./*@-]*)')
DEFINITION = r'\b(?:class|struct|namespace|enum(?:\s+class)?)\s+{}\b(?!\s*;)'
SKIPPED = ('build', '.git')


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for path in glob.glob(os.path.join(root, folder, '**', '*'), recursive=True):
            if os.path.isfile(path) and (path.endswith(SOURCE_SUFFIXES) or folder == '.ci/'):
                yield path
    for name in ROOT_FILES:
        if os.path.isfile(os.path.join(root, name)) and not name.endswith('.md'):
            yield os.path.join(root, name)


def code_of(path):
    """A file's text as code: C++ comments left out (string literals kept whole)."""
    with open(path, encoding='utf-8', errors='replace') as source:
        text = source.read()
    if not path.endswith(('.h', '.cpp')):
        return text
    # Comments out, strings kept: a string is matched first so that a "//" inside it stays.
    return re.sub(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/',
                  lambda m: m.group(0) if m.group(0).startswith('"') else ' ', text, flags=re.S)


def file_names(root):
    names = set()
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders if s not in SKIPPED]
        names.update(files)
    return names


class Sources:
    def __init__(self, root):
        self.code = {path: code_of(path) for path in source_files(root)}
        self.words = set()
        for text in self.code.values():
            self.words.update(re.findall(r'[A-Za-z_][A-Za-z0-9_]*', text))
        self.everything = '\n'.join(self.code.values())
        self.definers = {}

    def defining(self, name):
        """The files that define a class, struct, enum or namespace of that name."""
        if name not in self.definers:
            pattern = re.compile(DEFINITION.format(re.escape(name)))
            self.definers[name] = [text for path, text in self.code.items()
                                   if path.endswith(('.h', '.cpp')) and pattern.search(text)]
        return self.definers[name]

    def member_of(self, owner, member):
        if re.search(r'\b' + re.escape(owner) + r'::~?' + re.escape(member) + r'\b', self.everything):
            return True
        texts = self.defining(owner)
        if not texts:  # Qt's or the standard library's: a word is all that can be asked
            return member in self.words
        return any(re.search(r'\b' + re.escape(member) + r'\b', text) for text in texts)


def path_exists(root, item):
    path = os.path.join(root, item.rstrip('/'))
    return bool(glob.glob(path) or glob.glob(path + '.*'))  # a file may be named without its extension


def problems(root):
    with open(os.path.join(root, 'DESIGN.md'), encoding='utf-8') as design:
        text = design.read()
    quoted = re.findall(r'`([^`\n]+)`', text)
    sources = Sources(root)
    names = file_names(root)
    found = []
    for item in dict.fromkeys(TEXT_PATH.findall(re.sub(r'`[^`\n]+`', ' ', text))):
        item = item.rstrip('.,;:')
        if not path_exists(root, item):
            found.append(f'no such path: {item}')
    for item in dict.fromkeys(quoted):
        if item.startswith(SOURCE_FOLDERS) or item in ROOT_FILES:
            if not path_exists(root, item):
                found.append(f'no such path: {item}')
        elif FILE_NAME.match(item):
            if item not in names:
                found.append(f'no such file: {item}')
        elif NAME.match(item):
            parts = [part.lstrip('~') for part in re.sub(r'\(.*\)$', '', item).split('::')]
            missing = [part for part in parts if part not in sources.words]
            if missing:
                found.append(f'no such name in the code: {item}')
                continue
            for owner, member in zip(parts, parts[1:]):
                if not sources.member_of(owner, member):
                    found.append(f'no member {member} of {owner}: {item}')
                    break
    return found


def main():
    found = problems(sys.argv[1])
    for line in found:
        print(f'DESIGN.md: {line}')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
