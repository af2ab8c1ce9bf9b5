#!/usr/bin/env bash
# Times Uninstall-64.exe removing an installation of the benchmark medium (10,000 small files plus a
# few large ones, 200 MB) under Wine, and `cmd /c rmdir /s /q` of a copy of the same installed tree, in
# the same session; prints both and the ratio. The uninstaller is timed inside Wine by the driver, from
# the click on Yes in its question until its finish button is enabled (every pass, the batch written
# and started); rmdir as the wall time of one `wine cmd /c` running it.
cd "$(dirname "$0")/.."
source tools/bench-common.sh
title="Orvex V8.5 卸载"
installed=$drive_c/bench/uninstall
count_files() { if [ -d "$1" ]; then find "$1" -type f | wc -l; else echo 0; fi; }

best_uninstall=""; best_rmdir=""
for round in $(seq 1 "$rounds"); do
  rm -rf "$drive_c/bench"
  bench_install "$medium" 'C:\bench\uninstall\' >/dev/null
  cp -a "$installed" "$drive_c/bench/rmdir"
  files=$(count_files "$installed")

  sync  # the copies' writes must not land on either timing
  start=$(date +%s%N)
  wine cmd /c rmdir /s /q 'C:\bench\rmdir' >/dev/null 2>&1 </dev/null || true  # what is left shows below
  rmdir_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  rmdir_left=$(count_files "$drive_c/bench/rmdir")

  # Started in the product folder, as the program group's shortcut starts it.
  sync
  (cd "$installed" && wine Uninstall-64.exe >/dev/null 2>&1 </dev/null) &
  uninstall_pid=$!
  uninstall_ms=$(bench_driver timeenabled "卸载软件" 6 6 "$title" 1003 1 600000 | tr -d '\r')
  bench_driver click "$title" 1003 1 >/dev/null
  wait "$uninstall_pid"
  for i in $(seq 1 60); do [ -e "$installed" ] || break; sleep 0.5; done
  uninstall_left=$(count_files "$installed")

  echo "bench: round $round: $files files; uninstaller ${uninstall_ms} ms ($uninstall_left left)," \
       "rmdir ${rmdir_ms} ms ($rmdir_left left)"
  if [ -z "$best_uninstall" ] || [ "$uninstall_ms" -lt "$best_uninstall" ]; then best_uninstall=$uninstall_ms; fi
  if [ -z "$best_rmdir" ] || [ "$rmdir_ms" -lt "$best_rmdir" ]; then best_rmdir=$rmdir_ms; fi
done
rm -rf "$drive_c/bench"
ratio=$(awk -v u="$best_uninstall" -v r="$best_rmdir" 'BEGIN { printf "%.2f", u / r }')
echo "bench: best of $rounds: uninstaller ${best_uninstall} ms, rmdir ${best_rmdir} ms, ratio ${ratio} (target <= 1.20)"
