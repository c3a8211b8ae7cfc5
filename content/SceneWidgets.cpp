/*
 * Provides the shared building blocks of the screens: camera, canvases, stretched pictures, popups
 * and buttons. DimmedPopup joins several of them, laying a dim layer, then a panel, then a title
 * under one root. Panel, Title and CloseButton all work from the panel art's height in pixels,
 * scaled by kPanelScale, so one panel's calls must share the same artHeight.
 */
#include "content/SceneWidgets.h"

#include "content/UiBuild.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

using engine::GameObject;

namespace content::widgets {

// A half height of 5 shows 10 world units from top to bottom. The camera stands at z -10, back
// from the sprites around z 0, and scenes add their controllers to the returned object.
GameObject* MainCamera(float orthographicSize, engine::Color background) {
  GameObject* obj = GameObject::Create("Main Camera");
  obj->tag = "MainCamera";
  obj->transform().localPosition = {0, 0, -10};
  auto* cam = obj->AddComponent<engine::Camera>();
  cam->orthographicSize = orthographicSize;
  cam->backgroundColor = background;
  return obj;
}

GameObject* Canvas(std::string name, int sortingOrder) {
  GameObject* obj = GameObject::Create(std::move(name));
  obj->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return obj;
}

// The zero size is only a start; Stretch then fits the picture to its parent.
engine::UIImage* FullScreenImage(std::string name, GameObject* canvas, std::string_view art) {
  engine::UIImage* img = ui::Image(std::move(name), canvas, art, {0.5f, 0.5f}, {0, 0});
  img->rectTransform()->Stretch();
  return img;
}

engine::UIImage* Dim(GameObject* parent, float alpha) {
  engine::UIImage* dim = ui::Image("Dim", parent, "", {0.5f, 0.5f}, {0, 0});
  dim->rectTransform()->Stretch();
  dim->color = {0.05f, 0.03f, 0.12f, alpha};
  dim->raycastTarget = true;
  dim->blocksPointer = true;
  return dim;
}

engine::AnimationPlayer* Animated(GameObject* obj, std::string_view clips) {
  return obj->AddComponent<engine::AnimationPlayer>(clips);
}

// The width is fixed at 380 and the height follows the art's proportions: an artHeight of 560
// gives 332.5 units.
GameObject* Panel(std::string name, GameObject* parent, std::string_view art, float artHeight, engine::Vector2 offset) {
  engine::UIImage* img = ui::Image(std::move(name), parent, art, {0.5f, 0.5f}, {380, artHeight * kPanelScale}, offset);
  img->raycastTarget = true;
  img->blocksPointer = true;
  Animated(img->gameObject());
  return img->gameObject();
}

// The dim layer is added before the panel so that it lies beneath it. The root is returned
// inactive, and showing the popup means activating the root, not the panel.
Popup DimmedPopup(std::string name, GameObject* parent, std::string panelName, std::string_view art, float artHeight,
                  std::string title, float dimAlpha) {
  GameObject* root = ui::Element(std::move(name), parent, {0.5f, 0.5f}, {0, 0});
  root->GetComponent<engine::RectTransform>()->Stretch();
  Dim(root, dimAlpha);
  GameObject* panel = Panel(std::move(panelName), root, art, artHeight);
  Title(panel, std::move(title), artHeight);
  root->SetActive(false);
  return {root, panel};
}

// For an artHeight of 560 the top edge is at 166.25, and the title sits 44.5 lower, at about
// 121.7.
engine::UIText* Title(GameObject* panel, std::string text, float artHeight) {
  // Titles sit on the ribbon, 75 art pixels below the panel's top edge.
  float top = artHeight * kPanelScale / 2;
  return ui::Text("Title", panel, std::move(text), 30, {0.5f, 0.5f}, {300, 50}, {0, top - 75 * kPanelScale});
}

// The label is 30 units narrower than the button, so size.x must be more than 30; a 180 x 60
// button gets a 150 x 36 label raised by 3.6.
engine::UIButton* LabelButton(std::string name, GameObject* parent, std::string_view art, std::string label,
                              engine::Vector2 offset, engine::Vector2 size, float fontSize) {
  engine::UIButton* b = ui::Button(std::move(name), parent, art, {0.5f, 0.5f}, size, offset);
  // The label sits in the art's label band, a little above the middle.
  ui::Text("Label", b->gameObject(), std::move(label), fontSize, {0.5f, 0.5f}, {size.x - 30, size.y * 0.6f},
           {0, size.y * 0.06f});
  return b;
}

// For an artHeight of 560 the button lands at (166.25, 130.6) from the panel's centre.
engine::UIButton* CloseButton(GameObject* panel, float artHeight) {
  // The close socket of the panel art sits at (600, 60) of 640 wide.
  float half = artHeight * kPanelScale / 2;
  return ui::Button("Close", panel, "art/btn_close", {0.5f, 0.5f}, {46, 46},
                    {(600 - 320) * kPanelScale, half - 60 * kPanelScale});
}

}  // namespace content::widgets
