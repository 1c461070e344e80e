#!/usr/bin/env bash
# Lists of window ids (plain numbers) are split into words on purpose.
# shellcheck disable=SC2086,SC2046
# Screenshots of every window of the program, with a light and with a dark desktop palette,
# taken as a fan would open them: clicks on the main window's pictures and inside the windows.
#
#   tools/screenshots/take-screenshots.sh BUILD_DIR OUT_DIR
#
# BUILD_DIR holds bin/calvento with the content laid beside it (and lib/calvento2004/).
# OUT_DIR receives <window>-light.png and <window>-dark.png.
# SHOTS_THEMES="light" (or "dark") takes one run only.
#
# Needs Xvfb, openbox, xdotool, xwininfo, xprop and ImageMagick (import, convert); the dark run
# needs Qt's GTK 3 platform theme and Adwaita's dark theme:
#   apt-get install -y --no-install-recommends xvfb openbox xdotool x11-utils imagemagick \
#       qt6-gtk-platformtheme gnome-themes-extra
set -euo pipefail

usage() {
    echo "usage: $0 BUILD_DIR OUT_DIR" >&2
    exit 2
}
[ $# -eq 2 ] || usage
build=$(cd "$1" && pwd) || usage
mkdir -p "$2"
out=$(cd "$2" && pwd)
themes=${SHOTS_THEMES:-light dark}

[ -x "$build/bin/calvento" ] || { echo "no program at $build/bin/calvento" >&2; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xprop import convert; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

# The screen is larger than any window the program opens beside another, so nothing is cut off.
screen_w=1280
screen_h=1024
margin=20
# Photos fade in, the schedule reads its files: a window is left this long before its shot.
settle=2.5
# PNGs over this are written again in 256 colours.
max_bytes=200000

work=$(mktemp -d /tmp/calvento-shots.XXXXXX)
xvfb_pid=
wm_pid=
app_pid=

cleanup() {
    # Only the processes this script started, by their ids.
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $app_pid $wm_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

log() { echo "[shots] $*" >&2; }

# --- An X server and a window manager of our own -------------------------------------------

# A display between 100 and 120 that nobody holds; another script may start its own at the same
# moment, so a server that dies at once makes us try the next number.
start_xvfb() {
    local n
    for n in $(seq 100 120); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if ! kill -0 "$xvfb_pid" 2>/dev/null; then
                break
            fi
            if [ -e "/tmp/.X11-unix/X$n" ] && DISPLAY=":$n" xprop -root >/dev/null 2>&1; then
                export DISPLAY=":$n"
                log "X server on $DISPLAY"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    echo "no free X display between 100 and 120" >&2
    exit 1
}

# openbox with its default configuration (its own HOME): frames, focus and Alt+F4 as shipped.
start_wm() {
    mkdir -p "$work/wm-home"
    HOME="$work/wm-home" openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    exit 1
}

# --- The program -------------------------------------------------------------------------

# A copy of the build, because the program writes result and outline files beside itself; and
# a home, settings and data folder of its own, so the user's files are never touched.
start_program() {
    local theme=$1 prefix=${2:-}
    local run="$work/run-$theme"
    if [ ! -d "$run/app" ]; then
        mkdir -p "$run/app" "$run/home" "$run/config" "$run/data" "$run/cache" "$run/runtime"
        chmod 700 "$run/runtime"
        cp -a "$build/bin" "$run/app/"
        [ -d "$build/lib" ] && cp -a "$build/lib" "$run/app/"
    fi
    local unset=() env=(HOME="$run/home" XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data"
               XDG_CACHE_HOME="$run/cache" XDG_RUNTIME_DIR="$run/runtime"
               LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb)
    # Without a prefix that names the game, no game pictures: a fan without the game.
    env+=(WINEPREFIX="${prefix:-$run/no-wine}")
    if [ "$theme" = dark ]; then
        env+=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QT_STYLE_OVERRIDE=Fusion)
    else
        unset=(-u QT_QPA_PLATFORMTHEME -u GTK_THEME -u QT_STYLE_OVERRIDE)
    fi
    (cd "$run/app/bin" && exec env "${unset[@]}" "${env[@]}" ./calvento) >>"$work/program-$theme.log" 2>&1 &
    app_pid=$!
    main=
    for _ in $(seq 100); do
        main=$(main_window || true)
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || { cat "$work/program-$theme.log" >&2; echo "no main window" >&2; exit 1; }
    # The link banner opens just after the first paint, the banner animation a moment later.
    sleep 3
}

stop_program() {
    [ -n "$app_pid" ] || return 0
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

# --- Windows -----------------------------------------------------------------------------

# The program's mapped top-level windows, by id.
program_windows() {
    # Sorted as text, as comm wants it.
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort || true
}

# "x y w h" of a window with the window manager's frame around it.
frame_of() {
    local id=$1 info x y w h l=0 r=0 t=0 b=0 ext
    info=$(xwininfo -id "$id" 2>/dev/null) || return 1
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    ext=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    if [ -n "$ext" ]; then
        IFS=, read -r l r t b <<<"$ext"
    fi
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The main window and the link banner under it, by title: "Calvento" for both, or "Calvento
# links" for the banner.
is_shell() {
    xdotool getwindowname "$1" 2>/dev/null | grep -Eqix 'calvento( links?)?'
}

# The main window: the largest of those two.
main_window() {
    local id best='' area=0 g
    for id in $(program_windows); do
        is_shell "$id" || continue
        read -r _ _ w h <<<"$(frame_of "$id")"
        g=$((w * h))
        if [ "$g" -gt "$area" ]; then
            area=$g
            best=$id
        fi
    done
    [ -n "$best" ] && echo "$best"
}

# Waits for windows that were not there before (ids in $before) and prints them, once their
# number has stayed the same for a moment (the knockout stages open as three).
new_windows() {
    local before=$1 now fresh last='' same=0 _
    for _ in $(seq 80); do
        # The main window and the link banner are never what a click opened: the banner is
        # made again when a window closes.
        now=$(program_windows | while read -r id; do
            is_shell "$id" || echo "$id"
        done)
        fresh=$(comm -13 <(tr ' ' '\n' <<<"$before" | sort) <(echo "$now") | tr '\n' ' ')
        if [ -n "${fresh// /}" ] && [ "$fresh" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 5 ] && { echo "$fresh"; return 0; }
        else
            same=0
        fi
        last=$fresh
        sleep 0.1
    done
    [ -n "${last// /}" ] && { echo "$last"; return 0; }
    return 1
}

is_open() { program_windows | grep -qx "$1"; }

wait_closed() {
    local id=$1 _
    for _ in $(seq 10); do
        is_open "$id" || return 0
        sleep 0.1
    done
    return 1
}

# The pointer rests in the screen's corner, so no hover colour or tool tip is in a shot.
rest_pointer() { xdotool mousemove $((screen_w - 1)) $((screen_h - 1)); }

# A click at x,y inside a window, as a fan's.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

# Opens what a click at x,y in a window opens and prints the new windows' ids.
open_by_click() {
    local before
    before=$(program_windows | tr '\n' ' ')
    click_in "$1" "$2" "$3"
    rest_pointer
    new_windows "$before"
}

# The shot: the screen cut to the windows given, plus a margin, without metadata.
shot() {
    local name=$1
    shift
    local id x0=$screen_w y0=$screen_h x1=0 y1=0 x y w h
    sleep "$settle"
    rest_pointer
    for id in "$@"; do
        read -r x y w h <<<"$(frame_of "$id")" || continue
        [ "$x" -lt "$x0" ] && x0=$x
        [ "$y" -lt "$y0" ] && y0=$y
        [ $((x + w)) -gt "$x1" ] && x1=$((x + w))
        [ $((y + h)) -gt "$y1" ] && y1=$((y + h))
    done
    x0=$((x0 - margin < 0 ? 0 : x0 - margin))
    y0=$((y0 - margin < 0 ? 0 : y0 - margin))
    x1=$((x1 + margin > screen_w ? screen_w : x1 + margin))
    y1=$((y1 + margin > screen_h ? screen_h : y1 + margin))
    local file="$out/$name-$theme.png"
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -strip \
        -define png:compression-level=9 "$file"
    if [ "$(stat -c %s "$file")" -gt "$max_bytes" ]; then
        convert "$work/screen.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -strip \
            -colors 256 -define png:compression-level=9 "PNG8:$file"
    fi
    log "$name-$theme.png ($((x1 - x0))x$((y1 - y0)), $(stat -c %s "$file") bytes)"
}

# Closes a window as a fan would: Escape; where Escape does nothing, its close picture at x,y
# (or the window manager's close button of a framed window); Alt+F4 as the last resort. Says
# which one did it, so a run shows where Escape does not work.
close_window() {
    local id=$1 cx=${2:-} cy=${3:-} label
    label=$(xdotool getwindowname "$id" 2>/dev/null || echo "$id")
    is_open "$id" || return 0
    xdotool windowactivate "$id" 2>/dev/null || true
    sleep 0.3
    # Escape only when the window has the focus: elsewhere it would close another window.
    if [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]; then
        xdotool key Escape
        if wait_closed "$id"; then
            log "  closed '$label' with Escape"
            return 0
        fi
    fi
    local x y w h t
    read -r x y w h <<<"$(frame_of "$id")"
    t=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | cut -d, -f3 | tr -d ' ')
    if [ -n "$t" ] && [ "$t" -gt 0 ]; then
        # openbox's close button, at the right end of the title bar.
        xdotool mousemove $((x + w - 11)) $((y + t / 2)) click 1
    elif [ -n "$cx" ]; then
        xdotool mousemove --window "$id" "$cx" "$cy" click 1
    fi
    rest_pointer
    if wait_closed "$id"; then
        log "  closed '$label' with its close picture"
        return 0
    fi
    xdotool windowactivate "$id" 2>/dev/null || true
    sleep 0.2
    xdotool key alt+F4
    if wait_closed "$id"; then
        log "  closed '$label' with Alt+F4 (Escape and the close picture did nothing)"
        return 0
    fi
    log "  could not close '$label'"
    return 1
}

# Everything but the main window and the link banner, closed so the next click reaches the
# main window.
close_all_but_main() {
    local id
    for id in $(program_windows); do
        [ "$id" = "$main" ] && continue
        is_shell "$id" && continue
        close_window "$id" "$@" || true
    done
}

# The windows among ids whose title matches a pattern (first one).
titled() {
    local pattern=$1 id
    shift
    for id in "$@"; do
        xdotool getwindowname "$id" 2>/dev/null | grep -Eq "$pattern" && { echo "$id"; return 0; }
    done
    return 1
}

# A fake Wine prefix in which the game is installed: system.reg names the game's install folder
# under the game's registry key, and that folder exists under drive_c. Nothing is run from it.
make_wine_prefix() {
    local prefix=$1
    mkdir -p "$prefix/drive_c/Program Files/EA SPORTS/UEFA EURO 2004"
    cat >"$prefix/system.reg" <<'EOF'
WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win32

[Software\\EA SPORTS\\UEFA EURO 2004] 1700000000
#time=1da000000000000
"DisplayName"="UEFA EURO 2004"
"Install Dir"="C:\\Program Files\\EA SPORTS\\UEFA EURO 2004\\"
EOF
}

# Months back from the calendar's month (today's) to June 2004.
months_to_june_2004() {
    local y m
    y=$(date +%Y)
    m=$(date +%-m)
    echo $(((y - 2004) * 12 + m - 6))
}

# --- The windows, one after another ------------------------------------------------------

# Places in the main window (500 x 301): the pictures are 48 x 48 from these corners.
take_all() {
    local w ids stage map card teams
    # The main window with the link banner under it.
    shot main-window $(program_windows)

    # Schedule, then a match report from it and the knockout stages from its list.
    ids=$(open_by_click "$main" 112 112) || { log "schedule did not open"; return 1; }
    stage=$(titled 'Schedule' $ids || echo "${ids%% *}")
    shot schedule "$stage"
    # The report picture of the last fixture of the group.
    if ids=$(open_by_click "$stage" 536 225); then
        shot match-report $ids
        for w in $ids; do close_window "$w"; done
    else
        log "no match report opened"
    fi
    # "Final Stage" is the last entry of the stage list.
    local before
    before=$(program_windows | tr '\n' ' ')
    click_in "$stage" 390 21
    xdotool key End
    sleep 0.2
    xdotool key Return
    rest_pointer
    if ids=$(new_windows "$before"); then
        shot knockout-stage $ids
        # Quarter-finals, semi-finals and final close as one, from the quarter-finals.
        w=$(titled 'Quarter' $ids || echo "${ids%% *}")
        close_window "$w" 584 17 || true
    else
        log "the knockout stages did not open"
    fi
    close_all_but_main 584 16

    # Stadiums: the map, then the Dragao's red spot, which opens the stadium beside the map.
    if map=$(open_by_click "$main" 224 112); then
        map=${map%% *}
        shot stadium-map "$map"
        if ids=$(open_by_click "$map" 87 98); then
                shot stadium $ids "$map"
            for w in $ids; do close_window "$w" 481 17 || true; done
        else
            log "no stadium opened from the map"
        fi
        close_all_but_main 224 24
    fi

    # Teams, its squad, and a player of the squad.
    if teams=$(open_by_click "$main" 168 112); then
        teams=${teams%% *}
        shot teams "$teams"
        click_in "$teams" 30 167   # "Rosters"
        sleep 1
        if card=$(open_by_click "$teams" 147 224); then   # the ninth player of the list
                shot player-card $card
            for w in $card; do close_window "$w" 480 17 || true; done
        else
            log "no player card opened"
        fi
        close_all_but_main 480 17
    fi

    # Players, History, Referees and Euro Stuff: one picture each.
    local item
    for item in "players-database 280 112 480 17" "history 112 176 480 17" \
                "referees 168 176 480 17" "memorabilia 224 176 333 12"; do
        read -r name x y cx cy <<<"$item"
        if ids=$(open_by_click "$main" "$x" "$y"); then
                shot "$name" $ids
            close_all_but_main "$cx" "$cy"
        else
            log "$name did not open"
        fi
    done

    # The matches of 12 June 2004: the calendar's left arrow back to June 2004, then the 12th
    # (a Saturday, second row: June 2004 starts on a Tuesday, the week on Monday).
    local back
    back=$(months_to_june_2004)
    xdotool mousemove --window "$main" 323 98 click --repeat "$back" --delay 25 1
    sleep 0.5
    if ids=$(open_by_click "$main" 449 160); then
        shot todays-matches $ids
        close_all_but_main 480 17
    else
        log "no matches window opened from the calendar"
    fi

    # "Set Local Time" and the small "Credits" picture.
    if ids=$(open_by_click "$main" 192 240); then
        shot local-time $ids
        close_all_but_main
    fi
    if ids=$(open_by_click "$main" 137 60); then
        shot help $ids
        close_all_but_main 480 17
    fi
}

# With the game found in a Wine prefix: "Game Options" on the main window, and the launcher
# from a fixture's game-pad picture.
take_game() {
    local ids stage
    if ids=$(open_by_click "$main" 179 272); then
        shot game-options $ids
        close_all_but_main 480 17
    else
        log "no game options window (was the game found in the prefix?)"
    fi
    if stage=$(open_by_click "$main" 112 112); then
        stage=${stage%% *}
        if ids=$(open_by_click "$stage" 564 226); then
                shot game-launcher $ids
            for w in $ids; do close_window "$w"; done
        else
            log "no game launcher opened"
        fi
        close_all_but_main 584 16
    fi
}

start_xvfb
start_wm
make_wine_prefix "$work/wine"
if ! ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1; then
    log "warning: qt6-gtk-platformtheme is not installed: the dark run will not be dark"
fi

for theme in $themes; do
    log "$theme run"
    start_program "$theme"
    take_all
    stop_program
    # The game's windows need the game found at start-up: a second start, with the prefix.
    start_program "$theme" "$work/wine"
    take_game
    stop_program
done
log "done: $out"
