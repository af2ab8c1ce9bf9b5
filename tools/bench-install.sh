#!/usr/bin/env bash
# Times Setup.exe installing a generated medium (10,000 small files plus a few large ones, 200 MB)
# under Wine, and Wine's own xcopy of the same folders, in the same session; prints both and the ratio.
# Setup is timed from the click on the folder page's next button until the finish page appears
# (copy, top-level files, install log); xcopy as the wall time of one `wine cmd /c` running it.
cd "$(dirname "$0")/.."
source tools/bench-common.sh
wmedium="Z:${medium//\//\\}"

best_setup=""; best_xcopy=""
for round in $(seq 1 "$rounds"); do
  rm -rf "$drive_c/bench"
  setup_ms=$(bench_install "$medium" 'C:\bench\setup\')

  # A batch file in the system code page: cmd reads its Chinese folder names as GBK.
  {
    for f in Support Controls 图框 Data Database 模板 Temp; do
      printf 'xcopy /e /i /q /y "%s\\%s" "C:\\bench\\xcopy\\%s" >nul\r\n' "$wmedium" "$f" "$f"
    done
    printf 'copy /y "%s\\*.*" "C:\\bench\\xcopy\\" >nul\r\n' "$wmedium"
  } | iconv -f utf-8 -t gbk > "$drive_c/bench-xcopy.bat"
  start=$(date +%s%N)
  wine cmd /c 'C:\bench-xcopy.bat' >/dev/null 2>&1 </dev/null || true  # the file counts show what arrived
  xcopy_ms=$(( ($(date +%s%N) - start) / 1000000 ))

  setup_files=$(find "$drive_c/bench/setup" -type f | wc -l)
  xcopy_files=$(find "$drive_c/bench/xcopy" -type f | wc -l)
  echo "bench: round $round: Setup ${setup_ms} ms ($setup_files files), xcopy ${xcopy_ms} ms ($xcopy_files files)"
  if [ -z "$best_setup" ] || [ "$setup_ms" -lt "$best_setup" ]; then best_setup=$setup_ms; fi
  if [ -z "$best_xcopy" ] || [ "$xcopy_ms" -lt "$best_xcopy" ]; then best_xcopy=$xcopy_ms; fi
done
rm -rf "$drive_c/bench" "$drive_c/bench-xcopy.bat"
ratio=$(awk -v s="$best_setup" -v x="$best_xcopy" 'BEGIN { printf "%.2f", s / x }')
echo "bench: best of $rounds: Setup ${best_setup} ms, xcopy ${best_xcopy} ms, ratio ${ratio} (target <= 1.20)"
