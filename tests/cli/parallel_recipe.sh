#!/usr/bin/env bash
# The README's recipe for several machines, with this machine as the only "remote"
# (-S :): GNU parallel hands each job a few photos, each job writes its results and
# its part of the manifest, and jq joins the parts. Every photo must come out with
# every result, each written and named once, in list order.
# Usage: parallel_recipe.sh RESIZER-CLI PHOTO-FOLDER
set -euo pipefail
cli=$1 photos=$2

for tool in parallel jq; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A space in every path: the names must reach the job as they are.
mkdir -p "$work/my photos" "$work/web site" "$work/parts"
cp "$photos"/*.jpg "$work/my photos/"
cd "$work"

# As in the README, with ":" (this machine) in place of the hosts.
find "$PWD/my photos" -name '*.jpg' | sort |
  parallel --will-cite --sshlogin : -N 3 \
    "$cli" --long-edge 320,640 --output-format webp,jpeg -q 85 \
    --dir "'$PWD/web site'" --manifest "$PWD/parts/{#}.json" {}
jq -s '{photos: [.[].photos[]]}' $(ls parts/*.json | sort -V) >manifest.json

fail() { echo "FAIL: $*"; exit 1; }
find "$PWD/my photos" -name '*.jpg' | sort >expected-sources
jq -r '.photos[].source' manifest.json >sources
cmp -s expected-sources sources || fail "the manifest's photos are not the list, in order: $(cat sources)"
jq -r '.photos[].results[].path' manifest.json | sort >listed
[[ -z $(uniq -d listed) ]] || fail "named twice: $(uniq -d listed)"
(( $(wc -l <listed) == 4 * $(wc -l <sources) )) || fail "$(wc -l <listed) results listed"
find "$PWD/web site" -type f | sort >written
cmp -s listed written || fail "written and listed differ: $(diff listed written)"
while IFS=$'\t' read -r path bytes; do
  [[ $(stat -c %s "$path") == "$bytes" ]] || fail "$path is not $bytes bytes"
done < <(jq -r '.photos[].results[] | "\(.path)\t\(.bytes)"' manifest.json)
echo "PASS: $(wc -l <sources) photos, $(wc -l <written) results, each once"
