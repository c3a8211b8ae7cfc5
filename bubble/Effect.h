#pragma once
// The effect player of the game scene: the blasts of the lantern powers drawn on the grid (fire
// rings, sun bursts and the sun wave, vine overlays, fire and water sweeps) and the dragon birds.
// It only shows things; which bubbles a blast takes is the board's lantern areas' business.
#include <array>
#include <deque>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class IGameplayController;

class Effect : public engine::Component {
 public:
  static inline Effect* instance = nullptr;
  Effect();
  ~Effect() override;
  void Awake() override;
  void OnDestroy() override;

  engine::Ref<IGameplayController> gameplayController;
  // Idle cell effects; an active one is never in here.
  std::deque<engine::Ref<engine::GameObject>> EffectBubbles;
  // The cell effect: an animation controller with "FireActive", "EarthActive", "SunExplore",
  // "WaterActive" and "WaterExplore".
  engine::Prefab effect;
  // Vine overlays by type: 0 single, 1 three wide, 2 eleven wide, 3 three wide burning.
  std::array<engine::Prefab, 4> LeafPrefabs;
  engine::Ref<engine::GameObject> Tree1Green, Tree3Green, Tree11Green, Tree3Red;
  engine::Prefab CombineFirstEffect;
  engine::Prefab DragonBurst;
  // The birds of the dragon sequence; each template places its bird at its own spot off screen.
  engine::Prefab Bird2, bird3;
  std::array<engine::Prefab, 2> birds;
  engine::Ref<engine::GameObject> newPrefab, Bird2NewPrefab, bird4Prefab, bird5Prefab;
  engine::Ref<engine::GameObject> tmp;
  float VINE_TIME = 2;

  // Fire: three rings of fire balls around the cell, 0.15 s apart.
  engine::Sequence ActiveFire(int x, int y, engine::Transform* parent);
  void CreateFireBall(int x, int y, float angle, engine::Transform* parent);
  // Sun: the ring of neighbours; with fire the disk of radius 2; the wave of three-power combinations.
  void ActiveEarth(int x, int y, engine::Transform* parent);
  void ActiveEarthFire(int x, int y, engine::Transform* parent);
  engine::Sequence ActiveEarthRun(int x, int y, engine::Transform* parent);
  void CreateEarthBall(int x, int y, engine::Transform* parent, int type);
  // Vine overlays, kept one idle instance per type.
  void BreakLeafBubble(engine::Vector3 pos, int type);
  engine::GameObject* Spawner(int type, engine::Vector3 pos, const engine::Prefab& prefab, float TIME,
                              engine::Transform* parent);
  // Sweeps across the board, one column per 0.15 s.
  engine::Sequence ActiveFireCombineEffect(engine::Transform* m_transform, int fromColumn, int toColumn, int fromRow,
                                           int toRow);
  engine::Sequence ActiveWaterCombineEffect(engine::Transform* m_transform, int fromCol, int toCol, int fromRow,
                                            int toRow, int type);
  engine::Sequence HiddenEffect(int type, engine::Ref<engine::GameObject> obj, float waitTime);
  // The dragon sequence.
  void BurstDragon(engine::Vector3 Pos);
  virtual void CreateBird();
  void EnableBird();
  void DisableBird();
  void CreateCrystal() {}

  // Cell effects shown now, for the blast tests and the bench.
  int ActiveCellEffects() const { return activeCells_; }

 private:
  engine::GameObject* TakeCellEffect(int x, int y, engine::Transform* parent);
  void ShowCell(int x, int y, engine::Transform* parent, std::string_view state, float angle, float hideAfter);
  engine::Sequence Sweep(engine::Transform* m_transform, int fromColumn, int toColumn, int fromRow, int toRow,
                         std::string_view state, float hideAfter, bool rotate);
  engine::Ref<engine::GameObject>& VineSlot(int type);
  // Neighbour offsets of a cell follow the board's row parity.
  int Parity(int y) const;
  engine::Vector3 CellPosition(int x, int y) const;
  int activeCells_ = 0;
};
