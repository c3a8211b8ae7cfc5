#pragma once
// The map's pieces and level buttons. 300 levels sit on 43 pieces of 7: the fixed first piece and
// 42 more drawn by six reused piece objects, of which a window of six is laid out at a time.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"

class SelectLevel;

class BranchPairSetup : public engine::Component {
 public:
  static constexpr int MAXLEVEL = 300;
  static constexpr int MAXFULLMAP = 42;
  static constexpr int LEVELS_PER_MAP = 7;
  static constexpr float MAP_HEIGHT = 800;  // canvas units between two pieces
  static constexpr float CLOUD_TOP_Y = 33220;

  static inline BranchPairSetup* instance = nullptr;
  BranchPairSetup() { instance = this; }
  ~BranchPairSetup() override;
  void OnDestroy() override;

  engine::Ref<engine::GameObject> CloudTop, FirstMap, CloudWaitLoading;
  std::array<engine::Ref<engine::GameObject>, 6> MapList;
  std::array<engine::SpritePtr, 2> CurrentIcon;  // [0] the current level, [1] any other
  int maxMap = 42, minMap = 36;
  bool needReload = true;

  // Entering the map from elsewhere starts it afresh.
  static void ResetAllValue();

  // The button of a level; for a level beyond the first piece its piece object is moved into place.
  SelectLevel* GetButton(int id);
  engine::Vector3 ButtonPosition(int id);
  // The piece that holds a level (0 for levels 1-7).
  static int PieceOf(int id) { return (id - 1) / LEVELS_PER_MAP; }

  void SetLastPos();
  void StartSetupMap(int curMap, bool force);
  // The buttons of every laid-out piece (the first piece too), for taps.
  template <class F>
  void ForEachButton(F&& f);

 private:
  engine::Sequence StartLoad(bool force, bool upward);
  void SetupPiece(int piece);
  void PlayCloud(const char* clip);
};

template <class F>
void BranchPairSetup::ForEachButton(F&& f) {
  auto visit = [&](engine::GameObject* piece) {
    if (!piece || !piece->activeInHierarchy()) return;
    for (engine::Transform* child : piece->transform().children())
      if (auto* b = child->gameObject()->GetComponent<SelectLevel>(); b && child->gameObject()->activeSelf()) f(b);
  };
  visit(FirstMap.get());
  for (auto& piece : MapList) visit(piece.get());
}
