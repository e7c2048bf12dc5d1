#!/usr/bin/env bash
# The desktop entry and the AppStream metadata speak every language the window has a catalogue
# for: the menu's name, generic name, comment and search words, and the software centre's name,
# summary and every paragraph of the description. English is their untranslated text.
# Usage: entry_languages_test.sh DESKTOP_ENTRY METAINFO LANGUAGE...
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

entry=$1 metainfo=$2
shift 2
(($# > 0)) || fail_now "no language given"
[[ -s $entry ]] || fail_now "no desktop entry $entry"
[[ -s $metainfo ]] || fail_now "no AppStream metadata $metainfo"

paragraphs=$(grep -c '^ *<p>' "$metainfo" || true)
((paragraphs > 0)) || fail_now "the AppStream description has no paragraph"
for language in "$@"; do
  [[ $language == en ]] && continue
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no ${key}[$language]"
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$language\">." "$metainfo" ||
      fail "the AppStream metadata has no <$element xml:lang=\"$language\">"
  done
  translated=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
  ((translated == paragraphs)) ||
    fail "the AppStream description has $translated of its $paragraphs paragraphs in $language"
done
end_checks
echo "the desktop entry and the AppStream metadata speak: $*"
