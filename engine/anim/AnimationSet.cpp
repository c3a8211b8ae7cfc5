/*
 * Turns animation JSON into an AnimationSet of clips, transitions and skeleton parts, and keeps
 * loaded sets in a cache. Load looks in the cache, reads the text and hands it to Parse, which
 * takes the clips first, because transitions and the default state are checked against them. The
 * helpers report bad input by throwing ParseError, which Parse catches, so a bad file gives a
 * logged error and a null set, never a half-filled one. FindClipOrWarn serves callers that look up
 * a clip by name.
 */
#include "engine/anim/AnimationSet.h"

#include <simdjson.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

struct ParseError {
  std::string what;
};

// Limits of the numbers with a meaning beyond "some float": times and lengths up to an hour,
// playback speeds up to a hundredfold, drawing orders in the 16-bit range sorting orders use.
constexpr double kMaxSeconds = 3600;
constexpr double kMaxSpeed = 100;
constexpr double kMaxOrder = 32767;

// %g keeps the limits short: 3600 prints as 3600 and the largest float as 3.40282e+38, well within
// the buffer.
std::string NumberText(double d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", d);
  return buf;
}

// A number read from the file: finite and within [lo, hi] (by default, what a float holds), else
// an error naming the key.
float Num(element e, std::string_view key, double lo = -FLT_MAX, double hi = FLT_MAX) {
  double d;
  if (e.get(d) != simdjson::SUCCESS) {
    int64_t i;
    uint64_t u;
    if (e.get(i) == simdjson::SUCCESS) d = static_cast<double>(i);
    else if (e.get(u) == simdjson::SUCCESS) d = static_cast<double>(u);
    else throw ParseError{"\"" + std::string(key) + "\" must be a number"};
  }
  // NaN makes both comparisons false, so isfinite has to catch it.
  if (!std::isfinite(d) || d < lo || d > hi)
    throw ParseError{"\"" + std::string(key) + "\" is " + NumberText(d) + ", outside " + NumberText(lo) + " to " +
                     NumberText(hi)};
  return static_cast<float>(d);
}

std::string Str(element e) {
  std::string_view s;
  if (e.get(s) != simdjson::SUCCESS) throw ParseError{"a string was expected"};
  // Copied, because the view points into memory of the parser, which lives only as long as Parse
  // runs.
  return std::string(s);
}

// A key holding null counts as present, so a null where Str reads a string is an error, not a
// default.
bool Has(object o, std::string_view key, element& out) { return o[key].get(out) == simdjson::SUCCESS; }

// components receives the count of numbers per key, 0 for the held properties; ParseKey may lower
// it to 2 for position and scale.
AnimProperty PropertyOf(const std::string& name, int& components) {
  static const std::map<std::string, std::pair<AnimProperty, int>> kTable{
      {"position", {AnimProperty::Position, 3}}, {"rotation", {AnimProperty::Rotation, 1}},
      {"scale", {AnimProperty::Scale, 3}},       {"color", {AnimProperty::Color, 4}},
      {"alpha", {AnimProperty::Alpha, 1}},       {"sprite", {AnimProperty::Sprite, 0}},
      {"active", {AnimProperty::Active, 0}}};
  auto it = kTable.find(name);
  if (it == kTable.end()) throw ParseError{"unknown property '" + name + "'"};
  components = it->second.second;
  return it->second.first;
}

Keyframe ParseKey(object k, AnimationTrack& track) {
  Keyframe key;
  element e;
  if (!Has(k, "t", e)) throw ParseError{"a key without \"t\""};
  key.time = Num(e, "t", 0, kMaxSeconds);
  switch (track.property) {
    case AnimProperty::Sprite:
      // With neither name present the path stays empty, and sampling such a key clears the sprite.
      if (Has(k, "sprite", e) || Has(k, "v", e)) key.sprite = Str(e);
      break;
    case AnimProperty::Active: {
      bool b = true;
      // "active" is looked for before "v"; with neither, the key means true.
      if ((Has(k, "active", e) || Has(k, "v", e)) && e.get(b) != simdjson::SUCCESS) throw ParseError{"active keys take true or false"};
      key.active = b;
      break;
    }
    default: {
      if (!Has(k, "v", e)) throw ParseError{"a key without \"v\""};
      array a;
      if (e.get(a) == simdjson::SUCCESS) {
        int n = 0;
        for (element x : a) {
          // Numbers past the fourth are counted but not stored, so the length checks below can
          // reject the array without a write past the end of value.
          if (n < 4) key.value[n] = Num(x, "v");
          ++n;
        }
        if (track.property == AnimProperty::Position || track.property == AnimProperty::Scale) {
          if (n == 2) {
            // One key with two numbers narrows the whole track, and Sample then leaves z
            // untouched.
            track.components = 2;
          } else if (n != 3) {
            throw ParseError{"position and scale keys take 2 or 3 numbers"};
          }
        } else if (track.property == AnimProperty::Color) {
          // An opaque alpha is filled in, so [1, 0, 0] reads as 1, 0, 0, 1.
          if (n == 3) key.value[3] = 1;
          else if (n != 4) throw ParseError{"color keys take 3 or 4 numbers"};
        } else if (n != 1) {
          throw ParseError{"rotation and alpha keys take one number"};
        }
      } else {
        // A bare number is accepted where a key has one value, as in "v": 90 for a rotation.
        key.value[0] = Num(e, "v");
        if (track.property != AnimProperty::Rotation && track.property != AnimProperty::Alpha)
          throw ParseError{"this property needs an array of numbers"};
      }
    }
  }
  return key;
}

AnimationClip ParseClip(std::string name, object c) {
  AnimationClip clip;
  clip.name = std::move(name);
  element e;
  if (Has(c, "loop", e)) {
    bool b = false;
    // A value that is not a boolean is ignored and leaves loop false.
    if (e.get(b) == simdjson::SUCCESS) clip.loop = b;
  }
  if (Has(c, "next", e)) clip.next = Str(e);
  if (Has(c, "speed", e)) {
    try {
      clip.speed = Num(e, "speed", -kMaxSpeed, kMaxSpeed);
    } catch (const ParseError& err) {
      throw ParseError{"clip '" + clip.name + "': " + err.what};
    }
  }
  float lastKey = 0;
  array tracks;
  if (Has(c, "tracks", e) && e.get(tracks) == simdjson::SUCCESS) {
    for (element te : tracks) {
      object t;
      if (te.get(t) != simdjson::SUCCESS) throw ParseError{"clip '" + clip.name + "': a track must be an object"};
      AnimationTrack track;
      element pe;
      if (Has(t, "path", pe)) track.path = Str(pe);
      if (!Has(t, "property", pe)) throw ParseError{"clip '" + clip.name + "': a track without \"property\""};
      try {
        track.property = PropertyOf(Str(pe), track.components);
        array keys;
        if (!Has(t, "keys", pe) || pe.get(keys) != simdjson::SUCCESS) throw ParseError{"a track without \"keys\""};
        for (element ke : keys) {
          object k;
          if (ke.get(k) != simdjson::SUCCESS) throw ParseError{"a key must be an object"};
          track.keys.push_back(ParseKey(k, track));
        }
      } catch (const ParseError& err) {
        throw ParseError{"clip '" + clip.name + "': " + err.what};
      }
      // SampleTrack and HeldKey need ascending times. The stable sort keeps file order among equal
      // times, so two keys at 1 s in mid-track with values 0 and 5 make a jump: earlier times head
      // for 0, and from 1 s on the track continues from 5.
      std::stable_sort(track.keys.begin(), track.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
      if (!track.keys.empty()) lastKey = std::max(lastKey, track.keys.back().time);
      clip.tracks.push_back(std::move(track));
    }
  }
  try {
    // Without "length" the clip ends at its latest key: keys at 0 and 1.5 s give 1.5. A clip with
    // no keys gets 0, for which WrapTime returns 0.
    clip.length = Has(c, "length", e) ? Num(e, "length", 0, kMaxSeconds) : lastKey;
  } catch (const ParseError& err) {
    throw ParseError{"clip '" + clip.name + "': " + err.what};
  }
  return clip;
}

std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>> cache;
  return cache;
}

}  // namespace

// The first clip of that name wins. The pointer goes into clips, so it holds only while the set
// lives and the vector is not changed.
const AnimationClip* AnimationSet::Find(std::string_view clip) const {
  for (const auto& c : clips)
    if (c.name == clip) return &c;
  return nullptr;
}

const AnimationClip* FindClipOrWarn(const AnimationSet* set, std::string_view name, std::string_view component,
                                    const GameObject* owner, std::string_view noun, std::string_view noFile) {
  if (const AnimationClip* clip = set ? set->Find(name) : nullptr) return clip;
  static std::set<std::pair<const void*, std::string>> warned;
  // emplace reports false for a pair already seen, so a missing name asked for repeatedly warns
  // once per set; lookups without a set share the null key.
  if (!warned.emplace(set, std::string(name)).second) return nullptr;
  Debug::LogWarning(std::string(component) + " on '" + (owner ? owner->name : std::string("?")) + "': no " +
                    std::string(noun) + " '" + std::string(name) + "' in " + (set ? set->name : std::string(noFile)));
  return nullptr;
}

std::shared_ptr<AnimationSet> AnimationSet::Parse(std::string_view source, std::string_view json) {
  simdjson::dom::parser parser;
  // simdjson may read a little past the end of its input, so the text is copied into a buffer with
  // padding.
  simdjson::padded_string text(json);
  element root;
  if (auto err = parser.parse(text).get(root)) {
    Debug::LogError("Animation file '" + std::string(source) + "' is not valid JSON: " + simdjson::error_message(err));
    return nullptr;
  }
  auto set = std::make_shared<AnimationSet>();
  set->name = std::string(source);
  try {
    object top;
    if (root.get(top) != simdjson::SUCCESS) throw ParseError{"the top level must be an object"};
    element e;
    if (Has(top, "default", e)) set->defaultState = Str(e);
    object clips;
    // A section that is absent or of another type is skipped, while a bad entry inside one rejects
    // the whole file.
    if (Has(top, "clips", e) && e.get(clips) == simdjson::SUCCESS)
      for (auto field : clips) {
        object c;
        if (field.value.get(c) != simdjson::SUCCESS) throw ParseError{"clip '" + std::string(field.key) + "' must be an object"};
        set->clips.push_back(ParseClip(std::string(field.key), c));
      }
    array transitions;
    if (Has(top, "transitions", e) && e.get(transitions) == simdjson::SUCCESS)
      for (element te : transitions) {
        object t;
        if (te.get(t) != simdjson::SUCCESS) throw ParseError{"a transition must be an object"};
        AnimTransition tr;
        element v;
        tr.from = Has(t, "from", v) ? Str(v) : "Any";
        if (!Has(t, "to", v)) throw ParseError{"a transition without \"to\""};
        tr.to = Str(v);
        if (Has(t, "trigger", v)) tr.trigger = Str(v);
        if (Has(t, "bool", v)) tr.boolName = Str(v);
        bool b = true;
        if (Has(t, "value", v) && v.get(b) == simdjson::SUCCESS) tr.boolValue = b;
        if (tr.trigger.empty() && tr.boolName.empty()) throw ParseError{"transition to '" + tr.to + "' needs \"trigger\" or \"bool\""};
        if (!set->Find(tr.to)) throw ParseError{"transition to unknown state '" + tr.to + "'"};
        set->transitions.push_back(std::move(tr));
      }
    array parts;
    if (Has(top, "parts", e) && e.get(parts) == simdjson::SUCCESS)
      for (element pe : parts) {
        object p;
        if (pe.get(p) != simdjson::SUCCESS) throw ParseError{"a part must be an object"};
        SkeletonPart part;
        element v;
        if (!Has(p, "name", v)) throw ParseError{"a part without \"name\""};
        part.name = Str(v);
        if (Has(p, "parent", v)) part.parent = Str(v);
        if (Has(p, "sprite", v)) part.sprite = Str(v);
        array a;
        if (Has(p, "position", v) && v.get(a) == simdjson::SUCCESS) {
          // Missing numbers stay 0 and those past the third are ignored: [4, 5] gives 4, 5, 0.
          int n = 0;
          float xyz[3] = {0, 0, 0};
          for (element x : a)
            if (n < 3) xyz[n++] = Num(x, "position");
          part.position = {xyz[0], xyz[1], xyz[2]};
        }
        if (Has(p, "rotation", v)) part.rotation = Num(v, "rotation");
        if (Has(p, "scale", v) && v.get(a) == simdjson::SUCCESS) {
          int n = 0;
          // The first number goes to x and later ones to y; [2] sets x alone and y keeps its
          // default.
          for (element x : a) (n == 0 ? part.scale.x : part.scale.y) = Num(x, "scale"), ++n;
        }
        if (Has(p, "size", v) && v.get(a) == simdjson::SUCCESS) {
          int n = 0;
          for (element x : a) (n == 0 ? part.size.x : part.size.y) = Num(x, "size"), ++n;
        }
        // The cast cuts off fractions, so 2.7 becomes order 2.
        if (Has(p, "order", v)) part.order = static_cast<int>(Num(v, "order", -kMaxOrder, kMaxOrder));
        set->parts.push_back(std::move(part));
      }
    if (!set->defaultState.empty() && !set->Find(set->defaultState))
      throw ParseError{"default state '" + set->defaultState + "' is not a clip"};
  } catch (const ParseError& err) {
    Debug::LogError("Animation file '" + std::string(source) + "': " + err.what);
    return nullptr;
  }
  return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto text = Resources::LoadText(resourcePath);
  std::shared_ptr<const AnimationSet> set;
  if (!text)
    Debug::LogError("Animation file '" + std::string(resourcePath) + "' not found under data/");
  else
    set = Parse(resourcePath, *text);
  // A failure is stored too, as null, so a missing or bad file is read and logged once until the
  // cache is cleared.
  cache[std::string(resourcePath)] = set;
  return set;
}

// Sets still held through shared pointers live on; the next Load of the same path reads the file
// again and gives a new set.
void AnimationSet::ClearCache() { Cache().clear(); }

}  // namespace engine
