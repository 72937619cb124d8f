#include <string>

#include "breeds/barding.h"
#include "breeds/breed_details.h"
#include "data_parts.h"
#include "kibbix_sheet.h"
#include "picture_output.h"

namespace kv::datagen {

namespace {

constexpr int kLineages = 87;

void WriteLineages(OutputFolder& out, int first, int last) {
  for (int lineage = first; lineage <= last; ++lineage)
    WritePicture(out, "pxl\\kib\\Default\\" + std::to_string(lineage) + ".dat",
                 DrawLineageSheet(lineage).sheet);
}

}  // namespace

// The lineages are drawn in two halves, so that two workers share them.
void MakeKibbixSheetsFirstHalf(const SourceFolder&, OutputFolder& out) {
  WriteLineages(out, 1, kLineages / 2);
}

void MakeKibbixSheetsSecondHalf(const SourceFolder&, OutputFolder& out) {
  WriteLineages(out, kLineages / 2 + 1, kLineages);
}

void MakeBardingAndChrysalisSheets(const SourceFolder&, OutputFolder& out) {
  for (int breed = 1; breed <= kBreedCount; ++breed)
    if (BardingTypeCount(breed) > 0)
      WritePicture(out, "pxl\\kib\\Default\\bdg\\" + std::to_string(breed) + ".dat",
                   DrawBardingSheet(breed));
  const Surface chrysalis = DrawChrysalisSheet();
  WritePicture(out, "pxl\\kib\\Default\\0.dat", chrysalis);
  // A chrysalis asked for with barding reads the sheet under bdg; a chrysalis
  // never wears any, but the same pictures stand there all the same.
  WritePicture(out, "pxl\\kib\\Default\\bdg\\0.dat", chrysalis);
}

}  // namespace kv::datagen
