/*
 * Clears the shared currentInstance pointer when the manager it names goes away.
 */
#include "board/GameManager.h"

GameManager::~GameManager() {
  if (currentInstance == this) currentInstance = nullptr;
}

void GameManager::OnDestroy() {
  if (currentInstance == this) currentInstance = nullptr;
}
