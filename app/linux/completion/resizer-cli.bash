# bash completion for resizer-cli: its options, the fixed values some take,
# folders for --dir and file names for the photos and -f.

_resizer_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    # --cut=Mid arrives as "--cut" "=" "Mid": the option is the word before "=".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local values=
    case $prev in
        --cut) values='Without Begin Middle End Random Smart' ;;
        --output-format) values='jpeg webp avif jxl' ;;
        --overwrite) values='ask all none' ;;
        --filter) values='lanczos smooth' ;;
        --pad) values='white black transparent' ;;
        --manifest)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            [[ - == "$cur"* ]] && COMPREPLY+=(-)
            return ;;
        -d | --dir)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
        -f)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            [[ - == "$cur"* ]] && COMPREPLY+=(-)
            return ;;
        -W | --width | -H | --height | -q | --quality | -j | --jobs | --format | --max-size | \
            --scale | --long-edge | --density | --effort)
            COMPREPLY=()
            return ;;
    esac
    if [[ -n $values ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur")
    elif [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '-W --width -H --height --keep-aspect
            --no-keep-aspect --cut -q --quality -d --dir --format --overwrite -f -j --jobs
            --strip-metadata -r --recursive --full-decode --filter --shrink-only --max-size
            --keep-date --strip-location --output-format --effort --scale --long-edge --manifest --pad
            --density -h --help
            --help-all -v --version' -- "$cur")
    else
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -F _resizer_cli resizer-cli
