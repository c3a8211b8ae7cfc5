// The tutorial list file: {"TutorialList": {"Tutorial": [entry, ...]}}, every value a string.
#include <simdjson.h>

#include <cctype>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "rules/GlobalData.h"
#include "rules/LevelText.h"

namespace {

// Names both the resource that LoadTutorial loads and the list in its log messages.
constexpr std::string_view RESOURCE = "TutorialList";

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Reads the string members of one object, remembering the first fault.
struct Members {
  simdjson::dom::object object;
  // Belongs to the caller, and an empty string means no fault so far. Success is judged by that
  // emptiness, so the string has to be empty when reading starts.
  std::string* error;

  // Keeps the first message and drops later ones, so the log names the fault that stopped the
  // reading. The result is false in both cases, which lets the readers below return it directly or
  // put it behind ||.
  bool Fail(std::string_view key, std::string why) {
    if (error->empty()) *error = "key " + Quote(key) + " " + why;
    return false;
  }
  bool Text(std::string_view key, std::string& out, bool nullable = false) {
    simdjson::dom::element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS) return Fail(key, "is missing");
    // Only a nullable key may hold null, which is read as an empty text. For any other key null
    // falls through to the string check and is reported as a fault.
    if (nullable && value.is_null()) {
      out.clear();
      return true;
    }
    std::string_view s;
    if (value.get_string().get(s) != simdjson::SUCCESS)
      return Fail(key, "holds " + simdjson::minify(value) + ", which is not a string");
    // Copies the characters, because the view points into the parser's memory and that is gone
    // once LoadTutorialFromText returns.
    out.assign(s);
    return true;
  }
  bool Int(std::string_view key, int& out) {
    std::string s;
    if (!Text(key, s)) return false;
    return LevelText::ParseInt(s, out) || Fail(key, "holds " + Quote(s) + ", which is not an integer");
  }
  bool Float(std::string_view key, float& out) {
    std::string s;
    if (!Text(key, s)) return false;
    return LevelText::ParseFloat(s, out) || Fail(key, "holds " + Quote(s) + ", which is not a number");
  }
  bool Bool(std::string_view key, bool& out) {
    std::string s;
    if (!Text(key, s)) return false;
    std::string lower;
    // Trimmed and lower-cased, so " True " reads as true. The cast to unsigned char is needed
    // because tolower is undefined for negative char values.
    for (char c : LevelText::Trim(s)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "false") {
      out = lower == "true";
      return true;
    }
    return Fail(key, "holds " + Quote(s) + ", which is neither True nor False");
  }
};

// The && chain stops at the first bad key, so the order of the calls decides which fault is
// reported. Each key in the chain must be present, and only "@sui" may be null. On false the item
// may be partly filled, and the caller drops it.
bool ReadEntry(simdjson::dom::object entry, TutorialItem& item, std::string& error) {
  Members m{entry, &error};
  if (!(m.Bool("@disableGameInput", item.disableGameInput) && m.Int("@dismissMethod", item.dismissMethod) &&
        m.Bool("@fillBomb", item.fillBomb) && m.Bool("@fillSnake", item.fillSnake) &&
        m.Bool("@fillHorz", item.fillHorz) && m.Bool("@fillFirework", item.fillFirework) &&
        m.Int("@level", item.level) && m.Bool("@showsOnce", item.showOnce) && m.Text("@text", item.text) &&
        m.Int("@tutorialAppear", item.tutorialAppear) && m.Text("@sui", item.sui, true) &&
        m.Text("@useArtPrefab", item.useArtPrefab) && m.Int("@world", item.world) && m.Float("@xloc", item.xloc) &&
        m.Float("@yloc", item.yloc)))
    return false;
  simdjson::dom::element arrows;
  // An entry without arrows is valid and leaves tutorialArrows empty.
  if (entry.at_key("TutorialArrow").get(arrows) != simdjson::SUCCESS) return true;
  // Tests the error text rather than a result, which works only because the text is still empty
  // here: the chain above has succeeded and the loop below stops at the first bad arrow. The
  // prefix gives messages such as "TutorialArrow"[1] key "@xloc" is missing.
  auto add = [&](simdjson::dom::element a, std::string where) {
    TutorialArrowItem arrow = GlobalData::ParseTutorialArrow(a, error);
    if (!error.empty()) {
      error = where + error;
      return false;
    }
    item.tutorialArrows.push_back(std::move(arrow));
    return true;
  };
  simdjson::dom::array list;
  // A lone arrow may stand as a bare object instead of an array of one. Anything else that is not
  // an array also goes this way and is refused by ParseTutorialArrow.
  if (arrows.get_array().get(list) != simdjson::SUCCESS) return add(arrows, "\"TutorialArrow\" ");
  size_t i = 0;
  for (simdjson::dom::element a : list)
    if (!add(a, "\"TutorialArrow\"[" + std::to_string(i++) + "] ")) return false;
  return true;
}

}  // namespace

// Returns an arrow even on failure, possibly half filled, so the caller has to look at error to
// learn whether it is usable.
TutorialArrowItem GlobalData::ParseTutorialArrow(const simdjson::dom::element& tutArrowItem, std::string& error) {
  TutorialArrowItem arrow;
  simdjson::dom::object object;
  if (tutArrowItem.get_object().get(object) != simdjson::SUCCESS) {
    error = "holds " + simdjson::minify(tutArrowItem) + ", which is not an arrow object";
    return arrow;
  }
  Members m{object, &error};
  // The last result can be ignored, since a fault in "@yloc" is already recorded in error.
  if (m.Int("@direction", arrow.direction) && m.Text("@HUDAnchor", arrow.hudAnchor) &&
      m.Text("@HUDSUIButtonOverride", arrow.hudSUIButtonOverride) && m.Float("@xloc", arrow.xloc))
    m.Float("@yloc", arrow.yloc);
  return arrow;
}

// Returns false only when the text as a whole is unusable. A faulty entry costs just that entry,
// so true can still go with a shorter or empty list.
bool GlobalData::LoadTutorialFromText(std::string_view text, std::string_view fileName) {
  auto refuse = [&](const std::string& why) {
    engine::Debug::LogError("Tutorial list " + Quote(fileName) + ": " + why + "; the game plays without tutorials");
    return false;
  };
  // Owns the parsed document. Every element, object and array below refers into it, so it has to
  // outlive the loop.
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return refuse("not a JSON text");
  simdjson::dom::array entries;
  // A missing key and a value of the wrong type both surface in this one check, because simdjson
  // passes the first error along the chain.
  if (root.at_pointer("/TutorialList/Tutorial").get_array().get(entries) != simdjson::SUCCESS)
    return refuse("no array \"TutorialList\".\"Tutorial\"");
  std::vector<TutorialItem> items;
  size_t index = 0;
  for (simdjson::dom::element e : entries) {
    TutorialItem item;
    // Fresh for each entry, so one bad tutorial does not make the following ones look faulty.
    std::string error;
    simdjson::dom::object entry;
    if (e.get_object().get(entry) != simdjson::SUCCESS)
      error = "holds " + simdjson::minify(e) + ", which is not an object";
    else
      ReadEntry(entry, item, error);
    if (error.empty())
      items.push_back(std::move(item));
    else
      engine::Debug::LogError("Tutorial list " + Quote(fileName) + ": entry " + std::to_string(index) + " " + error +
                              "; that tutorial is left out");
    // Counts refused entries too, so the logged number is the zero-based position in the file, not
    // in the resulting list.
    ++index;
  }
  // Replaced only after the whole array has been read, so a refused text leaves the earlier list
  // in place.
  lstTutorial = std::move(items);
  return true;
}

void GlobalData::LoadTutorial() {
  // A filled list counts as loaded. After a failure, or a file that yields no tutorial, the list
  // stays empty and the next call reads the file again.
  if (!lstTutorial.empty()) return;
  std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
  if (!text) {
    engine::Debug::LogError("Tutorial list " + Quote(RESOURCE) + ": the file is missing; the game plays without tutorials");
    return;
  }
  LoadTutorialFromText(*text, RESOURCE);
}
