#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kv::datagen {

// The authored lines of data/breeds: "<lineage> <text>" by lineage number.
// Comment lines start with "#"; a lineage named twice, a number outside
// 1..87 or an empty text throws std::runtime_error naming the file.
std::map<int, std::string> ReadLineageTexts(std::string_view file_name, std::string_view text);

// A breed name as a sentence shows it: "Omega Beastard" for "OMEGA BEASTARD".
std::string TitleName(const std::string& name);

// The description of a breed for its breed page: what its record and the
// wild populations say of it around the lineage's authored sentence.
std::string DescribeBreed(int id, const std::string& lineage_sentence);

}  // namespace kv::datagen
