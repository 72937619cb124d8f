#pragma once

#include <string>
#include <vector>

#include "script/content_check.h"

namespace kv::testing {

// The errors among the findings, each as "where: what".
inline std::vector<std::string> Errors(const std::vector<ContentFinding>& findings) {
  std::vector<std::string> out;
  for (const ContentFinding& f : findings)
    if (f.level == ContentFinding::Level::Error) out.push_back(f.where + ": " + f.what);
  return out;
}

}  // namespace kv::testing
