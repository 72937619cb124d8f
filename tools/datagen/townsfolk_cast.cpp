/*
 * Builds, once per run, the ordered list of townsfolk that the generator draws, each entry holding
 * colours, hair, hat and build. A person's number is their place in that list counted from 1, so
 * number 1 is at index 0 and the order of the calls is what assigns numbers. MakeCast passes one
 * growing vector through the Add functions, which append people with CastPerson and then adjust
 * the newest entry. FillBlockTo pads the later blocks to fixed ends, using the first eight people
 * as patterns. TownsfolkCast builds the list on its first call and hands out the same vector from
 * then on.
 */
#include "townsfolk_cast.h"

#include <stdexcept>
#include <string>

namespace kv::datagen {

// Six colours of one type follow each other here, so two swapped arguments still compile and only
// show in the picture. For the old kennel keeper, 236,190,160 is skin, 150,140,130 hair, 120,80,50
// clothes, 90,130,70 trim, 80,70,60 legs and 70,90,140 eyes. Calls that stop after the hair style
// take the hat and its colour from the defaults in the declaration.
CastMember CastPerson(const char* who, Rgbf skin, Rgbf hair, Rgbf clothes, Rgbf trim, Rgbf legs,
                      Rgbf eyes, CastHair hair_style, CastHat hat, Rgbf hat_colour) {
  // Traits outside the parameter list, such as beard, age, width or skirt, are not touched here.
  // They stay as CastMember starts them until the caller sets them on the stored entry.
  CastMember m;
  m.who = who, m.skin = skin, m.hair = hair, m.clothes = clothes, m.trim = trim, m.legs = legs;
  m.eyes = eyes, m.hair_style = hair_style, m.hat = hat, m.hat_colour = hat_colour;
  return m;
}

namespace {

using H = CastHair;
using T = CastHat;

// 1 to 8: the first townsfolk, as the portraits first showed them.
void AddFirstTownsfolk(std::vector<CastMember>& c) {
  // These eight must come first and fill indices 0 to 7, because FillBlockTo copies passers-by
  // from exactly those places. Changing someone here also changes every passer-by patterned on
  // them. A ninth person would never serve as a pattern and would raise all the numbers up to the
  // end of the rivals' block by one.
  c.push_back(CastPerson("an old kennel keeper", Rgbf8(236, 190, 160), Rgbf8(150, 140, 130),
                         Rgbf8(120, 80, 50), Rgbf8(90, 130, 70), Rgbf8(80, 70, 60),
                         Rgbf8(70, 90, 140), H::Bald));
  // c.back() is the person just pushed, so a line of traits has to stay directly under its own
  // push_back; moved below the next one, it would alter the wrong person. Across the people
  // written out here, age runs from 0.2 to 1.0, smile from 0.1 to 1.0 and width from 0.88 to 1.15.
  c.back().beard = true, c.back().age = 0.9f, c.back().width = 1.05f;
  c.push_back(CastPerson("a shopkeeper", Rgbf8(250, 214, 184), Rgbf8(110, 60, 40),
                         Rgbf8(170, 70, 90), Rgbf8(250, 240, 230), Rgbf8(170, 70, 90),
                         Rgbf8(100, 70, 40), H::Bun));
  // The chained assignment turns on both flags, and the commas keep all the traits in one
  // statement about the same person.
  c.back().apron = c.back().skirt = true, c.back().smile = 0.9f, c.back().width = 0.95f;
  c.push_back(CastPerson("a fisherman", Rgbf8(200, 146, 110), Rgbf8(70, 60, 50),
                         Rgbf8(240, 200, 60), Rgbf8(60, 80, 120), Rgbf8(60, 80, 120),
                         Rgbf8(40, 40, 40), H::Short, T::Wide, Rgbf8(70, 90, 110)));
  c.back().moustache = true, c.back().age = 0.5f;
  c.push_back(CastPerson("a child", Rgbf8(160, 110, 80), Rgbf8(30, 24, 22), Rgbf8(230, 120, 40),
                         Rgbf8(250, 250, 250), Rgbf8(60, 70, 110), Rgbf8(60, 40, 30), H::Curly));
  // Height is set only for the children in these blocks, at 0.8 or 0.82. This entry is index 3, so
  // each passer-by whose index leaves 3 when divided by 8 is copied at this height too.
  c.back().width = 0.9f, c.back().smile = 1.0f, c.back().height = 0.8f;
  c.push_back(CastPerson("a town guard", Rgbf8(240, 196, 170), Rgbf8(200, 160, 80),
                         Rgbf8(100, 30, 40), Rgbf8(210, 180, 90), Rgbf8(60, 50, 50),
                         Rgbf8(80, 120, 170), H::Short, T::Helmet, Rgbf8(130, 136, 150)));
  c.back().smile = 0.1f, c.back().width = 1.08f;
  c.push_back(CastPerson("a scholar", Rgbf8(246, 218, 196), Rgbf8(230, 226, 220), Rgbf8(60, 50, 90),
                         Rgbf8(200, 190, 160), Rgbf8(60, 50, 90), Rgbf8(70, 70, 70), H::Long));
  c.back().glasses = true, c.back().age = 0.8f, c.back().smile = 0.4f, c.back().skirt = true;
  c.push_back(CastPerson("a farmer", Rgbf8(226, 170, 130), Rgbf8(190, 120, 50), Rgbf8(90, 130, 180),
                         Rgbf8(180, 60, 50), Rgbf8(120, 90, 60), Rgbf8(90, 110, 60), H::Short,
                         T::Straw, Rgbf8(236, 206, 120)));
  c.back().freckles = true, c.back().smile = 0.9f;
  c.push_back(CastPerson("a hooded stranger", Rgbf8(210, 190, 180), Rgbf8(40, 30, 50),
                         Rgbf8(50, 50, 60), Rgbf8(120, 40, 140), Rgbf8(50, 50, 60),
                         Rgbf8(150, 60, 170), H::Long, T::Hood, Rgbf8(70, 40, 90)));
  c.back().smile = 0.2f;
}

// 9 to 20: the people of Jasper.
void AddJasperFolk(std::vector<CastMember>& c) {
  // Twelve people follow, taking the list from 8 entries to 20. No FillBlockTo guards this block
  // or the two after it, so their numbers rest solely on how many people are pushed; an insertion
  // renumbers everyone behind it, up to the end of the rivals' block.
  c.push_back(CastPerson("the keeper of the general store", Rgbf8(240, 200, 170),
                         Rgbf8(140, 70, 40), Rgbf8(70, 140, 90), Rgbf8(240, 230, 200),
                         Rgbf8(70, 140, 90), Rgbf8(60, 110, 70), H::Ponytail));
  c.back().skirt = c.back().apron = true, c.back().smile = 0.8f;
  c.push_back(CastPerson("the healer", Rgbf8(230, 190, 160), Rgbf8(200, 200, 200),
                         Rgbf8(120, 100, 140), Rgbf8(230, 230, 240), Rgbf8(120, 100, 140),
                         Rgbf8(90, 80, 120), H::Bun));
  c.back().skirt = true, c.back().age = 0.85f, c.back().smile = 0.7f, c.back().glasses = true;
  c.push_back(CastPerson("the innkeeper", Rgbf8(236, 186, 150), Rgbf8(90, 60, 40),
                         Rgbf8(240, 240, 230), Rgbf8(160, 60, 50), Rgbf8(70, 60, 60),
                         Rgbf8(80, 60, 40), H::Bald));
  c.back().apron = c.back().beard = true, c.back().age = 0.5f, c.back().width = 1.12f,
  c.back().smile = 0.9f;
  c.push_back(CastPerson("the miller's boy", Rgbf8(250, 220, 190), Rgbf8(210, 170, 90),
                         Rgbf8(80, 150, 200), Rgbf8(240, 240, 240), Rgbf8(70, 80, 110),
                         Rgbf8(70, 120, 180), H::Short, T::Cap, Rgbf8(200, 60, 60)));
  c.back().freckles = true, c.back().smile = 1.0f, c.back().width = 0.9f, c.back().height = 0.82f;
  // The bandana repeats the trim colour, 240,180,60, as a separate value, so a change to one has
  // to be made to the other if they are to go on matching.
  c.push_back(CastPerson("a young breeder", Rgbf8(200, 150, 110), Rgbf8(60, 40, 30),
                         Rgbf8(60, 100, 70), Rgbf8(240, 180, 60), Rgbf8(90, 80, 60),
                         Rgbf8(50, 40, 30), H::Ponytail, T::Bandana, Rgbf8(240, 180, 60)));
  c.back().smile = 0.6f, c.back().width = 0.95f;
  c.push_back(CastPerson("the kibbix seller", Rgbf8(226, 180, 150), Rgbf8(60, 50, 50),
                         Rgbf8(40, 60, 110), Rgbf8(230, 230, 236), Rgbf8(230, 230, 236),
                         Rgbf8(60, 60, 80), H::Short, T::Cap, Rgbf8(30, 40, 80)));
  c.back().moustache = true, c.back().age = 0.4f, c.back().smile = 0.8f;
  c.push_back(CastPerson("the barmaid", Rgbf8(140, 96, 70), Rgbf8(20, 16, 16), Rgbf8(200, 170, 60),
                         Rgbf8(120, 60, 40), Rgbf8(120, 60, 40), Rgbf8(50, 30, 20), H::Curly));
  c.back().skirt = true, c.back().smile = 1.0f;
  c.push_back(CastPerson("the net maker", Rgbf8(246, 210, 180), Rgbf8(120, 110, 100),
                         Rgbf8(110, 90, 70), Rgbf8(200, 190, 150), Rgbf8(90, 70, 50),
                         Rgbf8(80, 100, 90), H::Short, T::Wide, Rgbf8(60, 50, 40)));
  c.back().beard = true, c.back().age = 0.7f;
  c.push_back(CastPerson("the kennel club's secretary", Rgbf8(236, 200, 176), Rgbf8(60, 40, 36),
                         Rgbf8(40, 90, 60), Rgbf8(230, 200, 90), Rgbf8(50, 50, 56),
                         Rgbf8(60, 90, 60), H::Short));
  c.back().moustache = c.back().glasses = true, c.back().age = 0.6f, c.back().width = 0.92f;
  c.push_back(CastPerson("the map maker", Rgbf8(214, 160, 130), Rgbf8(170, 60, 40),
                         Rgbf8(150, 120, 60), Rgbf8(60, 50, 40), Rgbf8(80, 60, 40),
                         Rgbf8(60, 100, 60), H::Ponytail));
  c.back().glasses = c.back().freckles = true, c.back().skirt = true, c.back().age = 0.3f;
  c.push_back(CastPerson("the keeper of curios", Rgbf8(190, 150, 130), Rgbf8(230, 230, 230),
                         Rgbf8(90, 40, 70), Rgbf8(220, 190, 80), Rgbf8(60, 40, 50),
                         Rgbf8(130, 90, 50), H::Curly, T::Wide, Rgbf8(90, 40, 70)));
  c.back().moustache = true, c.back().age = 0.75f, c.back().smile = 0.3f;
  c.push_back(CastPerson("an old woman on a bench", Rgbf8(250, 226, 210), Rgbf8(236, 236, 236),
                         Rgbf8(110, 140, 170), Rgbf8(240, 220, 230), Rgbf8(110, 140, 170),
                         Rgbf8(100, 110, 150), H::Bun, T::Straw, Rgbf8(220, 200, 150)));
  c.back().skirt = true, c.back().age = 1.0f, c.back().smile = 0.9f, c.back().width = 0.9f;
}

// 21 to 32, the hot and sea towns: the people of Ochreby and Sallowen.
void AddSeaTownFolk(std::vector<CastMember>& c) {
  // Twelve more, at indices 20 to 31.
  c.push_back(CastPerson("the ferryman of Ochreby", Rgbf8(190, 130, 90), Rgbf8(50, 40, 30),
                         Rgbf8(40, 70, 120), Rgbf8(240, 240, 240), Rgbf8(60, 60, 70),
                         Rgbf8(60, 80, 110), H::Short, T::Cap, Rgbf8(30, 40, 70)));
  c.back().beard = true, c.back().age = 0.6f, c.back().width = 1.1f;
  c.push_back(CastPerson("the shipwright", Rgbf8(220, 160, 120), Rgbf8(200, 120, 50),
                         Rgbf8(150, 100, 60), Rgbf8(90, 60, 40), Rgbf8(80, 70, 60),
                         Rgbf8(70, 110, 70), H::Ponytail, T::Bandana, Rgbf8(200, 60, 40)));
  c.back().freckles = c.back().apron = true, c.back().smile = 0.7f;
  c.push_back(CastPerson("a kibbix dealer", Rgbf8(170, 120, 90), Rgbf8(30, 30, 30),
                         Rgbf8(150, 40, 40), Rgbf8(220, 190, 90), Rgbf8(50, 40, 40),
                         Rgbf8(50, 40, 30), H::Short, T::Wide, Rgbf8(210, 190, 140)));
  c.back().moustache = true, c.back().age = 0.45f, c.back().smile = 0.4f;
  c.push_back(CastPerson("the pearl buyer", Rgbf8(236, 196, 160), Rgbf8(240, 240, 236),
                         Rgbf8(80, 150, 160), Rgbf8(250, 250, 240), Rgbf8(80, 150, 160),
                         Rgbf8(80, 120, 140), H::Bun, T::Straw, Rgbf8(240, 220, 160)));
  c.back().skirt = c.back().glasses = true, c.back().age = 0.8f, c.back().smile = 0.6f;
  c.push_back(CastPerson("the innkeeper of Ochreby", Rgbf8(200, 140, 100), Rgbf8(120, 70, 40),
                         Rgbf8(230, 200, 150), Rgbf8(170, 90, 50), Rgbf8(110, 80, 50),
                         Rgbf8(90, 60, 40), H::Curly));
  c.back().apron = c.back().moustache = true, c.back().width = 1.15f, c.back().smile = 1.0f;
  c.push_back(CastPerson("the healer of Ochreby", Rgbf8(150, 100, 70), Rgbf8(20, 16, 16),
                         Rgbf8(240, 236, 220), Rgbf8(60, 140, 110), Rgbf8(240, 236, 220),
                         Rgbf8(40, 30, 20), H::Long));
  c.back().skirt = true, c.back().age = 0.35f, c.back().smile = 0.6f;
  // Clothes, trim, legs, eyes and cap have the same values as the ferryman of Ochreby's. They are
  // written out twice, so a new colour for the ferry dress has to be entered in both places.
  c.push_back(CastPerson("the ferrywoman of Sallowen", Rgbf8(196, 140, 100), Rgbf8(60, 44, 34),
                         Rgbf8(40, 70, 120), Rgbf8(240, 240, 240), Rgbf8(60, 60, 70),
                         Rgbf8(60, 80, 110), H::Ponytail, T::Cap, Rgbf8(30, 40, 70)));
  c.back().freckles = true, c.back().age = 0.55f, c.back().smile = 0.8f;
  c.push_back(CastPerson("the innkeeper of Sallowen", Rgbf8(246, 214, 190), Rgbf8(170, 170, 170),
                         Rgbf8(70, 90, 70), Rgbf8(220, 210, 170), Rgbf8(60, 60, 50),
                         Rgbf8(80, 90, 110), H::Bald));
  c.back().beard = true, c.back().age = 0.85f, c.back().width = 0.95f, c.back().smile = 0.8f;
  c.push_back(CastPerson("the kibbix seller of Sallowen", Rgbf8(230, 180, 140), Rgbf8(230, 170, 60),
                         Rgbf8(200, 110, 140), Rgbf8(250, 240, 200), Rgbf8(90, 80, 110),
                         Rgbf8(70, 120, 170), H::Curly, T::Straw, Rgbf8(230, 210, 140)));
  c.back().skirt = true, c.back().smile = 1.0f, c.back().width = 0.92f;
  c.push_back(CastPerson("the land agent", Rgbf8(244, 206, 180), Rgbf8(80, 50, 40),
                         Rgbf8(60, 60, 100), Rgbf8(200, 200, 220), Rgbf8(60, 60, 100),
                         Rgbf8(70, 70, 90), H::Bun));
  c.back().skirt = c.back().glasses = true, c.back().age = 0.65f, c.back().smile = 0.3f;
  // Number 31, although the other people named for Ochreby come before those of Sallowen. Moving
  // him up to 27 to join them would push the present 27 to 30 on by one and give those characters
  // other sprites.
  c.push_back(CastPerson("a boy of Ochreby", Rgbf8(180, 120, 80), Rgbf8(40, 30, 24),
                         Rgbf8(240, 220, 120), Rgbf8(200, 80, 60), Rgbf8(120, 100, 70),
                         Rgbf8(50, 40, 30), H::Curly, T::Straw, Rgbf8(230, 200, 120)));
  c.back().smile = 1.0f, c.back().width = 0.88f, c.back().height = 0.8f;
  c.push_back(CastPerson("an old fisher", Rgbf8(214, 170, 140), Rgbf8(220, 220, 214),
                         Rgbf8(230, 190, 50), Rgbf8(60, 70, 90), Rgbf8(60, 70, 90),
                         Rgbf8(70, 90, 120), H::Short, T::Hood, Rgbf8(230, 190, 50)));
  c.back().beard = true, c.back().age = 0.95f, c.back().width = 1.0f, c.back().smile = 0.5f;
}

// 33 to 40, the market and cold towns: the people of Coppermead and Hoarby.
void AddColdTownFolk(std::vector<CastMember>& c) {
  // Eight people, at indices 32 to 39. With 40 entries in the list afterwards, the rivals start at
  // index 40, and one more person here would start them at 41.
  c.push_back(CastPerson("the reeve of Coppermead", Rgbf8(230, 186, 150), Rgbf8(120, 100, 80),
                         Rgbf8(150, 90, 40), Rgbf8(230, 200, 110), Rgbf8(80, 60, 40),
                         Rgbf8(90, 70, 50), H::Short, T::Wide, Rgbf8(60, 40, 30)));
  c.back().beard = true, c.back().age = 0.65f, c.back().width = 1.1f, c.back().smile = 0.7f;
  c.push_back(CastPerson("the armourer and surgeon", Rgbf8(170, 120, 90), Rgbf8(30, 26, 24),
                         Rgbf8(90, 90, 100), Rgbf8(200, 200, 210), Rgbf8(60, 60, 66),
                         Rgbf8(50, 40, 30), H::Short));
  c.back().apron = c.back().moustache = true, c.back().age = 0.45f, c.back().smile = 0.35f;
  c.push_back(CastPerson("the map maker of Coppermead", Rgbf8(244, 206, 180), Rgbf8(40, 30, 60),
                         Rgbf8(60, 110, 130), Rgbf8(230, 210, 150), Rgbf8(60, 70, 80),
                         Rgbf8(40, 100, 110), H::Ponytail));
  c.back().skirt = c.back().glasses = true, c.back().age = 0.25f, c.back().smile = 0.8f;
  c.push_back(CastPerson("the mine captain of Hoarby", Rgbf8(226, 190, 170), Rgbf8(180, 180, 176),
                         Rgbf8(110, 70, 50), Rgbf8(200, 170, 60), Rgbf8(70, 60, 50),
                         Rgbf8(60, 80, 100), H::Short, T::Helmet, Rgbf8(200, 170, 60)));
  c.back().beard = true, c.back().age = 0.8f, c.back().width = 1.08f, c.back().smile = 0.5f;
  c.push_back(CastPerson("the keeper of the dash course", Rgbf8(200, 156, 120), Rgbf8(200, 90, 40),
                         Rgbf8(60, 120, 160), Rgbf8(240, 240, 240), Rgbf8(60, 60, 90),
                         Rgbf8(60, 110, 60), H::Curly, T::Bandana, Rgbf8(220, 60, 60)));
  c.back().freckles = true, c.back().age = 0.2f, c.back().smile = 1.0f;
  c.push_back(CastPerson("a haggler of the frost country", Rgbf8(246, 222, 206),
                         Rgbf8(240, 240, 240), Rgbf8(130, 40, 50), Rgbf8(240, 220, 200),
                         Rgbf8(90, 40, 50), Rgbf8(90, 90, 120), H::Bun, T::Hood,
                         Rgbf8(100, 110, 140)));
  c.back().skirt = true, c.back().age = 0.95f, c.back().smile = 0.6f, c.back().width = 0.92f;
  c.push_back(CastPerson("the innkeeper of Hoarby", Rgbf8(236, 200, 180), Rgbf8(170, 90, 50),
                         Rgbf8(70, 90, 60), Rgbf8(230, 220, 200), Rgbf8(60, 50, 40),
                         Rgbf8(80, 110, 80), H::Long, T::Hood, Rgbf8(150, 60, 50)));
  c.back().skirt = c.back().apron = true, c.back().age = 0.5f, c.back().smile = 0.85f;
  c.push_back(CastPerson("a miner of Hoarby", Rgbf8(190, 140, 110), Rgbf8(50, 40, 30),
                         Rgbf8(120, 110, 90), Rgbf8(70, 60, 50), Rgbf8(60, 56, 50),
                         Rgbf8(70, 60, 40), H::Short, T::Cap, Rgbf8(90, 80, 70)));
  c.back().beard = true, c.back().age = 0.55f, c.back().smile = 0.4f, c.back().width = 1.1f;
}

// Each later block owns a fixed run of numbers, so that the characters
// written against one block keep their sprites whatever another block adds.
// A block that is not full yet is filled with passers-by in the first
// townsfolk's clothes; one that overflows stops the generator.
void FillBlockTo(std::vector<CastMember>& c, std::size_t last, const char* block) {
  // last is a position counted from the start of the whole cast, not the length of this block, so
  // it is also the number of the block's final person. A block that ends exactly on last neither
  // throws nor gains a passer-by.
  if (c.size() > last) {
    // The count reported is that of the whole cast so far. With an end of 60 and 62 entries, the
    // message says the block ends at 60 but holds 62, meaning two people too many.
    throw std::runtime_error(std::string("the cast block of ") + block + " ends at " +
                             std::to_string(last) + " but holds " + std::to_string(c.size()));
  }
  // The list grows by one each time round, so the size serves as both the loop condition and the
  // index of the next passer-by.
  while (c.size() < last) {
    // The pattern has to be a copy, since the lines below would otherwise repaint the original
    // townsperson. At least eight entries must already exist: with only 5, the index would be 5 %
    // 8 = 5, one past the end. Skin, hair, hat, trim, legs and build carry over; only the name,
    // clothes and smile are replaced.
    CastMember passer = c[c.size() % 8];
    // k is the index this passer-by is about to take. The whole look follows from k and the first
    // eight people, so a passer-by at a given number stays the same when other entries are added
    // or replaced.
    const int k = static_cast<int>(c.size());
    passer.who = "a passer-by";
    // Each channel lands between 40 and 239. For k = 43 the pattern is index 3, the child, and the
    // clothes are 2021 % 200 + 40 = 61, 3827 % 200 + 40 = 67 and 5633 % 200 + 40 = 73. The
    // multipliers share no factor with 200, so a channel repeats only after 200 steps.
    passer.clothes = Rgbf8((k * 47) % 200 + 40, (k * 89) % 200 + 40, (k * 131) % 200 + 40);
    // Gives 0, 0.25, 0.5, 0.75 or 1; k = 43 gives 0.75. The cast comes before the division because
    // integer division would turn the first four into 0.
    passer.smile = static_cast<float>(k % 5) / 4;
    c.push_back(passer);
  }
}

// The order of these calls is the numbering. Each FillBlockTo must directly follow its own block,
// and the three ends must not decrease, or the next check throws. Padding absorbs growth: a new
// rival at the end of that block takes a passer-by's number and the story still starts right after
// kRivalCastEnd. Putting the newcomer earlier in the block would shift the rivals behind them.
std::vector<CastMember> MakeCast() {
  std::vector<CastMember> c;
  AddFirstTownsfolk(c);
  AddJasperFolk(c);
  AddSeaTownFolk(c);
  AddColdTownFolk(c);
  AddRivalFolk(c);
  FillBlockTo(c, kRivalCastEnd, "the rivals");
  AddStoryFolk(c);
  FillBlockTo(c, kStoryCastEnd, "the story");
  AddVenueFolk(c);
  FillBlockTo(c, kVenueCastEnd, "the venues");
  return c;
}

}  // namespace

// The static local is built on the first call, and C++ makes other threads wait until that is
// done. The reference stays valid until the program shuts down. If a block overflows, the
// exception leaves through this call and nothing is kept, so a later call would build the cast
// again and throw again.
const std::vector<CastMember>& TownsfolkCast() {
  static const std::vector<CastMember> cast = MakeCast();
  return cast;
}

}  // namespace kv::datagen
