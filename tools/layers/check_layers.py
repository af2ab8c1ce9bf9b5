#!/usr/bin/env python3
"""Fails when an include crosses the layer table (layers.txt): a folder including a folder its row does not
name, native code including a Windows header, Windows code including a header of a native folder, or a source
file in a folder the table does not name."""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inl", ".rc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Headers of the Windows platform and of the application frameworks over it.
WINDOWS_HEADERS = re.compile(
    r"^(windows|windef|winbase|winnt|winuser|wingdi|winreg|winerror|winnls|winver|winspool|wincrypt|winsock2?|"
    r"ws2tcpip|shlobj|shellapi|shlwapi|shobjidl|objbase|objidl|ole2|oleauto|olectl|unknwn|propidl|commctrl|"
    r"commdlg|richedit|tchar|mmsystem|dbghelp|psapi|tlhelp32|rpc|lmcons|direct|io|conio|process|crtdbg|comdef|"
    r"comutil|afx\w*|atl\w*)\.h$",
    re.IGNORECASE,
)


class Table:
    def __init__(self):
        self.world = {}  # folder -> "native" | "windows"
        self.allowed = {}  # folder -> set of folders
        self.testing = {}  # folder prefix -> set of folders its tests/ may include too

    def owner(self, path):
        """The longest folder of the table that holds `path` (a file or an include), or None."""
        best = None
        for folder in self.world:
            if path == folder or path.startswith(folder + "/"):
                if best is None or len(folder) > len(best):
                    best = folder
        return best


def read_table(path):
    table = Table()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            match = re.fullmatch(r"(native|windows|tests)\s+([\w./-]+):\s*(.*)", line)
            if not match:
                raise SystemExit(f"{path}:{number}: not a row of the layer table: {raw.strip()}")
            kind, folder, rest = match.groups()
            targets = set(rest.split())
            if kind == "tests":
                table.testing[folder] = targets
            else:
                table.world[folder] = kind
                table.allowed[folder] = targets
    for folder, targets in list(table.allowed.items()) + list(table.testing.items()):
        for target in targets:
            if target not in table.world:
                raise SystemExit(f"{path}: {folder} names {target}, which has no row")
    return table


def in_tests(relative, folder):
    rest = relative[len(folder) + 1:]
    return rest.split("/", 1)[0] == "tests"


def check_file(table, root, relative):
    folder = table.owner(relative)
    if folder is None:
        return [f"{relative}: its folder has no row in the layer table"]
    world = table.world[folder]
    allowed = set(table.allowed[folder]) | {folder}
    if in_tests(relative, folder):
        for prefix, extra in table.testing.items():
            if folder == prefix or folder.startswith(prefix + "/"):
                allowed |= extra
    problems = []
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(2).strip()
            where = f"{relative}:{number}"
            if header.startswith("."):
                # A relative include counts where it lands.
                header = os.path.normpath(os.path.join(os.path.dirname(relative), header)).replace(os.sep, "/")
            if world == "native" and WINDOWS_HEADERS.match(os.path.basename(header)):
                problems.append(f"{where}: Windows header <{header}> in native code")
                continue
            target = table.owner(header)
            if target is None:
                first = header.split("/", 1)[0]
                if "/" in header and any(f == first or f.startswith(first + "/") for f in table.world):
                    problems.append(f"{where}: {header} is in a folder the layer table does not name")
                continue
            if world == "windows" and table.world[target] == "native":
                problems.append(f"{where}: native header {header} in Windows code")
            elif target not in allowed:
                problems.append(f"{where}: {folder} may not include {target} ({header})")
    return problems


def sources(root):
    skip = {".git", "build"}
    for directory, subdirectories, files in os.walk(root):
        subdirectories[:] = sorted(d for d in subdirectories if d not in skip and not d.startswith("."))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def check(root, table_path):
    table = read_table(table_path)
    problems = []
    count = 0
    for relative in sources(root):
        count += 1
        problems.extend(check_file(table, root, relative))
    return count, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--table", default=os.path.join(os.path.dirname(__file__), "layers.txt"))
    args = parser.parse_args()
    count, problems = check(args.root, args.table)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} includes cross the layer table")
        return 1
    if count == 0:
        print("layers: no source files found")
        return 1
    print(f"layers: {count} source files keep to the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
