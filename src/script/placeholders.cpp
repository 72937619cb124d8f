#include "script/placeholders.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "breeds/breed_names.h"
#include "model/rules/flag_strings.h"
#include "model/rules/levelling.h"
#include "ui/game.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

enum class Token {
  PlayerName,
  HeOrShe,
  HerOrHis,
  KibName1,
  KibName2,
  BreedName,
  ABreedName,
  CottageName,
  HorseName,
  ShipName,
  NewLine,
  Ante,
};

struct Placeholder {
  std::string_view text;  // what is looked for
  std::size_t replaced;   // characters replaced from its start
  Token token;
};

// In the order a pass tests them; the number placeholders replace their
// digits too (three for a breed, one for a factor) and the closing "&".
constexpr std::array<Placeholder, 12> kPlaceholders = {{
    {"&PLAYERNAME&", 12, Token::PlayerName},
    {"&HEORSHE&", 9, Token::HeOrShe},
    {"&HERORHIS&", 10, Token::HerOrHis},
    {"&KIBNAME1&", 10, Token::KibName1},
    {"&KIBNAME2&", 10, Token::KibName2},
    {"&BREEDNAME", 14, Token::BreedName},
    {"&ABREEDNAME", 15, Token::ABreedName},
    {"&COTTAGENAME&", 13, Token::CottageName},
    {"&HORSENAME&", 11, Token::HorseName},
    {"&SHIPNAME&", 10, Token::ShipName},
    {"&NEWLINE&", 9, Token::NewLine},
    {"&ANTE", 7, Token::Ante},
}};

// A value read from a flag holds a placeholder again only rarely, but a
// typed name may repeat itself: passes stop when one changes nothing, and
// the text may not grow past this many times its first length.
constexpr std::size_t kMostGrowth = 16;
constexpr std::size_t kLeastLimit = 4096;

std::string FlagOr(const ViduzirRecord& breeder, std::string_view key, std::string fallback) {
  if (!HasKeyedFlag(breeder.Flags, key)) return fallback;
  return TitleCase(FlagValue(breeder.Flags, key));
}

std::string Value(Game& game, const ViduzirRecord& breeder, bool in_play, const Placeholder& p,
                  std::string_view after) {
  const bool female = breeder.Portrait % 2 != 0;
  switch (p.token) {
    case Token::PlayerName:
      return breeder.Name;
    case Token::HeOrShe:
      return female ? "she" : "he";
    case Token::HerOrHis:
      return female ? "her" : "his";
    case Token::KibName1:
      return breeder.Kibbix[1].Name;
    case Token::KibName2:
      return breeder.Kibbix[2].Name;
    case Token::BreedName:
    case Token::ABreedName: {
      const int id = Round16(LeadingNumber(after));
      const std::string name = DisplayBreedName(id, false, false, in_play ? &breeder : nullptr);
      return p.token == Token::BreedName ? name : ArticleFor(name) + " " + name;
    }
    case Token::CottageName:
      return FlagOr(breeder, "COTTAGENAME", breeder.Name + "'s Cottage");
    case Token::HorseName:
      return FlagOr(breeder, "HORSENAME", "your horse");
    case Token::ShipName:
      return FlagOr(breeder, "SHIPNAME", "your ship");
    case Token::NewLine:
      return "\r";
    case Token::Ante: {
      const auto factor = static_cast<float>(LeadingNumber(after));
      return NumberText(RewardAmount(game.session.NpcProwessSum, factor, breeder.Renown));
    }
  }
  return {};
}

}  // namespace

std::string ExpandScriptText(Game& game, std::string_view text) {
  std::string out(text);
  if (out.find('&') == std::string::npos) return out;
  static const ViduzirRecord kNoBreeder{};
  const int slot = game.model.CurrentSlot;
  const bool in_play = slot >= 1 && slot <= kBreederSlotCount;
  const ViduzirRecord& breeder = in_play ? BreederInSlot(game.model, slot) : kNoBreeder;
  const std::size_t limit = std::max(kLeastLimit, text.size() * kMostGrowth);
  while (true) {
    const std::string before = out;
    bool replaced = false;
    for (const Placeholder& p : kPlaceholders) {
      const std::size_t at = out.find(p.text);
      if (at == std::string::npos) continue;
      const std::string_view after = std::string_view(out).substr(at + p.text.size());
      const std::string value = Value(game, breeder, in_play, p, after);
      out.replace(at, std::min(p.replaced, out.size() - at), value);
      replaced = true;
    }
    if (!replaced || out == before || out.size() > limit) return out;
  }
}

}  // namespace kv
