#!/usr/bin/env python3
"""Builds the offline phrase table, the rule table and the phrase files from i18n/.

    scripts/gen_translations.py                 write the generated files
    scripts/gen_translations.py --check         fail when they are out of date
    scripts/gen_translations.py --i18n DIR ...  read the sources from DIR

Each i18n/<code>.tsv holds the same keys in the same order, each
i18n/<code>.rules.tsv the answers of the rules of i18n/rules.tsv in their
order (i18n/README.md describes the formats). Output:
  app/services/offline_astrology_dictionary_phrases.cpp  the [table] sections
  app/services/offline_astrology_dictionary_rules_table.cpp  the rules
  assets/langs/<code>.json                               the [file] section,
      for every language that has at least one written entry there.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "i18n"
TABLE = ROOT / "app/services/offline_astrology_dictionary_phrases.cpp"
RULES = ROOT / "app/services/offline_astrology_dictionary_rules_table.cpp"
LANGS = ROOT / "assets/langs"
# How a rule reads a part of the text (offline_astrology_dictionary_rules.cpp).
READINGS = {
    "text", "trimmed", "tr", "lower", "upper", "number", "planet", "planet-name", "sign", "sign-name",
    "sign-word", "house", "house-number", "house-name", "list", "month", "weekday", "short-month",
    "month-name", "year-ordinal", "arrow", "spaced", "degree", "bare", "hosts", "hosts-exact", "known",
    "known-ci", "answered", "asked",
}
PLACEHOLDER = re.compile(r"\{([a-z][a-z0-9-]*)\}")
PART = re.compile(r'^([a-z][a-z0-9-]*)(\??)=([a-z-]+)\((?:(\d)|"([^"]+)")\)$')
# Column order of the compiled table (kCodes in the dictionary).
CODES = "hi bn te ta mr gu kn ml pa or de es fr it mk vi en".split()


def unescape(s):
    out, i = [], 0
    while i < len(s):
        if s[i] == "\\" and i + 1 < len(s):
            out.append({"t": "\t", "n": "\n", "\\": "\\"}.get(s[i + 1], "\\" + s[i + 1]))
            i += 2
        else:
            out.append(s[i])
            i += 1
    return "".join(out)


def read_language(code, src=SRC):
    """Returns (complete, {section: [(key, value-or-None)]})."""
    path = src / f"{code}.tsv"
    sections, current, complete = {}, None, None
    for n, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line:
            continue
        if line.startswith("#"):
            if line.startswith("# complete:"):
                complete = line.split(":", 1)[1].strip() == "yes"
            continue
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1], [])
            continue
        if current is None or "\t" not in line:
            sys.exit(f"{path}:{n}: expected 'English<TAB>translation' inside a section")
        key, value = line.split("\t", 1)
        current.append((unescape(key), unescape(value) or None))
    if complete is None:
        sys.exit(f"{path}: missing '# complete: yes|no' line")
    return complete, sections


def fail(path, n, message):
    sys.exit(f"{path}:{n}: {message}" if n else f"{path}: {message}")


def python_pattern(pattern):
    """The rule's pattern in Python's dialect, only to see that it compiles."""
    pattern = re.sub(r"\\u\{([0-9A-Fa-f]+)\}", lambda m: "\\U%08X" % int(m.group(1), 16), pattern)
    return re.sub(r"\\u([0-9A-Fa-f]{4})", lambda m: "\\u" + m.group(1), pattern)


def rule_lines(path, expected):
    """(line number, line) of each row of the [rules] section."""
    section = None
    for n, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
            continue
        if section != "rules" or "\t" not in line:
            fail(path, n, f"expected {expected!r} inside [rules]")
        yield n, line


def read_rule_table(src):
    """[(name, pattern or None, ignore_case, {placeholder: (reading, group, phrase, required)}, line)]."""
    path = src / "rules.tsv"
    rules, names = [], set()
    for n, line in rule_lines(path, "name<TAB>/pattern/<TAB>placeholders"):
        cells = line.split("\t")
        name = cells[0]
        if not re.fullmatch(r"[a-z][a-z0-9-]*", name):
            fail(path, n, f"a rule's name is lower-case words joined by '-': {name!r}")
        if name in names:
            fail(path, n, f"rule {name!r} is named twice")
        names.add(name)
        if cells[1:] == ["(code)"]:
            rules.append((name, None, False, {}, n))
            continue
        if len(cells) != 3:
            fail(path, n, f"rule {name!r}: expected 'name<TAB>/pattern/flags<TAB>placeholders' or 'name<TAB>(code)'")
        m = re.fullmatch(r"/(.+)/(i?)", cells[1])
        if not m:
            fail(path, n, f"rule {name!r}: the pattern is written /…/ or /…/i")
        pattern, ignore_case = m.group(1), m.group(2) == "i"
        try:
            groups = re.compile(python_pattern(pattern)).groups
        except re.error as e:
            fail(path, n, f"rule {name!r}: the pattern does not compile: {e}")
        parts = {}
        for spec in re.findall(r'[^\s"]+"[^"]*"\)|\S+', cells[2]):
            p = PART.match(spec)
            if not p:
                fail(path, n, f"rule {name!r}: {spec!r} is not name=reading(group) or name=reading(\"Phrase\")")
            part, optional, reading, group, phrase = p.groups()
            if reading not in READINGS:
                fail(path, n, f"rule {name!r}: no reading {reading!r} (known: {', '.join(sorted(READINGS))})")
            if group is not None and int(group) > groups:
                fail(path, n, f"rule {name!r}: {part} reads group {group}, the pattern has {groups}")
            if part in parts:
                fail(path, n, f"rule {name!r}: placeholder {part!r} is declared twice")
            parts[part] = (reading, int(group) if group else 0, phrase, not optional)
        if not parts and groups:
            fail(path, n, f"rule {name!r}: the pattern reads groups but the rule declares no placeholder")
        rules.append((name, pattern, ignore_case, parts, n))
    return rules


def read_rule_answers(src, code, rules):
    """The language's answer of every pattern rule, in table order."""
    path = src / f"{code}.rules.tsv"
    if not path.exists():
        fail(path, 0, "missing (every language answers every rule)")
    answers = {}
    for n, line in rule_lines(path, "rule<TAB>answer"):
        name, value = line.split("\t", 1)
        answers[name] = (unescape(value), n)
    expected = [r[0] for r in rules if r[1] is not None]
    if list(answers) != expected:
        missing = [x for x in expected if x not in answers]
        unknown = [x for x in answers if x not in expected]
        what = (f"no answer for rule {missing[0]!r}" if missing else f"rule {unknown[0]!r} is not in i18n/rules.tsv"
                if unknown else "the rules are not in the order of i18n/rules.tsv")
        fail(path, 0, what)
    for name, pattern, _, parts, _ in rules:
        if pattern is None:
            continue
        value, n = answers[name]
        if not value.strip():
            fail(path, n, f"rule {name!r}: empty answer")
        used = set(PLACEHOLDER.findall(value))
        for p in sorted(used - set(parts)):
            fail(path, n, f"rule {name!r}: {{{p}}} is no placeholder of the rule")
        for p, (_, _, _, required) in parts.items():
            if required and p not in used:
                fail(path, n, f"rule {name!r}: the answer lacks {{{p}}}")
    return {name: value for name, (value, _) in answers.items()}


def narrow_string(s):
    if s is None:
        return "nullptr"
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def build_rules(src):
    rules = read_rule_table(src)
    answers = {code: read_rule_answers(src, code, rules) for code in CODES}
    lines = [
        "// The rule table of the offline dictionary: the patterns of composed texts",
        "// in the order they are asked, the placeholders each reads and the answer of",
        "// every language (column order: hi bn te ta mr gu kn ml pa or de es fr it mk",
        "// vi en); a row without a pattern is a step written in code.",
        "// Generated by scripts/gen_translations.py from i18n/rules.tsv and",
        "// i18n/<code>.rules.tsv; edit those.",
        '#include "services/offline_astrology_dictionary_rules.h"',
        "",
        "namespace vt::dict {",
        "namespace {",
        "",
        "const RuleRow kRules[] = {",
    ]
    for name, pattern, ignore_case, parts, _ in rules:
        if pattern is None:
            lines.append(f"    {{{narrow_string(name)}, nullptr, false, nullptr, {{}}}},")
            continue
        spec = " ".join(f'{p}={r}({g if ph is None else chr(34) + ph + chr(34)})' for p, (r, g, ph, _) in parts.items())
        cells = ", ".join(narrow_string(answers[c][name]) for c in CODES)
        lines.append(f"    {{{narrow_string(name)}, {narrow_string(pattern)}, {str(ignore_case).lower()}, "
                     f"{narrow_string(spec)},\n     {{{cells}}}}},")
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "const RuleRow *ruleRows(int *count) {",
        "    *count = int(sizeof(kRules) / sizeof(kRules[0]));",
        "    return kRules;",
        "}",
        "",
        "} // namespace vt::dict",
        "",
    ]
    return "\n".join(lines)


def cpp_string(s):
    if s is None:
        return "nullptr"
    return 'u"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def build(src=SRC):
    langs = {code: read_language(code, src)[1] for code in CODES}
    ref = langs[CODES[0]]
    for name, entries in ref.items():
        keys = [k for k, _ in entries]
        repeated = sorted({k for k in keys if keys.count(k) > 1})
        if repeated:
            sys.exit(f"i18n/{CODES[0]}.tsv: [{name}] holds a key twice: {repeated[0]!r}")
    for code, sections in langs.items():
        for name in ("table", "file"):
            if [k for k, _ in sections.get(name, [])] != [k for k, _ in ref.get(name, [])]:
                sys.exit(f"i18n/{code}.tsv: keys of [{name}] differ from i18n/{CODES[0]}.tsv")

    lines = [
        "// The phrase table of the offline dictionary: fixed English UI texts in",
        "// screen order, with their translations. Column order: hi bn te ta mr gu kn ml",
        "// pa or de es fr it mk vi en; nullptr marks a code the entry does not hold.",
        "// UTF-16, so that a look-up wraps the constant text instead of copying it.",
        "// Generated by scripts/gen_translations.py from i18n/<code>.tsv; edit those.",
        '#include "services/offline_astrology_dictionary_rules.h"',
        "",
        "namespace vt::dict {",
        "namespace {",
        "",
        "const WideRow kPhrases[] = {",
    ]
    for i, (key, _) in enumerate(ref["table"]):
        cells = ", ".join(cpp_string(langs[c]["table"][i][1]) for c in CODES)
        lines.append(f"    {{{cpp_string(key)}, {{{cells}}}}},")
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "const NameTable &phraseTable() {",
        "    static const NameTable t(kPhrases, int(sizeof(kPhrases) / sizeof(kPhrases[0])));",
        "    return t;",
        "}",
        "",
        "} // namespace vt::dict",
        "",
    ]
    out = {TABLE: "\n".join(lines), RULES: build_rules(src)}
    for code in CODES:
        if code == "en":
            continue
        entries = {k: v for k, v in langs[code].get("file", []) if v is not None}
        if entries:
            out[LANGS / f"{code}.json"] = json.dumps(entries, ensure_ascii=False, indent=1)
    return out


def main():
    args = sys.argv[1:]
    check = "--check" in args
    src = pathlib.Path(args[args.index("--i18n") + 1]) if "--i18n" in args else SRC
    stale = []
    for path, text in build(src).items():
        old = path.read_text(encoding="utf-8") if path.exists() else None
        if old == text:
            continue
        if check:
            stale.append(str(path.relative_to(ROOT)))
        else:
            path.write_text(text, encoding="utf-8")
            print(f"wrote {path.relative_to(ROOT)}")
    if stale:
        sys.exit("out of date (run scripts/gen_translations.py): " + ", ".join(stale))


if __name__ == "__main__":
    main()
