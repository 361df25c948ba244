# ID=VALUE as the module takes it, checked before anything is installed or built. The ids come from
# scripts/lib/value-ids, which `values --ids` writes from the module's own table and the script tests hold
# equal to it. A number outside its range is the module's to clamp, with a warning, once it is built.

# check_value ID=VALUE: stops the run where the module would refuse it: an id that it does not know, with
# the nearest that it does, or a number that is not whole or does not fit in 32 bits.
check_value() {
    local id=${1:0:4} number=${1:5} known label nearest= best=
    while read -r known label; do
        [ "$known" != "$id" ] || break
        id_distance "$id" "$known"
        [[ -n $best && $distance -ge $best ]] || best=$distance nearest="$known ($label)"
    done <"$ROOT/scripts/lib/value-ids"
    [ "$known" = "$id" ] || die "$1: no value has the id $id; the nearest is $nearest"

    number=${number#+}
    local digits=${number#-}
    while [[ $digits == 0?* ]]; do digits=${digits#0}; done
    local limit=2147483647
    [[ $number != -* ]] || limit=2147483648
    [[ $number =~ ^-?[0-9]+$ && (${#digits} -lt 10 || (${#digits} -eq 10 && ! $digits > $limit)) ]] ||
        die "$1 needs a whole number"
}

# id_distance FROM TO: sets `distance` to the edits that turn one id into the other, in halves: a change of
# case alone is one, any other change two. The values tool counts them so, its first row in whole edits.
id_distance() {
    local row=(0 1 2 3 4) i j diagonal swap next a b
    for ((i = 1; i <= 4; i++)); do
        diagonal=${row[0]}
        row[0]=$((2 * i))
        for ((j = 1; j <= 4; j++)); do
            a=${1:i-1:1} b=${2:j-1:1}
            swap=2
            [ "$a" != "$b" ] || swap=0
            [[ $a == "$b" || ${a,,} != "${b,,}" ]] || swap=1
            next=$((diagonal + swap))
            next=$((row[j] + 2 < next ? row[j] + 2 : next))
            next=$((row[j - 1] + 2 < next ? row[j - 1] + 2 : next))
            diagonal=${row[j]}
            row[j]=$next
        done
    done
    distance=${row[4]}
}
