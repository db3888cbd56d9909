#!/usr/bin/env bash
# resizer-cli's shell completion: bash's function run as bash runs it
# (COMP_WORDS and COMP_CWORD set, COMPREPLY read back) for the fixed values of
# the options that have them, folders and the options themselves; and every
# option of `resizer-cli --help` known to the bash, zsh and fish completions.
# $1: the build folder, $2: the folder of the completions.
set -euo pipefail
build=$1 completions=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=/dev/null
source "$completions/resizer-cli.bash"
complete -p resizer-cli | grep -q -- '-F _resizer_cli' || fail "resizer-cli's completion is not registered"
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _resizer_cli 2>/dev/null
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ','
}
# Bash sorts what it shows; the words are compared sorted, joined by commas.
offered_words() {
  offered "$@" | tr ',' ' '

}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/Small photos" "$folder/Smaller"
touch "$folder/Small.jpg"

# Words on the line | what must be offered.
cases=(
  "resizer-cli --output-format |avif,jpeg,jxl,webp"
  "resizer-cli --output-format w|webp"
  "resizer-cli --output-format j|jpeg,jxl"
  "resizer-cli -W 800 --output-format a|avif"
  "resizer-cli --cut |Begin,End,Middle,Random,Smart,Without"
  "resizer-cli --cut = M|Middle"
  "resizer-cli --overwrite |all,ask,none"
  "resizer-cli --filter |lanczos,smooth"
  "resizer-cli --filter = s|smooth"
  "resizer-cli --quality |"
  "resizer-cli --output-f|--output-format"
  "resizer-cli --strip-|--strip-location,--strip-metadata"
  "resizer-cli --dir $folder/Sm|$folder/Small photos,$folder/Smaller"
)
for case in "${cases[@]}"; do
  IFS=' ' read -r -a words <<<"${case%%|*}"
  [[ ${case%%|*} == *" " ]] && words+=("")
  got=$(offered "${words[@]}")
  [[ $got == "${case#*|}" ]] || fail "'${case%%|*}' offered '$got', not '${case#*|}'"
done

# Every option of --help, in English whatever the caller's language.
options=$(LC_ALL=C LANGUAGE='' LANG=C "$build/bin/resizer-cli" --help |
  sed -n 's/^  \(-[^ ,<]*\(, --[^ <]*\)\{0,1\}\).*/\1/p' | tr ',' '\n' | tr -d ' ' | sort -u)
all=" $(offered_words resizer-cli -) "
for option in $options; do
  [[ $all == *" $option "* ]] || fail "bash does not offer $option"
  name=${option#-}
  name=${name#-}
  if [[ $option == --* ]]; then
    grep -q -- "--${name}[=[}]" "$completions/_resizer-cli" || fail "zsh does not know $option"
    grep -q -- "-l $name " "$completions/resizer-cli.fish" || fail "fish does not know $option"
  else
    grep -q -- "-${name}[+[]\|{-${name}[+,]" "$completions/_resizer-cli" || fail "zsh does not know $option"
    grep -q -- "-s $name " "$completions/resizer-cli.fish" || fail "fish does not know $option"
  fi
done
echo "shell completion: ${#cases[@]} cases, $(wc -w <<<"$options") options known to bash, zsh and fish"
