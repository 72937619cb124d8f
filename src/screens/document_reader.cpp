/*
 * Shows a text document on a paper panel one page at a time. LayOutDocument wraps the text and
 * finds the last page before the loop starts; after that only the ScrollBar changes, and its
 * offset is the current page, counted from 0. The draw and follow callbacks handed to RunReader
 * share that bar: wheel, drag and keys set its offset, and DrawPage turns the offset into a range
 * of lines.
 */
#include "screens/document_reader.h"

#include <string>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/reader_skeleton.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/scroll_bar.h"
#include "ui/text_layout.h"
#include "ui/widget_sound.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr const char* kReaderPageSound = "gmdat\\sfx\\msc\\Page.dat";
constexpr int kLinesOnPage = 15;
// The track's 300 pixels less 3 at each end: the track starts at 90, the thumb at 93.
constexpr int kDocumentThumbRun = 294;
// The thumb's formula takes the pages as worth 30 of its units.
constexpr int kPageGeometryLines = 30;
constexpr int kPaperMaskPage = 5;
constexpr int kPaperPage = 1;

ScrollBar PageBar(int last_page) {
  return ScrollBar({.track_x = 540,
                    .track_y = 90,
                    .track_width = 10,
                    .track_height = 300,
                    .thumb_x = 543,
                    .thumb_top = 93,
                    .thumb_width = 4,
                    .region_x = 542,
                    .region_width = 9,
                    .above_top = 92,
                    .region_top = 92,
                    .below_extent = kDocumentThumbRun,
                    .regions = {1, 2, 3},
                    .drag_top = 91,
                    .offset_step = 1,
                    .drag_sound = kReaderPageSound,
                    .wheel_sound = kReaderPageSound},
                   DocumentScrollGeometry(last_page));
}

void DrawPage(Game& game, const DocumentPages& doc, const ScrollBar& bar) {
  Platform& p = game.platform;
  // The usual pair for a shaped picture: AND with the mask makes room, then OR puts the paper into
  // it, so the order must stay.
  DrawScreenPage(p, kPaperMaskPage, {.raster_op = rop::kSrcAnd});
  DrawScreenPage(p, kPaperPage, {.raster_op = rop::kSrcPaint});
  const int first = bar.offset() * kLinesOnPage;
  DrawTextBlock(game, doc.wrapped, 140, 90, 360,
                {.font = 1,
                 .glyph_op = rop::kSrcAnd,
                 .spacing = 2,
                 .first_line = first,
                 .last_line = first + kLinesOnPage - 1});
  // A single page gets no bar and sets no hot regions, which matches ShowDocument following the
  // bar only when last_page is above 0.
  if (doc.last_page == 0) return;
  const ScrollBarLayout& l = bar.layout();
  DrawBox(p.GFXPage, {.x = l.track_x,
                      .y = l.track_y,
                      .width = l.track_width,
                      .height = l.track_height,
                      .border = l.border,
                      .no_fill = true});
  DrawBox(p.GFXPage, {.x = l.thumb_x,
                      .y = NearestInt(l.thumb_top + bar.OffsetPixels()),
                      .width = l.thumb_width,
                      .height = NearestInt(bar.geometry().thumb_length),
                      .fill = l.thumb_fill,
                      .border = l.border});
  bar.SetRegions(p.Input);
}

// One key of LastKey; true when the reader closes.
bool FollowKey(Game& game, ScrollBar& bar) {
  InputState& in = game.platform.Input;
  const int page = bar.offset();
  int to = page;
  switch (in.LastKey) {
    case vk::kHome:
      to = 0;
      break;
    case vk::kEnd:
      to = bar.geometry().max_offset;
      break;
    case vk::kUp:
    case vk::Letter('W'):
    case vk::kPageUp:
      to = page - 1;
      break;
    case vk::kDown:
    case vk::Letter('S'):
    case vk::kPageDown:
      to = page + 1;
      break;
    case vk::kEnter:
    case vk::kEscape:
    case vk::kSpace:
      return true;
    default:
      return false;
  }
  // The key is taken here so that one press turns one page; left in place, it would count again
  // the next time FollowKey runs.
  in.LastKey = vk::kNone;
  bar.set_offset(to);
  // Compares the page the bar ended on, not the one asked for, so a key that leaves the page as it
  // was makes no sound.
  if (bar.offset() != page) PlayWidgetSound(game, kReaderPageSound);
  return false;
}

}  // namespace

DocumentPages LayOutDocument(Game& game, const std::string& name) {
  DocumentPages doc;
  doc.wrapped =
      WrapText(game, ReadReaderText(game.data, "gmdat\\str\\doc\\" + name + ".dat"), 360, 1);
  // Whole-number division gives the last page counted from 0: 14 breaks make 15 lines and give 0,
  // while 15 breaks put a 16th line on page 1.
  doc.last_page = CountOccurrences(doc.wrapped, "\r") / kLinesOnPage;
  return doc;
}

ScrollGeometry DocumentScrollGeometry(int last_page) {
  return ReaderScrollGeometry(kPageGeometryLines, kDocumentThumbRun, last_page);
}

void ShowDocument(Game& game, const std::string& name, bool restore_background) {
  const DocumentPages doc = LayOutDocument(game, name);
  ScrollBar bar = PageBar(doc.last_page);
  InputState& in = game.platform.Input;
  RunReader(game,
            {.screen_name = screen::kDocument,
             .sound = kReaderPageSound,
             .draw = [&] { DrawPage(game, doc, bar); },
             .follow =
                 [&] {
                   if (doc.last_page > 0) {
                     bar.FollowWheel(game, ReadMouseWheel(in));
                     bar.FollowDrag(game);
                   } else {
                     ReadMouseWheel(in);
                   }
                   // Runs for a single page too, because its result is what closes the reader.
                   return FollowKey(game, bar);
                 }},
            restore_background);
}

}  // namespace kv
