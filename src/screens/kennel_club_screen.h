#pragma once

#include <vector>

#include "screens/item_list_model.h"
#include "screens/kennel_club_list.h"
#include "ui/scroll_bar.h"

namespace kv {

struct Game;

// One opening of the kennel club: its rows, sort and paging.
struct KennelClubScreen {
  Game& game;
  KennelSort sort{};
  std::vector<KennelRow> rows{};
  ItemListState s{.ViewMode = kListView, .PageSize = 9};

  int count() const { return static_cast<int>(rows.size()); }
  const KennelRow* SelectedRow() const;
};

// Reads the kennel again, sorts it and sets the paging.
void RebuildKennelClub(KennelClubScreen& k);
// The list's scroll bar.
ScrollBarLayout KennelScrollLayout();
ScrollGeometry KennelScrollGeometry(const ItemListState& s);
// One frame of the list (regions included), not yet presented.
void DrawKennelClub(KennelClubScreen& k);

// The selected row's details, the charge, the questions and the hand-over.
void WithdrawSelected(KennelClubScreen& k);
// The warning, YES, and the kibbix leaves the kennel for good.
void DisownSelected(KennelClubScreen& k);

}  // namespace kv
