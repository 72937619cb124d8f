#!/bin/sh
# How a new player fares against the first rival: Kip Thackett's match in
# Coppermead's barn (RIVAL_431), played by the naive policy with the pair
# the opening gives, over seeds, as one command:
#
#   tools/kibbix-autoplay/first_rival_sweep.sh [<build folder>] [<output folder>] [<seeds>]
#                                              [<processes>]
#
# The plan (<output>/first_rival.txt) is the route's opening, every line of
# data/story/route.txt up to its gate ARC_BRONZE, followed by
# first_rival_plan.txt: the second kibbix from the Kennel Club's pens as the
# route takes it, then the surgery and one match with Kip, with no lessons
# and no roads between. The autoplayer plays it once from the main menu
# with its own policy (seed KV_SEED, 1) to the gate AT_KIPS_DOOR and quits,
# so that every seed meets Kip with the same pair; then, from that career
# (a development start), the naive policy (--policy naive: the first move
# the menu allows at the first opponent offered, RECOVER only when every
# move is refused) plays the match once for each of the seeds (1..20 by
# default), in <processes> (4) processes side by side. The share of the
# matches won goes to <output>/summary.txt with the pair and each seed's
# result. Exits 1 when a seed's run ended before its match was played.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/first-rival}
seeds=${3:-1..20}
processes=${4:-4}
seed=${KV_SEED:-1}
autoplay="$build/tools/kibbix-autoplay/kibbix-autoplay"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
route="$repo/data/story/route.txt"
first=${seeds%%..*}
last=${seeds##*..}
case "$first$last" in
  *[!0-9]*|"") echo "first_rival_sweep.sh: seeds as A..B, not $seeds" >&2; exit 2 ;;
esac
for line in "gate ARC_BRONZE" "talk CoppermeadBarn 431"; do
  grep -qx "$line" "$route" ||
    { echo "first_rival_sweep.sh: the route has no \"$line\" any more" >&2; exit 2; }
done

rm -rf "$out" && mkdir -p "$out"
plan="$out/first_rival.txt"
sed -n '1,/^gate ARC_BRONZE$/p' "$route" > "$plan"
cat "$repo/tools/kibbix-autoplay/first_rival_plan.txt" >> "$plan"

# The opening, once: the career that stands at Kip's door.
"$autoplay" --plan "$plan" --seed "$seed" --stop-at AT_KIPS_DOOR --out "$out/opening" \
  > "$out/opening.txt" 2>&1 || { tail -8 "$out/opening.txt"; exit 1; }
mkdir -p "$out/ready"
cp -r "$out/opening/run-$seed/gmdat/sdf/." "$out/ready/"
"$inspect" career "$out/ready/Career.dat" > "$out/pair.txt"

# The match for each seed, the seeds shared out among the processes.
count=$((last - first + 1))
[ "$processes" -gt "$count" ] && processes=$count
share=$(((count + processes - 1) / processes))
part=0
from=$first
while [ "$from" -le "$last" ]; do
  to=$((from + share - 1))
  [ "$to" -gt "$last" ] && to=$last
  part=$((part + 1))
  "$autoplay" --plan "$plan" --career "$out/ready/Career.dat" --slot 1 --from AT_KIPS_DOOR \
    --policy naive --seeds "$from..$to" --must-finish 0 --out "$out/part-$part" \
    > "$out/part-$part.txt" 2>&1 &
  from=$((to + 1))
done
wait

# A seed's match: won when its run reached RIVAL_431, lost when its rival
# tally shows the loss, else not played.
cat "$out"/part-*.txt | awk -v seeds="$seeds" '
  /^seed [0-9]+ / { if (s != "") result(); s = $2; won = 0; lost = 0; why = $0 }
  / runs finished$/ { if (s != "") result(); s = "" }
  /^  won-lost / { split($0, k, "rival "); split(k[2], r, "[-,]"); won = r[1]; lost = r[2] }
  function result() {
    if (won > 0) { w++; line = line "  seed " s ": won\n" }
    else if (lost > 0) { l++; line = line "  seed " s ": lost\n" }
    else { n++; line = line "  seed " s ": not played (" why ")\n" }
  }
  END {
    if (s != "") result()
    total = w + l
    printf "Kip Thackett (RIVAL_431), the naive policy, seeds %s: won %d of %d matches", seeds, w, total
    if (total > 0) printf " (%d%%)", int(100 * w / total + 0.5)
    printf "; the target, one in three: %s\n", (3 * w >= total && total > 0) ? "met" : "not met"
    if (n > 0) printf "%d runs ended before their match\n", n
    printf "%s", line
    exit (n > 0)
  }' > "$out/summary.txt" && status=0 || status=1
{
  echo "the pair at Kip's door (seed $seed's opening; kibbix-inspect career in pair.txt):"
  awk '/^  Kibbix [12]:/ { hand = $2; next }
       hand != "" && /^    (Name|Breed|Prowess):/ { sub(/^ +/, ""); printf "  hand %s %s\n", hand, $0 }
       /^  [A-Z]/ { hand = "" }' "$out/pair.txt"
} >> "$out/summary.txt"
cat "$out/summary.txt"
exit $status
