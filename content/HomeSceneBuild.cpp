// The home screen: background and logo, the play, map and endless buttons, the settings panel
// (sound, music, language), the quit menu and the full-screen panel of the first visit.
#include <algorithm>
#include <iterator>
#include <string>

#include "content/SceneWidgets.h"
#include "content/Scenes.h"
#include "content/SoundManager.h"
#include "content/StorePopups.h"
#include "scenes/CartController.h"
#include "content/UiBuild.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "scenes/HomeScene.h"
#include "services/Localisation.h"
#include "services/PrefKeys.h"
#include "services/audio/AudioClipManager.h"
#include "services/audio/CustomToggle.h"
#include "services/audio/GameAudioSetting.h"

using engine::GameObject;

namespace content {
namespace {

namespace w = widgets;

std::string L(std::string_view key) { return Localisation::GetString(key); }

// The languages the game ships a translation for, in the order the settings list them: three on
// the first language row, two on each of the others.
constexpr Languages kLanguages[] = {Languages::English, Languages::German,  Languages::Spanish,   Languages::Russian,
                                    Languages::French,  Languages::Italian, Languages::Portuguese};
// Each language named in itself, as a player looking for their own would read it.
constexpr const char* kOwnNames[] = {"English", "Deutsch", "Español", "Русский", "Français", "Italiano", "Português"};

void BuildMainButtons(HomeScene* home, GameObject* canvas) {
  GameObject* uis = ui::Element("UIs", canvas, {0.5f, 0.5f}, {480, 800});
  bool russian = Localisation::GetCurrentLanguage() == Languages::Russian;
  ui::Image("Logo", uis, russian ? "art/logo_ru" : "art/logo", {0.5f, 0.5f}, {400, 200}, {0, 220});
  w::OnClick(w::LabelButton("Play", uis, "art/btn_wide", L("Play"), {0, -60}, {240, 80}, 32), home,
             &HomeScene::PlayHome);
  // As wide as the play button: "Endless Mode" is two words in most languages.
  w::OnClick(w::LabelButton("Map", uis, "art/btn_wide_blue", L("Map"), {0, -150}, {240, 67}), home,
             &HomeScene::GotoLevelScene);
  w::OnClick(w::LabelButton("Endless", uis, "art/btn_wide_orange", L("Endless Mode"), {0, -230}, {240, 67}, 22),
             home, &HomeScene::StartEndlessMode);
  uis->SetActive(false);
  home->UIs = uis;

  engine::UIButton* settings = ui::Button("btnSettings", canvas, "art/btn_settings", {1, 1}, {60, 60}, {-44, -44});
  w::OnClick(settings, home, &HomeScene::ShowOptionMenu);
  home->btnSettings = settings->gameObject();
  engine::UIButton* close = ui::Button("btnClose", canvas, "art/btn_close", {1, 1}, {60, 60}, {-44, -44});
  w::OnClick(close, home, &HomeScene::HideOptionMenu);
  close->gameObject()->SetActive(false);
  home->btnClose = close->gameObject();
  w::OnClick(ui::Button("btnQuit", canvas, "art/btn_back", {0, 1}, {60, 60}, {44, -44}), home,
             &HomeScene::ShowQuitMenu);
  engine::UIImage* light = ui::Image("moreLight", canvas, "art/particle_glow", {1, 1}, {90, 90}, {-44, -44});
  home->moreLight = light->gameObject();
}

CustomToggle* AddToggle(GameObject* panel, const char* name, std::string label, std::string_view onArt,
                        std::string_view offArt, float y) {
  ui::Text(std::string(name) + "Label", panel, std::move(label), 24, {0.5f, 0.5f}, {160, 40}, {-70, y}, w::kInk);
  // An invisible press target over the two pictures, of which the toggle shows one.
  engine::UIButton* button = ui::Button(name, panel, "", {0.5f, 0.5f}, {58, 58}, {95, y});
  button->gameObject()->GetComponent<engine::UIImage>()->color = {1, 1, 1, 0};
  auto* toggle = button->gameObject()->AddComponent<CustomToggle>();
  toggle->OnGroup = ui::Image("On", button->gameObject(), onArt, {0.5f, 0.5f}, {58, 58})->gameObject();
  toggle->OffGroup = ui::Image("Off", button->gameObject(), offArt, {0.5f, 0.5f}, {58, 58})->gameObject();
  w::OnClick(button, toggle, &CustomToggle::Toggle);
  return toggle;
}

void BuildOptionMenu(HomeScene* home, GameObject* popups) {
  const float artHeight = 900;
  GameObject* menu = w::Panel("OptionMenu", popups, "art/panel_settings", artHeight);
  w::Title(menu, L("Settings"), artHeight);
  // The panel art's five rows (centres at 137, 66, -5, -77, -148): sound, music, then the
  // languages over three rows, large enough to read in a small window.
  auto* audio = menu->AddComponent<GameAudioSetting>();
  audio->SFXToggle = AddToggle(menu, "Sound", L("Sound"), "art/btn_sound_on", "art/btn_sound_off", 137);
  audio->MusicToggle = AddToggle(menu, "Music", L("Music"), "art/btn_music_on", "art/btn_music_off", 66);
  audio->BindToggles();
  Languages current = Localisation::GetCurrentLanguage();
  if (std::find(std::begin(kLanguages), std::end(kLanguages), current) == std::end(kLanguages))
    current = Languages::English;  // what an untranslated system language is shown in
  int i = 0;
  for (Languages language : kLanguages) {
    int row = i < 3 ? 0 : (i - 1) / 2, column = row == 0 ? i : (i - 1) % 2;
    float width = row == 0 ? 100.0f : 140.0f;
    float x = row == 0 ? -104.0f + 104 * column : -75.0f + 150 * column, y = -5.3f - 71.3f * row;
    const char* art = language == current ? "art/btn_wide_orange" : "art/btn_wide_blue";
    engine::UIButton* b = w::LabelButton(std::string(LanguageName(language)), menu, art, kOwnNames[i], {x, y},
                                         {width, 40}, 17);
    // A name runs nearly to the pill's round ends: the usual label band leaves too little of so small
    // a button, and the names shrank to unreadable sizes.
    b->transform().Find("Label")->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.x = width - 12;
    engine::Ref<HomeScene> ref(home);
    b->AddListener([ref, language] {
      if (ref) ref->ChooseLanguage(language);
    });
    ++i;
  }
  menu->SetActive(false);
  home->OptionMenu = menu;
}

void BuildQuitMenu(HomeScene* home, GameObject* popups) {
  const float artHeight = 560;
  auto [root, panel] = w::DimmedPopup("QuitMenu", popups, "QuitPanel", "art/panel_dialog", artHeight, L("Quit"));
  engine::UIText* question = ui::Text("Question", panel, L("Do you want to quit the game?"), 22, {0.5f, 0.5f},
                                      {300, 80}, {0, 20}, w::kInk);
  question->wrap = true;
  w::OnClick(w::LabelButton("Yes", panel, "art/btn_wide_orange", L("Yes"), {-80, -75}, {140, 56}, 24), home,
             &HomeScene::QuitGame);
  w::OnClick(w::LabelButton("No", panel, "art/btn_wide", L("No"), {80, -75}, {140, 56}, 24), home,
             &HomeScene::ShowQuitMenu);
  home->QuitMenu = root;
}

void BuildNoLevelsScreen(HomeScene* home, GameObject* popups) {
  const float artHeight = 560;
  auto [root, panel] = w::DimmedPopup("NoLevels", popups, "NoLevelsPanel", "art/panel_dialog", artHeight, L("No levels"));
  engine::UIText* why = ui::Text("Reason", panel, L("No level file could be read. Please reinstall the game."), 22,
                                 {0.5f, 0.5f}, {320, 110}, {0, 20}, w::kInk);
  why->wrap = true;
  w::OnClick(w::LabelButton("Quit", panel, "art/btn_wide_orange", L("Quit"), {0, -85}, {160, 56}, 24), home,
             &HomeScene::QuitGame);
  root->SetActive(false);
  home->NoLevelsScreen = root;
}

void BuildFullScreen(HomeScene* home, GameObject* popups) {
  const float artHeight = 560;
  auto [root, panel] = w::DimmedPopup("fullScreen", popups, "Panel", "art/panel_dialog", artHeight,
                                      L("Rescue all the kits to win"), 0.75f);
  // A long title, in most translations: two lines on the ribbon rather than one shrunk line.
  engine::UIText* title = panel->transform().Find("Title")->gameObject()->GetComponent<engine::UIText>();
  title->fontSize = 19;
  title->wrap = true;
  engine::UIImage* picture = ui::Image("sprite", panel, "art/tut_match3", {0.5f, 0.5f}, {200, 150}, {0, 10});
  engine::UIText* hint = ui::Text("Hint", panel, L("Match 3 Bubbles of the same color to pop!"), 18, {0.5f, 0.5f},
                                  {330, 60}, {0, -95}, w::kInk);
  hint->wrap = true;
  w::OnClick(w::CloseButton(panel, artHeight), home, &HomeScene::CloseFullScreen);
  home->fullScreen = root;
  home->sprite = picture->gameObject();
}

}  // namespace

void BuildHomeScene() {
  if (!AudioClipManager::instance) CreateSoundManager();
  GameObject* cam = w::MainCamera(5, {0.45f, 0.75f, 0.95f, 1});
  auto* home = cam->AddComponent<HomeScene>();
  GameObject* canvas = w::Canvas("HomeCanvas", 0);
  w::FullScreenImage("Background", canvas, "art/bg_home");
  BuildMainButtons(home, canvas);
  GameObject* popups = w::Canvas("Popups", 10);
  BuildOptionMenu(home, popups);
  BuildQuitMenu(home, popups);
  BuildFullScreen(home, popups);
  BuildNoLevelsScreen(home, popups);
  CartController* shop = BuildStore(12, false);
  engine::Ref<HomeScene> ref(home);
  shop->setHomeState = [ref](int state) {
    if (ref) ref->state = state;
  };
  home->shop = shop;
  engine::UIButton* store = ui::Button("btnStore", canvas, "art/btn_store", {1, 1}, {60, 60}, {-112, -44});
  engine::Ref<CartController> shopRef(shop);
  store->AddListener([shopRef] {
    if (shopRef) shopRef->OpenStorePopup();
  });
}

}  // namespace content
