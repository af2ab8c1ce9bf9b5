#!/usr/bin/env bash
# Every function the module exports is a command of the shell, or is listed by the shell as having none, with the
# reason; and every command names a function the module exports. A new service without its row in the shell's
# table fails here.
set -euo pipefail
library=$1
shell=$2
exported=$(nm -D --defined-only "$library" | awk 'NF == 3 && ($2 == "T" || $2 == "W") { print $3 }' | c++filt |
           grep '^terrain::' | sort -u)
listing=$("$shell" --list-services)
bound=$(printf '%s\n' "$listing" | awk -F'\t' '$1 == "command" { print $2 }' | sort -u)
without=$(printf '%s\n' "$listing" | awk -F'\t' '$1 == "without" { print $2 }')
[ -n "$exported" ] || { echo "no exported functions in $library"; exit 1; }
[ -n "$bound" ] || { echo "the shell lists no commands"; exit 1; }

missing=()
while IFS= read -r symbol; do
  grep -qxF -- "$symbol" <<<"$bound" && continue
  listed=0
  while IFS= read -r name; do
    [ -z "$name" ] && continue
    case $name in
      *::) [[ $symbol == "$name"* ]] && listed=1 ;;
      *) [[ $symbol == "$name("* ]] && listed=1 ;;
    esac
  done <<<"$without"
  [ $listed = 1 ] || missing+=("$symbol")
done <<<"$exported"

stale=()
while IFS= read -r symbol; do
  grep -qxF -- "$symbol" <<<"$exported" || stale+=("$symbol")
done <<<"$bound"

status=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "exported by the module but no command of the shell (add a row to shell/commands/ServiceTable.cpp, or list it"
  echo "with the reason it cannot be one):"
  printf '  %s\n' "${missing[@]}"
  status=1
fi
if [ ${#stale[@]} -gt 0 ]; then
  echo "commands of the shell whose service the module does not export:"
  printf '  %s\n' "${stale[@]}"
  status=1
fi
[ $status = 0 ] && echo "every exported service has its command ($(wc -l <<<"$bound") bound)"
exit $status
