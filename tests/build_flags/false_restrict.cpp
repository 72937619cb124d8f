// Appending a literal joined to a temporary string: GCC 12 at -O3 reports
// an overlapping copy in the standard library's operator+ that cannot
// happen. Compiled alone by BuildFlags.* (cmake/KvWarnings.cmake), never
// linked.
#include <string>

std::string NumberWord(int value);

std::string PlatesLine(int first, int second) {
  std::string line = "PLATES";
  line += " " + NumberWord(first);
  line += " " + NumberWord(second);
  return line;
}
