#!/bin/sh
# How a new player fares against the first rival: Kip Thackett's match in
# Coppermead's barn (RIVAL_431), played by the naive policy with each pair
# the town offers as the opening gives it, over seeds, as one command:
#
#   tools/kibbix-autoplay/first_rival_sweep.sh [<build folder>] [<output folder>] [<seeds>]
#                                              [<processes>] [<pairs>]
#
# <pairs> (or KV_PAIRS when the argument is not given) names the pairs to
# measure, each as <first>+<second>: the first kibbix from Tobin Hollin's
# pens in Jasper (Pipkin or Nettle) and the second from Ysolde Peck's in
# Coppermead (Tansy or Bramble); by default all four, "Pipkin+Tansy
# Nettle+Tansy Pipkin+Bramble Nettle+Bramble".
#
# For each pair the plan (<output>/<pair>/first_rival.txt) is the route's
# opening, every line of data/story/route.txt up to its gate ARC_BRONZE
# with the pair's first kibbix bought in place of the route's, followed by
# first_rival_plan.txt with the pair's second kibbix's pen visited first:
# then the surgery and one match with Kip, with no lessons and no roads
# between. The autoplayer plays it once from the main menu with its own
# policy (seed KV_SEED, 1) to the gate AT_KIPS_DOOR and quits, so that
# every seed meets Kip with the same pair; then, from that career (a
# development start), the naive policy (--policy naive: the first move the
# menu allows at the first opponent offered, RECOVER when that opponent is
# refused) plays the match once for each of the seeds (1..20 by default),
# in <processes> (4) processes side by side. The share of the matches won
# goes to <output>/<pair>/summary.txt with the pair and each seed's result,
# and each pair's share to <output>/summary.txt. Exits 1 when a seed's run
# ended before its match was played.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/first-rival}
seeds=${3:-1..20}
processes=${4:-4}
pairs=${5:-${KV_PAIRS:-Pipkin+Tansy Nettle+Tansy Pipkin+Bramble Nettle+Bramble}}
seed=${KV_SEED:-1}
autoplay="$build/tools/kibbix-autoplay/kibbix-autoplay"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
route="$repo/data/story/route.txt"
pens="$repo/tools/kibbix-autoplay/first_rival_plan.txt"
first=${seeds%%..*}
last=${seeds##*..}
case "$first$last" in
  *[!0-9]*|"") echo "first_rival_sweep.sh: seeds as A..B, not $seeds" >&2; exit 2 ;;
esac
for line in "gate ARC_BRONZE" "talk CoppermeadBarn 431" "choose Buy Pipkin"; do
  grep -qx "$line" "$route" ||
    { echo "first_rival_sweep.sh: the route has no \"$line\" any more" >&2; exit 2; }
done
for pair in $pairs; do
  case "$pair" in
    Pipkin+Tansy|Nettle+Tansy|Pipkin+Bramble|Nettle+Bramble) ;;
    *) echo "first_rival_sweep.sh: a pair as Pipkin|Nettle+Tansy|Bramble, not $pair" >&2
       exit 2 ;;
  esac
done

# sweep <first> <second> <folder>: the opening with that pair, once, and
# Kip's match for each seed; the pair's summary in <folder>/summary.txt.
sweep() {
  dir=$3
  mkdir -p "$dir"
  plan="$dir/first_rival.txt"
  sed -n '1,/^gate ARC_BRONZE$/p' "$route" | sed "s/^choose Buy Pipkin\$/choose Buy $1/" > "$plan"
  # The pens' visits, each from its "skip-unless HANDS<=1" to the walk out
  # of the hall: the second kibbix's first, so that it fills the free hand.
  awk -v second="$2" '
    /^skip-unless HANDS<=1 / { inside = 1; block = "" }
    inside { block = block $0 "\n"; if ($0 ~ /^walk CoppermeadHall /) {
               inside = 0
               if (index(block, "choose Take " second "\n")) ours = ours block
               else others = others block
               if (++visits == 2) printf "%s%s", ours, others
             }
             next }
    { print }' "$pens" >> "$plan"

  # The opening, once: the career that stands at Kip's door.
  "$autoplay" --plan "$plan" --seed "$seed" --stop-at AT_KIPS_DOOR --out "$dir/opening" \
    > "$dir/opening.txt" 2>&1 || { tail -8 "$dir/opening.txt"; return 1; }
  mkdir -p "$dir/ready"
  cp -r "$dir/opening/run-$seed/gmdat/sdf/." "$dir/ready/"
  "$inspect" career "$dir/ready/Career.dat" > "$dir/pair.txt"

  # The match for each seed, the seeds shared out among the processes.
  count=$((last - first + 1))
  share=$(((count + processes - 1) / processes))
  part=0
  from=$first
  while [ "$from" -le "$last" ]; do
    to=$((from + share - 1))
    [ "$to" -gt "$last" ] && to=$last
    part=$((part + 1))
    "$autoplay" --plan "$plan" --career "$dir/ready/Career.dat" --slot 1 --from AT_KIPS_DOOR \
      --policy naive --seeds "$from..$to" --must-finish 0 --out "$dir/part-$part" \
      > "$dir/part-$part.txt" 2>&1 &
    from=$((to + 1))
  done
  wait

  # A seed's match: won when its run reached RIVAL_431, lost when its rival
  # tally shows the loss, else not played.
  cat "$dir"/part-*.txt | awk -v seeds="$seeds" -v pair="$1 and $2" '
    /^seed [0-9]+ / { if (s != "") result(); s = $2; won = 0; lost = 0; why = $0 }
    / runs finished$/ { if (s != "") result(); s = "" }
    /^  won-lost / { split($0, k, "rival "); split(k[2], r, "[-,]"); won = r[1]; lost = r[2] }
    function result() {
      if (won > 0) { w++; line = line "  seed " s ": won\n" }
      else if (lost > 0) { l++; line = line "  seed " s ": lost\n" }
      else { n++; line = line "  seed " s ": not played (" why ")\n" }
    }
    END {
      total = w + l
      printf "%s against Kip Thackett (RIVAL_431), the naive policy, seeds %s: won %d of %d matches",
             pair, seeds, w, total
      if (total > 0) printf " (%d%%)", int(100 * w / total + 0.5)
      printf "; the target, one in three: %s\n", (3 * w >= total && total > 0) ? "met" : "not met"
      if (n > 0) printf "%d runs ended before their match\n", n
      printf "%s", line
      exit (n > 0)
    }' > "$dir/summary.txt" && played=0 || played=1
  {
    echo "the pair at Kip's door (seed $seed's opening; kibbix-inspect career in pair.txt):"
    awk '/^  Kibbix [12]:/ { hand = $2; next }
         hand != "" && /^    (Name|Breed|Prowess):/ { sub(/^ +/, ""); printf "  hand %s %s\n", hand, $0 }
         /^  [A-Z]/ { hand = "" }' "$dir/pair.txt"
  } >> "$dir/summary.txt"
  return $played
}

rm -rf "$out" && mkdir -p "$out"
count=$((last - first + 1))
[ "$processes" -gt "$count" ] && processes=$count
status=0
for pair in $pairs; do
  sweep "${pair%%+*}" "${pair##*+}" "$out/$pair" || status=1
  if [ -f "$out/$pair/summary.txt" ]; then
    cat "$out/$pair/summary.txt"
    head -1 "$out/$pair/summary.txt" >> "$out/summary.txt"
  else
    echo "$pair: the opening did not reach Kip's door ($out/$pair/opening.txt)" |
      tee -a "$out/summary.txt"
  fi
done
echo "each pair's share (<output>/<pair>/summary.txt for the seeds):"
cat "$out/summary.txt"
exit $status
