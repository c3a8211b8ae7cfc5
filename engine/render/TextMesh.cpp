/*
 * Keeps each text mesh in the registry from construction to destruction and makes sure graphics
 * are installed.
 */
#include "engine/render/TextMesh.h"

#include "engine/Registry.h"
#include "engine/render/Graphics.h"

namespace engine {

TextMesh::TextMesh() : serial_(NextSerial()) {
  Registry<TextMesh>::Add(this);
  Graphics::EnsureInstalled();
}
TextMesh::TextMesh(std::string t) : TextMesh() { text = std::move(t); }
TextMesh::~TextMesh() { Registry<TextMesh>::Remove(this); }

}  // namespace engine
