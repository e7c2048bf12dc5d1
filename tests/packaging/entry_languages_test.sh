#!/usr/bin/env bash
# The desktop entry and the AppStream metadata speak every language the window has a catalogue
# for: the menu's name, generic name, comment and search words, and the software centre's name,
# summary and every paragraph of the description, each in a text of its own, not the English one.
# English is their untranslated text; a paragraph's translations follow it.
# Usage: entry_languages_test.sh DESKTOP_ENTRY METAINFO LANGUAGE...
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

entry=$1 metainfo=$2
shift 2
(($# > 0)) || fail_now "no language given"
[[ -s $entry ]] || fail_now "no desktop entry $entry"
[[ -s $metainfo ]] || fail_now "no AppStream metadata $metainfo"

# One line for each text missing or left in English.
problems=$(python3 - "$entry" "$metainfo" "$@" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree

entry_path, metainfo_path, *languages = sys.argv[1:]
languages = [language for language in languages if language != "en"]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"

def text(element):
    return " ".join("".join(element.itertext()).split())

def check(where, english, translations):
    for language in languages:
        translated = translations.get(language, "")
        if not translated:
            print(f"{where} has no text in {language}")
        elif translated == english:
            print(f"{where} in {language} is the English text")

entry = {}
with open(entry_path, encoding="utf-8") as lines:
    for line in lines:
        if line.startswith("["):
            if entry:
                break
            continue
        key, _, value = line.rstrip("\n").partition("=")
        entry[key] = value.strip()
for key in ("Name", "GenericName", "Comment", "Keywords"):
    translations = {name[len(key) + 1:-1]: value for name, value in entry.items()
                    if name.startswith(key + "[") and name.endswith("]")}
    check(f"the desktop entry's {key}", entry.get(key, ""), translations)

component = ElementTree.parse(metainfo_path).getroot()
for tag in ("name", "summary"):
    english = [text(element) for element in component.findall(tag) if LANG not in element.attrib]
    translations = {element.get(LANG): text(element) for element in component.findall(tag)
                    if LANG in element.attrib}
    check(f"the AppStream <{tag}>", english[0] if english else "", translations)

paragraphs = []
description = component.find("description")
for element in description if description is not None else []:
    if element.tag != "p":
        continue
    if LANG in element.attrib:
        if paragraphs:
            paragraphs[-1][1][element.get(LANG)] = text(element)
    else:
        paragraphs.append((text(element), {}))
if not paragraphs:
    print("the AppStream description has no paragraph")
for number, (english, translations) in enumerate(paragraphs, 1):
    check(f"the AppStream description's paragraph {number}", english, translations)
PYTHON
) || fail_now "the desktop entry or the AppStream metadata could not be read"
while read -r problem; do
  [[ -n $problem ]] && fail "$problem"
done <<<"$problems"
end_checks
echo "the desktop entry and the AppStream metadata speak: $*"
