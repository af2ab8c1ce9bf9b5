#!/usr/bin/env bash
# The main job: installs what the build needs, runs the CAD host as a program on the sample site drawing
# (tools/run-shell.sh), builds Setup and Uninstall, makes a sample installation medium and starts Setup.exe from
# it under Wine. With a usable $DISPLAY the wizard is yours to click
# through; without one it runs on a private Xvfb, is driven page by page, and a screenshot of each page
# is saved to a folder printed at the end.
#   --uninstall   then runs the installed Uninstall-64.exe the same way (with screenshots of its question
#                 and dialog when driven) and waits for its batch to remove the product folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/windows
medium=$root/build/medium
prefix=$root/build/run-wine  # kept apart from the tests' prefix
title="Orvex V8.5 安装向导"
uninstall_title="Orvex V8.5 卸载"
uninstall=0
for arg in "$@"; do
  case $arg in
    --uninstall) uninstall=1 ;;
    *) echo "usage: bash tools/run-setup.sh [--uninstall]" >&2; exit 2 ;;
  esac
done
installed="$prefix/drive_c/Program Files/Velmark/Orvex"

bash tools/bootstrap.sh
# The host as a program first: the sample site drawing through orvex-cad, as DXF and PNG (build/shell-run/).
# Setup runs on whatever the shell's session ends with.
bash tools/run-shell.sh || echo "run-setup: tools/run-shell.sh ended with status $?; Setup runs on"
cmake --preset windows >/dev/null
cmake --build --preset windows -j2 --target Setup Uninstall orvex-driver
/usr/bin/python3 tools/make-medium.py "$medium" --setup "$build/setup/Setup.exe" \
  --uninstall "$build/uninstall/Uninstall-64.exe" --icon "$build/setup/orvex.ico" >/dev/null
echo "run-setup: medium in $medium"

# The batch removes the product folder shortly after the uninstaller has ended.
wait_until_removed() {
  local i
  for i in $(seq 1 60); do
    if [ ! -e "$installed" ]; then echo "run-setup: uninstalled, $installed is gone"; return 0; fi
    sleep 0.5
  done
  echo "run-setup: $installed is still there:"; ls -A "$installed"
}

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=zh_CN.UTF-8 WINEARCH=win64
  bash tools/wine-prefix.sh "$WINEPREFIX"
  trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
  wine "$medium/Setup.exe"
  echo "run-setup: installed under $prefix/drive_c (default C:\\Program Files\\Velmark\\Orvex)"
  if [ "$uninstall" = 1 ] && [ -f "$installed/Uninstall-64.exe" ]; then
    (cd "$installed" && wine Uninstall-64.exe)
    wait_until_removed
  fi
  exit 0
fi

source tools/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$prefix"
shots=$root/build/screenshots/$(date +%Y%m%d-%H%M%S)
mkdir -p "$shots"
driver() { wine "$build/tools/driver/orvex-driver.exe" "$@"; }
shot() { sleep "${2:-0.7}"; import -display "$DISPLAY" -window root "$shots/$1.png"; echo "run-setup: $shots/$1.png"; }

wine "$medium/Setup.exe" &
setup_pid=$!
# The pointer rests in a corner between steps, so that no button looks hovered by accident.
park() { driver move 2 2 || true; }
# A button under the pointer, then held down: the shaded faces' hover and pressed states.
hover_shot() { driver hover "$title" "$1" "$2"; shot "$3" 0.4; }
press_shot() { driver hover "$title" "$1" "$2"; driver press; shot "$3" 0.4; }
# A message box on top of the page: screenshot, then the given answer.
answer_shot() { driver wait "$1" "$2" 10000 && shot "$3" && driver click "$1" "$2" "$4"; }

park
# A previous run left "installPath" behind: answer Yes to the reinstall question.
if driver wait "警告" 6 4000; then shot 0-reinstall; driver click "警告" 6 6; fi
driver wait "$title" 1003;       shot 1-intro
hover_shot 1003 1000 1-intro-next-hover
press_shot 1003 1000 1-intro-next-pressed
driver release; park             # released over the button: a real click
driver wait "$title" 1016;       shot 2-agreement
driver click "$title" 1016 1017; shot 3-agreed
hover_shot 1016 2 3-agreed-cancel-hover; park
driver click "$title" 1016 1000
driver wait "$title" 1009;       shot 4-folder
driver click "$title" 1009 1008  # the browse dialog, found by its owner and its status control (0x3743)
driver ownedwait "$title" 1009 14147 && shot 4-folder-browse 1.5 && driver ownedclick "$title" 1009 14147 2
driver click "$title" 1009 2
answer_shot "$title" 6 4-folder-quit-question 7
driver wait "$title" 1009;       hover_shot 1009 1001 4-folder-back-hover; park
driver click "$title" 1009 1000
driver wait "$title" 1010 || true; shot 5-install 0.3
driver wait "$title" 1012 60000; shot 6-finish
hover_shot 1012 1000 6-finish-hover
press_shot 1012 1000 6-finish-pressed
driver release; park
wait "$setup_pid"
shot 7-readme 1.5                # the read-me, opened by the finish page
echo "run-setup: installed into $installed ($(grep -c '' "$installed/Uninstall.log") log lines)"

if [ "$uninstall" = 1 ]; then
  # Started in the product folder, as the program group's shortcut starts it.
  (cd "$installed" && wine Uninstall-64.exe) &
  uninstall_pid=$!
  driver wait "卸载软件" 6;                      shot 8-uninstall-question; driver click "卸载软件" 6 6
  driver wait "$uninstall_title" 1003;           shot 9-uninstall-running 0.1
  driver waitenabled "$uninstall_title" 1003 1 60000; shot 10-uninstall-done
  driver click "$uninstall_title" 1003 1
  wait "$uninstall_pid"
  wait_until_removed
fi
echo "run-setup: screenshots in $shots"
