#!/bin/sh
# The Tollmere round, repeatable: Ada (career slot 2, standing on the market
# path of Tollmere with an injured MOOSQUEE and an unbarded HEESQUEE) talks
# to each character in turn through kibbix-inspect run-script, every talk
# saving the careers for the next, with a PNG of every frame under
# <build>/test-output/tollmere/try/<talk>/. It starts from the careers file
# that tests/script/tollmere_talks_test.cpp writes, so run that test once
# first (ctest -R Tollmere). At the end it prints the career. Each redrawn
# map's frame reads no key: None stands for it.
#
#   docs/scripts/tollmere_try.sh [build folder]
set -e
BUILD=${1:-build}
TOOL=$BUILD/tools/kibbix-inspect/kibbix-inspect
OUT=$BUILD/test-output/tollmere/try
CAREERS=$OUT/Career.dat
rm -rf "$OUT"
mkdir -p "$OUT"
cp "$BUILD/test-output/tollmere/Career-start.dat" "$CAREERS"

talk() {
  echo "== $3: the character on ($1, 24)"
  "$TOOL" run-script "$CAREERS" --slot 2 --map Tollmere --talk "$1,24" --seed 5 \
    --keys "$2" --frames "$OUT/$3" --data "$BUILD/gmdat" --save "$CAREERS" | grep -v '^  SOUND'
}

# The healer: "Treat one injury"; Nib first (refused), then Bruise's body.
talk 10 None,Enter,Enter,None,Down,Enter,None,Down,Enter,Enter,Up,Enter,Enter,Left,Enter,Enter,Escape,Escape healer
# The armourer: barding for Nib (breed 4), then new eyes for Bruise.
talk 17 None,Enter,Enter,None,Enter,None,Down,Enter,Left,Enter,Enter,Escape,Escape armour
talk 17 None,Enter,Enter,None,Down,Down,Down,Enter,None,Enter,Enter,Left,Enter,Enter,Escape transplant
# The trainer: hard training (50 Coins) gives Nib a level.
talk 24 None,Enter,Enter,None,Down,Down,Down,Enter,None,Down,Enter,Enter,Enter,Enter,Enter,Enter,Enter,Escape,Escape trainer
# The merchant buys two of the three nets.
talk 31 None,Enter,Enter,None,Down,Enter,None,Left,Enter,line:2,Left,Enter,Escape nets
# The dealer buys Nib, sells Pip to Ada, and buys Pip back.
talk 38 None,Enter,Enter,None,Down,Down,Enter,None,Down,Enter,None,Enter,Left,Enter,Enter,Escape sell_nib
talk 38 None,Enter,Enter,None,Enter,None,Left,Enter,Enter,Escape buy_pip
talk 38 None,Enter,Enter,None,Down,Down,Enter,None,Down,Enter,None,Enter,Left,Enter,Enter,Escape sell_pip
# An item script: the antidote pill, with its sign and picture.
echo "== the antidote pill"
"$TOOL" run-script "$CAREERS" --slot 2 --map Tollmere --script 'itm\PILL_ANTIDOTE' \
  --frames "$OUT/pill" --data "$BUILD/gmdat" --save "$CAREERS" | grep -v '^  SOUND'

"$TOOL" career "$CAREERS"
