# Sourced by the benchmark scripts from the repository root: builds what they time, makes the timing
# medium (10,000 small files plus a few large ones, 200 MB, the uninstaller at the top level) in
# $medium unless it holds the current programs already, and starts a private session for the
# benchmark prefix $prefix (stopped on exit). Then:
# bench_install MEDIUM TARGET  installs into the Windows folder TARGET (ending in a backslash) and prints
#                              Setup's milliseconds from the folder page's next button to the finish page
set -euo pipefail
root=$PWD
build=$root/build/windows
medium=$root/build/bench-medium
prefix=$root/build/bench-wine
drive_c=$prefix/drive_c
rounds=${BENCH_ROUNDS:-2}

bench_title="Orvex V8.5 安装向导"

bench_prepare() {
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j2 --target Setup Uninstall orvex-driver >/dev/null
  if [ ! -f "$medium/Setup.exe" ] || [ "$build/setup/Setup.exe" -nt "$medium/Setup.exe" ] ||
     [ ! -f "$medium/Uninstall-64.exe" ] || [ "$build/uninstall/Uninstall-64.exe" -nt "$medium/Uninstall-64.exe" ]; then
    /usr/bin/python3 tools/make-medium.py "$medium" --setup "$build/setup/Setup.exe" \
      --uninstall "$build/uninstall/Uninstall-64.exe" --bench >/dev/null
  fi
  echo "bench: medium $medium ($(du -sm "$medium" | cut -f1) MB, $(find "$medium" -type f | wc -l) files)"
}

bench_driver() { wine "$build/tools/driver/orvex-driver.exe" "$@"; }

bench_install() {
  local medium=$1 target=$2 setup_pid setup_ms
  wine reg delete 'HKLM\SOFTWARE\Velmark\enggOrvex\V8' /f >/dev/null 2>&1 || true
  # Only the figure goes to standard output: the caller reads it.
  wine "$medium/Setup.exe" >/dev/null 2>&1 </dev/null &
  setup_pid=$!
  {
    bench_driver click "$bench_title" 1003 1000
    bench_driver click "$bench_title" 1016 1017
    bench_driver click "$bench_title" 1016 1000
    bench_driver settext "$bench_title" 1009 1009 "$target"
  } >/dev/null
  setup_ms=$(bench_driver timeclick "$bench_title" 1009 1000 1012 600000 | tr -d '\r')
  {
    bench_driver click "$bench_title" 1012 1012
    bench_driver click "$bench_title" 1012 1000
  } >/dev/null
  wait "$setup_pid"
  echo "$setup_ms"
}

bench_prepare
source tools/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$prefix"
