#include <string>

#include "composer.h"
#include "data_parts.h"
#include "music_manifest.h"

namespace kv::datagen {

void MakeMusicFiles(const SourceFolder& sources, OutputFolder& out) {
  const std::vector<TrackPlan> plans = ParseMusicManifest(sources.ReadText("music/tracks.txt"));
  // The soundtrack player numbers its list from 1 and plays track k for line
  // k, so the labelled tracks must run 1, 2, 3... without a gap.
  std::string list;
  int expected = 1;
  for (const TrackPlan& plan : plans) {
    if (plan.label.empty()) continue;
    if (plan.number != expected)
      throw std::runtime_error("music manifest: labelled track " + std::to_string(plan.number) +
                               " where track " + std::to_string(expected) + " was due");
    list += "[" + plan.label + "] " + plan.title + "\n";
    ++expected;
  }
  if (expected <= 12) throw std::runtime_error("music manifest: the soundtrack needs 12 tracks");
  out.WriteText("str\\music.dat", list);
  for (const TrackPlan& plan : plans)
    out.Write("thm\\" + std::to_string(plan.number) + ".dat", ComposeTrack(plan).midi);
}

}  // namespace kv::datagen
