/*
 * Turns the current scene into one frame of draw calls. EnsureInstalled hooks the render phase,
 * and the hook runs DrawFrame on the active renderer while drawing is enabled. DrawFrame builds a
 * View from the main camera, gathers active sprites, texts and particle emitters into one sorted
 * list, and sends them to the renderer between BeginFrame and EndFrame. UI graphics and then the
 * focus ring follow the world items, so they land on top. World positions and UI rectangles have y
 * up and are turned to y down here, before the renderer sees them.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

namespace engine {
namespace {

// Not owned. The render hook dereferences it, so whoever destroys the renderer must first set
// another one or null.
Renderer* g_active = nullptr;
bool g_drawEnabled = true;
int g_draws = 0;

// One drawable in the frame's sort list. kind must match the real type of c, since DrawFrame
// chooses its static_cast by it.
struct WorldItem {
  int layer, order;
  float z;
  unsigned serial;
  enum Kind { Sprite, Text, Particles } kind;
  Component* c;
};

// World to target pixels (y down) for the frame's camera.
struct View {
  Vector3 camPos;
  float ppu, halfW, halfH, w, h;
  // With the camera at the origin, ppu 100 and an 800 x 600 view, world (1, 2) lands at 100 + 400
  // = 500 across and 300 - 200 = 100 down.
  Vector2 ToPixels(Vector3 p) const { return {(p.x - camPos.x) * ppu + halfW, halfH - (p.y - camPos.y) * ppu}; }
  bool Visible(Vector2 c, float radius) const {
    return c.x + radius >= 0 && c.x - radius <= w && c.y + radius >= 0 && c.y - radius <= h;
  }
};

void DrawSprite(Renderer& r, const View& v, SpriteRenderer& s) {
  if (!s.sprite || s.color.a <= 0) return;
  Transform& t = s.transform();
  Vector3 scale = t.lossyScale();
  Vector2 size = s.worldSize() * v.ppu;
  SpriteDraw d;
  d.sprite = s.sprite.get();
  d.angle = t.eulerAngles().z;
  // A negative scale mirrors the sprite, so together with a set flip flag the two cancel out.
  d.flipX = s.flipX != (scale.x < 0);
  d.flipY = s.flipY != (scale.y < 0);
  d.center = v.ToPixels(t.position());
  if (s.pivot.x != 0.5f || s.pivot.y != 0.5f) {
    // From the pivot to the picture's centre, in pixels (y down), turned with the sprite.
    float ox = (0.5f - s.pivot.x) * size.x * (d.flipX ? -1 : 1);
    float oy = -(0.5f - s.pivot.y) * size.y * (d.flipY ? -1 : 1);
    // The angle is negated because y points down. With pivot (0, 0.5), no flip and a sprite 40
    // pixels wide, ox is 20; at 90 degrees sn is -1 and the centre moves by (0, -20), up on
    // screen.
    float a = -d.angle * Mathf::Deg2Rad, c = std::cos(a), sn = std::sin(a);
    d.center += Vector2{ox * c - oy * sn, ox * sn + oy * c};
  }
  d.size = size;
  // Half the diagonal never exceeds half of width plus height, so 0.75 of the sum covers the
  // sprite at any rotation.
  if (!v.Visible(d.center, (std::fabs(size.x) + std::fabs(size.y)) * 0.75f)) return;
  d.color = s.color;
  r.Draw(d);
  ++g_draws;
}

void DrawText(Renderer& r, const View& v, TextMesh& m) {
  if (m.text.empty() || m.color.a <= 0) return;
  Transform& t = m.transform();
  TextDraw d;
  d.text = &m.text;
  d.position = v.ToPixels(t.position());
  // The vertical scale alone sizes the text and its box, so a horizontal stretch does not distort
  // the letters.
  float scale = std::fabs(t.lossyScale().y) * v.ppu;
  d.pixelHeight = m.fontSize * scale;
  if (m.box.x > 0 && m.box.y > 0) {
    Vector2 box{m.box.x * scale, m.box.y * scale};
    d.wrapWidth = box.x;
    d.pixelHeight = FittedPixelHeight(m, d.pixelHeight, box);
  }
  // Tested after the fitting, which can change the height.
  if (d.pixelHeight < 1) return;
  d.color = m.color;
  d.anchor = m.anchor;
  d.angle = t.eulerAngles().z;
  d.bold = m.bold;
  r.Draw(d);
  ++g_draws;
}

void DrawParticles(Renderer& r, const View& v, ParticleEmitter& e) {
  for (const Particle& p : e.particles()) {
    if (p.color.a <= 0 || p.size <= 0) continue;
    float px = p.size * v.ppu;
    Vector2 c = v.ToPixels(p.position);
    // Half the diagonal of a square is about 0.71 of its side, so a radius of px covers any
    // rotation.
    if (!v.Visible(c, px)) continue;
    if (e.sprite) {
      SpriteDraw d;
      d.sprite = e.sprite.get();
      d.center = c;
      d.size = {px, px};
      d.angle = p.rotation;
      d.color = p.color;
      r.Draw(d);
    } else {
      r.Draw(RectDraw{c - Vector2{px, px} * 0.5f, c + Vector2{px, px} * 0.5f, p.color});
    }
    ++g_draws;
  }
}

void DrawUI(Renderer& r) {
  float H = static_cast<float>(r.height());
  for (UIGraphic* g : UISystem::GraphicsInDrawOrder()) {
    RectTransform* rt = g->rectTransform();
    if (!rt) continue;
    Color color = g->drawColor();
    if (color.a <= 0) continue;
    Rect sr = rt->screenRect();
    // In a view 600 high, y from 100 to 150 becomes 450 to 500: the old maximum gives the new
    // minimum.
    Vector2 min{sr.min.x, H - sr.max.y}, max{sr.max.x, H - sr.min.y};  // y down
    if (auto* img = dynamic_cast<UIImage*>(g)) {
      bool filled = img->type == UIImage::Type::Filled;
      if (filled && img->fillAmount() <= 0) continue;
      if (!img->sprite) {
        // A straight fill without a sprite just shortens the rectangle from the side opposite its
        // origin. For x from 100 to 300 and f 0.25, origin 0 leaves 100 to 150 and origin 1 leaves
        // 250 to 300.
        if (filled && img->fillMethod != FillMethod::Radial360) {
          float f = img->fillAmount();
          if (img->fillMethod == FillMethod::Horizontal) {
            if (img->fillOrigin == 0) max.x = min.x + (max.x - min.x) * f; else min.x = max.x - (max.x - min.x) * f;
          } else {
            if (img->fillOrigin == 0) min.y = max.y - (max.y - min.y) * f; else max.y = min.y + (max.y - min.y) * f;
          }
        }
        r.Draw(RectDraw{min, max, color});
        ++g_draws;
        continue;
      }
      SpriteDraw d;
      d.sprite = img->sprite.get();
      d.center = (min + max) * 0.5f;
      d.size = max - min;
      // The smaller ratio keeps the whole picture inside: a 50 x 50 picture in a 200 x 100 box
      // gets k = min(4, 2) = 2 and is drawn 100 x 100 about the same centre.
      if (img->preserveAspect) {
        Vector2 ps = img->sprite->pixelSize();
        float k = std::min(d.size.x / ps.x, d.size.y / ps.y);
        d.size = ps * k;
      }
      d.angle = img->transform().eulerAngles().z;
      d.color = color;
      d.filled = filled;
      d.fillMethod = img->fillMethod;
      d.fillOrigin = img->fillOrigin;
      d.fillAmount = img->fillAmount();
      d.fillClockwise = img->fillClockwise;
      r.Draw(d);
      ++g_draws;
    } else if (auto* txt = dynamic_cast<UIText*>(g)) {
      if (txt->text.empty()) continue;
      Canvas* canvas = rt->canvas();
      float scale = (canvas ? canvas->scaleFactor() : 1) * std::fabs(txt->transform().lossyScale().y);
      TextDraw d;
      d.text = &txt->text;
      d.pixelHeight = txt->fontSize * scale;
      if (d.pixelHeight < 1) continue;
      d.color = color;
      d.anchor = txt->alignment;
      d.bold = txt->bold;
      d.wrapWidth = txt->wrap ? max.x - min.x : 0;
      if (txt->shrinkToFit) d.pixelHeight = FittedPixelHeight(*txt, d.pixelHeight, max - min);
      int col = AnchorColumn(txt->alignment), row = AnchorRow(txt->alignment);
      // The text is pinned at the point of the rectangle that matches its anchor, so a
      // right-aligned text ends at max.x. A positive row is the top, which is min.y with y down.
      d.position = {col < 0 ? min.x : col > 0 ? max.x : (min.x + max.x) * 0.5f,
                    row > 0 ? min.y : row < 0 ? max.y : (min.y + max.y) * 0.5f};
      r.Draw(d);
      ++g_draws;
    }
  }
}

// The keyboard focus: a light ring with a dark rim, so it shows on any background.
void DrawFocusRing(Renderer& r) {
  Rect sr;
  if (!UIFocus::RingRect(sr)) return;
  float H = static_cast<float>(r.height());
  // At a height of 960, t is 3: the dark rim is 6 pixels wide and ends at the control's edge, and
  // the 3 pixel light ring, inset by 1.5, leaves dark on both sides.
  float t = std::max(2.0f, std::round(H / 320));
  Vector2 min{sr.min.x - 2 * t, H - sr.max.y - 2 * t}, max{sr.max.x + 2 * t, H - sr.min.y + 2 * t};
  auto frame = [&](Vector2 a, Vector2 b, float w, Color c) {
    r.Draw(RectDraw{a, {b.x, a.y + w}, c});
    r.Draw(RectDraw{{a.x, b.y - w}, b, c});
    // The side bars stop short of the top and bottom ones, because a translucent colour would show
    // darker where two bars overlap.
    r.Draw(RectDraw{{a.x, a.y + w}, {a.x + w, b.y - w}, c});
    r.Draw(RectDraw{{b.x - w, a.y + w}, {b.x, b.y - w}, c});
  };
  frame(min, max, 2 * t, Color{0.1f, 0.1f, 0.2f, 0.9f});
  frame(min + Vector2{t * 0.5f, t * 0.5f}, max - Vector2{t * 0.5f, t * 0.5f}, t, Color{1, 0.9f, 0.3f, 1});
  g_draws += 8;
}

}  // namespace

void Graphics::SetActiveRenderer(Renderer* r) {
  g_active = r;
  EnsureInstalled();
}
Renderer* Graphics::activeRenderer() { return g_active; }
void Graphics::SetDrawEnabled(bool enabled) { g_drawEnabled = enabled; }
int Graphics::frameDraws() { return g_draws; }

// Safe to repeat: the hook is added once and reads the renderer and the draw flag each time it
// runs, so changing either needs no new hook.
void Graphics::EnsureInstalled() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddHook(Phase::Render, [] {
    if (g_active && g_drawEnabled) DrawFrame(*g_active);
  });
}

void Graphics::DrawFrame(Renderer& r) {
  g_draws = 0;
  static int loads = 0;
  // Comparing counts folds several loads between two frames into one SceneChanged call, made
  // before the new scene's first draw.
  if (SceneManager::loadCount() != loads) {
    loads = SceneManager::loadCount();
    r.SceneChanged();
  }
  Screen::SetSize(r.width(), r.height());
  Camera* cam = Camera::main();
  // Without a main camera, a default one supplies the scale and background, and the view is
  // centred on the origin.
  Camera fallback;
  const Camera& c = cam ? *cam : fallback;
  View v;
  v.camPos = cam ? cam->transform().position() : Vector3{};
  v.ppu = c.pixelsPerUnit();
  v.w = static_cast<float>(r.width());
  v.h = static_cast<float>(r.height());
  v.halfW = v.w * 0.5f;
  v.halfH = v.h * 0.5f;

  std::vector<WorldItem> items;
  items.reserve(Registry<SpriteRenderer>::all().size() + Registry<TextMesh>::all().size());
  for (SpriteRenderer* s : Registry<SpriteRenderer>::all())
    if (s->isActiveAndEnabled()) items.push_back({s->sortingLayer, s->sortingOrder, s->transform().position().z, s->serial(), WorldItem::Sprite, s});
  for (TextMesh* m : Registry<TextMesh>::all())
    if (m->isActiveAndEnabled()) items.push_back({m->sortingLayer, m->sortingOrder, m->transform().position().z, m->serial(), WorldItem::Text, m});
  for (ParticleEmitter* e : Registry<ParticleEmitter>::all())
    if (e->isActiveAndEnabled() && e->particleCount() > 0)
      items.push_back({e->sortingLayer, e->sortingOrder, e->transform().position().z, e->serial(), WorldItem::Particles, e});
  // Later items cover earlier ones, so within a layer and order the larger z is drawn first.
  // std::sort does not keep the order of equal items; the serial settles ties, so overlapping
  // items do not swap between frames.
  std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
  });

  r.BeginFrame(c.backgroundColor);
  for (const WorldItem& it : items) {
    switch (it.kind) {
      case WorldItem::Sprite: DrawSprite(r, v, *static_cast<SpriteRenderer*>(it.c)); break;
      case WorldItem::Text: DrawText(r, v, *static_cast<TextMesh*>(it.c)); break;
      case WorldItem::Particles: DrawParticles(r, v, *static_cast<ParticleEmitter*>(it.c)); break;
    }
  }
  DrawUI(r);
  DrawFocusRing(r);
  r.EndFrame();
}

}  // namespace engine
