/*
 * Turns one level's JSON text into a MapData and decides whether the level can be played. LoadData
 * finds the text, LoadFromText resets the object, and ReadDocument fills the members, cutting the
 * cannon and random-colour strings into tables on the way. CheckBubbles then tests the records
 * against those tables, so it must run last. Reading stops at the first fault, whose message goes
 * to loadError and the log.
 */
#include "rules/MapData.h"

#include <simdjson.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "rules/BubbleIds.h"
#include "rules/LevelText.h"

namespace {

using LevelText::ParseFloat;
using LevelText::ParseInt;

// A comma list: n commas give n + 1 elements; the empty text gives none.
std::vector<std::string_view> SplitCommas(std::string_view text) {
  // The parts are views into text, which must outlive them. "1,,2" gives three parts, the middle
  // one empty.
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Reads the "@" string members of one JSON object, remembering the first fault.
struct MemberReader {
  simdjson::dom::object object;
  int bubbleIndex;  // -1 for "Level"
  std::string* error;

  // Returns false so that callers can fail and leave in one statement. A fault in bubble 3 is
  // prefixed with "Bubble"[3].
  bool Fail(std::string message) {
    if (error->empty())
      *error = (bubbleIndex < 0 ? std::string() : "\"Bubble\"[" + std::to_string(bubbleIndex) + "] ") + message;
    return false;
  }

  // The format writes numbers as strings, so a bare JSON 5 is refused while "5" passes. The view
  // is valid until the shared parser reads its next document, hence the copying overload below for
  // members that are kept.
  bool Text(std::string_view key, std::string_view& out) {
    simdjson::dom::element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS) return Fail("key " + Quote(key) + " is missing");
    if (value.get_string().get(out) != simdjson::SUCCESS)
      return Fail("key " + Quote(key) + " holds " + simdjson::minify(value) + ", which is not a string");
    return true;
  }
  bool Text(std::string_view key, std::string& out) {
    std::string_view v;
    if (!Text(key, v)) return false;
    out.assign(v);
    return true;
  }
  bool Int(std::string_view key, int& out) {
    std::string_view v;
    if (!Text(key, v)) return false;
    if (!ParseInt(v, out)) return Fail("key " + Quote(key) + " holds " + Quote(v) + ", which is not an integer");
    return true;
  }
  bool Float(std::string_view key, float& out) {
    std::string_view v;
    if (!Text(key, v)) return false;
    if (!ParseFloat(v, out)) return Fail("key " + Quote(key) + " holds " + Quote(v) + ", which is not a number");
    return true;
  }
};

// Which of the five bubble keys this is, or -1; told apart by length and one letter, then checked.
int BubbleKeyIndex(std::string_view key) {
  // Three keys have length 7: a 't' at position 1 picks @typeID, an 'x' at position 6 picks
  // @grid_x, and the rest are taken for @grid_y. A foreign key of a matching length is guessed
  // wrongly here and turned into -1 by the full comparison at the end.
  int k = -1;
  switch (key.size()) {
    case 7: k = key[1] == 't' ? 0 : key[6] == 'x' ? 2 : 3; break;
    case 20: k = 1; break;
    case 10: k = 4; break;
    default: return -1;
  }
  static constexpr std::string_view kKeys[] = {"@typeID", "@normalBubbleSubType", "@grid_x", "@grid_y",
                                               "@dataValue"};
  return key == kKeys[k] ? k : -1;
}

// The five members of a bubble in one pass over its fields (there are thousands of bubbles).
bool ReadBubble(simdjson::dom::object bubble, int index, std::string& error, int& typeID, int& subType, int& x,
                int& y, int& dataValue) {
  static constexpr std::string_view kKeys[] = {"@typeID", "@normalBubbleSubType", "@grid_x", "@grid_y",
                                               "@dataValue"};
  // outs, values, found and kKeys all follow the numbering of BubbleKeyIndex; reordering one alone
  // would put values in the wrong variables.
  int* outs[] = {&typeID, &subType, &x, &y, &dataValue};
  simdjson::dom::element values[5];
  bool found[5] = {};
  for (auto field : bubble) {
    int k = BubbleKeyIndex(field.key);
    // Of duplicate keys the first one counts.
    if (k >= 0 && !found[k]) {
      values[k] = field.value;
      found[k] = true;
    }
  }
  MemberReader reader{bubble, index, &error};
  // Faults are looked for in key order, not file order, so the message does not depend on how the
  // fields are arranged. After a failure the outputs not yet reached are unset.
  for (int k = 0; k < 5; ++k) {
    std::string_view text;
    if (!found[k]) return reader.Fail("key " + Quote(kKeys[k]) + " is missing");
    if (values[k].get_string().get(text) != simdjson::SUCCESS)
      return reader.Fail("key " + Quote(kKeys[k]) + " holds " + simdjson::minify(values[k]) + ", which is not a string");
    if (!ParseInt(text, *outs[k]))
      return reader.Fail("key " + Quote(kKeys[k]) + " holds " + Quote(text) + ", which is not an integer");
  }
  return true;
}

// One parser serves every load, so its buffers are reused. Its documents live inside it and the
// next parse invalidates them, so no simdjson element or view may be kept in a MapData.
simdjson::dom::parser& Parser() {
  static simdjson::dom::parser parser;
  return parser;
}

}  // namespace

std::string MapData::ResourcePath(int level) {
  // Ten stages to a world, both counted from 1. Level 50 gives world 59 / 10 = 5 and stage 50 - 40
  // = 10; level 51 gives world 60 / 10 = 6 and stage 1.
  int world = (level + 9) / 10;
  int stage = level - 10 * (world - 1);
  return "levels/json/Level_" + std::to_string(world) + "_" + std::to_string(stage);
}

void MapData::LoadData(int level) {
  std::string path = ResourcePath(level);
  auto text = engine::Resources::LoadText(path);
  if (!text) {
    fileName = path;
    isPlayable = false;
    loadError = "the file is missing";
    engine::Debug::LogError("Level file " + Quote(path) + ": " + loadError + "; the level is unavailable");
    return;
  }
  LoadFromText(*text, path);
}

bool MapData::Fail(std::string message) {
  if (loadError.empty()) loadError = std::move(message);
  return false;
}

// Starts from a fresh object: a loadError left from an earlier load would keep Fail from storing
// the new message. CheckBubbles is skipped when reading failed, as its tables may then be
// incomplete.
bool MapData::LoadFromText(std::string_view text, std::string_view name) {
  *this = MapData{};
  fileName = std::string(name);
  isPlayable = ReadDocument(text) && CheckBubbles();
  if (!isPlayable)
    engine::Debug::LogError("Level file " + Quote(fileName) + ": " + loadError + "; the level is unavailable");
  return isPlayable;
}

bool MapData::ReadDocument(std::string_view text) {
  // simdjson may read a little past the end of its input, so the text is copied into a buffer with
  // padding.
  simdjson::padded_string json(text);
  simdjson::dom::element doc;
  if (auto err = Parser().parse(json).get(doc); err != simdjson::SUCCESS)
    return Fail(std::string("not valid JSON (") + simdjson::error_message(err) + ")");
  simdjson::dom::object level;
  if (doc.get_object().get(level) != simdjson::SUCCESS) return Fail("the document is not a JSON object");
  simdjson::dom::element levelValue;
  if (level["Level"].get(levelValue) != simdjson::SUCCESS) return Fail("key \"Level\" is missing");
  // From here on level is the value of "Level", no longer the document's root; the "@" keys and
  // "Bubble" are looked up in it.
  if (levelValue.get_object().get(level) != simdjson::SUCCESS)
    return Fail("key \"Level\" holds " + simdjson::minify(levelValue) + ", which is not an object");

  MemberReader r{level, -1, &loadError};
  isStartWithLeft = true;
  targets = {};
  if (!r.Int("@star1", targets[0]) || !r.Int("@star2", targets[1]) || !r.Int("@star3", targets[2]) ||
      !r.Int("@remainingBubble", moves) || !r.Text("@giftBubbleDatabase", gift) ||
      !r.Text("@cannonRange", cannonRange) || !r.Text("@cannonFreq", cannonFreq) ||
      !r.Text("@cannonPinkChance", cannonPinkChance) || !r.Text("@cannonPurpleChance", cannonPurpleChance) ||
      !r.Text("@cannonGreenChance", cannonGreenChance) || !r.Text("@cannonYellowChance", cannonYellowChance) ||
      !r.Text("@cannonBlueChance", cannonBlueChance) || !r.Text("@cannonRedChance", cannonRedChance))
    return false;
  // Needs the cannon strings read just above. Running it before the random keys are read means
  // that a bad cannon list is reported ahead of a missing random key.
  if (!AnalysicCanonData()) return false;
  if (!r.Text("@randomRedChance", randomRedChance) || !r.Text("@randomBlueChance", randomBlueChance) ||
      !r.Text("@randomGreenChance", randomGreenChance) || !r.Text("@randomYellowChance", randomYellowChance) ||
      !r.Text("@randomPurpleChance", randomPurpleChance) || !r.Text("@randomPinkChance", randomPinkChance))
    return false;
  if (!AnalysicRandomData()) return false;
  if (!r.Float("@bombFill", bombFill) || !r.Float("@horzFill", horzFill) || !r.Float("@snakeFill", snakeFill) ||
      !r.Float("@fireFill", fireFill) || !r.Int("@forcedFirstBubble", forcedFirstBubble) ||
      !r.Int("@forcedSecondBubble", forcedSecondBubble))
    return false;
  // The only repaired value: a forced queue bubble that is not a colour becomes a random ordinary one.
  if (!BubbleIds::IsForcedBubbleAllowed(forcedFirstBubble)) forcedFirstBubble = engine::Random::Range(0, 4);
  // A value that is no integer has already failed the level in r.Int; only well-formed numbers are
  // replaced, such as 9, while 4, 69 and 70 stay.
  if (!BubbleIds::IsForcedBubbleAllowed(forcedSecondBubble)) forcedSecondBubble = engine::Random::Range(0, 4);

  simdjson::dom::element bubblesValue;
  if (level["Bubble"].get(bubblesValue) != simdjson::SUCCESS) return Fail("key \"Bubble\" is missing");
  simdjson::dom::array bubbles;
  if (bubblesValue.get_array().get(bubbles) != simdjson::SUCCESS)
    return Fail("key \"Bubble\" holds " + simdjson::minify(bubblesValue) + ", which is not an array");
  bubbleData.clear();
  bubbleData.reserve(bubbles.size());
  target = 0;
  mapSizeY = 0;
  int index = 0;
  for (simdjson::dom::element item : bubbles) {
    simdjson::dom::object bubble;
    if (item.get_object().get(bubble) != simdjson::SUCCESS)
      return Fail("\"Bubble\"[" + std::to_string(index) + "] holds " + simdjson::minify(item) +
                  ", which is not an object");
    int typeID, subType, x, y, dataValue;
    if (!ReadBubble(bubble, index, loadError, typeID, subType, x, y, dataValue)) return false;
    if (subType == BubbleIds::SUB_KIT) ++target;
    // mapSizeY ends as the highest row index, not a count: rows 0 to 8 leave 8. A negative row
    // does not change it and is refused later by CheckBubbles.
    if (y > mapSizeY) mapSizeY = y;
    bubbleData.push_back({x, y, typeID, subType, dataValue});
    ++index;
  }
  return true;
}

// Turns eight parallel lists into one row per cannon: range, frequency, then the colours it may
// fire. Range 3, frequency 2 and chances of "0" except for blue and pink give {3, 2, 0, 70}.
bool MapData::AnalysicCanonData() {
  struct Source {
    const char* key;
    const std::string* text;
    std::vector<std::string_view> parts;
  };
  Source sources[] = {{"@cannonRange", &cannonRange, {}},        {"@cannonFreq", &cannonFreq, {}},
                      {"@cannonBlueChance", &cannonBlueChance, {}}, {"@cannonRedChance", &cannonRedChance, {}},
                      {"@cannonYellowChance", &cannonYellowChance, {}},
                      {"@cannonGreenChance", &cannonGreenChance, {}},
                      {"@cannonPurpleChance", &cannonPurpleChance, {}},
                      {"@cannonPinkChance", &cannonPinkChance, {}}};
  for (auto& s : sources) {
    s.parts = SplitCommas(*s.text);
    // Further elements are ignored; fewer would let parts[k] below run past the end.
    if (static_cast<int>(s.parts.size()) < CANNON_ENTRIES)
      return Fail("key " + Quote(s.key) + " holds " + Quote(*s.text) + ", which has fewer than 6 elements");
  }
  static constexpr int kColours[] = {BubbleIds::BLUE,  BubbleIds::RED,    BubbleIds::YELLOW,
                                     BubbleIds::GREEN, BubbleIds::PURPLE, BubbleIds::PINK};
  canon.assign(CANNON_ENTRIES, {});
  for (int k = 0; k < CANNON_ENTRIES; ++k) {
    int range, freq;
    if (!ParseInt(sources[0].parts[k], range))
      return Fail("key \"@cannonRange\" holds " + Quote(cannonRange) + ": element " + std::to_string(k) + " " +
                  Quote(sources[0].parts[k]) + " is not an integer");
    if (!ParseInt(sources[1].parts[k], freq))
      return Fail("key \"@cannonFreq\" holds " + Quote(cannonFreq) + ": element " + std::to_string(k) + " " +
                  Quote(sources[1].parts[k]) + " is not an integer");
    auto& entry = canon[k];
    entry = {range, freq};
    // sources[2 + c] belongs to kColours[c], so both must list the colours in the same order. The
    // chance is compared as text and its size plays no part: "5" and "90" both just admit the
    // colour.
    for (int c = 0; c < 6; ++c)
      if (sources[2 + c].parts[k] != "0") entry.push_back(kColours[c]);
  }
  return true;
}

// Builds one colour list per position, entry i serving the identifier RANDOM_RANGE[i]. Blue
// "30,0", pink "0,40" and "0,0" for the others give {0} and {70}.
bool MapData::AnalysicRandomData() {
  struct Source {
    const char* key;
    const std::string* text;
    int colour;
    std::vector<std::string_view> parts;
  };
  Source sources[] = {{"@randomBlueChance", &randomBlueChance, BubbleIds::BLUE, {}},
                      {"@randomRedChance", &randomRedChance, BubbleIds::RED, {}},
                      {"@randomYellowChance", &randomYellowChance, BubbleIds::YELLOW, {}},
                      {"@randomGreenChance", &randomGreenChance, BubbleIds::GREEN, {}},
                      {"@randomPurpleChance", &randomPurpleChance, BubbleIds::PURPLE, {}},
                      {"@randomPinkChance", &randomPinkChance, BubbleIds::PINK, {}}};
  for (auto& s : sources) s.parts = SplitCommas(*s.text);
  // Pink must stay last in sources for this index. The other lists may be longer, their surplus
  // being ignored. An empty pink text gives no entries, which is refused only if a bubble needs
  // one.
  size_t entries = sources[5].parts.size();  // the pink list sets the number of entries
  for (auto& s : sources)
    if (s.parts.size() < entries)
      return Fail("key " + Quote(s.key) + " holds " + Quote(*s.text) + ", which has fewer elements than " +
                  "\"@randomPinkChance\" (" + std::to_string(entries) + ")");
  randomlist.assign(entries, {});
  for (size_t i = 0; i < entries; ++i)
    for (auto& s : sources)
      if (s.parts[i] != "0") randomlist[i].push_back(s.colour);
  return true;
}

// Faults the format allows but the board cannot build or the level cannot end with: no bubble to
// throw, cells off the grid, two bubbles in one cell, random identifiers without colours to draw,
// cannons without colours to fire.
bool MapData::CheckBubbles() {
  if (moves <= 0)
    return Fail("key \"@remainingBubble\" holds \"" + std::to_string(moves) +
                "\"; a level needs at least one bubble to throw");
  if (bubbleData.empty()) return Fail("key \"Bubble\" holds no bubbles; a level needs at least one");
  auto where = [](size_t i) { return "\"Bubble\"[" + std::to_string(i) + "] "; };
  // Coordinates first: the grid is sized from them.
  for (size_t i = 0; i < bubbleData.size(); ++i) {
    const auto& rec = bubbleData[i];
    if (rec[GRID_X] < 0 || rec[GRID_X] > 11)
      return Fail(where(i) + "key \"@grid_x\" holds \"" + std::to_string(rec[GRID_X]) + "\", outside the columns 0-11");
    if (rec[GRID_Y] < 0 || rec[GRID_Y] > MAX_GRID_ROW)
      return Fail(where(i) + "key \"@grid_y\" holds \"" + std::to_string(rec[GRID_Y]) + "\", outside the rows 0-" +
                  std::to_string(MAX_GRID_ROW));
  }
  // One flag per cell, 12 to a row: column 3 of row 2 is 2 * 12 + 3 = 27. The range checks above
  // keep the index inside the vector and unique, since column 12 of row 0 would share 12 with
  // column 0 of row 1.
  std::vector<bool> taken(static_cast<size_t>(mapSizeY + 1) * 12);
  for (size_t i = 0; i < bubbleData.size(); ++i) {
    const auto& rec = bubbleData[i];
    size_t cell = static_cast<size_t>(rec[GRID_Y]) * 12 + static_cast<size_t>(rec[GRID_X]);
    if (taken[cell])
      return Fail(where(i) + "cell (" + std::to_string(rec[GRID_X]) + ", " + std::to_string(rec[GRID_Y]) +
                  ") already holds a bubble");
    const char* randomKey = nullptr;
    int randomValue = 0;
    if (BubbleIds::RandomIndex(rec[TYPE_ID]) >= 0) {
      randomKey = "@typeID";
      randomValue = rec[TYPE_ID];
    } else if (BubbleIds::RandomIndex(rec[DATA_VALUE]) >= 0) {
      randomKey = "@dataValue";
      randomValue = rec[DATA_VALUE];
    }
    taken[cell] = true;
    if (randomKey) {
      // Identifier 50 is at position 2 of RANDOM_RANGE, so it needs a third list entry with at
      // least one colour.
      size_t entry = static_cast<size_t>(BubbleIds::RandomIndex(randomValue));
      if (entry >= randomlist.size() || randomlist[entry].empty())
        return Fail(where(i) + "key " + Quote(randomKey) + " holds \"" + std::to_string(randomValue) +
                    "\", a random bubble whose random-colour list entry " + std::to_string(entry) +
                    " is missing or empty (\"@randomPinkChance\" is " + Quote(randomPinkChance) + ")");
    }
    // An entry starts with range and frequency, so a size of 2 means no colour followed.
    // IsCannonID has to come first, as it keeps the index within 0 to 5; identifier 80 reads entry
    // 2.
    if (BubbleIds::IsCannonID(rec[TYPE_ID]) && canon[rec[TYPE_ID] - 78].size() <= 2)
      return Fail(where(i) + "key \"@typeID\" holds \"" + std::to_string(rec[TYPE_ID]) + "\", a cannon whose entry " +
                  std::to_string(rec[TYPE_ID] - 78) + " allows no colour");
  }
  return true;
}

// Reads no file and runs no checks, so the map is simply marked playable. Members other than these
// three keep their values.
void MapData::LoadEndlessMapData() {
  isStartWithLeft = false;
  mapSizeY = 0;
  isPlayable = true;
}
