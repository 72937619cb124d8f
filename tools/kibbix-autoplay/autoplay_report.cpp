/*
 * Turns the results of a set of runs into printed summaries, two csv files and a plot of Prowess
 * by gate. The gate summary and the plot both take their figures from FiguresByGate and their
 * order from GateOrder; both helpers must be given the same runs, since the ordered names are
 * looked up with at(), which throws on a name it lacks. The plot measures its labels first,
 * because their lengths decide the picture's height. The functions that write files create the
 * folder themselves, and a csv file that cannot be opened raises a GameError.
 */
#include "autoplay_report.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "platform/headless_backend.h"
#include "platform/picture_file.h"
#include "platform/surface.h"
#include "ui/game.h"
#include "ui/text_render.h"
#include "util/game_error.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// What the runs show at one gate. Each vector gets one entry for each run that reached the gate,
// so the size of prowess is also the number of those runs. Wins and matches are sums over the
// runs, while cap holds the value of the last run read.
struct GateFigures {
  std::vector<int> prowess;  // the sum of both hands
  std::vector<int> hand_prowess[2], hand_training[2];
  std::vector<double> seconds[static_cast<int>(Activity::kCount)];
  int cap = 0;
  int wins = 0, matches = 0;
};

// Takes its values by copy because it sorts them. An even count gives the mean of the middle two,
// so 3, 5, 8, 10 gives 6.5; no values give 0. Each of the two is made a double before the sum, so
// that ints neither overflow nor lose the half.
template <typename T>
double Median(std::vector<T> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  if (values.size() % 2 == 1) return static_cast<double>(values[half]);
  return (static_cast<double>(values[half - 1]) + static_cast<double>(values[half])) / 2;
}

// A median as a player reads it: whole, or with the half an even count
// leaves.
std::string MedianText(double median) {
  // The median of whole numbers ends in .0 or .5, so one decimal is exact: 41 is written as 41 and
  // 41.5 as 41.5.
  std::ostringstream out;
  out << std::fixed << std::setprecision(median == static_cast<int>(median) ? 0 : 1) << median;
  return out.str();
}

// Adding a half before the cast rounds to the nearest minute for times of zero or more: 89 seconds
// give 1 min and 90 give 2 min.
std::string Minutes(double seconds) {
  return std::to_string(static_cast<int>(seconds / 60 + 0.5)) + " min";
}

// A gate a retry passes again (TRAINED before each try at Kip) counts once a
// run, as first reached: the summary's "reached in" counts runs.
std::map<std::string, GateFigures> FiguresByGate(const std::vector<AutoplayRunResult>& runs) {
  std::map<std::string, GateFigures> by_gate;
  for (const AutoplayRunResult& run : runs) {
    std::set<std::string> met;
    for (const GateReached& g : run.gates) {
      if (!met.insert(g.name).second) continue;
      GateFigures& f = by_gate[g.name];
      f.prowess.push_back(ProwessSum(g));
      for (int hand = 0; hand < 2; ++hand) {
        f.hand_prowess[hand].push_back(g.prowess[hand]);
        f.hand_training[hand].push_back(g.training[hand]);
      }
      for (int a = 0; a < static_cast<int>(Activity::kCount); ++a)
        f.seconds[a].push_back(g.activity.seconds[static_cast<std::size_t>(a)]);
      f.cap = g.cap;
      // Summed rather than averaged, so a run with many matches weighs more in the gate's win
      // rate.
      f.wins += g.victories;
      f.matches += g.victories + g.defeats;
    }
  }
  return by_gate;
}

// The columns of a tally in the csv files, each led by its comma.
std::string ActivityColumns() {
  // The order here must match ActivityValues: first the seconds of each activity, then a wins and
  // losses pair for each match kind. A change to one without the other would put values under the
  // wrong headings.
  std::string columns;
  for (int a = 0; a < static_cast<int>(Activity::kCount); ++a)
    columns += ",seconds_" + std::string(ActivityName(static_cast<Activity>(a)));
  for (int k = 0; k < static_cast<int>(MatchKind::kCount); ++k) {
    const std::string kind(MatchKindName(static_cast<MatchKind>(k)));
    columns += ",wins_" + kind + ",losses_" + kind;
  }
  return columns;
}

// Formats into a stream of its own, so that the fixed notation and zero decimals do not carry over
// to the numbers the caller writes next.
std::string ActivityValues(const ActivityTally& t) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(0);
  for (const double seconds : t.seconds) out << ',' << seconds;
  for (std::size_t k = 0; k < t.wins.size(); ++k) out << ',' << t.wins[k] << ',' << t.losses[k];
  return out.str();
}

void PrintActivity(std::ostream& out, const ActivityTally& t) {
  out << "  time";
  for (int a = 0; a < static_cast<int>(Activity::kCount); ++a)
    out << (a == 0 ? " " : ", ") << ActivityName(static_cast<Activity>(a)) << ' '
        << Minutes(t.seconds[static_cast<std::size_t>(a)]);
  out << "\n  won-lost";
  for (int k = 0; k < static_cast<int>(MatchKind::kCount); ++k)
    out << (k == 0 ? " " : ", ") << MatchKindName(static_cast<MatchKind>(k)) << ' '
        << t.wins[static_cast<std::size_t>(k)] << '-' << t.losses[static_cast<std::size_t>(k)];
  out << "\n";
}

bool Reached(const AutoplayRunResult& run, const std::string& gate) {
  return std::any_of(run.gates.begin(), run.gates.end(),
                     [&gate](const GateReached& g) { return g.name == gate; });
}

std::ofstream OpenForWriting(const fs::path& file) {
  std::ofstream out(file);
  if (!out) throw GameError(Failure::FileAccess, "cannot write " + file.string());
  return out;
}

// The plot's frame; the picture grows below it to hold the longest gate
// name.
constexpr int kWidth = 640, kPlotHeight = 330;
constexpr int kLeft = 60, kRight = 560, kTop = 30, kBottom = 320;
// Letters of the labels, narrow enough for a gate name under each mark.
constexpr int kLetterWidth = 7;
// Between the axis' marks and the names under them, and below the names.
constexpr int kLabelGap = 8;
// Pixels kept clear between two names side by side.
constexpr int kLabelSpacing = 2;

// Steps along the longer axis, so the line has no gaps whatever its slope. From (0, 0) to (4, 2)
// it takes four steps, with y going 0, 0, 1, 1, 2. When both ends are the same point, steps is 0
// and a single square is drawn without dividing by it. A thickness of 3 covers one pixel to either
// side of the line.
void PlotLine(Surface& s, int x1, int y1, int x2, int y2, Colour c, int thickness = 1) {
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int i = 0; i <= steps; ++i) {
    const int x = steps == 0 ? x1 : x1 + (x2 - x1) * i / steps;
    const int y = steps == 0 ? y1 : y1 + (y2 - y1) * i / steps;
    FillRect(s, {x - thickness / 2, y - thickness / 2, thickness, thickness}, c, pen::kCopy);
  }
}

// The words drawn turned a quarter clockwise, so that they read downwards
// from (x, y), the top-left corner of the box they cover.
void TurnedText(Game& pen, Surface& s, const std::string& words, int x, int y) {
  // The words are first drawn level on a white surface of their own, then copied over turned. The
  // surface is kept at least one pixel each way, even when the words measure nothing.
  const int length = MeasureText(pen, words, 1, kLetterWidth);
  const int thickness = FontCellHeight(pen, 1);
  Surface flat(std::max(1, length), std::max(1, thickness), Rgb(255, 255, 255));
  DrawText(pen, words, 0, 0,
           {.font = 1, .glyph_op = rop::kSrcAnd, .char_width = kLetterWidth, .target = &flat});
  for (int fy = 0; fy < flat.height(); ++fy)
    for (int fx = 0; fx < flat.width(); ++fx) {
      // A row of the level picture becomes a column counted from the right, and a column becomes a
      // row. With a height of 12, the top-left pixel lands at (x + 11, y) and the bottom-left one
      // at (x, y). White pixels are skipped, so what lies under the words stays, and pixels
      // outside the target are dropped.
      const int tx = x + flat.height() - 1 - fy, ty = y + fx;
      if (flat.Pixel(fx, fy) != Rgb(255, 255, 255) && tx >= 0 && ty >= 0 && tx < s.width() &&
          ty < s.height())
        s.SetPixel(tx, ty, flat.Pixel(fx, fy));
    }
}

}  // namespace

// Chooses which names fit side by side, going from left to right, so marks must be in rising
// order. With a thickness of 12 and marks at 100, 110 and 114, the first name covers 94 to 105 and
// the next may start at 108; the second would start at 104 and is hidden, the third starts at 108
// and is shown. Hidden names stay in the result, so that its indices match those of marks.
std::vector<AxisLabel> LayOutAxisLabels(const std::vector<int>& marks,
                                        const std::vector<int>& lengths, int thickness, int top) {
  std::vector<AxisLabel> labels;
  int free_from = 0;  // the first column clear of the last name shown
  bool any = false;
  for (std::size_t i = 0; i < marks.size() && i < lengths.size(); ++i) {
    AxisLabel label{.shown = false,
                    .x = marks[i] - thickness / 2,
                    .y = top,
                    .width = thickness,
                    .height = lengths[i]};
    // The first name is shown even if it starts left of column 0.
    if (!any || label.x >= free_from) {
      label.shown = true;
      any = true;
      free_from = label.x + label.width + kLabelSpacing;
    }
    labels.push_back(label);
  }
  return labels;
}

int ProwessSum(const GateReached& gate) {
  return gate.prowess[0] + gate.prowess[1];
}

// Gives each gate name once. Runs may hold the same gate at different steps, and the smallest of
// them decides its place.
std::vector<std::string> GateOrder(const std::vector<AutoplayRunResult>& runs) {
  // By the gate's line in the plan: a gate the first run missed still
  // stands where the route has it, not after every gate that run met.
  std::vector<std::pair<int, std::string>> met;
  for (const AutoplayRunResult& run : runs)
    for (const GateReached& g : run.gates) {
      const auto same = [&g](const auto& m) { return m.second == g.name; };
      const auto at = std::find_if(met.begin(), met.end(), same);
      if (at == met.end())
        met.emplace_back(g.step, g.name);
      else
        at->first = std::min(at->first, g.step);
    }
  // Stable, so gates with equal steps keep the order in which they were first met.
  std::stable_sort(met.begin(), met.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> order;
  for (const auto& m : met) order.push_back(m.second);
  return order;
}

void PrintRunSummary(std::ostream& out, const AutoplayRunResult& r) {
  out << "seed " << r.seed << " (policy seed " << r.policy_seed << "): " << r.outcome;
  if (!r.why.empty()) out << " - " << r.why;
  out << "\n  chapter " << r.chapter << ", " << r.step << ", screen \"" << r.screen << "\"\n"
      << "  plan steps " << r.steps_done << " of " << r.steps_total << ", frames " << r.frames
      << ", virtual " << std::fixed << std::setprecision(0) << r.virtual_seconds << " s, wall "
      << std::setprecision(1) << r.wall_seconds << " s, play time " << r.play_time << "\n"
      << "  Prowess " << r.prowess[0] << " and " << r.prowess[1] << ", coins " << r.coins
      << ", Renown " << r.renown << ", victories " << r.victories << ", defeats " << r.defeats
      << ", deaths " << r.deaths << ", catches " << r.catches << "\n";
  PrintActivity(out, r.activity);
  if (!r.death_lines.empty()) {
    out << "  deaths at route lines";
    for (const int line : r.death_lines) out << ' ' << line;
    out << "\n";
  }
  // Without this the fixed notation set above would stay on the caller's stream.
  out.unsetf(std::ios::floatfield);
}

void PrintGateSummary(std::ostream& out, const std::vector<AutoplayRunResult>& runs,
                      const std::string& last_gate) {
  int finished = 0, reached = 0;
  ActivityTally all;
  std::vector<double> seconds[static_cast<int>(Activity::kCount)];
  for (const AutoplayRunResult& r : runs) {
    // Each comparison adds 0 or 1. A run that ended as stopped counts as finished too.
    finished += r.outcome == "finished" || r.outcome == "stopped";
    // With no last gate named, each run counts here, but the line with this figure is then left
    // out.
    reached += last_gate.empty() || Reached(r, last_gate);
    for (std::size_t k = 0; k < all.wins.size(); ++k) {
      all.wins[k] += r.activity.wins[k];
      all.losses[k] += r.activity.losses[k];
    }
    for (std::size_t a = 0; a < all.seconds.size(); ++a)
      seconds[a].push_back(r.activity.seconds[a]);
  }
  out << finished << " of " << runs.size() << " runs finished\n";
  if (!last_gate.empty())
    out << reached << " of " << runs.size() << " runs reached " << last_gate << "\n";
  // Each activity's median is taken separately, so the times printed together may come from
  // different runs and need not add up to the length of one.
  for (std::size_t a = 0; a < all.seconds.size(); ++a) all.seconds[a] = Median(seconds[a]);
  out << "over the runs (time: the median run's; matches: all runs')\n";
  PrintActivity(out, all);
  const auto by_gate = FiguresByGate(runs);
  for (const std::string& name : GateOrder(runs)) {
    // The name is sure to be found, as the order and the figures come from the same runs.
    const GateFigures& f = by_gate.at(name);
    out << "  gate " << name << ": reached in " << f.prowess.size() << ", median Prowess "
        << MedianText(Median(f.prowess));
    if (f.cap > 0) out << " against cap " << f.cap;
    out << ", win rate ";
    // A gate without matches gets a dash, which also avoids dividing by zero. The percentage is
    // cut to a whole number, so 2 wins in 3 matches show as 66%.
    if (f.matches == 0)
      out << "-";
    else
      out << (100 * f.wins / f.matches) << "%";
    out << "\n    hands: Prowess " << MedianText(Median(f.hand_prowess[0])) << " and "
        << MedianText(Median(f.hand_prowess[1])) << ", Training "
        << MedianText(Median(f.hand_training[0])) << " and "
        << MedianText(Median(f.hand_training[1])) << "; time until here";
    for (int a = 0; a < static_cast<int>(Activity::kCount); ++a)
      out << (a == 0 ? " " : ", ") << ActivityName(static_cast<Activity>(a)) << ' '
          << Minutes(Median(f.seconds[a]));
    out << "\n";
  }
}

void WriteReportCsv(const fs::path& folder, const std::vector<AutoplayRunResult>& runs) {
  fs::create_directories(folder);
  std::ofstream r = OpenForWriting(folder / "runs.csv");
  r << "seed,policy_seed,outcome,why,chapter,step,screen,steps_done,steps_total,frames,"
       "virtual_seconds,wall_seconds,play_time,prowess_1,prowess_2,coins,renown,victories,"
       "defeats,deaths,catches" +
           ActivityColumns() + "\n";
  // Double quotes inside the text become single ones, so they cannot end the field early, and
  // commas inside the quotes do not split it.
  const auto quoted = [](std::string s) {
    std::replace(s.begin(), s.end(), '"', '\'');
    return "\"" + s + "\"";
  };
  // The values must follow the order of the heading above, with the activity columns last in both.
  for (const AutoplayRunResult& x : runs)
    r << x.seed << ',' << x.policy_seed << ',' << x.outcome << ',' << quoted(x.why) << ','
      << x.chapter << ',' << quoted(x.step) << ',' << quoted(x.screen) << ',' << x.steps_done << ','
      << x.steps_total << ',' << x.frames << ',' << x.virtual_seconds << ',' << x.wall_seconds
      << ',' << x.play_time << ',' << x.prowess[0] << ',' << x.prowess[1] << ',' << x.coins << ','
      << x.renown << ',' << x.victories << ',' << x.defeats << ',' << x.deaths << ',' << x.catches
      << ActivityValues(x.activity) << '\n';
  std::ofstream g = OpenForWriting(folder / "gates.csv");
  g << "seed,gate,cap,plan_step,frame,virtual_seconds,prowess_1,prowess_2,prowess_sum,coins,"
       "renown,victories,defeats,training_1,training_2" +
           ActivityColumns() + "\n";
  // Here a gate passed again in the same run gets a row each time, unlike in the summary, where it
  // counts once. The plan step is written one higher than it is stored.
  for (const AutoplayRunResult& x : runs)
    for (const GateReached& k : x.gates)
      g << x.seed << ',' << k.name << ',' << k.cap << ',' << k.step + 1 << ',' << k.frame << ','
        << k.seconds << ',' << k.prowess[0] << ',' << k.prowess[1] << ',' << ProwessSum(k) << ','
        << k.coins << ',' << k.renown << ',' << k.victories << ',' << k.defeats << ','
        << k.training[0] << ',' << k.training[1] << ActivityValues(k.activity) << '\n';
}

// Draws the gates from left to right in GateOrder and Prowess upwards. Later strokes cover earlier
// ones, so the order of drawing matters: axes and grid first, then the single runs, then the
// medians and caps.
void PlotLevelCurve(const fs::path& folder, const std::vector<AutoplayRunResult>& runs) {
  fs::create_directories(folder);
  const std::vector<std::string> order = GateOrder(runs);
  const auto by_gate = FiguresByGate(runs);
  int top = 10;
  for (const auto& [name, f] : by_gate) {
    for (int p : f.prowess) top = std::max(top, p);
    top = std::max(top, f.cap);
  }
  // Goes up to the next ten above the highest value, so that nothing touches the top of the plot:
  // 47 gives 50, and 50 gives 60.
  top = (top / 10 + 1) * 10;
  // At least 1 even without gates; the loop over the gates below therefore also checks the size of
  // order.
  const int n = std::max<int>(1, static_cast<int>(order.size()));
  const auto x_of = [&](int i) {
    // A lone gate stands in the middle, at 310, as n - 1 would be a division by zero. Five gates
    // stand 125 pixels apart, from 60 to 560.
    return n == 1 ? (kLeft + kRight) / 2 : kLeft + (kRight - kLeft) * i / (n - 1);
  };
  const auto y_of = [&](double p) {
    // Rows count downwards, so the value is taken off the bottom: 0 lands on row 320 and top on
    // row 30. With top at 50, a Prowess of 25 lands on row 175.
    return kBottom - static_cast<int>((kBottom - kTop) * p / top + 0.5);
  };
  // A missing name would give the index past the end; the names asked for below come from the runs
  // that order was built from.
  const auto index_of = [&](const std::string& name) {
    return static_cast<int>(std::find(order.begin(), order.end(), name) - order.begin());
  };

  // The game's own font draws the words, on a game of its own.
  Game pen(std::make_unique<HeadlessBackend>());
  std::vector<int> marks, lengths;
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    marks.push_back(x_of(i));
    lengths.push_back(MeasureText(pen, order[static_cast<std::size_t>(i)], 1, kLetterWidth));
  }
  const std::vector<AxisLabel> labels =
      LayOutAxisLabels(marks, lengths, FontCellHeight(pen, 1), kBottom + kLabelGap);
  int height = kPlotHeight;
  // Hidden names count here too, so the picture may be taller than the shown names need.
  for (const AxisLabel& label : labels)
    height = std::max(height, label.y + label.height + kLabelGap);
  Surface s(kWidth, height, Rgb(255, 255, 255));
  const auto text = [&](const std::string& words, int x, int y) {
    DrawText(pen, words, x, y,
             {.font = 1, .glyph_op = rop::kSrcAnd, .char_width = kLetterWidth, .target = &s});
  };
  PlotLine(s, kLeft, kTop, kLeft, kBottom, Rgb(0, 0, 0));
  PlotLine(s, kLeft, kBottom, kRight, kBottom, Rgb(0, 0, 0));
  // The spacing is about a fifth of the scale cut to a multiple of ten, and at least ten, since a
  // spacing of 0 would never end the loop. A top of 120 gives marks every 20, a top of 40 every
  // 10.
  for (int p = 0; p <= top; p += std::max(10, top / 5 / 10 * 10)) {
    PlotLine(s, kLeft - 4, y_of(p), kLeft, y_of(p), Rgb(0, 0, 0));
    PlotLine(s, kLeft + 1, y_of(p), kRight, y_of(p), Rgb(225, 225, 225));
    text(std::to_string(p), 20, y_of(p) - 6);
  }
  text("Prowess of the breeder's kibbix at each gate (grey: a run; blue: median; red: cap)", 10, 6);
  // Starts at 1 because each stroke joins a gate to the one before it; a run with fewer than two
  // gates draws nothing. A gate met again takes the line back to that gate's column.
  for (const AutoplayRunResult& run : runs)
    for (std::size_t i = 1; i < run.gates.size(); ++i)
      PlotLine(s, x_of(index_of(run.gates[i - 1].name)), y_of(ProwessSum(run.gates[i - 1])),
               x_of(index_of(run.gates[i].name)), y_of(ProwessSum(run.gates[i])),
               Rgb(170, 170, 170));
  for (int i = 0; i < n && i < static_cast<int>(order.size()); ++i) {
    const GateFigures& f = by_gate.at(order[static_cast<std::size_t>(i)]);
    const int x = x_of(i);
    PlotLine(s, x, kBottom, x, kBottom + 4, Rgb(0, 0, 0));
    if (i > 0) {
      const GateFigures& before = by_gate.at(order[static_cast<std::size_t>(i - 1)]);
      PlotLine(s, x_of(i - 1), y_of(Median(before.prowess)), x, y_of(Median(f.prowess)),
               Rgb(0, 60, 200), 3);
    }
    // A 7 x 7 square centred on the median, so a single gate without a joining line is still
    // visible. The local pen does not hide the pen namespace here, since the lookup of a name
    // before :: passes over variables.
    FillRect(s, {x - 3, y_of(Median(f.prowess)) - 3, 7, 7}, Rgb(0, 60, 200), pen::kCopy);
    // A cap of 0 draws no mark, just as the printed summary leaves it out.
    if (f.cap > 0) PlotLine(s, x - 8, y_of(f.cap), x + 8, y_of(f.cap), Rgb(210, 0, 0), 3);
    // Labels were laid out from marks in the same order as the gates, so one index serves both. A
    // gate whose name is hidden keeps its tick and its figures.
    const AxisLabel& label = labels[static_cast<std::size_t>(i)];
    if (label.shown) TurnedText(pen, s, order[static_cast<std::size_t>(i)], label.x, label.y);
  }
  SavePng(s, (folder / "curve.png").string());
}

}  // namespace kv
