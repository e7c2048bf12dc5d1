# shellcheck shell=bash
# Helpers for the tests of the calculator's icon in D-Bus notification areas (StatusNotifierItem
# with its menu over com.canonical.dbusmenu), through gdbus on the test's private session bus.
# Sourced after ../x_session_lib.sh.

readonly WATCHER=org.kde.StatusNotifierWatcher
readonly ITEM_PATH=/StatusNotifierItem

# The command prefix of the test's bus clients: none where the bus is the test's own; where the
# session and its bus belong to another user (the Wayland session under sway), that user's
# ("${as_user_prefix[@]}": a command, not a function, so that a client in the background keeps
# its own pid).
bus_client=()
bus_call() { "${bus_client[@]}" gdbus call --session --timeout 5 "$@" 2>/dev/null; }

name_has_owner() {
    [[ $(bus_call --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1") == "(true,)" ]]
}
watcher_running() { name_has_owner "$WATCHER"; }
watcher_gone() { ! watcher_running; }

watcher_property() {
    bus_call --dest "$WATCHER" --object-path /StatusNotifierWatcher \
        --method org.freedesktop.DBus.Properties.Get "$WATCHER" "$1"
}
host_registered() { [[ $(watcher_property IsStatusNotifierHostRegistered) == "(<true>,)" ]]; }

# The process that owns a bus name.
owner_pid() {
    bus_call --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}

# The bus name under which the watcher lists an item of process $1; printed when there is one.
# An entry is a bus name, or a bus name followed by the item's path.
item_of() {
    local entry
    for entry in $(watcher_property RegisteredStatusNotifierItems | grep -o "'[^']*'" | tr -d "'"); do
        if [[ $(owner_pid "${entry%%/*}") == "$1" ]]; then
            echo "${entry%%/*}"
            return 0
        fi
    done
    return 1
}
item_registered() { item_of "$1" >/dev/null; }
item_unregistered() { ! item_registered "$1"; }

# A property of the item $1, as gdbus prints it.
item_property() {
    bus_call --dest "$1" --object-path "$ITEM_PATH" \
        --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$2"
}

# Calls a method of the item $1: Activate, ContextMenu, ... with two integer arguments.
item_call() { bus_call --dest "$1" --object-path "$ITEM_PATH" --method "org.kde.StatusNotifierItem.$2" -- "$3" "$4" >/dev/null; }

# The object path of the item's menu.
menu_path_of() { item_property "$1" Menu | sed -n "s/^(<objectpath '\(.*\)'>,)$/\1/p"; }

# The entries of the menu at path $2 of service $1, one a line: "ID label" or "ID -" for a
# separator, in their order.
menu_entries() {
    bus_call --dest "$1" --object-path "$2" --method com.canonical.dbusmenu.GetLayout \
        -- 0 -1 '@as []' |
        grep -o "<([0-9]*, {[^}]*}" |
        sed -e "s/^<(\([0-9]*\), {.*'type': <'separator'>.*/\1 -/" \
            -e "s/^<(\([0-9]*\), {.*'label': <'\([^']*\)'>.*/\1 \2/"
}

# Sends the menu entry $3 of service $1 and path $2 the event $4 ("clicked", "opened", ...).
menu_event() {
    bus_call --dest "$1" --object-path "$2" --method com.canonical.dbusmenu.Event \
        -- "$3" "$4" '<int32 0>' 0 >/dev/null
}

# Logs the watcher's signals, with the bus's times, into the file $1 (see signal_time_ms).
start_watcher_log() {
    start_helper dbus-monitor --session "type='signal',interface='$WATCHER'" >"$1" 2>/dev/null
    # The monitor's first lines are about its own name.
    wait_until grep -q NameLost "$1"
}

# The time, in milliseconds since the epoch, of the first signal $2 in the log $1 whose first
# argument is $3 (any when none is given); fails when there is none.
signal_time_ms() {
    awk -v member="member=$2" -v argument="${3-}" '
        function ms(field, parts) { split(substr(field, 6), parts, "."); return parts[1] substr(parts[2] "000", 1, 3) }
        $1 == "signal" && index($0, member) {
            if (argument == "") { found = ms($2); exit }
            pending = ms($2); next
        }
        $1 == "signal" { pending = ""; next }
        pending != "" && $0 == "   string \"" argument "\"" { found = pending; exit }
        END { if (found == "") exit 1; print found }' "$1"
}

# Starts the tests' stand-in watcher (stand_in_watcher) in mode $1, its output in the file $2 and
# its input from the file $3 (none when not given), and waits until it owns the watcher's name.
# STAND_IN_WATCHER names the tool.
start_stand_in_watcher() {
    # Not through start_helper: a job in the background reads /dev/null unless told otherwise.
    "${bus_client[@]}" "$STAND_IN_WATCHER" "$1" >"$2" <"${3:-/dev/null}" &
    helper_pids+=("$!")
    wait_until grep -qxs owned "$2"
}

# The window that the window manager reports as the active one, in decimal.
active_window() {
    local id
    id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*' | head -n 1)
    [[ -n $id ]] && echo $((id))
}
is_active() { [[ $(active_window) == "$1" ]]; }

# Watches the window $1's answers to pings for $2 milliseconds, in the background, with the result
# in the file $3 (see check_pings). PING_WATCH names the tool.
start_ping_watch() {
    start_helper "$PING_WATCH" "$1" "$2" >"$3"
    wait_until grep -qx ready "$3" || fail_now "the ping watch did not start"
}
# The slowest answer in the file $1 must have come within $2 milliseconds; $3 names the case.
check_pings() {
    wait_until grep -q '^worst_ms=' "$1" || fail_now "the ping watch gave no result"
    local worst
    worst=$(sed -n 's/^worst_ms=\([0-9]*\).*/\1/p' "$1")
    echo "$3: the slowest answer to a ping took $worst ms"
    ((worst <= $2)) || fail "$3: the window took $worst ms to answer a ping (at most $2 ms)"
}

# A close request hides the window and keeps the program and its XEmbed icon; a left click on the
# icon shows the window again. Needs CLOSE_REQUEST, the close-request tool.
close_hides_to_xembed_icon_and_back() {
    local window=$1 pid=$2
    "$CLOSE_REQUEST" "$window"
    wait_until hidden "$window" || fail_now "a close request did not hide the window"
    process_running "$pid" || fail_now "a close request ended the program"
    find_icon "$pid" || fail_now "the icon went away with the window"
    # shellcheck disable=SC2154  # find_icon leaves the icon's middle in icon_x and icon_y
    xdotool mousemove "$icon_x" "$icon_y" click 1
    wait_until viewable "$window" || fail "a left click on the icon did not show the window"
}
