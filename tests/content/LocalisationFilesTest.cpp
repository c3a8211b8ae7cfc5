// The language files the game ships: each parses, has exactly the keys of English.xml, once each,
// with a real translation that keeps the format placeholders and the spaces the code joins on.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Resources.h"

namespace {

// The outcome of loading one language. Problems are collected instead of ending the test, so one
// run can print them all; strings stays empty when the file is not found or does not parse.
struct LanguageFile {
  std::map<std::string, std::string> strings;
  std::vector<std::string> problems;  // parse errors, duplicates, unnamed or empty entries
};

// A file that is not found or does not parse returns at once with a single problem. Faults in
// single entries are noted and the loop goes on, so the caller gets the remaining strings as well.
LanguageFile Load(const std::string& language) {
  LanguageFile file;
  std::string resource = "Localisation/" + language + ".xml";
  std::optional<std::string> path = engine::Resources::FindPath(resource);
  if (!path) {
    file.problems.push_back(resource + " not found");
    return file;
  }
  std::optional<std::string> text = engine::ReadWholeFile(*path);
  pugi::xml_document doc;
  // The same options the game reads the files with.
  pugi::xml_parse_result parsed =
      doc.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) {
    file.problems.push_back(resource + ": " + parsed.description() + " at offset " + std::to_string(parsed.offset));
    return file;
  }
  int number = 0;
  for (pugi::xpath_node hit : doc.document_element().select_nodes(".//string")) {
    pugi::xml_node element = hit.node();
    // The index is taken before the name is checked, so nameless elements count too and the number
    // in a message is the element's place among all string elements, from 0.
    int index = number++;
    pugi::xml_attribute name = element.attribute("name");
    if (!name) {
      file.problems.push_back("string number " + std::to_string(index) + " has no name");
      continue;
    }
    std::string value = element.text().get();
    // Whitespace alone counts as empty. The entry is reported but still stored below, so the same
    // key does not turn up again as missing.
    if (value.find_first_not_of(" \t\r\n") == std::string::npos)
      file.problems.push_back("'" + std::string(name.value()) + "' has an empty translation");
    // emplace leaves an existing key alone and returns false, so the first of two equal names
    // keeps its text and the second is reported.
    if (!file.strings.emplace(name.value(), value).second)
      file.problems.push_back("'" + std::string(name.value()) + "' appears twice (string number " + std::to_string(index) + ")");
  }
  return file;
}

// A multiset ignores order but keeps count: "{0} of {1}" matches "{1}: {0}", because a translation
// may reorder its words, while "{0} {0}" does not match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
  // Accepts a number in braces with an optional format after a colon, such as "{0}" or "{0:N0}";
  // "{name}" is not taken for a placeholder. Being static, the expression is compiled once.
  static const std::regex kPlaceholder(R"(\{[0-9]+(:[^}]*)?\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Looks at a single byte, so only these ASCII marks match; the first byte of a Cyrillic letter in
// UTF-8 matches none of them.
bool IsPunctuation(char c) { return c == '!' || c == '?' || c == '.' || c == ',' || c == ':' || c == ';'; }

// Each name is both the file name without its ending and the label in a failure message. English
// is left out because it is what the others are compared with.
const char* const kTranslations[] = {"German", "French", "Spanish", "Italian", "Portuguese", "Russian"};

TEST(LocalisationFiles, EnglishHoldsEveryKeyTheCodeAndTheTutorialsAskFor) {
  LanguageFile english = Load("English");
  EXPECT_TRUE(english.problems.empty()) << ::testing::PrintToString(english.problems);
  // Keys are matched byte for byte, edge spaces and odd spellings included: "pet" would not find "
  // pet". Only the presence of a key is tested here, not its text.
  const char* const required[] = {
      // Looked up by code, pieces joined with numbers and each other.
      "Level", "Extends your aim which gives you expert accuracy", "Lets you see an extra bubble in your queue",
      "The only ", " pet", " pets", " to save", "Get 10 bubbles to save ", "it", "them",
      // Every non-empty tutorial text, spelled as the tutorial table spells it.
      "Tab where you want to throw!", "Match 3 Bubbles of the same color to pop!", "Tab Play to start a level",
      "Rescue all the kits to win", "Complete the level before you run out of bubbles", "Tab here to switch bubbles!",
      "Bounce off walls to make skill shots!", "Fill landterns by popping or dropping bubbles of that color!",
      "Tab the landtern to active Fire!", "Fire explodes when it lands!", "Fire explode when popped!",
      "Tab an empty landtern to fill it instantly!", "You can refill landtern with coins.",
      "The Vine grow up when you throw it!", "Tab the landtern to active Vine!", "The Vine clears bubbles when popped!",
      "Combine landterns to create a Combo Blast!", "Combo Blast pop more bubbles!",
      "Metal Bubbles cannot be matched. Drop them by popping bubbles around them!",
      "Rainbow Bubble can be matched with any color!",
      "The Super Aim gives you more precise aiming, even off wall bounces!",
      "The Super Swap lets you see the next 3 bubbles and swap between them!",
      "Water washes away an entire row of bubbles!", "Tab the landtern to active Water!",
      "Water washes away an entire row of bubbles when popped!", "The more landterns you combine, the bigger the blast!",
      "Combine landterns to create a Super Combo Blast!", "Sun shoots rays in 3 directions!",
      "Tab the lantern to active Sun!", "Combine all landterns to create an Ultra Combo Blast!",
      "Pop bubbles next to a Frozen Bubble to thaw its ice layer!", "Unleash the Eagle Bubbles to destroy 9 bubble rows!",
      "Avoid Spike Bubbles - They will pop any unmatched bubbles that touch them!",
      "Bumper bubbles bounce away bubbles that come their way", "The Morph Bubbles change color every move!",
      "Pop the bubble with the lock on it to break the chain!", "Remember to use landterns! They can help you break locks!",
      "Don't pop the Zaviruz bubble or he will steal 2 of your supply bubbles!",
      "Don't pop the Death Bubbles or it's round over!", "Woah, look! New Bubble colors , Pop them!",
      // Combination names of the lanterns.
      "Combo Blast", "Super Combo Blast", "Ultra Combo Blast"};
  // EXPECT rather than ASSERT, so that one run lists every missing key.
  for (const char* key : required) EXPECT_TRUE(english.strings.contains(key)) << "missing key '" << key << "'";
}

// Compares the keys in both directions: English against the language finds missing keys, and the
// language against English finds surplus ones. Together they make the two key sets equal.
TEST(LocalisationFiles, EveryLanguageTranslatesExactlyTheEnglishKeys) {
  LanguageFile english = Load("English");
  // With no English strings the loop over them would check nothing, so the test stops here.
  ASSERT_FALSE(english.strings.empty());
  for (const char* language : kTranslations) {
    SCOPED_TRACE(language);
    LanguageFile file = Load(language);
    EXPECT_TRUE(file.problems.empty()) << ::testing::PrintToString(file.problems);
    for (const auto& [key, englishText] : english.strings) {
      auto it = file.strings.find(key);
      if (it == file.strings.end()) {
        ADD_FAILURE() << "missing key '" << key << "'";
        // Without an entry there is no text to compare, and the iterator must not be dereferenced
        // below.
        continue;
      }
      const std::string& text = it->second;
      EXPECT_EQ(Placeholders(text), Placeholders(englishText)) << "placeholders differ for '" << key << "': " << text;
      // Keys with edge spaces are joined to numbers and other pieces; the translation must keep the gap.
      if (key.front() == ' ' && !text.empty()) {
        // A translation may open with a punctuation mark in place of the space, since a mark can
        // follow the piece before it directly.
        EXPECT_TRUE(text.front() == ' ' || IsPunctuation(text.front())) << "'" << key << "' lost its leading space: '" << text << "'";
      }
      if (key.back() == ' ' && !text.empty()) {
        // Stricter than the leading edge: a mark at the end would still touch the next piece, so
        // "The only " needs a translation that ends in a space.
        EXPECT_EQ(text.back(), ' ') << "'" << key << "' lost its trailing space: '" << text << "'";
      }
    }
    for (const auto& [key, text] : file.strings)
      EXPECT_TRUE(english.strings.contains(key)) << "key '" << key << "' is not in English.xml";
  }
}

}  // namespace
