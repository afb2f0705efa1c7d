# The story's verbs. They run inside scripts/isolated, whose end is the end of every process here.
set -euo pipefail

patience=90 # seconds without a line: only a fault takes so long

# Windows' own processes start first, apart, so that they do not keep a player's streams open.
"${WINE%/*}/wineserver" -p &>/dev/null
"$WINE" cmd /c exit &>/dev/null

# The operator's orders go down one pipe, and all that the two programs say comes up another.
mkfifo "$TMPDIR"/{orders,lines}
exec {orders}<>"$TMPDIR/orders" {lines}<>"$TMPDIR/lines"

scene() { printf '\n%s\n%s\n' "$1" "${1//?/=}"; }
tell() { printf '\n%s\n' "$1"; }
quote() { printf '    %-9s | %s\n' "$1" "$2"; }
show() { while IFS= read -r line; do quote file "${line%$'\r'}"; done <"$1"; }
fail() { printf '\nThe demonstration has FAILED: %s\n' "$1" >&2 && exit 1; }

# play SPEAKER COMMAND...: in the background. Its exit is announced like a line of its own.
play() {
    {
        "$WINE" "${@:2}" 2>&1 && status=0 || status=$?
        echo "$1 exits with $status"
    } <&0 | while IFS= read -r line; do printf '%s\t%s\n' "$1" "${line%$'\r'}"; done >&$lines &
}

# await PATTERN...: quotes what is said until each pattern has matched a line, in any order.
await() {
    local due=("$@") speaker line i
    while ((${#due[@]})); do
        IFS=$'\t' read -r -t $patience -u $lines speaker line || fail "nobody said: ${due[*]}"
        quote "$speaker" "${line#"$speaker "}"
        for i in "${!due[@]}"; do
            [[ $line != ${due[i]} ]] || { unset 'due[i]' && continue 2; }
        done
        [[ $line != *FAILED* && $line != *' exits with '[1-9]* ]] || fail "$line"
    done
}

start_console() { play console console.exe "$@" <&$orders; }

start_rack_host() {
    play "rack host" PraxitoneVLCI.exe --remote "$1"
    await "listening on port $1"
}

# order TEXT [PATTERN...]: types it at the console, and awaits its success and these lines.
order() {
    quote operator "$1"
    echo "$1" >&$orders
    await "$1: done" "${@:2}"
}

quit_console() {
    quote operator quit
    echo quit >&$orders
    await "release: done" "console exits with 0"
}

# cue TEXT [PATTERN]: has the running rack host do something (simulator/cues.h), and checks its answer.
cue() {
    local answer
    answer=$(timeout $patience "$WINE" PraxitoneVLCI.exe --cue "$1") || fail "the rack host missed its cue: $1"
    answer=${answer%$'\r'}
    [[ -z $answer ]] || quote "rack host" "${answer/#\"*\\/\"}"
    [[ $answer == ${2:-} ]] || fail "the rack host's answer to $1"
}
