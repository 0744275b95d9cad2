#!/usr/bin/env python3
"""Lists the functions of the views and reports that run longer than a page.

A function is counted from the first line of its signature to its closing
brace; a lambda counts as part of the function it is written in. The scan
reads C++ by its braces, after taking out comments, strings and preprocessor
lines, so it needs no compiler.

Usage: check_function_length.py [--limit N] [--all | --none-known] [app dir]
  Prints "file:line: name (N lines)" for every function over the limit
  (default 120) in app/widgets, app/screens and app/reports. Without --all it
  fails (exit 1) on a long function that is not in the list of those still
  waiting to be split below, and on a listed one that is no longer long, so the
  list only shrinks. With --none-known the list is taken as empty (for a tree
  of its own).
"""

import os
import re
import sys

FOLDERS = ("widgets", "screens", "reports")
LIMIT = 120

# Still longer than the limit; each one leaves this list when it is split.
STILL_LONG = set()

CONTAINER = re.compile(r"^(?:template\s*<.*>\s*)?(?:namespace|struct|class|union|enum)\b|\b(?:struct|class|enum)\s+[\w:]+[^()]*$"
                       r"|\bnamespace(?:\s+[\w:]+)?\s*$|\bextern\s*\"\"\s*$", re.S)
BODY = re.compile(r"\)\s*(?:const|override|final|noexcept|mutable|&|&&|->\s*[^;{}=]+|\s)*$", re.S)
CTOR_INIT = re.compile(r"\)\s*(?:noexcept\s*)?:(?!:)", re.S)
CONTROL = re.compile(r"^(?:if|for|while|switch|catch|do|else|return)\b")


def strip_code(text):
    """The text with comments, strings, character literals and preprocessor
    lines blanked out, line breaks kept."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum() \
                and not re.search(r"\b[uUL]$|\bu8$", text[max(0, i - 2):i]):
            i += 1  # a digit separator
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def name_of(header):
    """The qualified name a function header declares."""
    depth = 0
    for k, ch in enumerate(header):
        if ch == "<":
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
        elif ch == "(" and depth == 0:
            m = re.search(r"(operator\s*\S+?|~?[\w:]+)\s*$", header[:k])
            return m.group(1) if m else header[:k].strip()
    return header.strip()


def functions(path):
    """(first line, last line, name) of each function in the file."""
    code = strip_code(open(path, encoding="utf-8").read())
    found = []
    scopes = []  # names of the classes and namespaces we are in ("" for namespace)
    header, header_line = "", None
    i, n, line = 0, len(code), 1

    def skip_block(start, start_line):
        depth, j, ln = 0, start, start_line
        while j < n:
            ch = code[j]
            if ch == "\n":
                ln += 1
            elif ch == "{":
                depth += 1
            elif ch == "}":
                depth -= 1
                if depth == 0:
                    return j + 1, ln
            j += 1
        return n, ln

    while i < n:
        c = code[i]
        if c == "\n":
            line += 1
            if header.strip():
                header += " "
            i += 1
            continue
        if c == ";":
            header, header_line = "", None
        elif c == "}":
            if scopes:
                scopes.pop()
            header, header_line = "", None
        elif c == "{":
            h = " ".join(header.split())
            if CONTAINER.search(h) and not BODY.search(h):
                m = re.search(r"\b(?:struct|class|union)\s+(\w+)", h)
                scopes.append(m.group(1) if m else "")
                header, header_line = "", None
            else:
                init = CTOR_INIT.search(h)
                before = h[-1:] if h else ""
                is_body = (BODY.search(h) and not CONTROL.match(h)) or (
                    init and (before in ")}" or h.endswith(")")))
                if init and (before.isalnum() or before in "_>"):
                    is_body = False
                end, end_line = skip_block(i, line)
                if is_body and h:
                    qual = "::".join(s for s in scopes if s)
                    name = name_of(h)
                    if qual and "::" not in name:
                        name = qual + "::" + name
                    found.append((header_line or line, end_line, name))
                    header, header_line = "", None
                else:
                    header += "{}"
                line = end_line
                i = end
                continue
        else:
            if not c.isspace() and header_line is None:
                header_line = line
            header += c
        i += 1
    return found


def scan(app, limit):
    long_ones = []
    for folder in FOLDERS:
        base = os.path.join(app, folder)
        for root, _, files in os.walk(base):
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, f)
                rel = os.path.relpath(path, app)
                for first, last, name in functions(path):
                    if last - first + 1 > limit:
                        long_ones.append((rel, first, name, last - first + 1))
    return sorted(long_ones, key=lambda x: (-x[3], x[0]))


def main(argv):
    limit, show_all, app, known = LIMIT, False, None, STILL_LONG
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--limit" and args:
            limit = int(args.pop(0))
        elif a == "--all":
            show_all = True
        elif a == "--none-known":
            known = set()
        elif a in ("-h", "--help"):
            print(__doc__)
            return 0
        else:
            app = a
    app = app or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app")
    long_ones = scan(app, limit)
    for rel, first, name, count in long_ones:
        print(f"{rel}:{first}: {name} ({count} lines)")
    print(f"{len(long_ones)} functions over {limit} lines")
    if show_all:
        return 0
    bad = 0
    seen = {(rel, name) for rel, _, name, _ in long_ones}
    for rel, _, name, count in long_ones:
        if (rel, name) not in known:
            print(f"new long function: {rel}: {name} ({count} lines); split it into named parts")
            bad = 1
    for rel, name in sorted(known - seen):
        print(f"no longer long: {rel}: {name}; take it off the list in {os.path.basename(__file__)}")
        bad = 1
    return bad


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
