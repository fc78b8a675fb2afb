// TextIdNames: naming the language table's ids after their English text.
#include "TextIdNames.h"

#include <algorithm>
#include <cstddef>
#include <map>

namespace tablelib {

namespace {

// Turns each English text into a list of words, joins the first few into a constant's name, and
// settles clashes by taking more words before falling back to the id. NameTextIds keeps two
// parallel lists, the words of each text and how many of them its name uses, and rebuilds the
// names from these whenever it needs them. TextIdsHeader then prints one constant per entry,
// matching names to entries by index, so the order has to stay the same throughout.
constexpr std::size_t kFirstWords = 4;

bool IsWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Only a word's first letter is raised; the rest keep their case. Any other character ends the
// word, so "don't pay _" gives Don, T, Pay, N.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (word.empty()) return;
    if (word[0] >= 'a' && word[0] <= 'z') word[0] = char(word[0] - 'a' + 'A');
    words.push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (IsWordChar(c)) {
      word += c;
    } else {
      flush();
      if (c == '_') words.emplace_back("N");
    }
  }
  flush();
  return words;
}

std::string Join(const std::vector<std::string>& words, std::size_t count) {
  std::string name = "kText";
  for (std::size_t i = 0; i < count && i < words.size(); ++i) name += words[i];
  return name;
}

// The text as one line comment: a line break would end it and a backslash could continue it.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c == '\\' ? '/' : c;
  return out;
}

}  // namespace

std::vector<TextIdName> NameTextIds(const std::vector<TextEntry>& entries) {
  const std::size_t n = entries.size();
  std::vector<std::vector<std::string>> words(n);
  std::vector<std::size_t> taken(n);
  for (std::size_t i = 0; i < n; ++i) {
    words[i] = Words(entries[i].english);
    taken[i] = std::min(kFirstWords, words[i].size());
  }
  // Lengthen colliding names a word at a time until none of them can grow any more.
  for (bool grew = true; grew;) {
    grew = false;
    // Regrouped from scratch each round, because a lengthened name can run into one that was
    // unique before. The loop ends because counts only rise and stop at the text's length.
    std::map<std::string, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < n; ++i) byName[Join(words[i], taken[i])].push_back(i);
    for (const auto& [name, members] : byName) {
      if (members.size() < 2) continue;
      // Every member grows, not just the later ones: "Buy a new shop now" and "Buy a new shop
      // later" both start as kTextBuyANewShop and part at the fifth word.
      for (std::size_t i : members) {
        if (taken[i] < words[i].size()) {
          ++taken[i];
          grew = true;
        }
      }
    }
  }
  // Counted before any id is added, so all entries sharing a name get the suffix, the first
  // included.
  std::map<std::string, int> uses;
  for (std::size_t i = 0; i < n; ++i) ++uses[Join(words[i], taken[i])];
  std::vector<TextIdName> names;
  names.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::string name = Join(words[i], taken[i]);
    if (uses[name] > 1 || words[i].empty()) name += "_" + std::to_string(entries[i].id);
    names.push_back({entries[i].id, name});
  }
  return names;
}

std::string TextIdsHeader(const std::vector<TextEntry>& entries, const std::string& sourceName) {
  std::string out = "// Generated at build time from " + sourceName +
                    " (ids named after their English text); edit the table, not this file.\n"
                    "#pragma once\n\nnamespace wm {\n\n";
  const std::vector<TextIdName> names = NameTextIds(entries);
  for (std::size_t i = 0; i < names.size(); ++i)
    out += "inline constexpr int " + names[i].name + " = " + std::to_string(names[i].id) + ";  // " +
           OneLine(entries[i].english) + "\n";
  out += "\n}  // namespace wm\n";
  return out;
}

}  // namespace tablelib
