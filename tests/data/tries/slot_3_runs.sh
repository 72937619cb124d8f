# Sourced by the tries that play a career in slot 3 of $careers (or the
# slot $slot names) with kibbix-inspect ($inspect) on an installation
# ($install), writing each run's transcript into $out.
# run <what...>: one run-script on the slot, saved.
step=0
run() {
  step=$((step + 1))
  "$inspect" run-script "$careers" --slot "${slot:-3}" --data "$install/gmdat" --seed 3 "$@" \
    --save "$careers" > "$out/step_$step.txt" 2>&1 || { cat "$out/step_$step.txt"; exit 1; }
  echo "step $step: $*"
}
