// Names of text ids made from the language table's English texts.
#include "TextIdNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tablelib {
namespace {

std::vector<std::string> Names(const std::vector<TextEntry>& entries) {
  std::vector<std::string> out;
  for (const TextIdName& n : NameTextIds(entries)) out.push_back(n.name);
  return out;
}

TEST(TextIdNames, NamesFollowTheTextsWords) {
  struct Case {
    const char* english;
    const char* name;
  };
  const Case cases[] = {
      {"Gold Packs", "kTextGoldPacks"},
      {"Sell this shop for _ gold?", "kTextSellThisShopFor"},  // four words at most
      {"Level: _", "kTextLevelN"},                           // the placeholder reads as N
      {"Claim x2", "kTextClaimX2"},
      {" min", "kTextMin"},
      {"ร้าน ☆", "kText_5"},  // no ASCII word: the id names it
  };
  std::vector<TextEntry> entries;
  for (int i = 0; i < int(std::size(cases)); ++i) entries.push_back({i, cases[i].english});
  const std::vector<std::string> names = Names(entries);
  ASSERT_EQ(names.size(), std::size(cases));
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], cases[i].name) << cases[i].english;
}

TEST(TextIdNames, CollidingNamesTakeMoreWordsThenTheirIds) {
  const std::vector<std::string> names = Names({
      {72, "Open this plot for _ diamonds"},
      {286, "Open this plot for _ gold"},
      {110, "Day _"},
      {252, "Day _"},
      {153, " gold"},
      {263, "Gold"},
      {5, "Gold Packs"},
  });
  EXPECT_EQ(names, (std::vector<std::string>{"kTextOpenThisPlotForNDiamonds", "kTextOpenThisPlotForNGold",
                                             "kTextDayN_110", "kTextDayN_252", "kTextGold_153", "kTextGold_263",
                                             "kTextGoldPacks"}));
}

TEST(TextIdNames, TheHeaderDeclaresEveryIdOnItsOwnCommentedLine) {
  const std::string header = TextIdsHeader({{3, "Coffee House"}, {9, "two\nlines \\"}}, "language.csv");
  EXPECT_NE(header.find("inline constexpr int kTextCoffeeHouse = 3;  // Coffee House\n"), std::string::npos);
  // A line break or a closing backslash would spill the comment into the next line.
  EXPECT_NE(header.find("inline constexpr int kTextTwoLines = 9;  // two lines /\n"), std::string::npos);
  EXPECT_NE(header.find("#pragma once"), std::string::npos);
}

}  // namespace
}  // namespace tablelib
