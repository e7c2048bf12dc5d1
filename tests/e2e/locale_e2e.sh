#!/usr/bin/env bash
# Runs the calculator in locales whose decimal point is not the point, with real key events, and
# reads each result back through the system clipboard: the display and the clipboard keep the
# calculator's own number texts whatever the locale says. Usage: locale_e2e.sh CALCULATOR (under
# an X server).
set -uo pipefail
readonly CALCULATOR=$1
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"

# Every locale of tests/locales.txt whose decimal point is not the point (CTest passes them), and
# each once more as the numbers of an English interface.
read -r -a decimal_locales <<<"${CALC_DECIMAL_LOCALES-}"
[[ ${#decimal_locales[@]} -gt 0 ]] || fail_now "CALC_DECIMAL_LOCALES names no locale"
settings=()
for l in "${decimal_locales[@]}"; do
    settings+=("LANG=$l.UTF-8" "LANG=en_US.UTF-8 LC_NUMERIC=$l.UTF-8")
done
for setting in "${settings[@]}"; do
    copy_context=$setting
    for assignment in $setting; do
        locale=${assignment#*=}
        if ! locale -a | grep -qix "${locale/UTF-8/utf8}"; then
            fail "$locale is not installed (scripts/install-deps.sh generates it)"
            continue 2
        fi
    done
    # shellcheck disable=SC2086  # one word an assignment
    env -u LC_ALL -u LANGUAGE -u LC_NUMERIC $setting "$CALCULATOR" &
    calculator=$!
    started_pids+=("$calculator")
    if ! wait_until has_main_window "$calculator"; then
        fail "$setting: the window never showed"
        continue
    fi
    window=$(main_window_of "$calculator")

    check_copy 56 "7 asterisk 8 Return"
    check_copy 0.33333333333333333 "1 slash 3 Return"
    check_copy 2.5 "5 slash 2 Return"
    check_copy 1.8446744073709552e19 "2 shift+6 6 4 Return"
    check_copy 3.5 "ctrl+v plus 1 Return" 2.5 # paste reads the clipboard's point
    process_ended "$calculator" && fail "$setting: the calculator ended while typing"
    kill "$calculator" 2>/dev/null
    wait "$calculator" 2>/dev/null
done

end_checks
echo "all locale checks passed"
