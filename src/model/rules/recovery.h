#pragma once

#include "breeds/breed_details.h"
#include "model/files/kennel_file.h"
#include "model/rules/player_notices.h"
#include "records/kibbix_record.h"
#include "records/viduzir_record.h"
#include "util/dice.h"

namespace kv {

// One healing attempt on body part type 1..60 with the first-aid percentage
// (breed: the kibbix's own record). Only a damaged part that is regrowing or
// not destroyed takes part: it heals with chance 3 % (6 % after first aid to
// it, HAD_FIRST_AID:<type>) by a roll of up to its capacity / 100 x its
// healing factor. Returns whether the part took part.
bool PartHealingCheck(KibbixRecord& kibbix, const BreedDetails& breed, int part_type,
                      int percentage, Dice& dice);

// The breeder rests for some hours (the script's SLEEP): the two carried
// kibbix bleed and suffer their poison to the end (either can kill: the
// survivor in hand 2 then moves up to hand 1), a fully rested kibbix heals
// its damaged parts, Endurance and Stamina come back by 900 an hour up to
// their maxima in the breeder's zone, and pills and coatings wear off.
// Hours below 0 count as 0. Returns the sounds and signs for the player, in
// order; the signs' trigger cell is the breeder's world cell.
PlayerNotices RecoverOverTime(ViduzirRecord& breeder, int hours, Dice& dice);

// One kennelled kibbix rests that many times: each rest gives back up to
// 150 Endurance and 150 Stamina; a kibbix that was fully rested before the
// first rest gets one healing pass over its parts instead. Nothing is told.
void RestKennelledKibbix(KibbixRecord& kibbix, int times, Dice& dice);

// Every kibbix the owner (career slot 1..4) has in the kennel rests that
// many times. The kennel is changed in memory: the caller saves it with the
// careers whose GameTime paid for the rests (see AddKennelRestToCommit).
void RestKennel(KennelContents& kennel, int owner, int times, Dice& dice);

}  // namespace kv
