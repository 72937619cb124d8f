/*
 * Turns breed records into text and reports how variants of a breed differ. BreedDetailsLines is
 * the base: it walks a table of single fields, then the skills, then the part types, and skips
 * skills and parts that hold nothing notable. PrintBreedDetails joins those lines, while
 * DumpBreeds builds them for the plain record and again for each variant, pairing lines through
 * KeyOf. The line formats and KeyOf therefore have to change together.
 */
#include "breeds/breed_printer.h"

#include <charconv>
#include <map>

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"

namespace kv {
namespace {

// Without a precision argument to_chars gives the shortest digits that read back as the same
// float, so 0.1F prints as "0.1", whatever the locale. It writes no terminating null, hence the
// string is built from the pointer range.
std::string Real(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Truth(bool value) {
  return value ? "true" : "false";
}

// A type without a word, such as 0, falls back to its number, so the text is not empty.
std::string PartName(int type) {
  const std::string_view word = PartWord(type);
  return word.empty() ? std::to_string(type) : std::string(word);
}

// Trailing empty slots are dropped, but gaps before the last filled slot stay as "-" so that
// position still tells the slot. With "Bite" in slot 1 and "Kick" in slot 3 the result is "Bite,
// -, Kick".
std::string Moves(const OneBased<std::string, kBreedMoveCount>& moves) {
  std::size_t last = 0;
  for (std::size_t slot = 1; slot <= kBreedMoveCount; ++slot) {
    if (!moves[slot].empty()) last = slot;
  }
  // Slots count from 1, which leaves 0 free to mean that no slot was filled.
  if (last == 0) return "-";
  std::string text;
  for (std::size_t slot = 1; slot <= last; ++slot) {
    if (slot > 1) text += ", ";
    text += moves[slot].empty() ? "-" : moves[slot];
  }
  return text;
}

// Works like Moves, with link value 0 as the empty one. A wholly empty chain gives exactly "-",
// which Chains tests for.
std::string Links(const PartChain& chain) {
  std::size_t last = 0;
  for (std::size_t link = 1; link <= kChainLinkCount; ++link) {
    if (chain[link] != 0) last = link;
  }
  if (last == 0) return "-";
  std::string text;
  for (std::size_t link = 1; link <= last; ++link) {
    if (link > 1) text += ", ";
    text += chain[link] == 0 ? "-" : PartName(chain[link]);
  }
  return text;
}

// Written as the data notation writes chains: "(leg, foot / arm)".
std::string Chains(const PartChains& chains) {
  std::size_t last = 0;
  for (std::size_t chain = 1; chain <= kChainCount; ++chain) {
    // Compares the rendered text instead of scanning the links again, so a change to the "-" in
    // Links must be made here too. With chains 1 and 3 filled, the unused one between them is
    // kept: "(leg, foot / - / arm)".
    if (Links(chains[chain]) != "-") last = chain;
  }
  if (last == 0) return "-";
  std::string text = "(";
  for (std::size_t chain = 1; chain <= last; ++chain) {
    if (chain > 1) text += " / ";
    text += Links(chains[chain]);
  }
  return text + ")";
}

// A chain set with something in it starts with "(", so "-" can only mean empty.
bool ChainsEmpty(const PartChains& chains) {
  return Chains(chains) == "-";
}

// Lists the numbers of the kinds that are set, counted from 1: kinds 2 and 5 give "2, 5".
std::string AttrSingleText(const BreedDetails& d) {
  std::string single;
  for (int kind = 1; kind <= kPartAttributeCount; ++kind) {
    if (d.AttrSingle[kind]) single += (single.empty() ? "" : ", ") + std::to_string(kind);
  }
  return single.empty() ? "-" : single;
}

// Taking the member pointer as a template argument makes each instantiation an ordinary function
// with the signature of PrintedField::value, so one table can serve fields of different types. The
// templates below do the same for other kinds of value.
template <auto Member>
std::string TextOf(const BreedDetails& d) {
  return d.*Member;
}
// Byte-sized fields are promoted to int by std::to_string, so they print as digits and not as
// characters.
template <auto Member>
std::string NumberOf(const BreedDetails& d) {
  return std::to_string(d.*Member);
}
template <auto Member>
std::string TruthOf(const BreedDetails& d) {
  return Truth(d.*Member);
}
template <auto Member>
std::string MovesOf(const BreedDetails& d) {
  return Moves(d.*Member);
}
template <auto Member>
std::string ChainsOf(const BreedDetails& d) {
  return Chains(d.*Member);
}
template <auto Member>
std::string LinksOf(const BreedDetails& d) {
  return Links(d.*Member);
}

// The single-valued fields of the record, one "Field = value" line each, in
// the order of the dump.
struct PrintedField {
  std::string_view name;
  std::string (*value)(const BreedDetails& d);
};
using D = BreedDetails;
// The order here is the order of the output. Names double as keys in DumpBreeds, so they must be
// unique and must not contain " = ".
constexpr PrintedField kBreedFields[] = {
    {"Name", TextOf<&D::Name>},
    {"DesignerCredit", TextOf<&D::DesignerCredit>},
    {"StrengthRating", NumberOf<&D::StrengthRating>},
    {"PowerRating", NumberOf<&D::PowerRating>},
    {"PsycheRating", NumberOf<&D::PsycheRating>},
    {"EnduranceRating", NumberOf<&D::EnduranceRating>},
    {"StaminaRating", NumberOf<&D::StaminaRating>},
    {"AgilityRating", NumberOf<&D::AgilityRating>},
    {"GroundBalance", NumberOf<&D::GroundBalance>},
    {"AirBalance", NumberOf<&D::AirBalance>},
    {"NaturalMoves", MovesOf<&D::NaturalMoves>},
    {"InnateMoves", MovesOf<&D::InnateMoves>},
    {"SightChain", ChainsOf<&D::SightChain>},
    {"SenseWeight", NumberOf<&D::SenseWeight>},
    {"SenseChain", ChainsOf<&D::SenseChain>},
    {"BalanceChain", LinksOf<&D::BalanceChain>},
    {"SteeringChain", LinksOf<&D::SteeringChain>},
    {"TotalOuterHP", NumberOf<&D::TotalOuterHP>},
    {"NoDefaultEyes", TruthOf<&D::NoDefaultEyes>},
    {"GillsPart", NumberOf<&D::GillsPart>},
    {"AttrSingle", AttrSingleText},
    {"ClawStrikes", NumberOf<&D::ClawStrikes>},
    {"PiercingBeak", TruthOf<&D::PiercingBeak>},
    {"BiteStrikes", NumberOf<&D::BiteStrikes>},
    {"HornStrikes", NumberOf<&D::HornStrikes>},
    {"TuskStrikes", NumberOf<&D::TuskStrikes>},
    {"TailKind", NumberOf<&D::TailKind>},
    {"TailClaws", NumberOf<&D::TailClaws>},
    {"SpineDivisor", NumberOf<&D::SpineDivisor>},
    {"SpineShots", NumberOf<&D::SpineShots>},
    {"MirroredStrikes", TruthOf<&D::MirroredStrikes>},
    {"Camouflage", NumberOf<&D::Camouflage>},
    {"SlipChance", NumberOf<&D::SlipChance>},
    {"Flyer", TruthOf<&D::Flyer>},
    {"Aquatic", TruthOf<&D::Aquatic>},
    {"NeverFalls", TruthOf<&D::NeverFalls>},
    {"Slippery", TruthOf<&D::Slippery>},
    {"Dangerous", TruthOf<&D::Dangerous>},
    {"LowSlung", TruthOf<&D::LowSlung>},
    {"ColdSensitive", TruthOf<&D::ColdSensitive>},
    {"HeatSensitive", TruthOf<&D::HeatSensitive>},
    {"Rarity", NumberOf<&D::Rarity>},
    {"VariationCount", NumberOf<&D::VariationCount>},
};

// The columns of a "part" line, after its number and word.
struct PartColumn {
  std::string_view name;
  std::string (*value)(const BreedDetails& d, int type);
};
// The lambdas capture nothing, which lets them convert to the plain function pointers of
// PartColumn.
constexpr PartColumn kPartColumns[] = {
    {"outer", [](const D& d, int t) { return std::to_string(d.OuterHP[t]); }},
    {"inner", [](const D& d, int t) { return std::to_string(d.InnerHP[t]); }},
    {"cover", [](const D& d, int t) { return std::to_string(d.Cover[t]); }},
    {"count", [](const D& d, int t) { return Real(d.Count[t]); }},
    {"has", [](const D& d, int t) { return Truth(d.Has[t]); }},
    {"single", [](const D& d, int t) { return Truth(d.SinglePart[t]); }},
    {"hard", [](const D& d, int t) { return Truth(d.Hard[t]); }},
    {"multiplier", [](const D& d, int t) { return Real(d.DamageMultiplier[t]); }},
    {"eyes", [](const D& d, int t) { return std::to_string(d.Eyes[t]); }},
    {"sphincters", [](const D& d, int t) { return std::to_string(d.Sphincters[t]); }},
    {"nostrils", [](const D& d, int t) { return std::to_string(d.Nostrils[t]); }},
};

// The key is what identifies a line whatever its values are. "Flyer = true" gives "Flyer", and
// "skill 12 rating=5 factor=1" gives "skill 12".
std::string KeyOf(const std::string& line) {
  const std::size_t equals = line.find(" = ");
  if (equals != std::string::npos) return line.substr(0, equals);
  // "skill 12 ..." and "part 12 word ...": up to the first "=" less its word.
  const std::size_t first_value = line.find('=');
  // Searching backwards from the first "=" finds the space before the column name, so words that
  // contain spaces survive: "part 7 air sac outer=4" gives "part 7 air sac".
  const std::size_t key_end = line.rfind(' ', first_value);
  return line.substr(0, key_end);
}

}  // namespace

std::vector<std::string> BreedDetailsLines(const BreedDetails& d) {
  std::vector<std::string> lines;
  for (const PrintedField& field : kBreedFields) {
    lines.push_back(std::string(field.name) + " = " + field.value(d));
  }

  for (int skill = 1; skill <= kSkillCount; ++skill) {
    const bool chains = !ChainsEmpty(d.LimbChain[skill]);
    // A skill is left out only if rating, chains and factor are all at their neutral values. The
    // exact comparison works because 1.0 has an exact float form.
    if (d.SkillRating[skill] == 0 && !chains && d.StrikeFactor[skill] == 1.0F) continue;
    std::string text = "skill " + std::to_string(skill) +
                       " rating=" + std::to_string(d.SkillRating[skill]) +
                       " factor=" + Real(d.StrikeFactor[skill]);
    if (chains) text += " chains=" + Chains(d.LimbChain[skill]);
    lines.push_back(text);
  }

  for (int t = 1; t <= kPartTypes; ++t) {
    // A part the breed lacks still gets a line, with has=false, if one of these six values is
    // non-zero. A multiplier or an attribute alone does not bring one about.
    const bool stored = d.OuterHP[t] != 0 || d.InnerHP[t] != 0 || d.Cover[t] != 0 ||
                        d.Eyes[t] != 0 || d.Sphincters[t] != 0 || d.Nostrils[t] != 0;
    if (!d.Has[t] && !stored) continue;
    std::string text = "part " + std::to_string(t) + " " + PartName(t);
    for (const PartColumn& column : kPartColumns) {
      text.append(" ").append(column.name).append("=").append(column.value(d, t));
    }
    // Attributes follow the fixed columns and appear only when non-zero, so they come after the
    // first "=" and leave the line's key alone.
    for (int kind = 1; kind <= kPartAttributeCount; ++kind) {
      if (d.PartAttr[t][kind] != 0) {
        text += " attr" + std::to_string(kind) + "=" + std::to_string(d.PartAttr[t][kind]);
      }
    }
    lines.push_back(text);
  }
  return lines;
}

std::string PrintBreedDetails(const BreedDetails& details) {
  std::string text;
  for (const std::string& line : BreedDetailsLines(details)) text += line + "\n";
  return text;
}

// The plain variant gives an empty string. An Omega with barding 2 gives "--omega --barding 2".
std::string VariantOptions(const BreedVariant& variant) {
  std::string text;
  const auto add = [&](bool set, const char* option) {
    if (set) text.append(text.empty() ? "" : " ").append(option);
  };
  add(variant.omega, "--omega");
  add(variant.tucked_up, "--tucked-up");
  add(variant.withdrawn, "--withdrawn");
  add(variant.prone, "--prone");
  add(variant.castrated, "--castrated");
  if (variant.barding != 0)
    text += (text.empty() ? "" : " ") + ("--barding " + std::to_string(variant.barding));
  return text;
}

// A branch that no tried variant selects adds nothing, so the result can be shorter than the list
// of conditions and its positions are not branch numbers. Omega and castrated stay false in every
// variant tried.
std::vector<BreedVariant> VariantsSelectingBranches(const CataloguedBreed& breed) {
  // Flag sets with fewer flags first: none; tucked up, withdrawn, prone;
  // then the pairs; then all three.
  constexpr int kFlagOrder[] = {0, 1, 2, 4, 3, 5, 6, 7};
  std::vector<BreedVariant> found;
  for (std::size_t branch = 1; branch <= breed.conditions.size(); ++branch) {
    bool reached = false;
    // Barding is the outer loop, so all eight flag sets are tried without barding before type 1
    // is. With two barding types the values are 0, 1 and 2, at most 24 tries for a branch. The
    // break below leaves only the inner loop, which is why reached is tested here.
    for (int barding = 0; barding <= static_cast<int>(breed.barding_types.size()) && !reached;
         ++barding) {
      for (int flags : kFlagOrder) {
        BreedVariant variant;
        // Bit 1 is tucked up, bit 2 withdrawn and bit 4 prone, so 5 means tucked up and prone.
        variant.tucked_up = (flags & 1) != 0;
        variant.withdrawn = (flags & 2) != 0;
        variant.prone = (flags & 4) != 0;
        variant.barding = barding;
        if (breed.BodyIndexFor(variant) == static_cast<int>(branch)) {
          found.push_back(variant);
          reached = true;
          break;
        }
      }
    }
  }
  return found;
}

// Ids without a breed are skipped silently, and a range with first above last gives an empty
// string.
std::string DumpBreeds(const BreedCatalogue& catalogue, int first, int last) {
  std::string text;
  for (int id = first; id <= last; ++id) {
    const CataloguedBreed* breed = catalogue.Find(id);
    if (breed == nullptr) continue;
    const std::vector<std::string> plain = BreedDetailsLines(GetBreedDetails(catalogue, id));
    text += "== breed " + std::to_string(id) + "\n";
    for (const std::string& line : plain) text += line + "\n";

    std::map<std::string, std::string> plain_by_key;
    for (const std::string& line : plain) plain_by_key.emplace(KeyOf(line), line);

    std::vector<BreedVariant> variants = VariantsSelectingBranches(*breed);
    BreedVariant omega;
    omega.omega = true;
    BreedVariant castrated;
    castrated.castrated = true;
    // These two are added whether or not they change the record. If nothing differs, only the
    // header line appears.
    variants.push_back(omega);
    variants.push_back(castrated);

    for (const BreedVariant& variant : variants) {
      text += "== breed " + std::to_string(id) + " " + VariantOptions(variant) + "\n";
      std::map<std::string, bool> seen;
      for (const std::string& line : BreedDetailsLines(GetBreedDetails(catalogue, id, variant))) {
        const std::string key = KeyOf(line);
        seen[key] = true;
        const auto found = plain_by_key.find(key);
        // A line is printed whole when its key is new or when any value in it changed, so one
        // changed column repeats the full part line.
        if (found == plain_by_key.end() || found->second != line) text += line + "\n";
      }
      // Keys of the plain record that the variant did not produce, for instance a part line that
      // is now skipped, come last and in the plain record's order.
      for (const std::string& line : plain) {
        if (!seen.count(KeyOf(line))) text += "- " + KeyOf(line) + "\n";
      }
    }
  }
  return text;
}

}  // namespace kv
