#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "autoplay_run.h"

namespace kv {

// One line a run: its outcome, where it ended and what the breeder had.
void PrintRunSummary(std::ostream& out, const AutoplayRunResult& run);

// Over the runs: how many finished and how many reached the last gate (none
// asked when empty), the median run's time by activity and the matches won
// and lost by kind, and per gate the median Prowess sum of the breeder's
// kibbix when reached, against the gate's cap, the win rate there, each
// hand's median Prowess and Training and the median time until then.
void PrintGateSummary(std::ostream& out, const std::vector<AutoplayRunResult>& runs,
                      const std::string& last_gate = {});

// runs.csv (a row a run) and gates.csv (a row a gate reached) in the folder.
void WriteReportCsv(const std::filesystem::path& folder,
                    const std::vector<AutoplayRunResult>& runs);

// The level curve, curve.png in the folder: the Prowess sum at each gate,
// a line a run, the median drawn over them and each gate's cap marked.
void PlotLevelCurve(const std::filesystem::path& folder,
                    const std::vector<AutoplayRunResult>& runs);

// A gate's name under the curve's axis, turned to run down from its mark:
// the box it covers, or not shown when that box would overlap the name
// before it (the mark stays).
struct AxisLabel {
  bool shown = false;
  int x = 0, y = 0, width = 0, height = 0;
};
// The names' places: `marks` the x of each gate's mark, `lengths` each
// name's drawn width (its height once turned), `thickness` the letters'
// height (the turned name's width), `top` where the names begin.
std::vector<AxisLabel> LayOutAxisLabels(const std::vector<int>& marks,
                                        const std::vector<int>& lengths, int thickness, int top);

// The gates in the order the plan has them, each once.
std::vector<std::string> GateOrder(const std::vector<AutoplayRunResult>& runs);

// The Prowess sum of the breeder's kibbix at a gate.
int ProwessSum(const GateReached& gate);

}  // namespace kv
