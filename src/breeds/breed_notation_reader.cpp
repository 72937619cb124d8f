/*
 * Turns the text of the data notation into breed blocks, one line at a time. NotationReader cuts a
 * line into a keyword and its rest, then opens a block, opens a branch or passes the rest to a
 * statement reader, which walks the tokens with a Cursor and adds stores to a Section. The Section
 * refuses a second value for the same key. When the next breed line or the end of the text
 * arrives, FinishBlock makes the checks that need the whole block and moves the stores into it. A
 * fault ends the read with an exception, so no partial list is returned.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "breeds/breed_notation.h"
#include "breeds/part_types.h"
#include "util/game_error.h"

namespace kv {
namespace {

// The largest signed 16-bit value, the same limit that AtLeastOneRounded puts on the hit points it
// computes.
constexpr int kMaxHitPoints = 32767;

// Where a statement stands, for the error messages.
class Context {
 public:
  Context(std::string_view file, int line) : file_(file), line_(line) {}

  int line() const { return line_; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw GameError(Failure::BadFileFormat,
                    std::string(file_) + ":" + std::to_string(line_) + ": " + what);
  }

 private:
  // Only a view: the file name must outlive the Context.
  std::string_view file_;
  int line_;
};

// One word, punctuation mark or quoted text. The quoted flag keeps text in quotes from being taken
// for a word of the notation: Cursor::Accept never matches it, and a quoted ";" does not split a
// list.
struct Token {
  std::string text;
  bool quoted = false;
};

bool IsPunctuation(char c) {
  return c == ',' || c == ';' || c == '(' || c == ')' || c == '/';
}

// Cuts "2 at 1 (leg, foot)" into 2, at, 1, (, leg, the comma, foot and ). Spaces only separate,
// and punctuation needs none around it. Quoted text is kept whole with its spaces, and "" gives an
// empty token.
std::vector<Token> Tokenize(std::string_view text, const Context& context) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ') {
      ++i;
    } else if (c == '"') {
      // There is no escape: the next quote character closes the text, so a quote cannot be part of
      // it.
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) context.Fail("text without its closing quote");
      tokens.push_back({std::string(text.substr(i + 1, close - i - 1)), true});
      i = close + 1;
    } else if (IsPunctuation(c)) {
      tokens.push_back({std::string(1, c)});
      ++i;
    } else {
      std::size_t end = i;
      // The first character is already known to be no space, quote or punctuation mark, so the
      // word has at least one character and the outer loop moves on.
      while (end < text.size() && text[end] != ' ' && text[end] != '"' &&
             !IsPunctuation(text[end])) {
        if (text[end] == '\t') context.Fail("tab character; use spaces");
        ++end;
      }
      tokens.push_back({std::string(text.substr(i, end - i))});
      i = end;
    }
  }
  return tokens;
}

// Tells whether a word in a parts entry starts a number. The empty text must give false, because
// Peek returns it past the last token. A sign is no digit, so "-3" is not a number here; the range
// is left to TakeInt.
bool IsWholeNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads the tokens of one statement (or of one entry of a list statement)
// from left to right; every failure names the statement.
class Cursor {
 public:
  Cursor(std::vector<Token> tokens, const Context& context, std::string statement)
      : tokens_(std::move(tokens)), context_(context), statement_(std::move(statement)) {}

  bool AtEnd() const { return next_ >= tokens_.size(); }

  // Returns a reference, so past the end it needs a lasting empty string to refer to.
  const std::string& Peek(std::size_t ahead = 0) const {
    static const std::string kNothing;
    return next_ + ahead < tokens_.size() ? tokens_[next_ + ahead].text : kNothing;
  }

  bool PeekQuoted() const { return !AtEnd() && tokens_[next_].quoted; }

  // Drops the quoted flag, so a caller that requires quotes has to ask PeekQuoted first.
  std::string Take(std::string_view what) {
    if (AtEnd()) Fail(std::string(what) + " missing");
    return tokens_[next_++].text;
  }

  // Moves on only when the word matches. That lets callers try one optional word after another
  // without having to step back.
  bool Accept(std::string_view word) {
    if (AtEnd() || tokens_[next_].quoted || tokens_[next_].text != word) return false;
    ++next_;
    return true;
  }

  void Expect(std::string_view word) {
    if (!Accept(word)) {
      Fail("expected '" + std::string(word) + "'" +
           (AtEnd() ? std::string(" at the end") : " instead of '" + Peek() + "'"));
    }
  }

  void ExpectEnd() {
    if (!AtEnd()) Fail("unexpected '" + Peek() + "'");
  }

  // The whole token must be the number: "3x" and "2.5" fail, and so does a value too large for a
  // long. A leading minus is read and then left to the range test.
  long TakeInt(long lowest, long highest, std::string_view what) {
    const std::string text = Take(what);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
      Fail(std::string(what) + " '" + text + "' is not a whole number");
    }
    if (value < lowest || value > highest) {
      Fail(std::string(what) + " " + text + " outside " + std::to_string(lowest) + " to " +
           std::to_string(highest));
    }
    return value;
  }

  double TakeNumber(double lowest, double highest, std::string_view what) {
    return ParseNumber(Take(what), lowest, highest, what);
  }

  // Apart from TakeNumber because the count in "x4" is only a piece of its token: ReadParts cuts
  // off the "x" and passes the "4".
  double ParseNumber(const std::string& text, double lowest, double highest,
                     std::string_view what) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
      Fail(std::string(what) + " '" + text + "' is not a number");
    }
    if (value < lowest || value > highest) Fail(std::string(what) + " " + text + " out of range");
    return value;
  }

  // A part word; the longest word that matches wins ("eye stalk" over "eye").
  int TakePart(std::string_view what) {
    if (AtEnd()) Fail(std::string(what) + " missing");
    // Joins this token and the next with one space and looks that up first; for "leg 4" nothing is
    // found and "leg" is tried alone. A result of 0 means no such part, which leaves 0 free to
    // stand for an empty chain link.
    if (next_ + 1 < tokens_.size()) {
      const int two = PartTypeOfWord(Peek() + " " + Peek(1));
      if (two != 0) {
        next_ += 2;
        return two;
      }
    }
    const int one = PartTypeOfWord(Peek());
    if (one == 0) Fail("unknown part '" + Peek() + "'");
    ++next_;
    return one;
  }

  [[noreturn]] void Fail(const std::string& what) const { context_.Fail(statement_ + ": " + what); }

 private:
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
  // A reference: the Context must outlive the Cursor. Both live only while one line is being read.
  const Context& context_;
  std::string statement_;
};

// Names a store in the messages about doubled values. The part helper reads index a as a part
// type, so it fits only the per-part fields; in others a is a skill, slot, chain or link.
std::string FieldLabel(const BreedStore& store) {
  const auto part = [&](std::string_view field) {
    return std::string(field) + " of " + std::string(PartWord(store.a));
  };
  switch (store.field) {
    case BreedField::Name:
      return "Name";
    case BreedField::DesignerCredit:
      return "DesignerCredit";
    case BreedField::Rating:
      return "rating " + std::to_string(store.a);
    case BreedField::Balance:
      return store.a == 1 ? "GroundBalance" : "AirBalance";
    case BreedField::NaturalMove:
      return "natural move " + std::to_string(store.a);
    case BreedField::InnateMove:
      return "innate move " + std::to_string(store.a);
    case BreedField::SkillRating:
      return "rating of skill " + std::to_string(store.a);
    case BreedField::StrikeFactor:
      return "factor of skill " + std::to_string(store.a);
    case BreedField::LimbLink:
      return "chains of skill " + std::to_string(store.a);
    case BreedField::SightLink:
      return "sight-chain";
    case BreedField::SenseLink:
      return "sense-chain";
    case BreedField::BalanceLink:
      return "balance-chain";
    case BreedField::SteeringLink:
      return "steering-chain";
    case BreedField::Has:
      return part("presence");
    case BreedField::SinglePart:
      return part("pairing");
    case BreedField::OuterHP:
      return part("outer hit points");
    case BreedField::InnerHP:
      return part("inner hit points");
    case BreedField::Cover:
      return part("cover");
    case BreedField::Count:
      return part("count");
    case BreedField::DamageMultiplier:
      return part("multiplier");
    case BreedField::Hard:
      return part("hardness");
    case BreedField::Eyes:
      return part("eyes");
    case BreedField::Sphincters:
      return part("sphincters");
    case BreedField::Nostrils:
      return part("nostrils");
    case BreedField::PartAttr:
      return part("attribute " + std::to_string(store.b));
    case BreedField::AttrSingle:
      return "AttrSingle " + std::to_string(store.a);
    case BreedField::Trait:
      return std::string(BreedTraitAt(store.a).name);
  }
  return "value";
}

// Packs the field and its three indexes into one byte each, so two different elements never share
// a key. LimbLink is field 8, so skill 2, chain 1, link 3 gives 0x08020103. The value itself is
// left out: two stores with one key are the same element written twice, whatever they write.
std::uint32_t KeyOf(const BreedStore& store) {
  return (static_cast<std::uint32_t>(store.field) << 24) | (std::uint32_t{store.a} << 16) |
         (std::uint32_t{store.b} << 8) | store.c;
}

// The stores of the common part of a block or of one branch. A value may be
// given once per section.
class Section {
 public:
  void Add(BreedStore store, const Context& context) {
    // When the key exists, emplace leaves the old entry alone, so the message can name the line
    // that wrote the value first.
    const auto [it, added] = lines_.emplace(KeyOf(store), context.line());
    if (!added) {
      context.Fail(FieldLabel(store) + " given twice (first on line " + std::to_string(it->second) +
                   ")");
    }
    stores_.push_back(std::move(store));
  }

  // The casts keep only the low byte, so a, b and c must lie within 0 to 255; a larger index would
  // end up on another element.
  void Add(BreedField field, int a, int b, int c, double number, const Context& context) {
    BreedStore store;
    store.field = field;
    store.a = static_cast<std::uint8_t>(a);
    store.b = static_cast<std::uint8_t>(b);
    store.c = static_cast<std::uint8_t>(c);
    store.number = number;
    Add(std::move(store), context);
  }

  // The line that wrote the value with this key, or 0.
  int LineOf(std::uint32_t key) const {
    const auto found = lines_.find(key);
    return found == lines_.end() ? 0 : found->second;
  }

  // Empties the stores but keeps the line of each key, so LineOf still answers afterwards.
  // FinishBlock depends on that for its messages.
  std::vector<BreedStore> TakeStores() { return std::move(stores_); }

 private:
  std::vector<BreedStore> stores_;
  std::map<std::uint32_t, int> lines_;
};

// Splits the tokens of a list statement at its semicolons.
std::vector<std::vector<Token>> SplitEntries(std::vector<Token> tokens) {
  std::vector<std::vector<Token>> entries(1);
  for (Token& token : tokens) {
    if (!token.quoted && token.text == ";") {
      entries.emplace_back();
    } else {
      entries.back().push_back(std::move(token));
    }
  }
  return entries;
}

// "(leg, foot / -, arm)": up to four chains of up to four links; "-" is an
// empty link or an empty chain before a filled one.
std::vector<std::vector<int>> TakeChains(Cursor& cursor) {
  std::vector<std::vector<int>> chains(1);
  cursor.Expect("(");
  while (true) {
    if (cursor.Accept("-")) {
      chains.back().push_back(0);
    } else {
      chains.back().push_back(cursor.TakePart("chain link"));
    }
    if (chains.back().size() > kChainLinkCount) cursor.Fail("more than 4 links in a chain");
    if (cursor.Accept(",")) continue;
    if (cursor.Accept("/")) {
      chains.emplace_back();
      if (chains.size() > kChainCount) cursor.Fail("more than 4 chains");
      continue;
    }
    cursor.Expect(")");
    break;
  }
  return chains;
}

// A written chain list replaces the whole table: links and chains after the
// last one written become 0.
void AddChains(Section& section, BreedField field, int skill,
               const std::vector<std::vector<int>>& chains, const Context& context) {
  for (int chain = 1; chain <= kChainCount; ++chain) {
    for (int link = 1; link <= kChainLinkCount; ++link) {
      int type = 0;
      if (chain <= static_cast<int>(chains.size()) &&
          link <= static_cast<int>(chains[chain - 1].size())) {
        type = chains[chain - 1][link - 1];
      }
      // Only limb chains belong to a skill and need all three indexes. Sight and sense chains put
      // the chain in a and the link in b, and their skill argument is not used.
      if (field == BreedField::LimbLink) {
        section.Add(field, skill, chain, link, type, context);
      } else {
        section.Add(field, chain, link, 0, type, context);
      }
    }
  }
}

// All six ratings must be given, in this order. The position in kLabels plus 1 becomes index a of
// the store, so the labels must keep the numbering of BreedField::Rating, 1 strength to 6 agility.
void ReadRatings(Cursor& cursor, Section& section, const Context& context) {
  constexpr std::array<std::string_view, 6> kLabels = {"strength",  "power",   "psyche",
                                                       "endurance", "stamina", "agility"};
  for (int i = 0; i < 6; ++i) {
    if (i > 0) cursor.Expect(",");
    cursor.Expect(kLabels[i]);
    section.Add(BreedField::Rating, i + 1, 0, 0,
                static_cast<double>(cursor.TakeInt(0, 5, kLabels[i])), context);
  }
  cursor.ExpectEnd();
}

// Both values are required, ground first, as in "ground 2, air 0".
void ReadBalance(Cursor& cursor, Section& section, const Context& context) {
  cursor.Expect("ground");
  section.Add(BreedField::Balance, 1, 0, 0, static_cast<double>(cursor.TakeInt(0, 5, "ground")),
              context);
  cursor.Expect(",");
  cursor.Expect("air");
  section.Add(BreedField::Balance, 2, 0, 0, static_cast<double>(cursor.TakeInt(0, 5, "air")),
              context);
  cursor.ExpectEnd();
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// "CONFUSE, FLY HIGH, -, POUNCE": move names from slot 1 on; "-" leaves a
// slot unwritten.
void ReadMoves(std::string_view rest, BreedField field, const std::string& statement,
               Section& section, const Context& context) {
  int slot = 0;
  std::size_t start = 0;
  // The test is <= so that an empty list or a comma at the end gets one more round, which finds an
  // empty name and fails. After a last name without a comma, start is size + 1 and the loop ends.
  while (start <= rest.size()) {
    std::size_t comma = rest.find(',', start);
    if (comma == std::string_view::npos) comma = rest.size();
    const std::string_view name = Trim(rest.substr(start, comma - start));
    ++slot;
    if (slot > kBreedMoveCount) context.Fail(statement + ": more than 5 moves");
    if (name.empty()) context.Fail(statement + ": empty move name in slot " + std::to_string(slot));
    if (name != "-") {
      for (char c : name) {
        const bool allowed =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
        if (!allowed) {
          context.Fail(statement + ": move name '" + std::string(name) +
                       "' must be upper case letters, digits, spaces and hyphens");
        }
      }
      BreedStore store;
      store.field = field;
      store.a = static_cast<std::uint8_t>(slot);
      store.text = std::string(name);
      section.Add(std::move(store), context);
    }
    start = comma + 1;
  }
}

// "2 at 1 (leg, foot / arm) factor 2": a skill, its rating, its chains and
// its strike factor; at least one of the three.
void ReadSkills(std::vector<Token> tokens, Section& section, const Context& context) {
  for (std::vector<Token>& entry : SplitEntries(std::move(tokens))) {
    Cursor cursor(std::move(entry), context, "skills");
    const int skill = static_cast<int>(cursor.TakeInt(1, kSkillCount, "skill"));
    bool any = false;
    if (cursor.Accept("at")) {
      section.Add(BreedField::SkillRating, skill, 0, 0,
                  static_cast<double>(cursor.TakeInt(0, 5, "rating")), context);
      any = true;
    }
    // Only looks at the parenthesis, because TakeChains expects to read it itself.
    if (cursor.Peek() == "(") {
      AddChains(section, BreedField::LimbLink, skill, TakeChains(cursor), context);
      any = true;
    }
    if (cursor.Accept("factor")) {
      section.Add(BreedField::StrikeFactor, skill, 0, 0, cursor.TakeNumber(0, 1000, "factor"),
                  context);
      any = true;
    }
    if (!any) cursor.Fail("skill " + std::to_string(skill) + " without a rating, chains or factor");
    cursor.ExpectEnd();
  }
}

// Reads a single chain without parentheses and fills it up with 0: "arm, -, leg" stores arm, 0,
// leg, 0 as links 1 to 4.
void ReadLinkList(Cursor& cursor, BreedField field, Section& section, const Context& context) {
  std::vector<int> links;
  do {
    links.push_back(cursor.Accept("-") ? 0 : cursor.TakePart("part"));
    if (links.size() > kChainLinkCount) cursor.Fail("more than 4 parts");
  } while (cursor.Accept(","));
  cursor.ExpectEnd();
  for (int link = 1; link <= kChainLinkCount; ++link) {
    const int type = link <= static_cast<int>(links.size()) ? links[link - 1] : 0;
    section.Add(field, link, 0, 0, type, context);
  }
}

BreedField CountFieldOf(std::string_view word) {
  if (word == "eye" || word == "eyes") return BreedField::Eyes;
  if (word == "sphincter" || word == "sphincters") return BreedField::Sphincters;
  if (word == "nostril" || word == "nostrils") return BreedField::Nostrils;
  // Name can serve as the "none" value because no count is ever stored in it.
  return BreedField::Name;  // not a count word
}

// "leg 4 inner 8 under shell x4, attribute 3 at 10": a part and what the
// breed stores for it.
void ReadParts(std::vector<Token> tokens, Section& section, const Context& context) {
  for (std::vector<Token>& entry : SplitEntries(std::move(tokens))) {
    Cursor cursor(std::move(entry), context, "parts");
    const int type = cursor.TakePart("part");
    const auto add = [&](BreedField field, double value, int b = 0) {
      section.Add(field, type, b, 0, value, context);
    };
    bool any = false;
    while (!cursor.AtEnd()) {
      // Commas between the words are optional and are skipped before any is set, so a part
      // followed by nothing but commas still counts as empty.
      if (cursor.Accept(",")) continue;
      any = true;
      const std::string word = cursor.Peek();
      if (IsWholeNumber(word)) {
        // The word after the number decides its meaning: "2 eyes" stores an eye count, while "4
        // inner 8" stores 4 outer hit points and leaves "inner" for the next round.
        const BreedField count_field = CountFieldOf(cursor.Peek(1));
        if (count_field != BreedField::Name) {
          add(count_field, static_cast<double>(cursor.TakeInt(0, 255, "count")));
          cursor.Take("count word");
        } else {
          add(BreedField::OuterHP,
              static_cast<double>(cursor.TakeInt(0, kMaxHitPoints, "outer hit points")));
        }
      } else if (cursor.Accept("inner")) {
        add(BreedField::InnerHP,
            static_cast<double>(cursor.TakeInt(0, kMaxHitPoints, "inner hit points")));
      } else if (cursor.Accept("under")) {
        // The length test lets a lone "x" fall through to the unknown word message instead of
        // reading an empty number.
        add(BreedField::Cover, cursor.TakePart("covering part"));
      } else if (word.size() > 1 && word[0] == 'x') {
        cursor.Take("count");
        add(BreedField::Count, cursor.ParseNumber(word.substr(1), 0, 255, "count"));
      } else if (cursor.Accept("multiplier")) {
        add(BreedField::DamageMultiplier, cursor.TakeNumber(0, 1000, "multiplier"));
      } else if (cursor.Accept("hard")) {
        add(BreedField::Hard, 1);
      } else if (cursor.Accept("not")) {
        cursor.Expect("hard");
        add(BreedField::Hard, 0);
      } else if (cursor.Accept("unpaired")) {
        add(BreedField::SinglePart, 1);
      } else if (cursor.Accept("paired")) {
        add(BreedField::SinglePart, 0);
      } else if (cursor.Accept("present")) {
        add(BreedField::Has, 1);
      } else if (cursor.Accept("absent")) {
        add(BreedField::Has, 0);
      } else if (cursor.Accept("attribute")) {
        const int kind = static_cast<int>(cursor.TakeInt(1, kPartAttributeCount, "attribute"));
        cursor.Expect("at");
        add(BreedField::PartAttr, static_cast<double>(cursor.TakeInt(0, 255, "attribute value")),
            kind);
      } else {
        cursor.Fail("unknown word '" + word + "' after " + std::string(PartWord(type)));
      }
    }
    if (!any) cursor.Fail(std::string(PartWord(type)) + " with nothing stored");
  }
}

// The position in the trait table becomes index a of the store, and FieldLabel uses it to find the
// name again.
std::optional<int> TraitIndex(std::string_view name) {
  for (int i = 0; i < BreedTraitCount(); ++i) {
    if (BreedTraitAt(i).name == name) return i;
  }
  return std::nullopt;
}

// "Flyer, ClawStrikes 3, GillsPart body, AttrSingle 7, not Slippery".
void ReadTraits(Cursor& cursor, Section& section, const Context& context) {
  do {
    const bool negated = cursor.Accept("not");
    const std::string name = cursor.Take("trait");
    // AttrSingle is handled apart from the trait table because its number selects the element and
    // is not the value stored, which is 1.
    if (name == "AttrSingle" && !negated) {
      const int kind = static_cast<int>(cursor.TakeInt(1, kPartAttributeCount, "AttrSingle"));
      section.Add(BreedField::AttrSingle, kind, 0, 0, 1, context);
      // In a do-while loop, continue goes to the condition, so the comma after this entry is still
      // read.
      continue;
    }
    const std::optional<int> index = TraitIndex(name);
    if (!index) cursor.Fail("unknown trait '" + name + "'");
    const BreedTrait trait = BreedTraitAt(*index);
    if (negated && trait.kind != BreedTraitKind::Truth) cursor.Fail("'not' before " + name);
    double value = 0;
    switch (trait.kind) {
      case BreedTraitKind::Truth:
        value = negated ? 0 : 1;
        break;
      case BreedTraitKind::Byte:
        value = static_cast<double>(cursor.TakeInt(0, 255, name));
        break;
      case BreedTraitKind::PartType:
        value = cursor.TakePart(name);
        break;
      case BreedTraitKind::Count:
        value = static_cast<double>(cursor.TakeInt(1, 1000000, name));
        break;
    }
    section.Add(BreedField::Trait, *index, 0, 0, value, context);
  } while (cursor.Accept(","));
  cursor.ExpectEnd();
}

// "prone", "tucked-up and not prone", "withdrawn or tucked-up", "barding 1":
// "not" binds tightest, then "and", then "or".
VariantCondition ReadCondition(Cursor& cursor) {
  using Kind = VariantCondition::Kind;
  VariantCondition condition;
  condition.any_of.emplace_back();
  while (true) {
    VariantCondition::Term term;
    term.negated = cursor.Accept("not");
    const std::string word = cursor.Take("condition");
    if (word == "tucked-up") {
      term.kind = Kind::TuckedUp;
    } else if (word == "withdrawn") {
      term.kind = Kind::Withdrawn;
    } else if (word == "prone") {
      term.kind = Kind::Prone;
    } else if (word == "barding") {
      term.kind = Kind::Barding;
      // Only the range is tested here; FinishBlock checks that the breed has such a barding type.
      term.barding = static_cast<int>(cursor.TakeInt(1, 255, "barding type"));
    } else {
      cursor.Fail("unknown condition '" + word + "'");
    }
    condition.any_of.back().push_back(term);
    if (cursor.Accept("and")) continue;
    if (cursor.Accept("or")) {
      condition.any_of.emplace_back();
      continue;
    }
    cursor.ExpectEnd();
    return condition;
  }
}

// Holds the block being read in block_, with its stores kept apart in common_ and branches_ until
// FinishBlock moves them over. branches_ runs parallel to the branches of the block: entry b of
// one belongs to entry b of the other. An object is good for one Read, which moves the result out.
class NotationReader {
 public:
  NotationReader(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  std::vector<BreedBlock> Read() {
    int line_number = 0;
    std::size_t start = 0;
    while (start < text_.size()) {
      std::size_t end = text_.find('\n', start);
      if (end == std::string_view::npos) end = text_.size();
      ++line_number;
      ReadLine(text_.substr(start, end - start), line_number);
      start = end + 1;
    }
    // The last block has no breed line after it to close it.
    FinishBlock();
    return std::move(blocks_);
  }

 private:
  // A "#" inside quotes belongs to the text, so a name such as "A#B" stays whole.
  static std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
  }

  // Strips the line end, then the comment, then the indent, and leaves before any check of the
  // block when nothing remains. Blank and comment lines may therefore stand anywhere, at any
  // indent made of spaces, even above the first breed.
  void ReadLine(std::string_view line, int line_number) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = StripComment(line);
    const Context context(file_, line_number);
    std::size_t indent = 0;
    while (indent < line.size() && (line[indent] == ' ' || line[indent] == '\t')) {
      if (line[indent] == '\t') context.Fail("tab character; use spaces");
      ++indent;
    }
    std::string_view body = line.substr(indent);
    while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
    if (body.empty()) return;

    std::size_t keyword_end = 0;
    while (keyword_end < body.size() && body[keyword_end] != ' ') ++keyword_end;
    const std::string keyword(body.substr(0, keyword_end));
    const std::string_view rest = Trim(body.substr(keyword_end));

    if (keyword == "breed") {
      if (indent != 0) context.Fail("a breed line starts at the beginning of the line");
      FinishBlock();
      StartBlock(rest, context);
      return;
    }
    if (!block_) context.Fail("'" + keyword + "' outside a breed block");
    if (indent == 0) context.Fail("'" + keyword + "' must be indented under its breed line");

    if (keyword == "when" || keyword == "else") {
      StartBranch(keyword, rest, indent, context);
      return;
    }
    // Once a branch is open, a statement belongs to the latest branch and must stand deeper than
    // its "when": with "when" at 2 spaces, 3 or more will do. A shallower one is refused, not
    // added to the common part.
    if (!branches_.empty()) {
      if (indent <= branch_indent_) {
        context.Fail("'" + keyword +
                     "' after a branch: common statements come before the first 'when'");
      }
      ReadStatement(keyword, rest, branches_.back(), context);
    } else {
      ReadStatement(keyword, rest, common_, context);
    }
  }

  // Relies on FinishBlock having emptied common_ and branches_. The name is kept in the block and
  // also added as a store, so that applying the common stores writes it into the record.
  void StartBlock(std::string_view rest, const Context& context) {
    Cursor cursor(Tokenize(rest, context), context, "breed");
    block_.emplace();
    block_->id = static_cast<int>(cursor.TakeInt(1, kBreedCount, "breed id"));
    if (!cursor.PeekQuoted()) cursor.Fail("the breed name in double quotes must follow the id");
    block_->name = cursor.Take("breed name");
    if (block_->name.empty()) cursor.Fail("empty breed name");
    cursor.ExpectEnd();
    block_->file = std::string(file_);
    block_->line = context.line();
    BreedStore name;
    name.field = BreedField::Name;
    name.text = block_->name;
    common_.Add(std::move(name), context);
  }

  void StartBranch(const std::string& keyword, std::string_view rest, std::size_t indent,
                   const Context& context) {
    if (!block_->branches.empty() && block_->branches.back().otherwise) {
      context.Fail("'" + keyword + "' after 'else': 'else' is the last branch");
    }
    // The first branch sets the indent and later ones must match it, because ReadLine measures the
    // statements against this one number.
    if (!branches_.empty() && indent != branch_indent_) {
      context.Fail("branches of one breed stand at one indent");
    }
    Cursor cursor(Tokenize(rest, context), context, keyword);
    BreedBranch branch;
    branch.line = context.line();
    if (keyword == "else") {
      if (block_->branches.empty()) context.Fail("'else' without a 'when' before it");
      branch.otherwise = true;
      cursor.ExpectEnd();
    } else {
      branch.condition = ReadCondition(cursor);
    }
    // These two lists must grow together, since FinishBlock pairs them by position.
    block_->branches.push_back(std::move(branch));
    branches_.emplace_back();
    branch_indent_ = indent;
  }

  void ReadStatement(const std::string& keyword, std::string_view rest, Section& section,
                     const Context& context) {
    // Moves are read before the text is cut into tokens, which would split their names at the
    // spaces. Skills and parts get all their tokens because they divide them into entries first;
    // the remaining statements share one Cursor.
    if (keyword == "natural" || keyword == "innate") {
      const BreedField field =
          keyword == "natural" ? BreedField::NaturalMove : BreedField::InnateMove;
      ReadMoves(rest, field, keyword, section, context);
      return;
    }
    std::vector<Token> tokens = Tokenize(rest, context);
    if (keyword == "skills") {
      ReadSkills(std::move(tokens), section, context);
      return;
    }
    if (keyword == "parts") {
      ReadParts(std::move(tokens), section, context);
      return;
    }
    Cursor cursor(std::move(tokens), context, keyword);
    if (keyword == "designer") {
      if (!cursor.PeekQuoted()) cursor.Fail("the credit in double quotes must follow");
      BreedStore store;
      store.field = BreedField::DesignerCredit;
      store.text = cursor.Take("credit");
      cursor.ExpectEnd();
      section.Add(std::move(store), context);
    } else if (keyword == "ratings") {
      ReadRatings(cursor, section, context);
    } else if (keyword == "balance") {
      ReadBalance(cursor, section, context);
    } else if (keyword == "sight-chain" || keyword == "sense-chain") {
      const BreedField field =
          keyword == "sight-chain" ? BreedField::SightLink : BreedField::SenseLink;
      const auto chains = TakeChains(cursor);
      // In a skill a factor may follow the chains, so TakeChains does not check for the end
      // itself.
      cursor.ExpectEnd();
      AddChains(section, field, 0, chains, context);
    } else if (keyword == "balance-chain") {
      ReadLinkList(cursor, BreedField::BalanceLink, section, context);
    } else if (keyword == "steering-chain") {
      ReadLinkList(cursor, BreedField::SteeringLink, section, context);
    } else if (keyword == "traits") {
      ReadTraits(cursor, section, context);
    } else if (keyword == "barding-type") {
      if (!branches_.empty()) context.Fail("barding-type belongs above the branches");
      ReadBardingType(cursor);
    } else {
      context.Fail("unknown statement '" + keyword + "'");
    }
  }

  void ReadBardingType(Cursor& cursor) {
    BardingType barding;
    barding.type = static_cast<int>(cursor.TakeInt(1, 255, "barding type"));
    cursor.Expect("toughness");
    barding.toughness = static_cast<int>(cursor.TakeInt(0, 255, "toughness"));
    cursor.Expect(",");
    cursor.Expect("weight");
    barding.weight_percent = static_cast<int>(cursor.TakeInt(0, 255, "weight"));
    cursor.ExpectEnd();
    // With two types read, the next must be number 3. Because the numbers have no gaps or repeats,
    // FinishBlock can tell an undeclared type by comparing it with the size of the list.
    if (barding.type != static_cast<int>(block_->barding_types.size()) + 1) {
      cursor.Fail("barding types are numbered 1, 2, ... in order");
    }
    block_->barding_types.push_back(barding);
  }

  // Does nothing when no block is open, as at the first breed line or at the end of a text without
  // breeds.
  void FinishBlock() {
    if (!block_) return;
    // A missing statement has no line of its own, so the message points at the breed line.
    const Context context(file_, block_->line);
    const std::string breed = "breed " + std::to_string(block_->id) + " \"" + block_->name + "\"";
    // The same value KeyOf gives for a designer store, whose three indexes are 0. Only common_ is
    // searched, so a designer written in a branch does not count.
    const std::uint32_t designer_key = static_cast<std::uint32_t>(BreedField::DesignerCredit) << 24;
    if (common_.LineOf(designer_key) == 0) context.Fail(breed + ": designer missing");

    for (const BreedBranch& branch : block_->branches) {
      for (const auto& clause : branch.condition.any_of) {
        for (const auto& term : clause) {
          if (term.kind == VariantCondition::Kind::Barding &&
              term.barding > static_cast<int>(block_->barding_types.size())) {
            Context(file_, branch.line)
                .Fail("when: barding " + std::to_string(term.barding) +
                      " is not a barding-type of " + breed);
          }
        }
      }
    }

    // A block that ends in "else" gives each branch a body of its own: a
    // value written in a branch must not also stand above the branches,
    // where it would leak into the branches that do not write it.
    const bool exclusive = !block_->branches.empty() && block_->branches.back().otherwise;
    for (std::size_t b = 0; b < branches_.size(); ++b) {
      std::vector<BreedStore> stores = branches_[b].TakeStores();
      if (exclusive) {
        for (const BreedStore& store : stores) {
          const int common_line = common_.LineOf(KeyOf(store));
          if (common_line != 0) {
            // The branch's section was emptied by TakeStores; its lines stay.
            Context(file_, branches_[b].LineOf(KeyOf(store)))
                .Fail(
                    FieldLabel(store) + " stands both above the branches (line " +
                    std::to_string(common_line) +
                    ") and in a branch; in a block ending with 'else' each branch writes its own");
          }
        }
      }
      block_->branches[b].stores = std::move(stores);
    }
    block_->common = common_.TakeStores();

    blocks_.push_back(std::move(*block_));
    // Moving the block out leaves the optional filled, so it must be reset or the next FinishBlock
    // would take it for an open block. The sections are cleared too; otherwise the next breed's
    // name would count as given twice.
    block_.reset();
    common_ = Section();
    branches_.clear();
    branch_indent_ = 0;
  }

  std::string_view text_;
  std::string_view file_;
  std::vector<BreedBlock> blocks_;
  std::optional<BreedBlock> block_;
  Section common_;
  std::vector<Section> branches_;
  std::size_t branch_indent_ = 0;
};

}  // namespace

// The blocks hold their own copies of names and texts, so both arguments need to live only until
// the call returns.
std::vector<BreedBlock> ReadBreedNotation(std::string_view text, std::string_view file_name) {
  return NotationReader(text, file_name).Read();
}

}  // namespace kv
