# Sourced by a try after installation.sh, with $repo, $build, $out, $inspect
# and $careers set: the career that meets a fellow breeder south of Jasper.
# As tests/data/tries/leave_jasper.sh: a new career (seed 7,
# docs/scripts/new_career_slot_2.txt), kibbix-inspect run-script giving it
# its first map. Then it hatches a kibbix egg in the Jasper Kennel Club (as
# creature_screens.sh does), a training script of the try's own
# (try_scripts.sh) raises the hatchling, a RAMBAR, nineteen levels, and the
# career is stood on Jasper's START cell. What the preparation printed goes
# to $out/prepare.txt, the career as kibbix-inspect prints it to
# $out/career_before.txt.

# The training script: nineteen levels, one a line.
. "$repo/tests/data/tries/try_scripts.sh"
set --
i=0
while [ $i -lt 19 ]; do set -- "$@" "ENHANCE KIBBIX PROWESS"; i=$((i + 1)); done
try_script TryTraining "$@"

mkdir -p "$out/new_career"
(cd "$out/new_career" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
step() {
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" "$@" \
    --save "$careers.next" >> "$out/prepare.txt" 2>&1 || { cat "$out/prepare.txt"; exit 1; }
  mv "$careers.next" "$careers"
}
step --line "CARTOGRAPHY"
step --map JasperKennelClub --line "SETPOS 16,25"
step --line "ADDITEM KIBBIXEGG"
step --script 'itm\KIBBIXEGG' --keys "Enter,Enter,1" --seed 1
step --script TryTraining --seed 1
step --map Jasper --line "SETPOS 0,0"
"$inspect" career "$careers" > "$out/career_before.txt"
