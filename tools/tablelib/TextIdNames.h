// TextIdNames: C++ names for the language table's ids, made from their English text, so code
// names a text by what it says (kTextSellThisShopFor) instead of retyping its number.
#pragma once

#include <string>
#include <vector>

namespace tablelib {

struct TextEntry {
  int id = 0;
  std::string english;
};

struct TextIdName {
  int id = 0;
  std::string name;  // kText followed by the text's first words in Pascal case
};

// One name per entry, in the entries' order. A name is "kText" and the first four words of the
// English text (runs of ASCII letters and digits; a "_" placeholder reads as the word N). Entries
// whose names collide take more of their words until they differ; entries that still collide
// (the same words throughout) end in "_<id>", and so does a text without any word.
std::vector<TextIdName> NameTextIds(const std::vector<TextEntry>& entries);

// The header that declares them: one `inline constexpr int` per name in namespace wm, with the
// English text beside it.
std::string TextIdsHeader(const std::vector<TextEntry>& entries, const std::string& sourceName);

}  // namespace tablelib
