# shellcheck shell=bash
# X window helpers for the scripts that drive the Windows build under Wine (sourced).
#
# xdotool stops at the first X error, and Wine makes and destroys windows of its own while a
# program starts: a window that goes away between being listed and being asked for its name
# ends a `xdotool search --sync` with BadWindow at once. The search is therefore asked again.

# wait_window SECONDS SEARCH-ARGUMENTS...: prints the first visible window that
# `xdotool search` finds with the arguments, waiting up to SECONDS for it; fails if none comes.
wait_window() {
  local seconds=$1 found deadline
  shift
  deadline=$(($(date +%s) + seconds))
  while :; do
    found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    (($(date +%s) < deadline)) || return 1
    sleep 0.2
  done
}

# program_windows SEARCH-ARGUMENTS...: the visible windows the search finds, none on an X error.
program_windows() {
  xdotool search --onlyvisible "$@" 2>/dev/null || true
}
